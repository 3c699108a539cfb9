#include "labs/afc/plots.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "kit/glyphs.hpp"
#include "kit/screen_check.hpp"
#include "labs/afc/amplitude.hpp"
#include "labs/afc/catalogue.hpp"
#include "labs/afc/phase.hpp"
#include "labs/afc/test_support.hpp"

namespace afc {
namespace {

using namespace platform;
using testing::Ink;
using testing::ink_of;

constexpr int OX = 317, OY = 177;  // the origin of the first answer box's plot

int count_colour(const Framebuffer& fb, int colour) {
    return kit::testing::count_colour(fb, 0, 0, fb.max_x(), fb.max_y(), colour);
}

// The rounded height of a curve point is drawn only below the cut: kind 2 (the height w)
// rises to 53 in the boxes and to 55 in the worked example; kind 12 (4000(1+0.0025w²)/w²)
// comes down to 50 at w = 10 from 59 at w = 9; kind 4 (300/(w·√(1+0.0025w²))) to 48 at
// w = 6 from 58 at w = 5.
TEST(AfcPlots, AmplitudeCurvesAreCutAtTheirHeight) {
    struct Case {
        int kind, cut, last_missing_w, first_drawn_w, first_drawn_height;
        bool rising;
    };
    const Case cases[] = {
        {2, EXERCISE_AMPLITUDE_CUT, 54, 53, 53, true},
        {2, WORKED_EXAMPLE_AMPLITUDE_CUT, 56, 55, 55, true},
        {12, EXERCISE_AMPLITUDE_CUT, 9, 10, 50, false},
        {4, EXERCISE_AMPLITUDE_CUT, 5, 6, 48, false},
    };
    for (const Case& c : cases) {
        Framebuffer fb;
        draw_amplitude_curve(fb, OX, OY, c.kind, c.cut, LIGHT_GREY, YELLOW, LIGHT_RED);
        for (int sign : {1, -1}) {
            const int colour = sign > 0 ? YELLOW : LIGHT_RED;
            EXPECT_EQ(fb.pixel(OX + sign * c.first_drawn_w, OY - c.first_drawn_height), colour) << c.kind;
            for (int y = OY - 70; y < OY - 2; ++y)
                EXPECT_NE(fb.pixel(OX + sign * c.last_missing_w, y), colour) << c.kind << " at " << y;
        }
        const Ink ink = ink_of(fb);
        EXPECT_GE(ink.y1, OY - c.cut + 1) << c.kind;
    }
}

// The asymptote is drawn again in every round before the round's points, so a curve point on
// a dash of it takes the asymptote's colour unless the last round drew it. Kind 14 comes
// down to its level 20 at w = 77..82; the dashes run 6 px on and 4 off from x0-80 to x0+80.
TEST(AfcPlots, AsymptoteDashesCoverEarlierCurvePoints) {
    Framebuffer fb;
    draw_amplitude_curve(fb, OX, OY, 14, EXERCISE_AMPLITUDE_CUT, LIGHT_GREY, YELLOW, LIGHT_RED);
    int checked = 0;
    for (int i = 1; i <= 80; ++i) {
        if (std::lround(amplitude_curve_value(14, i)) != 20) continue;
        EXPECT_EQ(fb.pixel(OX + i, OY - 20), (80 + i) % 10 < 6 ? LIGHT_GREY : YELLOW) << i;
        EXPECT_EQ(fb.pixel(OX - i, OY - 20), (80 - i) % 10 < 6 ? LIGHT_GREY : LIGHT_RED) << -i;
        ++checked;
    }
    EXPECT_EQ(checked, 4);
    EXPECT_EQ(fb.pixel(OX + 82, OY - 20), YELLOW);  // beyond the asymptote's end
    EXPECT_EQ(fb.line_style(), LineStyle::Solid);
    EXPECT_EQ(fb.line_width(), 1);
}

TEST(AfcPlots, KindsWithoutAsymptoteDrawNoLines) {
    for (int kind : {1, 2, 3, 4, 6, 7, 9}) {
        Framebuffer fb;
        fb.set_line(LineStyle::Dashed, 3);
        draw_amplitude_asymptote(fb, OX, OY, kind, LIGHT_GREEN);
        EXPECT_TRUE(ink_of(fb).empty()) << kind;
        EXPECT_EQ(fb.colour(), LIGHT_GREEN);
        EXPECT_EQ(fb.line_style(), LineStyle::Solid);
        EXPECT_EQ(fb.line_width(), 1);
    }
}

// Kind 25 is the constant -3pi/4 (half of -3pi/2), 15 px below the axis; kind 21 at w = 5 is
// 2·arctg 0.5 - 2·arctg 1 = -0.644, 4 px below; the mirror for negative w is odd.
TEST(AfcPlots, PhaseCurvesAndTheirOddMirrors) {
    Framebuffer fb;
    draw_phase_curve(fb, OX, OY, 25, YELLOW, LIGHT_RED);
    for (int i = 1; i <= 70; ++i) {
        EXPECT_EQ(fb.pixel(OX + i, OY + 15), YELLOW) << i;
        EXPECT_EQ(fb.pixel(OX - i, OY - 15), LIGHT_RED) << i;
    }
    EXPECT_EQ(count_colour(fb, YELLOW), 70);
    Framebuffer fb21;
    draw_phase_curve(fb21, OX, OY, 21, YELLOW, LIGHT_RED);
    EXPECT_EQ(fb21.pixel(OX + 5, OY + 4), YELLOW);
    EXPECT_EQ(fb21.pixel(OX - 5, OY - 4), LIGHT_RED);
}

// The phase plot labels its axes for the kind it plots: the kinds at half scale get 2pi.
TEST(AfcPlots, PhasePlotLabelsTheAxesOfItsKind) {
    for (int kind : {1, 21, 25, 26, 27, 29}) {
        Framebuffer plot, expected;
        draw_phase_plot(plot, OX, OY, kind, WHITE, LIGHT_GREY, YELLOW, LIGHT_RED);
        kit::draw_phase_axes(expected, OX, OY, WHITE, LIGHT_GREY, kind);
        draw_phase_curve(expected, OX, OY, kind, YELLOW, LIGHT_RED);
        for (int y = OY - 40; y <= OY + 40; ++y)
            for (int x = OX - 90; x <= OX + 90; ++x) ASSERT_EQ(plot.pixel(x, y), expected.pixel(x, y)) << kind;
        EXPECT_EQ(plot.line_style(), LineStyle::Solid);
    }
    Framebuffer pi, two_pi;
    draw_phase_plot(pi, OX, OY, 24, WHITE, LIGHT_GREY, YELLOW, LIGHT_RED);
    draw_phase_plot(two_pi, OX, OY, 26, WHITE, LIGHT_GREY, YELLOW, LIGHT_RED);
    int differing = 0;
    for (int y = OY - 30; y <= OY + 30; ++y)
        for (int x = OX - 90; x < OX - 60; ++x) differing += pi.pixel(x, y) != two_pi.pixel(x, y) ? 1 : 0;
    EXPECT_GT(differing, 0);
}

// Hodograph points leave out whatever would fall outside the box: |x| < 84 and |y| < 35.
// The sweeps of both editions, each over the edition's transfer functions.
struct EditionSweep {
    Edition edition;
    HodographSweep sweep;
    int last_tf;
};
constexpr EditionSweep EDITION_SWEEPS[] = {
    {Edition::V32, HodographSweep::EXERCISE, TF_COUNT},
    {Edition::V32, HodographSweep::WORKED_EXAMPLE, TF_COUNT},
    {Edition::V22, HodographSweep::EXERCISE, V22_TF_COUNT},
    {Edition::V22, HodographSweep::WORKED_EXAMPLE, V22_TF_COUNT},
};

TEST(AfcPlots, HodographsStayInsideTheirBoxes) {
    for (const EditionSweep& e : EDITION_SWEEPS) {
        for (int tf = 1; tf <= e.last_tf; ++tf) {
            Framebuffer fb;
            draw_hodograph(fb, OX, OY, tf, e.sweep, LIGHT_MAGENTA, LIGHT_GREY, e.edition);
            const Ink ink = ink_of(fb);
            EXPECT_FALSE(ink.empty()) << tf;
            EXPECT_TRUE(ink.inside(OX - 83, OY - 34, OX + 83, OY + 34)) << tf << ": " << testing::describe(ink);
        }
    }
    // K/p² runs along the negative real axis from far out: cut at -83.
    Framebuffer fb;
    draw_hodograph(fb, OX, OY, 5, HodographSweep::EXERCISE, LIGHT_MAGENTA, LIGHT_GREY);
    EXPECT_EQ(fb.pixel(OX - 83, OY), LIGHT_MAGENTA);
    EXPECT_EQ(fb.pixel(OX - 84, OY), 0);
}

// The transfer functions whose phase is 0 or pi at every w.
bool on_real_axis(int tf) { return tf == 1 || tf == 3 || tf == 5 || tf == 27 || tf == 29 || tf == 38 || tf == 50; }

// Transfer functions 12, 16 and 42 are their own mirror images and get no mirror branch; the
// others do, under the main points wherever both meet (the main colour on top).
TEST(AfcPlots, MirrorBranchesExceptForTheSelfMirroredHodographs) {
    for (const EditionSweep& e : EDITION_SWEEPS) {
        for (int tf = 1; tf <= e.last_tf; ++tf) {
            Framebuffer fb;
            draw_hodograph(fb, OX, OY, tf, e.sweep, LIGHT_MAGENTA, LIGHT_GREY, e.edition);
            const bool mirrored = tf != 12 && tf != 16 && tf != 42;
            EXPECT_EQ(hodograph_has_mirror(tf), mirrored);
            if (!mirrored) {
                EXPECT_EQ(count_colour(fb, LIGHT_GREY), 0) << tf;
            } else if (!on_real_axis(tf)) {
                EXPECT_GT(count_colour(fb, LIGHT_GREY), 0) << tf;
            }
            // Points on the real axis are their own mirror: they show the main colour.
            for (int x = OX - 83; x <= OX + 83; ++x) EXPECT_NE(fb.pixel(x, OY), LIGHT_GREY) << tf;
        }
    }
    // K (tf 1) is the single point (30, 0).
    Framebuffer one;
    draw_hodograph(one, OX, OY, 1, HodographSweep::EXERCISE, LIGHT_MAGENTA, LIGHT_GREY);
    EXPECT_EQ(count_colour(one, LIGHT_MAGENTA), 1);
    EXPECT_EQ(one.pixel(OX + 30, OY), LIGHT_MAGENTA);
}

// The worked example sweeps negative frequencies too: K/p² (tf 5) has nothing right of the
// origin, its branch for w < 0 being its mirror on the negative real axis.
TEST(AfcPlots, WorkedExampleOfKOverPSquaredHasNoFalseBranch) {
    Framebuffer fb;
    draw_hodograph(fb, OX, OY, 5, HodographSweep::WORKED_EXAMPLE, WHITE, YELLOW);
    const Ink ink = ink_of(fb);
    EXPECT_TRUE(ink.inside(OX - 83, OY, OX - 1, OY)) << testing::describe(ink);
}

// Edition 2.2 sweeps other frequencies: in the boxes w = e^(i/80)/10 for i = 1..500 (0.1013
// to 51.80, where edition 3.2 runs from 0.0082 to 2203), in the worked example w = i/100 for
// i = 1..4000 (0.01 to 40; edition 3.2 up to 50). K/p (tf 4, the point (0, -30w)) then begins
// 30·0.1013 = 3.04 px below the origin in the boxes, where edition 3.2 begins at 0.25 px, on
// it; K/p² (tf 5, the point (-100/w, 0)) ends at -100/51.8 = -1.93 px in the boxes (3.2:
// -0.05) and at -100/40 = -2.5, rounded away from zero to -3, in the worked example (3.2: -2).
TEST(AfcPlots, Edition22SweepsItsOwnFrequencies) {
    struct Case {
        int tf;
        HodographSweep sweep;
        Edition edition;
        Point nearest;                 // the point nearest the origin, in the main colour
        std::vector<Point> untouched;  // nearer the origin
    };
    const Case cases[] = {
        {4, HodographSweep::EXERCISE, Edition::V22, {0, 3}, {{0, 2}, {0, 1}, {0, 0}, {0, -1}, {0, -2}}},
        {4, HodographSweep::EXERCISE, Edition::V32, {0, 0}, {}},
        {5, HodographSweep::EXERCISE, Edition::V22, {-2, 0}, {{-1, 0}, {0, 0}}},
        {5, HodographSweep::EXERCISE, Edition::V32, {0, 0}, {}},
        {5, HodographSweep::WORKED_EXAMPLE, Edition::V22, {-3, 0}, {{-2, 0}, {-1, 0}}},
        {5, HodographSweep::WORKED_EXAMPLE, Edition::V32, {-2, 0}, {{-1, 0}}},
    };
    for (const Case& c : cases) {
        Framebuffer fb;
        draw_hodograph(fb, OX, OY, c.tf, c.sweep, LIGHT_MAGENTA, LIGHT_GREY, c.edition);
        EXPECT_EQ(fb.pixel(OX + c.nearest.x, OY + c.nearest.y), LIGHT_MAGENTA) << "tf " << c.tf;
        for (Point p : c.untouched) EXPECT_EQ(fb.pixel(OX + p.x, OY + p.y), 0) << "tf " << c.tf << " at " << p.y;
    }
    // K/p's mirror point for -w stands above the origin in grey.
    Framebuffer fb;
    draw_hodograph(fb, OX, OY, 4, HodographSweep::EXERCISE, LIGHT_MAGENTA, LIGHT_GREY, Edition::V22);
    EXPECT_EQ(fb.pixel(OX, OY - 3), LIGHT_GREY);
    EXPECT_EQ(fb.pixel(OX, OY - 34), LIGHT_GREY);
    EXPECT_EQ(fb.pixel(OX, OY + 34), LIGHT_MAGENTA);
}

// Edition 2.2's phase plot labels its axes pi and -pi whatever the kind, and draws no curve
// for a kind beyond 22.
TEST(AfcPlots, Edition22PhasePlotsHaveAxesWithoutAKind) {
    for (int kind : {21, 25}) {
        Framebuffer plot, expected;
        draw_phase_plot(plot, OX, OY, kind, WHITE, LIGHT_GREY, YELLOW, LIGHT_RED, Edition::V22);
        kit::draw_phase_axes(expected, OX, OY, WHITE, LIGHT_GREY);
        if (kind <= V22_TF_COUNT) draw_phase_curve(expected, OX, OY, kind, YELLOW, LIGHT_RED);
        for (int y = OY - 40; y <= OY + 40; ++y)
            for (int x = OX - 90; x <= OX + 90; ++x) ASSERT_EQ(plot.pixel(x, y), expected.pixel(x, y)) << kind;
    }
}

}  // namespace
}  // namespace afc
