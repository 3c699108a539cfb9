/*
 * Checks the line-drawn glyphs and axis crosses pixel by pixel, and the drawing state each routine
 * leaves behind. Most tests draw on a fresh Framebuffer and build the same picture independently
 * in an ExpectedScreen from fills, single pixels, text and rows of character art, then compare the
 * two. The phase axes need a looser check, because their dashed grid lies over the figure:
 * expect_phase_axes accepts either the grid colour or the figure beneath on the grid rows. A table
 * of cases runs the state checks from two different starting states.
 */
#include "kit/glyphs.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "kit/screen_check.hpp"

namespace kit {
namespace {

using platform::LineStyle;
using testing::ExpectedScreen;

// Far enough from the edges for the widest figure, which reaches from X - 86 to about X + 90, to
// stay on the screen.
constexpr int X = 300, Y = 150;  // the origin every figure is drawn at

// The 9x8 psi, the 10x7 pi and the bold 8x8 psi as their strokes set them.
const std::vector<std::string_view> PSI_THIN_ART = {
    "....##.",  // row -1
    "#..#..#", "#..#..#", "#..#..#", "#..#..#", ".#####.", "...#...", "...#...", "...#...",
};
// The uprights are two columns wide because the table pairs strokes at 3 and 4 and at 6 and 7.
const std::vector<std::string_view> PI_ART = {
    "##########", "...##.##..", "...##.##..", "...##.##..",
    "...##.##..", "...##.##..", "...##.##..",
};
// Columns 0 and 1, 3 and 4, and 6 and 7 are doubled strokes; the bar in row 4 spans columns 1 to
// 6.
const std::vector<std::string_view> PSI_ART = {
    "##.##.##", "##.##.##", "##.##.##", "##.##.##", ".######.", "...##...", "...##...", "...##...",
};

// One glyph routine with the art it must produce. The art is held by reference, which works
// because the tables are constants at namespace scope and outlive the cases.
struct GlyphCase {
    const char* name;
    std::function<void(Framebuffer&)> draw;
    int top;  // row of the first art row relative to the origin
    const std::vector<std::string_view>& art;
};

// The restoring and non-restoring forms share one art table, so this also shows that the two forms
// set the same pixels.
TEST(Glyphs, StrokesSetExactlyTheirPixelsAtTheOrigin) {
    const GlyphCase cases[] = {
        {"psi thin", [](Framebuffer& g) { draw_psi_glyph_thin(g, X, Y, 14); }, -1, PSI_THIN_ART},
        {"pi", [](Framebuffer& g) { draw_pi_glyph(g, X, Y, 14); }, 0, PI_ART},
        {"psi", [](Framebuffer& g) { draw_psi_glyph(g, X, Y, 14); }, 0, PSI_ART},
        {"pi no restore", [](Framebuffer& g) { draw_pi_glyph_no_restore(g, X, Y, 14); }, 0, PI_ART},
        {"psi no restore", [](Framebuffer& g) { draw_psi_glyph_no_restore(g, X, Y, 14); }, 0, PSI_ART},
    };
    for (const GlyphCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new framebuffer for each case keeps the pixels of one glyph from hiding a missing
        // stroke in the next.
        Framebuffer gfx;
        c.draw(gfx);
        ExpectedScreen want(platform::BLACK);
        // The art starts at the row given by top: -1 for the thin psi, so its first row is
        // compared with Y - 1.
        want.art(X, Y + c.top, 14, c.art);
        EXPECT_TRUE(want.shown_on(gfx));
    }
}

TEST(Glyphs, RadicalSignHasBarStemHookAndTick) {
    Framebuffer gfx;
    draw_radical_sign(gfx, X, Y, 14);
    ExpectedScreen want(platform::BLACK);
    // The three fills are the bar, the long left stem and the short hook at the right end, 4
    // pixels high.
    want.fill(X, Y, X + 60, Y, 14).fill(X, Y, X, Y + 14, 14).fill(X + 60, Y, X + 60, Y + 3, 14);
    for (int i = 0; i <= 6; ++i) want.pixel(X - 6 + i, Y + 8 + i, 14);  // the 45-degree tick
    EXPECT_TRUE(want.shown_on(gfx));
}

// The axis cross shared by the Re/Im and phase axes: a horizontal axis from -82 to 85 with
// its arrow head, a vertical one from -33 to 33 with its head.
void re_im_cross(ExpectedScreen& want, int colour) {
    want.fill(X - 82, Y, X + 85, Y, colour).fill(X, Y - 33, X, Y + 33, colour);
    // Each head stroke covers four columns over two rows, from 82 to 85. Columns 84 and 85 fall on
    // the axis itself, so only 82 and 83 add pixels, one row above and one below.
    want.fill(X + 82, Y - 1, X + 83, Y - 1, colour).fill(X + 82, Y + 1, X + 83, Y + 1, colour);
    for (int i = 0; i <= 2; ++i) {
        // The two sides of the head close in on the axis: at i = 0 they are at columns -2 and 2 in
        // row -31, and at i = 2 they meet at the tip (0, -33).
        want.pixel(X - 2 + i, Y - 31 - i, colour).pixel(X + 2 - i, Y - 31 - i, colour);
    }
}

TEST(Glyphs, AmplitudeAxesCoverTheUpperHalfPlane) {
    Framebuffer gfx;
    draw_amplitude_axes(gfx, X, Y, 7);
    ExpectedScreen want(platform::BLACK);
    // The vertical axis goes 54 rows up but only 3 below the origin, unlike the symmetric cross of
    // the other axes.
    want.fill(X - 82, Y, X + 85, Y, 7).fill(X, Y - 54, X, Y + 3, 7);
    want.fill(X + 82, Y - 1, X + 83, Y - 1, 7).fill(X + 82, Y + 1, X + 83, Y + 1, 7);
    for (int i = 0; i <= 2; ++i) want.pixel(X - 2 + i, Y - 52 - i, 7).pixel(X + 2 - i, Y - 52 - i, 7);
    want.text(X + 10, Y - 54, 1, 7, "A").text(X + 82, Y - 10, 1, 7, "w");
    EXPECT_TRUE(want.shown_on(gfx));
}

TEST(Glyphs, ReImAxesAreTheComplexPlane) {
    Framebuffer gfx;
    draw_re_im_axes(gfx, X, Y, 7);
    ExpectedScreen want(platform::BLACK);
    re_im_cross(want, 7);
    want.text(X + 10, Y - 35, 1, 7, "Im").text(X + 72, Y - 10, 1, 7, "Re");
    EXPECT_TRUE(want.shown_on(gfx));
}

// The grid is dashed; where the dash pattern falls is the screen's business, so each grid
// row only has to show the grid colour or what lies beneath, and some grid pixels.
void expect_phase_axes(const Framebuffer& gfx, const ExpectedScreen& beneath, int grid_colour) {
    // These must be the same offsets as in the grid loop of draw_phase_axes; a row missing here
    // would be compared as plain figure and fail.
    constexpr int GRID_ROWS[] = {-20, 30, -10, 10, 20};
    for (int d : GRID_ROWS) {
        int grid_pixels = 0;
        for (int x = X - 70; x <= X + 80; ++x) {
            const int got = gfx.visible_colour(x, Y + d);
            // The comparison adds 1 for a match and 0 otherwise.
            grid_pixels += got == grid_colour;
            EXPECT_TRUE(got == grid_colour || got == beneath.colour_at(x, Y + d)) << x << "," << Y + d;
        }
        // A grid row is 151 pixels long, from X - 70 to X + 80. More than 60 proves that a line
        // was drawn, and fewer than 151 that it has gaps.
        EXPECT_GT(grid_pixels, 60) << "grid row " << d;
        EXPECT_LT(grid_pixels, 151) << "grid row " << d << " is not dashed";
    }
    for (int y = 0; y <= gfx.max_y(); ++y) {
        // On a grid row only the columns outside the grid are compared here, since the loop above
        // has handled the inner ones. Other rows must match the figure across the full width.
        if (std::find(std::begin(GRID_ROWS), std::end(GRID_ROWS), y - Y) != std::end(GRID_ROWS)) {
            EXPECT_TRUE(beneath.shown_in(gfx, 0, y, X - 71, y));
            EXPECT_TRUE(beneath.shown_in(gfx, X + 81, y, gfx.max_x(), y));
        } else {
            EXPECT_TRUE(beneath.shown_in(gfx, 0, y, gfx.max_x(), y));
        }
    }
}

TEST(Glyphs, PhaseAxesLabelPiAndMinusPi) {
    // Runs both overloads against one expected picture, so the form without a kind must give the
    // same labels as kind 1.
    for (bool with_kind : {true, false}) {
        SCOPED_TRACE(with_kind ? "phase kind 1" : "edition without a kind");
        Framebuffer gfx;
        if (with_kind) draw_phase_axes(gfx, X, Y, 7, 9, 1);
        else draw_phase_axes(gfx, X, Y, 7, 9);
        ExpectedScreen beneath(platform::BLACK);
        re_im_cross(beneath, 7);
        // The figure is drawn in colour 7 and the grid in 9, so the two can be told apart where
        // they cross.
        beneath.art(X + 10, Y - 33, 7, PSI_ART).text(X + 82, Y - 10, 1, 7, "w");
        beneath.text(X - 86, Y + 16, 1, 7, "-").art(X - 78, Y - 24, 7, PI_ART).art(X - 78, Y + 16, 7, PI_ART);
        expect_phase_axes(gfx, beneath, 9);
    }
}

TEST(Glyphs, PhaseAxesOfHalvedKindsLabelTwoPi) {
    for (int kind : {25, 26, 27, 29}) {
        SCOPED_TRACE(kind);
        Framebuffer gfx;
        draw_phase_axes(gfx, X, Y, 7, 9, kind);
        ExpectedScreen beneath(platform::BLACK);
        re_im_cross(beneath, 7);
        beneath.art(X + 10, Y - 33, 7, PSI_ART).text(X + 82, Y - 10, 1, 7, "w");
        beneath.text(X - 86, Y - 24, 1, 7, "2").art(X - 78, Y - 24, 7, PI_ART);
        // The blank of " 2" leaves the "-" standing: the lower label reads -2pi.
        beneath.text(X - 86, Y + 16, 1, 7, "-").text(X - 78, Y + 16, 1, 7, "2").art(X - 70, Y + 16, 7, PI_ART);
        expect_phase_axes(gfx, beneath, 9);
    }
    // A page drawn with kind 1 serves as the reference for the kinds that are not doubled. 24, 28
    // and 30 border on the doubled ones, so a range test in place of the four exact values would
    // be caught.
    Framebuffer single;
    draw_phase_axes(single, X, Y, 7, 9, 1);
    for (int kind : {0, 24, 28, 30, 57}) {
        Framebuffer gfx;
        draw_phase_axes(gfx, X, Y, 7, 9, kind);
        EXPECT_TRUE(testing::page_unchanged(gfx, testing::page_copy(single))) << kind;
    }
}

// The part of the framebuffer's state that a drawing routine can leave changed for its caller.
struct LineState {
    int colour;
    LineStyle style;
    int width;
};

// One routine with a rule for the state it leaves. The rule is a function because some routines
// pass the caller's values through while others set fixed ones.
struct StateCase {
    const char* name;
    std::function<void(Framebuffer&)> draw;
    // What the routine leaves, given the caller's state.
    std::function<LineState(const LineState&)> after;
};

TEST(Glyphs, EachRoutineLeavesTheColourAndLineStateItPromises) {
    const auto restores = [](const LineState& s) { return s; };
    // Replaces the colour and keeps the caller's style and width. The inner lambda captures colour
    // by value because it is called after this one has returned.
    const auto leaves = [](int colour) {
        return [colour](const LineState& s) { return LineState{colour, s.style, s.width}; };
    };
    const StateCase cases[] = {
        {"text in colour", [](Framebuffer& g) { draw_text_in_colour(g, X, Y, 12, "W(p)"); }, restores},
        {"empty text in colour", [](Framebuffer& g) { draw_text_in_colour(g, X, Y, 12, ""); }, restores},
        {"psi thin", [](Framebuffer& g) { draw_psi_glyph_thin(g, X, Y, 12); }, restores},
        {"pi", [](Framebuffer& g) { draw_pi_glyph(g, X, Y, 12); }, restores},
        {"psi", [](Framebuffer& g) { draw_psi_glyph(g, X, Y, 12); }, restores},
        {"pi no restore", [](Framebuffer& g) { draw_pi_glyph_no_restore(g, X, Y, 12); }, leaves(12)},
        {"psi no restore", [](Framebuffer& g) { draw_psi_glyph_no_restore(g, X, Y, 12); }, leaves(12)},
        {"radical", [](Framebuffer& g) { draw_radical_sign(g, X, Y, 12); }, leaves(12)},
        {"amplitude axes", [](Framebuffer& g) { draw_amplitude_axes(g, X, Y, 12); }, leaves(12)},
        {"re/im axes", [](Framebuffer& g) { draw_re_im_axes(g, X, Y, 12); },
         [](const LineState&) { return LineState{12, LineStyle::Solid, 1}; }},
        {"phase axes", [](Framebuffer& g) { draw_phase_axes(g, X, Y, 12, 9, 1); },
         [](const LineState&) { return LineState{9, LineStyle::Dashed, 1}; }},
        {"phase axes without kind", [](Framebuffer& g) { draw_phase_axes(g, X, Y, 12, 9); },
         [](const LineState&) { return LineState{9, LineStyle::Dashed, 1}; }},
    };
    // Neither start colour is one the routines draw with (12 or 9), so a missing restore shows.
    // The two line states differ in style and width, so a routine that must set solid, width 1
    // cannot pass by setting nothing: the first start has width 3, the second is dashed.
    for (const LineState before : {LineState{5, LineStyle::Solid, 3}, LineState{6, LineStyle::Dashed, 1}}) {
        for (const StateCase& c : cases) {
            SCOPED_TRACE(c.name);
            Framebuffer gfx;
            gfx.set_colour(before.colour);
            gfx.set_line(before.style, before.width);
            c.draw(gfx);
            // Worked out from the state before drawing, not read from the framebuffer.
            const LineState want = c.after(before);
            EXPECT_EQ(gfx.colour(), want.colour);
            EXPECT_EQ(gfx.line_style(), want.style);
            EXPECT_EQ(gfx.line_width(), want.width);
        }
    }
}

TEST(Glyphs, TextInColourIsDrawnInItsColourOnly) {
    Framebuffer gfx;
    // Colour 5 is set first so that text drawn in the caller's colour instead of 12 would be
    // noticed.
    gfx.set_colour(5);
    draw_text_in_colour(gfx, X, Y, 12, "A(w)=");
    ExpectedScreen want(platform::BLACK);
    want.text(X, Y, 1, 12, "A(w)=");
    EXPECT_TRUE(want.shown_on(gfx));
}

// Pins down that the glyphs take over the caller's line width, so setting a width inside strokes
// would break this test.
TEST(Glyphs, GlyphsComeOutBoldWhenTheCallerHasWidthThree) {
    Framebuffer gfx;
    gfx.set_line(LineStyle::Solid, 3);
    draw_psi_glyph_thin(gfx, X, Y, 14);
    // The stem (3,0)-(3,7) covers the columns on both sides; with width 1 they stay empty.
    for (int dx : {2, 3, 4}) EXPECT_EQ(gfx.visible_colour(X + dx, Y + 6), 14) << dx;
    Framebuffer thin;
    draw_psi_glyph_thin(thin, X, Y, 14);
    EXPECT_EQ(thin.visible_colour(X + 2, Y + 6), platform::BLACK);
}

}  // namespace
}  // namespace kit
