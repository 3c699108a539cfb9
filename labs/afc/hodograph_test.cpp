#include "labs/afc/hodograph.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "kit/glyphs.hpp"
#include "labs/afc/catalogue.hpp"
#include "labs/afc/test_model.hpp"
#include "labs/afc/test_support.hpp"

namespace afc {
namespace {

using namespace platform;
using testing::Constants;
using testing::ink_of;

constexpr double PI = std::numbers::pi;

// The constants of each transfer function's modulus M and phase P: M(w) = |W(jw)| with the
// first, P(w) the factor-by-factor phase with the second (the gain of P's constants is unused).
// Where a factor 2Tp+1 is present its constant is given apart from that of Tp+1.
struct PointConstants {
    Constants modulus, phase;
};
const PointConstants POINT_CONSTANTS[TF_COUNT + 1] = {
    {},
    {{30, 0, 0}, {1, 0, 0}},          {{1, 0, 0}, {1, 0, 0}},          {{0.05, 0, 0}, {1, 0, 0}},
    {{0, 0, 0}, {1, 0, 0}},           {{0, 0, 0}, {1, 0, 0}},          {{30, 0.1, 0}, {1, 0.1, 0}},
    {{5, 0.5, 0}, {1, 0.5, 0}},       {{30, 0.5, 0}, {1, 0.5, 0}},     {{40, 1, 0}, {1, 1, 0}},
    {{2, 0.1, 0}, {1, 0.1, 0}},       {{30, 1, 0}, {1, 1, 0}},         {{40, 0.5, 0}, {1, 0.5, 0}},
    {{1, 0.2, 0}, {1, 0.2, 0}},       {{40, 1, 0}, {1, 1, 0}},         {{40, 0.5, 0}, {1, 0.5, 0}},
    {{100, 0.1, 0}, {1, 0.1, 0}},     {{100, 0.5, 0}, {1, 0.5, 0}},    {{20, 2, 0}, {1, 2, 0}},
    {{1000, 0.1, 0}, {1, 0.1, 0}},    {{20, 0.5, 0}, {1, 0.5, 0}},     {{60, 0.5, 1}, {1, 0.5, 1}},
    {{30, 0.5, 1}, {1, 0.5, 1}},      {{40, 0.5, 0}, {1, 0.4, 0}},     {{20, 0.5, 0}, {1, 0.1, 0}},
    {{30, 0.1, 0}, {1, 0.1, 0}},      {{5, 0.5, 0}, {1, 0.5, 0}},      {{10, 0.5, 0}, {1, 0.5, 0}},
    {{20, 0.5, 0}, {1, 0.5, 0}},      {{40, 1, 0}, {1, 1, 0}},         {{2, 0.1, 0}, {1, 0.1, 0}},
    {{40, 1, 0}, {1, 1, 0}},          {{3, 0.5, 0}, {1, 0.1, 0}},      {{20, 0.5, 0}, {1, 0.5, 0}},
    {{1, 0.2, 0}, {1, 0.1, 0}},       {{7, 0.5, 0}, {1, 1, 0}},        {{1, 0.2, 0}, {1, 0.1, 0}},
    {{7, 0.5, 0}, {1, 1, 0}},         {{40, 1, 0}, {1, 1, 0}},         {{100, 0.5, 0}, {1, 0.7, 0}},
    {{15, 0.5, 0}, {1, 2, 0}},        {{40, 0.5, 0}, {1, 0.5, 0}},     {{100, 0.1, 0}, {1, 0.1, 0}},
    {{50, 0.1, 0}, {1, 0.1, 0}},      {{50, 0.5, 0}, {1, 0.5, 0}},     {{20, 2, 0}, {1, 2, 0}},
    {{40, 1, 0}, {1, 1, 0}},          {{7, 0.5, 0}, {1, 1, 0}},        {{1500, 0.1, 0}, {1, 0.1, 0}},
    {{20, 0.5, 0}, {1, 0.5, 0}},      {{70, 0.5, 0}, {1, 0.5, 0}},     {{25, 0.5, 0}, {1, 0.5, 0}},
    {{0, 0, 0}, {1, 0.1, 1}},         {{30, 0.5, 1}, {1, 0.1, 1}},     {{30, 0.5, 1}, {1, 0.1, 1}},
    {{30, 0.5, 1}, {1, 0.1, 1}},      {{30, 0.5, 1}, {1, 0.1, 1}},     {{10, 0.5, 1}, {1, 0.1, 1}},
};

bool modulus_is_exception(int tf) { return tf == 4 || tf == 5 || tf == 52; }

TEST(AfcHodograph, ModulusAndPhaseAreThoseOfTheTransferFunction) {
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        const testing::ParsedTf form = testing::catalogue_tf(tf);
        for (double w : {0.03, 0.4, 1.0, 2.5, 9.0, 60.0}) {
            if (!modulus_is_exception(tf)) {
                const double m = std::abs(testing::response(form, w, POINT_CONSTANTS[tf].modulus));
                EXPECT_NEAR(afc_modulus(tf, w), m, 1e-12 * m) << "tf " << tf << " w " << w;
            }
            EXPECT_NEAR(afc_phase(tf, w), testing::factor_sum_phase(form, w, POINT_CONSTANTS[tf].phase), 1e-12)
                << "tf " << tf << " w " << w;
        }
    }
}

// The three moduli not of the form |W(jw)|: 30w for K/p (the same ray), 100/|w| for K/p²
// (even in w, so that negative frequencies give the mirror branch), and for tf 52 the
// modulus of tf 53.
TEST(AfcHodograph, ModulusExceptions) {
    EXPECT_DOUBLE_EQ(afc_modulus(4, 2), 60);
    EXPECT_DOUBLE_EQ(afc_modulus(5, 4), 25);
    EXPECT_DOUBLE_EQ(afc_modulus(5, -4), 25);
    EXPECT_NEAR(afc_modulus(52, 2), 15 * std::sqrt(2.5), 1e-12);
}

TEST(AfcHodograph, PointsAreLimitedToTheirRange) {
    struct Case {
        int tf;
        double w, re, im;
    };
    const Case cases[] = {
        {5, 0.1, -400, 0},      // M = 1000 on the negative real axis
        {2, 300, 0, 200},       // M = 300 on the positive imaginary axis
        {4, 10, 0, -200},       // M = 300 downwards
        {1, 7, 30, 0},          // K is the single point (30, 0)
        {24, 10, 20 * std::cos(2 * std::atan(1.0)), -20 * std::sin(2 * std::atan(1.0))},
    };
    for (const Case& c : cases) {
        const AfcPoint p = afc_point_of_tf(c.tf, c.w);
        EXPECT_NEAR(p.re, c.re, 1e-9) << c.tf;
        EXPECT_NEAR(p.im, c.im, 1e-9) << c.tf;
    }
}

// Shapes the plots are known by: the vertical lines re = 20 and re = -20 of tf 16 and 42,
// the circle of radius 20 of tf 24 and 28, the real axis of 27 and 38 (positive) and of 29
// and 50 (negative), the negative imaginary axis of 4, 33 and 43.
TEST(AfcHodograph, KnownShapes) {
    for (double w : {0.05, 0.3, 1.0, 4.0, 15.0, 70.0}) {
        EXPECT_NEAR(afc_point_of_tf(16, w).re, 20, 1e-9);
        EXPECT_NEAR(afc_point_of_tf(42, w).re, -20, 1e-9);
        for (int tf : {24, 28}) EXPECT_NEAR(std::hypot(afc_point_of_tf(tf, w).re, afc_point_of_tf(tf, w).im), 20, 1e-9);
        for (int tf : {27, 38}) {
            EXPECT_NEAR(afc_point_of_tf(tf, w).im, 0, 1e-9);
            EXPECT_GT(afc_point_of_tf(tf, w).re, 0);
        }
        for (int tf : {29, 50}) {
            EXPECT_NEAR(afc_point_of_tf(tf, w).im, 0, 1e-9);
            EXPECT_LT(afc_point_of_tf(tf, w).re, 0);
        }
        for (int tf : {4, 33, 43}) {
            EXPECT_NEAR(afc_point_of_tf(tf, w).re, 0, 1e-9);
            EXPECT_LT(afc_point_of_tf(tf, w).im, 0);
        }
    }
}

// The point at -w is the mirror (complex conjugate) of the point at w, to a pixel, over the
// worked example's sweep.
TEST(AfcHodograph, NegativeFrequenciesGiveTheMirrorImage) {
    for (int tf = 1; tf <= TF_COUNT; ++tf)
        for (int i = 1; i <= 5000; i += 7) {
            const double w = i / 100.0;
            const AfcPoint plus = afc_point_of_tf(tf, w), minus = afc_point_of_tf(tf, -w);
            ASSERT_LE(std::abs(std::lround(minus.re) - std::lround(plus.re)), 1) << "tf " << tf << " w " << w;
            ASSERT_LE(std::abs(std::lround(minus.im) + std::lround(plus.im)), 1) << "tf " << tf << " w " << w;
        }
}

std::set<std::pair<int, int>> arrow_pixels(int tf) {
    Framebuffer fb;
    draw_afc_direction_arrows(fb, 300, 200, tf, YELLOW);
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x)
            if (fb.pixel(x, y) != 0) s.insert({x - 300, y - 200});
    return s;
}

