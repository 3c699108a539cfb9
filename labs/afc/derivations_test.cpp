/*
 * Checks the four derivation typesetters by comparing whole screens pixel by pixel. The core
 * helper draws a block on one screen, builds the same picture from texts, radical and pi signs on
 * a second one, and counts the differing pixels. Other tests compare the two editions with each
 * other, slide a text along a row to find it, or hold each block against the labels the page draws
 * around it. The screens are local to each check, so the tests share no drawing state and can run
 * in any order.
 */
#include "labs/afc/derivations.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kit/glyphs.hpp"
#include "labs/afc/catalogue.hpp"
#include "labs/afc/test_support.hpp"
#include "platform/png.hpp"

namespace afc {
namespace {

using namespace platform;
using testing::Ink;
using testing::ink_of;

// A screen on which the Cyrillic р and с look unlike the Latin p and c, so that comparing
// pixels also compares which of the look-alike letters a text has.
Framebuffer marked_screen() {
    Framebuffer fb;
    // These are the CP866 codes of р and с. The change belongs to this one screen, so the drawing
    // and the expectation both need it: a marked screen against a plain one would differ at every
    // Cyrillic р or с.
    fb.set_glyph(0xE0, {0xFF, 0x81, 0x81, 0xFF, 0x81, 0x81, 0xFF, 0x00});  // р
    fb.set_glyph(0xE1, {0x18, 0x3C, 0x7E, 0xFF, 0x7E, 0x3C, 0x18, 0x00});  // с
    return fb;
}

// A piece of an expected drawing, at an offset from the block's origin.
struct Expected {
    enum { TEXT, RADICAL, PI } kind;
    int dx, dy;
    const char* text = "";
};

using Block = std::function<void(Framebuffer&, int x, int y, int n, int colour, Edition)>;

// Passes when the block, called with white at (x, y), leaves exactly the pixels that the pieces
// leave. Stray ink anywhere on the screen counts too, not just ink near the block.
void expect_block(const Block& block, int n, int x, int y, const std::vector<Expected>& pieces,
                  Edition edition = Edition::V32) {
    Framebuffer drawn = marked_screen(), expected = marked_screen();
    block(drawn, x, y, n, WHITE, edition);
    expected.set_colour(WHITE);
    for (const Expected& p : pieces) {
        if (p.kind == Expected::TEXT) expected.draw_text(x + p.dx, y + p.dy, p.text);
        if (p.kind == Expected::RADICAL) kit::draw_radical_sign(expected, x + p.dx, y + p.dy, WHITE);
        if (p.kind == Expected::PI) kit::draw_pi_glyph(expected, x + p.dx, y + p.dy, WHITE);
    }
    int differing = 0;
    for (int py = 0; py < drawn.height(); ++py)
        for (int px = 0; px < drawn.width(); ++px) differing += drawn.pixel(px, py) != expected.pixel(px, py) ? 1 : 0;
    EXPECT_EQ(differing, 0) << "block for " << n;
    if (differing > 0) {
        // Written on failure only. The file names are fixed, so with several failing blocks the
        // pictures show the last one.
        write_png(drawn, screenshot_path("afc_derivation_drawn.png"));
        write_png(expected, screenshot_path("afc_derivation_expected.png"));
    }
}

constexpr auto T = Expected::TEXT;
constexpr auto R = Expected::RADICAL;
constexpr auto P = Expected::PI;

TEST(AfcDerivations, ExamplesAreDrawnAsWritten) {
    // The look-alikes are part of the expectation: the р in the factor of tf 6 is Cyrillic, the p
    // in that of tf 8 is Latin. Swapping either leaves the source looking the same but makes the
    // marked screens differ.
    expect_block(typeset_tf_factorisation, 6, 148, 62, {{T, 56, 10, " = z1*z2 , где z1 = k; z2 = Tр+1"}});
    expect_block(typeset_tf_factorisation, 8, 148, 62,
                 {{T, 78, 0, "z1"}, {T, 46, 10, " = ──── , где z1 = k; z2 = Tp+1"}, {T, 78, 20, "z2"}});
    expect_block(typeset_frequency_factorisation, 35, 163, 112,
                 {{T, 86, 0, "  z1*z2*z3*z4"},
                  {T, 52, 10, "      =─────────,"},
                  {T, 86, 20, "      z5"},
                  {T, 52, 0, "                    z1=k, z2=z3=jw,"},
                  {T, 52, 17, "                    z4=1-Tjw, z5=1+Tjw,"}});
    // Exponents go in the blanks left in the main row. With 8 px per character, T is character 35
    // counted from 0, at 280, so its 2 stands in the next column at 288; w is at 296 and its 2 at
    // 304. The radical at 272 fills the blank before T.
    expect_block(typeset_modulus_derivation, 6, 208, 162,
                 {{T, 0, 10, "│z1│*│z2│ ; │z1│=k; │z2│=│1+Tjw│=  T w +1"},
                  {R, 272, 2},
                  {T, 288, 5, "2"},
                  {T, 304, 5, "2"}});
    expect_block(typeset_modulus_derivation, 25, 208, 162,
                 {{T, 0, 0, "  │z1│*│z2│"},
                  {T, 0, 10, "─────────────;  "},
                  {T, -8, 20, "   │z3│*│z4│"},
                  {T, 160, 0, "│z1│=k │z2│=  T w +1"},
                  {T, 160, -5, "               2 2"},
                  {R, 264, -8},
                  {T, 160, 20, "│z3│=w │z4│=  4T w +1"},
                  {T, 160, 15, "                2 2"},
                  {R, 264, 12}});
    expect_block(typeset_argument_derivation, 10, 218, 156,
                 {{T, 0, 16, "arg(z1)+arg(z2)+arg(z3);    arg(z1)= 0;"},
                  {T, 0, 26, "               arg(z2)= arctg w/0 =  /2;"},
                  {P, 285, 26},
                  {T, 0, 36, "            arg(z3)= arctg wT/1 = arctg wT"}});
    expect_block(typeset_argument_derivation, 23, 218, 156,
                 {{T, 0, 16, "arg(z1)-arg(z2); arg(z1)= 0;"},
                  {T, 0, 36, "         arg(z2)=  -arсtg wT"},
                  {P, 136, 36}});
}

// Edition 2.2 writes the arguments of tf 22 with the Latin c as well, "arg(z2)= arctg 2wT/1 =
// arctg 2wT" and "arg(z3)= arctg wT/1 = arctg wT"; every other block of tf 1..22 is drawn as in
// edition 3.2.
TEST(AfcDerivations, Edition22WritesTheArgumentsOfTf22WithTheLatinC) {
    for (int tf = 1; tf <= V22_TF_COUNT; ++tf) {
        // The order matters: index 3 has to be the argument derivation, which the check below
        // singles out.
        const Block blocks[] = {typeset_tf_factorisation, typeset_frequency_factorisation, typeset_modulus_derivation,
                                typeset_argument_derivation};
        for (std::size_t b = 0; b < std::size(blocks); ++b) {
            Framebuffer v22 = marked_screen(), v32 = marked_screen();
            blocks[b](v22, 218, 156, tf, WHITE, Edition::V22);
            blocks[b](v32, 218, 156, tf, WHITE, Edition::V32);
            bool same = true;
            for (int py = 0; py < v22.height(); ++py)
                for (int px = 0; px < v22.width(); ++px) same = same && v22.pixel(px, py) == v32.pixel(px, py);
            // The expectation works both ways: equal screens are required everywhere except for tf
            // 22 with b = 3, where equal screens are the failure. For tf 22 and b = 2 the right
            // side is still true.
            EXPECT_EQ(same, tf != 22 || b != 3) << "tf " << tf << " block " << b + 1;
        }
    }
    // The two value rows of tf 22 (y+26 and y+36) hold the texts, exactly, somewhere along them.
    auto row_shows = [](const Framebuffer& screen, int y, const std::string& text) {
        // Renders the text alone at the origin and slides it pixel by pixel along the row from x
        // 218. Unlit pixels must match as well as lit ones, so extra ink within the text's width
        // rules a position out. A text of 30 characters is 240 px wide, so the last position tried
        // is 562 - 240 = 322.
        Framebuffer alone = marked_screen();
        alone.set_colour(WHITE);
        alone.draw_text(0, 0, text);
        const int width = alone.text_width(text);
        for (int x = 218; x + width <= 562; ++x) {
            bool same = true;
            for (int py = 0; py < 8 && same; ++py)
                for (int px = 0; px < width && same; ++px) same = screen.pixel(x + px, y + py) == alone.pixel(px, py);
            if (same) return true;
        }
        return false;
    };
    Framebuffer v22 = marked_screen(), v32 = marked_screen();
    typeset_argument_derivation(v22, 218, 156, 22, WHITE, Edition::V22);
    typeset_argument_derivation(v32, 218, 156, 22, WHITE, Edition::V32);
    for (const std::string latin : {"arg(z2)= arctg 2wT/1 = arctg 2wT", "arg(z3)= arctg wT/1 = arctg wT"}) {
        EXPECT_TRUE(row_shows(v22, 182, latin) || row_shows(v22, 192, latin)) << latin;
        EXPECT_FALSE(row_shows(v32, 182, latin) || row_shows(v32, 192, latin)) << latin;
    }
}

// K alone (tf 1) is the single factor z, and every block of it is one row.
TEST(AfcDerivations, TheGainAloneIsTheFactorZ) {
    expect_block(typeset_modulus_derivation, 1, 208, 162, {{T, 0, 10, "│z│;  │z│=k"}});
    expect_block(typeset_argument_derivation, 1, 218, 156, {{T, 0, 16, "arg(z);     arg(z)= 0"}});
    // Blocks 1 and 2 write " = z , где z = k" on the K's row, right of it.
    for (const Block& block : {Block(typeset_tf_factorisation), Block(typeset_frequency_factorisation)}) {
        Framebuffer drawn = marked_screen();
        block(drawn, 148, 62, 1, WHITE, Edition::V32);
        int matches = 0;
        // The exact column is left open: the text is tried at each offset from -16 to 39, while
        // the row is fixed at 62 + 10 = 72. Two different offsets cannot both equal the drawing,
        // so a match means that the screen holds this text and nothing else.
        for (int dx = -16; dx < 40; ++dx) {
            Framebuffer expected = marked_screen();
            expected.set_colour(WHITE);
            expected.draw_text(148 + dx, 72, " = z , где z = k");
            bool same = true;
            for (int py = 0; py < drawn.height() && same; ++py)
                for (int px = 0; px < drawn.width() && same; ++px) same = drawn.pixel(px, py) == expected.pixel(px, py);
            matches += same ? 1 : 0;
        }
        EXPECT_EQ(matches, 1);
    }
}

// The sum of the arguments adds the numerator's factors and subtracts the denominator's:
// Kp(1+Tp)/(-1+Tp) has z4 = -1+Tр below the bar.
TEST(AfcDerivations, ArgumentSumFollowsTheFraction) {
    Framebuffer drawn = marked_screen(), expected = marked_screen();
    typeset_argument_derivation(drawn, 218, 156, 32, WHITE);
    expected.set_colour(WHITE);
    expected.draw_text(218, 172, "arg(z1)+arg(z2)+arg(z3)-arg(z4);");
    // Rows 170 to 180 hold the sum, whose text starts at 156 + 16 = 172 and is 8 rows high. The
    // rows of values below it are outside the comparison, so this test does not pin them.
    for (int py = 170; py < 181; ++py)
        for (int px = 0; px < drawn.width(); ++px) ASSERT_EQ(drawn.pixel(px, py), expected.pixel(px, py)) << px;
}

// Every block stays inside the worked-example panel (its frame's inner edge at x 563),
// in the rows between the labels above and below it, and clear (by a pixel) of the forms and
// labels the page draws beside it.
struct PageLayer {
    std::function<void(Framebuffer&, int)> labels;  // what the page draws around the block
    Block block;
    int x, y;
    int top, bottom;  // the rows the block may use
    int last;
};

void expect_clear_of_labels(const PageLayer& layer, const char* what) {
    for (int n = 1; n <= layer.last; ++n) {
        // Labels and block go on separate screens, so that a lit pixel can be told as the one or
        // the other. Both keep the standard font, because the clearances depend on the real letter
        // shapes.
        Framebuffer labels, block;
        layer.labels(labels, n);
        layer.block(block, layer.x, layer.y, n, WHITE, Edition::V32);
        const Ink ink = ink_of(block);
        // A block that draws nothing would have no touching pixels either, so emptiness is checked
        // by itself.
        EXPECT_FALSE(ink.empty()) << what << " " << n;
        EXPECT_TRUE(ink.inside(88, layer.top, 562, layer.bottom)) << what << " " << n << " draws " << testing::describe(ink);
        int touching = 0;
        // The outermost pixels are skipped to keep the 3x3 neighbourhood on the screen. A label
        // pixel seen from several block pixels counts several times, which does not matter as only
        // zero passes.
        for (int py = 1; py < block.height() - 1; ++py)
            for (int px = 1; px < block.width() - 1; ++px) {
                if (block.pixel(px, py) == 0) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) touching += labels.pixel(px + dx, py + dy) != 0 ? 1 : 0;
            }
        EXPECT_EQ(touching, 0) << what << " " << n << " touches the forms or labels beside it";
    }
}

TEST(AfcDerivations, BlocksFitThePanelBesideTheirForms) {
    // The layers repeat the page's coordinates as literals, so a label or block moved on the page
    // has to be moved here too.
    expect_clear_of_labels({[](Framebuffer& fb, int tf) {
                                kit::draw_text_in_colour(fb, 103, 49, LIGHT_RED, "Исходная ПФ:");
                                kit::draw_text_in_colour(fb, 103, 72, WHITE, "W(p)=");
                                typeset_afc_transfer_function(fb, 148, 62, tf, WHITE);
                            },
                            typeset_tf_factorisation, 148, 62, 57, 97, TF_COUNT},
                           "block 1 of tf");
    expect_clear_of_labels({[](Framebuffer& fb, int tf) {
                                kit::draw_text_in_colour(fb, 103, 99, LIGHT_RED, "Частотная ПФ:");
                                kit::draw_text_in_colour(fb, 103, 122, WHITE, "W(jw)=");
                                typeset_afc_frequency_response(fb, 155, 112, tf, WHITE);
                            },
                            typeset_frequency_factorisation, 163, 112, 107, 150, TF_COUNT},
                           "block 2 of tf");
    // Above the grey bar at y 209 of page 1.
    expect_clear_of_labels({[](Framebuffer& fb, int) {
                                kit::draw_text_in_colour(fb, 103, 152, LIGHT_RED, "АЧХ ( w>0 ):");
                                kit::draw_text_in_colour(fb, 103, 172, WHITE, "A(w)=│W(jw)│=");
                            },
                            typeset_modulus_derivation, 208, 162, 150, 207, AMPLITUDE_EXPRESSION_KINDS},
                           "block 3 of kind");
    expect_clear_of_labels({[](Framebuffer& fb, int) {
                                kit::draw_text_in_colour(fb, 103, 152, LIGHT_RED, "ФЧХ ( w>0 ):");
                                kit::draw_psi_glyph(fb, 103, 172, WHITE);
                                kit::draw_text_in_colour(fb, 111, 172, WHITE, "(w)=argW(jw)=");
                            },
                            typeset_argument_derivation, 218, 156, 160, 207, TF_COUNT},
                           "block 4 of tf");
}

TEST(AfcDerivations, OutOfRangeOnlySetsTheColour) {
    const Block blocks[] = {typeset_tf_factorisation, typeset_frequency_factorisation, typeset_modulus_derivation,
                            typeset_argument_derivation};
    // Edition 2.2 has tf and kinds 1..22 only; 22 is in range in both.
    struct Case {
        Edition edition;
        std::vector<int> outside;
    };
    // 58 is beyond both the 57 transfer functions and the 30 modulus kinds, so one list serves all
    // four blocks. For edition 2.2, 23 is the first number outside, and 30 is one that edition 3.2
    // would draw.
    const Case cases[] = {{Edition::V32, {0, 58}}, {Edition::V22, {0, 23, 30}}};
    for (const Case& c : cases) {
        for (const Block& block : blocks) {
            for (int n : c.outside) {
                Framebuffer fb;
                block(fb, 200, 100, n, LIGHT_GREEN, c.edition);
                EXPECT_TRUE(ink_of(fb).empty()) << n;
                EXPECT_EQ(fb.colour(), LIGHT_GREEN);
            }
            Framebuffer fb;
            block(fb, 200, 100, 22, YELLOW, c.edition);
            EXPECT_FALSE(ink_of(fb).empty());
            EXPECT_EQ(fb.colour(), YELLOW);
        }
    }
    // 31 needs its own check: it is the first kind past the modulus derivation's range but a valid
    // transfer function for the other three blocks.
    Framebuffer fb;
    typeset_modulus_derivation(fb, 200, 100, 31, LIGHT_GREEN);
    EXPECT_TRUE(ink_of(fb).empty());
}

}  // namespace
}  // namespace afc
