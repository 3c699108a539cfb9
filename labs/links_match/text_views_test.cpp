// The text renderers: the worked layouts pixel for pixel, the glyphs, the notations each
// draw chooses (and how often), the caption alone for unknown items, and every item of every
// kind in every notation inside every box.
#include "labs/links_match/text_views.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "kit/glyphs.hpp"
#include "kit/screen_check.hpp"
#include "labs/links_match/board.hpp"
#include "labs/links_match/questions.hpp"
#include "labs/links_match/typeset.hpp"

namespace links_match {
namespace {

using kit::testing::ExpectedScreen;
using platform::Framebuffer;
using platform::Random;
using V = LinkView;
using namespace platform;  // the colours

// A blue box as the board has it, with a renderer's drawing.
Framebuffer box_with(int position, const std::function<void(Framebuffer&)>& draw) {
    // The ground is painted before draw runs, so the renderer's pixels end up on top of it.
    // blue_box lays the same cyan and blue on the expected side; change one without the other and
    // the comparisons built on both fail.
    Framebuffer fb;
    fb.set_background_colour(CYAN);
    const Rect& b = box_geometry(position).bar;
    fb.set_fill(FillStyle::Solid, BLUE);
    fb.fill_bar(b.x1, b.y1, b.x2, b.y2);
    draw(fb);
    return fb;
}

ExpectedScreen blue_box(int position) {
    ExpectedScreen want(CYAN);
    const Rect& b = box_geometry(position).bar;
    want.fill(b.x1, b.y1, b.x2, b.y2, BLUE);
    return want;
}

::testing::AssertionResult box_matches(const ExpectedScreen& want, const Framebuffer& fb, int position) {
    // Only the rectangle of the bar is compared. A renderer that strays outside its box goes
    // unnoticed here; EveryItemFitsInsideEveryBox looks for that.
    const Rect& b = box_geometry(position).bar;
    return want.shown_in(fb, b.x1, b.y1, b.x2, b.y2);
}

// Each block spells out one formula by hand in pixel offsets and compares it with the renderer's
// output. X and Y are a formula's own reference point, not the box origin: with X = o.x + 60 and Y
// = o.y + 35 a caption at (X - 48, Y + 10) stands at (o.x + 12, o.y + 45), the place
// UnknownItemsDrawTheCaptionOnly expects for W(р)=.
TEST(TextViews, TheWorkedLayoutsStandWhereTheyAreGiven) {
    for (int position : {UP, LEFT, QUESTION}) {
        SCOPED_TRACE("box " + std::to_string(position));
        const platform::Point o = BOX_ORIGIN[static_cast<std::size_t>(position)];
        Random rng(1);
        {  // W(р) of the aperiodic link of first order
            const int X = o.x + 60, Y = o.y + 35;
            ExpectedScreen want = blue_box(position);
            want.text(X - 48, Y + 10, 1, WHITE, "W(р)=").text(X + 10, Y, 1, WHITE, "K");
            want.text(X - 2, Y + 6, 1, WHITE, "_____").text(X, Y + 20, 1, WHITE, "T").text(X + 10, Y + 20, 1, WHITE, "р+1");
            EXPECT_TRUE(box_matches(want, box_with(position, [&](Framebuffer& fb) {
                typeset_transfer_function(fb, rng, 2, position, WHITE, true);
            }), position));
        }
        {  // equation 2 in the gain notation: T dx2/dt + x2 = K x1
            const int X = o.x, Y = o.y + 35;
            ExpectedScreen want = blue_box(position);
            // The three blanks after T leave 24 pixels, X + 52 to X + 75, for the first-order
            // derivative drawn next. The subscripts are a second text 5 pixels lower: its 2 falls
            // at X + 92, in the blank after the first x, and its 1 at X + 124, just behind the
            // last x.
            want.text(X + 44, Y - 10, 1, WHITE, "T   +x =Kx").text(X + 92, Y - 5, 1, WHITE, "2   1");
            // The expected derivative comes from typeset_derivative itself, so this block checks
            // where it stands, not its own pixels. Its y is 5 less than that of the row, the same
            // shift draw_run applies to a D1 token.
            typeset_derivative(const_cast<Framebuffer&>(want.framebuffer()), X + 52, Y - 15, 1, "2", WHITE);
            // The scripted value fixes the notation: a draw over 10 that gives 0 picks the gain
            // form, while the 7 in the next block picks the coefficient form.
            rng.script(10, {0});
            EXPECT_TRUE(box_matches(want, box_with(position, [&](Framebuffer& fb) {
                typeset_differential_equation(fb, rng, 2, position, WHITE);
            }), position));
        }
        {  // equation 1 in the coefficient notation: alpha0 x2 = b0 x1
            const int X = o.x, Y = o.y + 35;
            ExpectedScreen want = blue_box(position);
            Framebuffer& fb = const_cast<Framebuffer&>(want.framebuffer());
            // draw_alpha_glyph takes no colour argument and uses the current one, so white has to
            // be set first.
            fb.set_colour(WHITE);
            draw_alpha_glyph(fb, X + 44, Y - 10);
            // The indices are spread over two texts on the same lower row. The zeros land at X +
            // 52 and X + 92, behind alpha and b; the 2 and the 1 of the next text land at X + 68
            // and X + 108, behind the two x.
            want.text(X + 60, Y - 10, 1, WHITE, "x =b x").text(X + 52, Y - 5, 1, WHITE, "0    0");
            want.text(X + 68, Y - 5, 1, WHITE, "2    1");
            rng.script(10, {7});
            EXPECT_TRUE(box_matches(want, box_with(position, [&](Framebuffer& f) {
                typeset_differential_equation(f, rng, 1, position, WHITE);
            }), position));
        }
        {  // A(w) of the aperiodic link of first order
            const int X = o.x + 60, Y = o.y + 35;
            ExpectedScreen want = blue_box(position);
            want.text(X - 48, Y + 10, 1, WHITE, "A(w)=").text(X + 20, Y, 1, WHITE, "K").text(X - 2, Y + 6, 1, WHITE, "________");
            // The exponents are one text raised by 5 pixels: its first 2 fills the blank after w
            // at X + 34, and its second stands at X + 50, right behind the T at X + 42.
            want.text(X + 10, Y + 25, 1, WHITE, "1+w T").text(X + 34, Y + 20, 1, WHITE, "2 2");
            kit::draw_radical_sign(const_cast<Framebuffer&>(want.framebuffer()), X, Y + 17, WHITE);
            EXPECT_TRUE(box_matches(want, box_with(position, [&](Framebuffer& fb) {
                typeset_amplitude_formula(fb, 2, position, WHITE);
            }), position));
        }
        {  // h(t) of the aperiodic link of first order
            const int X = o.x + 50, Y = o.y + 35;
            ExpectedScreen want = blue_box(position);
            // The blanks inside the parentheses start at X + 32 and are 24 pixels wide, the
            // advance run_width gives an EXP token. The closing parenthesis ends at X + 63, so
            // 1(t) at X + 66 follows after a gap of 2 pixels.
            want.text(X - 48, Y + 10, 1, WHITE, "h(t)=").text(X, Y + 10, 1, WHITE, "K(1-   )").text(X + 66, Y + 10, 1, WHITE, "1(t)");
            typeset_exp_decay(const_cast<Framebuffer&>(want.framebuffer()), X + 32, Y + 10, WHITE);
            EXPECT_TRUE(box_matches(want, box_with(position, [&](Framebuffer& fb) {
                typeset_step_response(fb, 2, position, WHITE);
            }), position));
        }
    }
}

TEST(TextViews, GlyphsAreDrawnAsGiven) {
    Framebuffer fb;
    fb.set_background_colour(CYAN);
    // Yellow reaches only the alpha, which draws in the current colour. The other glyphs are
    // passed white and set it themselves, so the final colour check sees white left behind, not
    // yellow.
    fb.set_colour(YELLOW);
    draw_alpha_glyph(fb, 10, 10);
    draw_delta_glyph(fb, 30, 10, WHITE);
    typeset_exp_decay(fb, 100, 40, WHITE);
    draw_radical_sign_wide(fb, 200, 10, WHITE);
    ExpectedScreen want(CYAN);
    want.art(10, 10, YELLOW, {"", "", " #####", "##  ##", "##  ##", "##  ##", " ### ##"});
    want.art(30, 10, WHITE, {"..####..", "..##....", "...##...", "..####..", ".##..##.", ".##..##.", "..####..", "........"});
    // The delta's cell is blue where the letter is not.
    for (int y = 10; y < 18; ++y)
        for (int x = 30; x < 38; ++x)
            if (want.colour_at(x, y) != WHITE) want.pixel(x, y, BLUE);
    want.text(38, 10, 1, WHITE, "(t)");
    // The offsets of typeset_exp_decay worked out for (100, 40): the minus at x + 2, y - 14, the t
    // at x + 12, y - 22, the T at x + 13, y - 6, and the fraction line from x + 12 to x + 23 at y
    // - 11.
    want.text(100, 40, 1, WHITE, "e").text(102, 26, 1, WHITE, "-").text(112, 18, 1, WHITE, "t").text(113, 34, 1, WHITE, "T");
    want.fill(112, 29, 123, 29, WHITE);
    want.fill(198, 10, 333, 10, WHITE).fill(333, 10, 333, 13, WHITE).fill(198, 10, 198, 24, WHITE);
    // The short stroke of the radical runs diagonally from (192, 18) to (198, 24), seven pixels,
    // and meets the foot of the vertical stroke.
    want.art(192, 18, WHITE, {"#", " #", "  #", "   #", "    #", "     #", "      #"});
    EXPECT_TRUE(want.shown_on(fb));
    EXPECT_EQ(fb.colour(), WHITE) << "the wide radical leaves its colour";
}

TEST(TextViews, NamesStandOnTheirTwoRows) {
    struct Case {
        int link;
        int dx1;
        const char* first;
        int dx2;
        const char* second;
    };
    const Case cases[] = {
        {1, 20, "Безынерционное звено", 0, ""},      {2, 16, "Апериодическое звено", 56, "1 порядка"},
        {3, 16, "Апериодическое звено", 56, "2 порядка"}, {4, 24, "Колебательное звено", 0, ""},
        {5, 20, "Консервативное звено", 0, ""},      {6, 60, "Идеальное", 24, "интегрирующее звено"},
        {7, 24, "Интегрирующее звено", 36, "с замедлением"}, {8, 28, "Изодромное звено", 0, ""},
        {9, 60, "Идеальное", 12, "дифференцирующее звено"}, {10, 12, "Дифференцирующее звено", 36, "с замедлением"},
    };
    for (const Case& c : cases) {
        // The names are checked in RIGHT and the no-variant text in DOWN, two boxes the worked
        // layouts do not use.
        const platform::Point o = BOX_ORIGIN[RIGHT];
        ExpectedScreen want = blue_box(RIGHT);
        want.text(o.x + c.dx1, o.y + 40, 1, WHITE, c.first);
        if (c.second[0] != 0) want.text(o.x + c.dx2, o.y + 60, 1, WHITE, c.second);
        EXPECT_TRUE(box_matches(want, box_with(RIGHT, [&](Framebuffer& fb) { draw_link_name(fb, c.link, RIGHT, WHITE); }), RIGHT))
            << "link " << c.link;
    }
    ExpectedScreen want = blue_box(DOWN);
    want.text(BOX_ORIGIN[DOWN].x + 40, BOX_ORIGIN[DOWN].y + 35, 1, WHITE, "НЕТ ВАРИАНТА");
    EXPECT_TRUE(box_matches(want, box_with(DOWN, [](Framebuffer& fb) { draw_no_variant(fb, DOWN, WHITE); }), DOWN));
}

// The pictures an item gives for every value of its notation draw over n, grouped: how many
// values give each distinct picture, in the order of the values.
std::vector<int> notation_groups(V kind, int item, int n) {
    // pictures and counts run in parallel: counts[k] tells how many draw values gave pictures[k].
    std::vector<std::vector<std::uint8_t>> pictures;
    std::vector<int> counts;
    for (int v = 0; v < n; ++v) {
        // A fresh generator for each value keeps the record of draws to this one call, so its size
        // can be compared with 1. The scripted range n has to be the range the renderer draws over
        // for this item.
        Random rng(1);
        rng.script(n, {v});
        const Framebuffer fb = box_with(UP, [&](Framebuffer& f) { draw_link_view(f, rng, kind, item, UP, WHITE); });
        EXPECT_EQ(rng.draws().size(), 1u) << "one draw per call";
        const std::vector<std::uint8_t> p = kit::testing::page_copy(fb);
        // A linear search over the whole pages seen so far. A new picture is appended, so the
        // counts come out in order of first appearance: if 0 to 5 give one picture and 6 to 9
        // another, the result is {6, 4}. The counts do not tell which values share a picture.
        std::size_t k = 0;
        while (k < pictures.size() && pictures[k] != p) ++k;
        if (k == pictures.size()) {
            pictures.push_back(p);
            counts.push_back(0);
        }
        ++counts[k];
    }
    return counts;
}

TEST(TextViews, EachDrawChoosesANotationThisOften) {
    struct Case {
        V kind;
        // n is the range of the item's draw, and the groups add up to it. The range may depend on
        // the kind as well as the item: link 3 draws over 90 with the square allowed and over 100
        // without it.
        int item, n;
        std::vector<int> groups;
    };
    const std::vector<Case> cases = {
        {V::TRANSFER_FUNCTION_WITH_SQUARE, 3, 90, {30, 30, 30}},
        {V::TRANSFER_FUNCTION, 3, 100, {50, 50}},
        {V::TRANSFER_FUNCTION_WITH_SQUARE, 4, 100, {50, 50}},
        {V::TRANSFER_FUNCTION, 8, 90, {30, 30, 30}},
        {V::PHASE_FORMULA_TWO_NOTATIONS, 3, 100, {50, 50}},
        {V::AMPLITUDE_PLOT_TWO_DAMPINGS, 4, 100, {50, 50}},
        {V::DIFFERENTIAL_EQUATION, 1, 10, {5, 5}},  {V::DIFFERENTIAL_EQUATION, 2, 10, {5, 5}},
        {V::DIFFERENTIAL_EQUATION, 3, 4, {1, 1, 1, 1}}, {V::DIFFERENTIAL_EQUATION, 4, 4, {1, 1, 1, 1}},
        {V::DIFFERENTIAL_EQUATION, 5, 4, {2, 2}},  {V::DIFFERENTIAL_EQUATION, 6, 10, {5, 5}},
        {V::DIFFERENTIAL_EQUATION, 7, 4, {2, 2}},  {V::DIFFERENTIAL_EQUATION, 8, 3, {1, 1, 1}},
        {V::DIFFERENTIAL_EQUATION, 9, 10, {5, 5}}, {V::DIFFERENTIAL_EQUATION, 10, 4, {2, 2}},
        {V::DIFFERENTIAL_EQUATION, 11, 3, {1, 1, 1}}, {V::DIFFERENTIAL_EQUATION, 12, 3, {1, 1, 1}},
        {V::DIFFERENTIAL_EQUATION, 13, 4, {2, 2}}, {V::DIFFERENTIAL_EQUATION, 14, 4, {2, 2}},
        {V::DIFFERENTIAL_EQUATION, 15, 4, {2, 2}}, {V::DIFFERENTIAL_EQUATION, 16, 4, {1, 1, 1, 1}},
        {V::DIFFERENTIAL_EQUATION, 17, 4, {1, 1, 1, 1}}, {V::DIFFERENTIAL_EQUATION, 18, 10, {6, 4}},
        {V::DIFFERENTIAL_EQUATION, 19, 10, {6, 4}}, {V::DIFFERENTIAL_EQUATION, 20, 10, {6, 4}},
        {V::DIFFERENTIAL_EQUATION, 21, 10, {6, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(notation_groups(c.kind, c.item, c.n), c.groups) << "kind " << static_cast<int>(c.kind) << " item " << c.item;

    // The plain transfer function never shows K/(Tр+1)^2, which the kind with the square does
    // for the draws 30..59.
    const auto picture = [](V kind, int n, int v) {
        Random rng(1);
        rng.script(n, {v});
        return kit::testing::page_copy(box_with(UP, [&](Framebuffer& f) { draw_link_view(f, rng, kind, 3, UP, WHITE); }));
    };
    // 45 lies in the middle third of the 90 values, which shows the squared form. The loop below
    // then tries all 100 values of the plain kind against that picture.
    const std::vector<std::uint8_t> squared = picture(V::TRANSFER_FUNCTION_WITH_SQUARE, 90, 45);
    for (int v = 0; v < 100; ++v) EXPECT_NE(picture(V::TRANSFER_FUNCTION, 100, v), squared) << v;
    // The plain kind keeps the first and the last notation of the other kind. Value 10 is in the
    // first half of 100 and the first third of 90; value 80 is in the second half of 100 and the
    // last third of 90.
    EXPECT_EQ(picture(V::TRANSFER_FUNCTION, 100, 10), picture(V::TRANSFER_FUNCTION_WITH_SQUARE, 90, 10));
    EXPECT_EQ(picture(V::TRANSFER_FUNCTION, 100, 80), picture(V::TRANSFER_FUNCTION_WITH_SQUARE, 90, 80));
}

TEST(TextViews, UnknownItemsDrawTheCaptionOnly) {
    struct Case {
        V kind;
        int item;
        int dx;  // of the caption from the origin; -1: no caption
        const char* caption;
    };
    // The items lie just outside the known ranges, 0 and 11 for links 1 to 10 and 22 for the 21
    // equations. Link 9 is the exception: a known link that has no impulse response formula.
    const Case cases[] = {
        {V::LINK_NAME, 11, -1, ""},
        {V::TRANSFER_FUNCTION, 0, 12, "W(р)="},
        {V::TRANSFER_FUNCTION_WITH_SQUARE, 11, 12, "W(р)="},
        {V::DIFFERENTIAL_EQUATION, 22, -1, ""},
        {V::AMPLITUDE_FORMULA, 11, 12, "A(w)="},
        {V::STEP_RESPONSE_FORMULA, 0, 2, "h(t)="},
        {V::IMPULSE_RESPONSE_FORMULA, 11, 2, "w(t)="},
        {V::IMPULSE_RESPONSE_FORMULA, 9, 2, "w(t)="},  // the ideal differentiating link has none
    };
    for (const Case& c : cases) {
        const platform::Point o = BOX_ORIGIN[LEFT];
        ExpectedScreen want = blue_box(LEFT);
        if (c.dx >= 0) want.text(o.x + c.dx, o.y + 45, 1, WHITE, c.caption);
        Random rng(1);
        EXPECT_TRUE(box_matches(want, box_with(LEFT, [&](Framebuffer& fb) { draw_link_view(fb, rng, c.kind, c.item, LEFT, WHITE); }), LEFT))
            << "kind " << static_cast<int>(c.kind) << " item " << c.item;
    }
    // The phase caption: the bold psi and "(w)=".
    ExpectedScreen want = blue_box(LEFT);
    const platform::Point o = BOX_ORIGIN[LEFT];
    // The psi takes one 8-pixel cell from o.x + 6, so the rest of the caption begins at o.x + 14.
    kit::draw_psi_glyph_no_restore(const_cast<Framebuffer&>(want.framebuffer()), o.x + 6, o.y + 45, WHITE);
    want.text(o.x + 14, o.y + 45, 1, WHITE, "(w)=");
    Random rng(1);
    EXPECT_TRUE(box_matches(want, box_with(LEFT, [&](Framebuffer& fb) { draw_link_view(fb, rng, V::PHASE_FORMULA, 0, LEFT, WHITE); }), LEFT));
}

// Every text item of every kind in every notation in every box stays inside the box's frame
// and leaves the colour it was given. The notation draws are scripted with values that reach
// every notation of every item.
TEST(TextViews, EveryItemFitsInsideEveryBox) {
    struct Kind {
        V kind;
        int items;
    };
    const Kind kinds[] = {
        {V::LINK_NAME, 10},        {V::TRANSFER_FUNCTION_WITH_SQUARE, 10}, {V::TRANSFER_FUNCTION, 10},
        {V::DIFFERENTIAL_EQUATION, 21}, {V::AMPLITUDE_FORMULA, 10},      {V::PHASE_FORMULA, 10},
        {V::PHASE_FORMULA_TWO_NOTATIONS, 10}, {V::STEP_RESPONSE_FORMULA, 10}, {V::IMPULSE_RESPONSE_FORMULA, 10},
        {V::NO_VARIANT, 1},
    };
    for (const Kind& k : kinds)
        for (int item = 1; item <= k.items; ++item)
            for (int v : {0, 1, 2, 3, 6, 30, 50, 60})
                for (int position = UP; position <= QUESTION; ++position) {
                    Random rng(1);
                    // The range drawn over depends on the item, so every range in the table of
                    // notations is scripted at once and the value is cut to fit. For v = 60 the
                    // draws over 3, 4 and 10 give 2, 3 and 9, while those over 90 and 100 give 60.
                    for (int n : {3, 4, 10, 90, 100}) rng.script(n, {std::min(v, n - 1)});
                    // No box is painted here, unlike in box_with, so a non-zero pixel on the page
                    // counts as the renderer's own.
                    Framebuffer fb;
                    draw_link_view(fb, rng, k.kind, item, position, YELLOW);
                    EXPECT_EQ(fb.colour(), YELLOW);
                    // Inside the frame: one pixel in from the white frame, or from the inner
                    // edge of the yellow width-3 frame.
                    const Rect& f = box_geometry(position).frame;
                    // The question's frame is 3 pixels wide and covers one pixel on either side of
                    // its coordinate. With x1 = 100 it fills 99 to 101, so the first free column
                    // is 102; for a thin frame it is 101.
                    const int inset = position == QUESTION ? 2 : 1;
                    const std::uint8_t* page = fb.page_data(0);
                    for (int y = 0; y < fb.height(); ++y)
                        for (int x = 0; x < fb.width(); ++x)
                            if (page[static_cast<std::size_t>(y * fb.width() + x)] != 0) {
                                // The assertion ends the whole test at the first stray pixel,
                                // which keeps one misplaced formula from reporting every pixel it
                                // has.
                                ASSERT_TRUE(x >= f.x1 + inset && x <= f.x2 - inset && y >= f.y1 + inset && y <= f.y2 - inset)
                                    << "kind " << static_cast<int>(k.kind) << " item " << item << " box " << position
                                    << " draw " << v << " at (" << x << "," << y << ")";
                            }
                }
}

}  // namespace
}  // namespace links_match