// K/p and K/(p(-1+Tp)(1+Tp)) trace the same pixels, and so (but one) do the two circles of
// radius 20: only their arrows tell them apart.
TEST(AfcHodograph, LookAlikesHaveDifferentArrows) {
    EXPECT_NE(arrow_pixels(2), arrow_pixels(45));
    EXPECT_NE(arrow_pixels(24), arrow_pixels(28));
    // Each arrow head stays near the plot's origin, within the box.
    for (int tf = 2; tf <= TF_COUNT; ++tf) {
        const auto pixels = arrow_pixels(tf);
        EXPECT_FALSE(pixels.empty()) << tf;
        for (auto [x, y] : pixels) {
            EXPECT_LT(std::abs(x), 84) << tf;
            EXPECT_LT(std::abs(y), 35) << tf;
        }
    }
    // Tf 33 and 43 run out and back: one head pointing each way.
    EXPECT_TRUE(arrow_pixels(33).contains({0, 15}));
    EXPECT_TRUE(arrow_pixels(33).contains({0, 10}));
}

TEST(AfcHodograph, TheSinglePointOfKGetsAMagentaDot) {
    Framebuffer fb;
    fb.set_fill(FillStyle::Slash, BLUE);
    draw_afc_direction_arrows(fb, 300, 200, 1, YELLOW);
    EXPECT_EQ(fb.pixel(330, 200), LIGHT_MAGENTA);
    EXPECT_EQ(fb.fill_style(), FillStyle::Solid);
    EXPECT_EQ(fb.fill_colour(), LIGHT_MAGENTA);
    EXPECT_EQ(fb.colour(), YELLOW);
    const auto ink = ink_of(fb);
    EXPECT_TRUE(ink.inside(329, 199, 331, 201)) << testing::describe(ink);
}

TEST(AfcHodograph, ArrowsOutOfRangeOnlySetTheColour) {
    for (int tf : {0, 58}) {
        Framebuffer fb;
        draw_afc_direction_arrows(fb, 300, 200, tf, LIGHT_GREEN);
        EXPECT_TRUE(ink_of(fb).empty());
        EXPECT_EQ(fb.colour(), LIGHT_GREEN);
    }
}

// A(0) -> oo and A(oo) -> K/T² (codes 5 and 7), drawn as texts, arrows, circles and a raised 2.
TEST(AfcHodograph, AmplitudeEndLabels) {
    Framebuffer fb, expected;
    draw_amplitude_end_labels(fb, 5, 100, 100, 7, 300, 100, WHITE);
    EXPECT_EQ(fb.colour(), WHITE);
    expected.set_colour(WHITE);
    expected.draw_text(108, 84, "A(0)");
    expected.draw_text(308, 84, "A( )");
    expected.draw_text(350, 84, "K/T");
    expected.draw_text(374, 80, "2");
    for (int x : {100, 300}) {
        expected.draw_line(x + 40, 87, x + 48, 87);
        expected.draw_line(x + 48, 87, x + 45, 89);
        expected.draw_line(x + 48, 87, x + 45, 85);
    }
    for (int x : {153, 159, 325, 331}) expected.draw_circle(x, 87, 3);
    for (int y = 60; y < 110; ++y)
        for (int x = 90; x < 400; ++x) ASSERT_EQ(fb.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

// psi = -3pi/2 ... = 0: the thin psi, "=", the value, and the colour left as it was.
TEST(AfcHodograph, PhaseEndLabels) {
    Framebuffer fb, expected;
    fb.set_colour(BLUE);
    draw_phase_end_label(fb, 2, 1, 100, 100, WHITE);
    EXPECT_EQ(fb.colour(), BLUE);
    kit::draw_psi_glyph_thin(expected, 100, 104, WHITE);
    kit::draw_text_in_colour(expected, 109, 102, WHITE, "=");
    kit::draw_pi_glyph(expected, 125, 102, WHITE);
    kit::draw_text_in_colour(expected, 135, 102, WHITE, "/2");
    kit::draw_text_in_colour(expected, 117, 102, WHITE, "-");
    for (int y = 90; y < 115; ++y)
        for (int x = 95; x < 160; ++x) ASSERT_EQ(fb.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    Framebuffer nothing;
    draw_phase_end_label(nothing, 9, 0, 100, 100, WHITE);
    const auto ink = ink_of(nothing);
    EXPECT_TRUE(ink.inside(100, 99, 117, 111)) << testing::describe(ink);  // psi and "=" only
}

}  // namespace
}  // namespace afc
