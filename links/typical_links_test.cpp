// The pixel curves of the typical links against the textbook characteristics of each link's
// transfer function W(p), computed here from first principles: the time responses by
// integrating the state equations of W(p), the frequency characteristics from W(jw) in
// complex arithmetic, the phase as the sum of the factors' phases, the asymptotic LAC from
// the corner frequencies. The shapes the drawing simplifies on purpose are listed exceptions,
// each with the bound that follows from the textbook link.
#include "links/typical_links.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "links/textbook.hpp"

namespace links {
namespace {

using namespace textbook;
using std::numbers::pi;

// The oscillatory link of the time responses: poles -0.02 +- 0.1j, w_n^2 = 0.0104.
const double OSC_T = 1 / std::sqrt(0.0104);
const double OSC_ZETA = 0.02 * OSC_T;

struct Row {
    int screen_type;
    Tf tf;
};

TEST(TypicalLinkCurves, StepResponsesFollowTheirTransferFunctions) {
    const std::vector<Row> rows = {
        {1, {.K = 40}},
        {2, {.K = 50, .first = {{50, -1}}}},
        {3, {.K = 40, .first = {{60, -1}, {20, -1}}}},
        {4, {.K = 30, .second = {{OSC_T, OSC_ZETA, -1}}}},
        {5, {.K = 30, .second = {{20, 0, -1}}}},  // 30*0.0025/(p^2+0.0025)
        {6, {.K = 0.3, .m = -1}},
        {7, {.K = 0.3, .m = -1, .first = {{50, -1}}}},
        {8, {.K = 0.15, .m = -1, .first = {{20 / 0.15, 1}}}},  // (20p+0.15)/p
        {9, {.K = 3000, .m = 1, .first = {{50, -1}}}},         // differentiating with lag
    };
    for (const Row& row : rows) {
        const std::vector<double> h = time_response(row.tf, false);
        for (int t = 1; t <= 210; ++t) {
            double textbook = h[static_cast<std::size_t>(t)];
            // The drawing leaves out the oscillatory step's sine term (alpha/beta) K e^(-at) sin bt.
            if (row.screen_type == 4) textbook += 30 * 0.2 * std::exp(-0.02 * t) * std::sin(0.1 * t);
            ASSERT_TRUE(close(step_response_px(row.screen_type, t), textbook, 1e-4))
                << "screen type " << row.screen_type << " t " << t;
        }
    }
    // The missing term is the whole difference: up to 4.5 pixels early in the curve.
    double largest = 0;
    const std::vector<double> h = time_response(rows[3].tf, false);
    for (int t = 1; t <= 210; ++t)
        largest = std::max(largest, std::abs(step_response_px(4, t) - h[static_cast<std::size_t>(t)]));
    EXPECT_NEAR(largest, 4.47, 0.01);
}

TEST(TypicalLinkCurves, ImpulseResponsesFollowTheirTransferFunctions) {
    const std::vector<Row> rows = {
        {1, {.K = 1500, .first = {{50, -1}}}},
        {2, {.K = 1200, .first = {{50, -1}, {10, -1}}}},  // 2.4/((p+0.02)(p+0.1))
        {3, {.K = 0.1 * 20 / 0.0104, .second = {{OSC_T, OSC_ZETA, -1}}}},
        {4, {.K = 300, .second = {{10, 0, -1}}}},  // 3/(p^2+0.01)
        {5, {.K = 20, .m = -1}},
        {6, {.K = 20, .m = -1, .first = {{25, -1}}}},
        {7, {.K = 62500, .m = 1, .first = {{50, -1}}}},  // its delta term is not drawn
    };
    for (const Row& row : rows) {
        const std::vector<double> v = time_response(row.tf, true);
        for (int t = 1; t <= 210; ++t)
            ASSERT_TRUE(close(impulse_response_px(row.screen_type, t), v[static_cast<std::size_t>(t)], 1e-4))
                << "screen type " << row.screen_type << " t " << t;
    }
}

TEST(TypicalLinkCurves, AmplitudesAreTheModulusOfTheirTransferFunctions) {
    const std::vector<Row> rows = {
        {1, {.K = 40}},
        {2, {.K = 50, .first = {{0.04, -1}}}},
        {3, {.K = 40, .second = {{0.02, 0.4, -1}}}},
        {5, {.K = 200, .m = -1}},
        {6, {.K = 400, .m = -1, .first = {{0.025, 1}}}},  // (10p+400)/p
        {7, {.K = 0.25, .m = 1}},
        {8, {.K = 1, .m = 1, .first = {{0.02, -1}}}},
    };
    for (const Row& row : rows)
        for (int w = 1; w <= 210; ++w)
            ASSERT_TRUE(close(amplitude_px(row.screen_type, w), std::abs(response(row.tf, w)), 1e-9))
                << "screen type " << row.screen_type << " w " << w;

    // The conservative link 30/(0.0004p^2+1) is drawn with a stand-in damping ratio of 0.125:
    // exactly that damped link, within a pixel of the undamped one away from the resonance
    // w = 50, never above it, and still above the panel's 70 pixels at its peak.
    const Tf undamped{.K = 30, .second = {{0.02, 0, -1}}};
    const Tf stand_in{.K = 30, .second = {{0.02, 0.125, -1}}};
    for (int w = 1; w <= 210; ++w) {
        const double drawn = amplitude_px(4, w);
        ASSERT_TRUE(close(drawn, std::abs(response(stand_in, w)), 1e-9)) << "w " << w;
        if (w <= 25 || w >= 100) {
            ASSERT_TRUE(close(drawn, std::abs(response(undamped, w)), 1)) << "w " << w;
        }
        if (w != 50) {
            ASSERT_LE(drawn, std::abs(response(undamped, w))) << "w " << w;
        }
    }
    EXPECT_GT(amplitude_px(4, 50), 70);
}

TEST(TypicalLinkCurves, PhasesAreTheArgumentOfTheirTransferFunctions) {
    const std::vector<Row> rows = {
        {1, {.K = 40}},
        {2, {.first = {{0.1, -1}}}},
        {3, {.first = {{0.1, -1}, {0.03, -1}}}},
        {4, {.second = {{0.01, 0, -1}}}},  // conservative 1/(0.0001p^2+1)
        {5, {.m = -1}},
        {6, {.m = -1, .first = {{0.1, -1}}}},
        {7, {.m = -1, .first = {{0.1, 1}}}},
        {8, {.m = 1}},
        {9, {.m = 1, .first = {{0.1, -1}}}},
    };
    // The scale takes pi as 3.14: the arctangent terms are up to pi (50/3.14 - 50/pi) = 0.025
    // pixels off the true 50 pixels per pi; the constant levels are exact.
    const double slack = pi * (50 / 3.14 - 50 / pi) + 1e-9;
    for (const Row& row : rows)
        for (int w = 1; w <= 210; ++w) {
            if (row.screen_type == 4 && w == 100) continue;  // the resonance: no phase there
            const double textbook = phase(row.tf, w) * 50 / pi;
            ASSERT_TRUE(close(phase_px(row.screen_type, w), textbook, slack))
                << "screen type " << row.screen_type << " w " << w;
            // Only within that slack of a half can the rounded pixel differ.
            const double to_half = std::abs(textbook - std::floor(textbook) - 0.5);
            if (to_half > slack) {
                ASSERT_EQ(std::lround(phase_px(row.screen_type, w)), std::lround(textbook))
                    << "screen type " << row.screen_type << " w " << w;
            }
        }
    // The conservative link's phase jumps from 0 to -pi at its resonance.
    EXPECT_EQ(phase_px(4, 99), 0);
    EXPECT_EQ(phase_px(4, 100), -50);
}

TEST(TypicalLinkCurves, LogAmplitudesAreTheLacOfTheirTransferFunctions) {
    // The straight pieces are the asymptotic LAC at 1 pixel per dB and 80 pixels per decade,
    // w = 1 at t = 100: a slope of 20 dB per decade is 0.25 pixel per pixel.
    const auto db = [](double level) { return std::pow(10, level / 20); };
    const std::vector<Row> straight = {
        {1, {.K = db(30)}},
        {2, {.K = db(20), .first = {{1, -1}}}},
        {3, {.K = db(30), .first = {{std::pow(10, 0.25), -1}, {std::pow(10, -0.375), -1}}}},  // corners t 80, 130
        {6, {.K = db(15), .m = -1}},
        {7, {.K = db(35), .m = -1, .first = {{1, -1}}}},
        {8, {.K = db(15), .m = -1, .first = {{1, 1}}}},
        {9, {.K = db(35), .m = 1}},
        {10, {.K = db(35), .m = 1, .first = {{1, -1}}}},
    };
    for (const Row& row : straight)
        for (int t = 1; t <= 210; ++t) {
            const double w = std::pow(10, (t - 100) / 80.0);
            const double drawn = log_amplitude_px(typical_link(row.screen_type), t);
            ASSERT_TRUE(close(drawn, asymptotic_db(row.tf, w), 1e-9)) << "link " << row.screen_type << " t " << t;
            // The exact LAC lies within 3.01 dB of the asymptote per first-order corner.
            const double exact = 20 * std::log10(std::abs(response(row.tf, w)));
            ASSERT_TRUE(close(drawn, exact, 3.02 * static_cast<double>(row.tf.first.size()) + 1e-9))
                << "link " << row.screen_type << " t " << t;
        }

    // The oscillatory and conservative links are exact second-order curves on a scale of
    // their own: 1.4 pixels per dB, the frequency ratio e^(0.02(t-100)) (115 pixels per
    // decade), damping sqrt(0.1)/2 and, as the conservative link's stand-in, 5e-6.
    const std::vector<Row> second_order = {
        {4, {.K = std::pow(10, 30 / 1.4 / 20), .second = {{1, std::sqrt(0.1) / 2, -1}}}},
        {5, {.K = std::pow(10, 20 / 1.4 / 20), .second = {{1, 5e-6, -1}}}},
    };
    for (const Row& row : second_order)
        for (int t = 1; t <= 210; ++t) {
            const double w = std::exp(0.02 * (t - 100));
            ASSERT_TRUE(close(log_amplitude_px(typical_link(row.screen_type), t),
                              1.4 * 20 * std::log10(std::abs(response(row.tf, w))), 1e-6))
                << "link " << row.screen_type << " t " << t;
        }
    // The stand-in keeps the conservative peak finite: 20 + 140 pixels, which the panel cuts.
    EXPECT_NEAR(log_amplitude_px(TypicalLink::CONSERVATIVE, 100), 160, 1e-9);
    EXPECT_NEAR(log_amplitude_px(TypicalLink::OSCILLATORY, 99), 44.1, 0.05);
}

TEST(TypicalLinkCurves, AmplitudePhasePointsAreTheirFrequencyResponse) {
    const std::vector<Row> rows = {
        {1, {.K = 40}},
        {2, {.K = 40, .first = {{0.5, -1}}}},
        {3, {.K = 40, .first = {{0.5, -1}, {0.2, -1}}}},
        {4, {.K = 20, .second = {{0.2, 0.35, -1}}}},
        {5, {.K = 30, .second = {{0.2, 0, -1}}}},
        {6, {.K = 30, .m = -1}},
        {7, {.K = 100, .m = -1, .first = {{0.5, -1}}}},
        {8, {.K = 30, .m = -1, .first = {{0.5, 1}}}},
        {9, {.K = 2, .m = 1}},
        {10, {.K = 100, .m = 1, .first = {{2, -1}}}},
    };
    for (const Row& row : rows)
        for (int i = 1; i <= 1300; ++i) {
            const double w = i / 50.0;
            const Complex W = response(row.tf, w);
            const AfcPoint p = typical_link_afc_point(typical_link(row.screen_type), w);
            double slack = 1e-6 * std::max(1.0, std::abs(W));
            // The oscillatory phase above the corner divides by 0.04w^2 - 0.999 instead of
            // 0.04w^2 - 1: most at w = 5, where it gives arctan 700 for pi/2, arctan(1/700)
            // radian off; the point moves by at most A times that.
            if (row.screen_type == 4 && w >= 5) slack = std::atan(1.0 / 700) * std::abs(W) + 1e-6;
            // The conservative modulus carries a stand-in damping term; where a point can be
            // drawn (within 84 pixels of the origin) it moves the point by under 0.05 pixel.
            if (row.screen_type == 5) {
                if (std::abs(W) >= 92) continue;
                slack = 0.05;
            }
            ASSERT_TRUE(close(p.re, W.real(), slack)) << "link " << row.screen_type << " w " << w;
            ASSERT_TRUE(close(p.im, W.imag(), slack)) << "link " << row.screen_type << " w " << w;
        }
    // At the conservative resonance the stand-in gives a finite 3000 pixels at -pi.
    const AfcPoint peak = typical_link_afc_point(TypicalLink::CONSERVATIVE, 5);
    EXPECT_NEAR(peak.re, -3000, 1e-3);
    EXPECT_NEAR(peak.im, 0, 1e-3);

    // The isodromic point at w = 2.4 is 15 - 12.5j for the textbook link, a half. The stored
    // pi lies 4.1e-10 above the true one and turns the phase by half that, which moves the
    // imaginary part 15 * 2.05e-10 = 3.1e-9 below -12.5: it rounds to -13.
    const AfcPoint half = typical_link_afc_point(TypicalLink::ISODROMIC, 120 / 50.0);
    EXPECT_NEAR(half.re, 15, 1e-6);
    EXPECT_NEAR(half.im, -12.5 - 3.1e-9, 0.1e-9);
    EXPECT_EQ(std::lround(half.im), -13);
}

TEST(TypicalLinks, EachCharacteristicNumbersTheLinksThatHaveItsCurve) {
    using C = LinkCharacteristic;
    struct Case {
        C characteristic;
        std::set<int> links;
    };
    const std::vector<Case> cases = {
        {C::STEP_RESPONSE, {1, 2, 3, 4, 5, 6, 7, 8, 10}},
        {C::IMPULSE_RESPONSE, {2, 3, 4, 5, 6, 7, 10}},
        {C::AMPLITUDE_RESPONSE, {1, 2, 4, 5, 6, 8, 9, 10}},
        {C::PHASE_RESPONSE, {1, 2, 3, 5, 6, 7, 8, 9, 10}},
        {C::LOG_AMPLITUDE_RESPONSE, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {C::AMPLITUDE_PHASE_RESPONSE, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        const int n = screen_type_count(c.characteristic);
        ASSERT_EQ(n, static_cast<int>(c.links.size()));
        int previous = 0;
        for (int s = 1; s <= n; ++s) {
            const int link = number_of(link_of_screen_type(c.characteristic, s));
            EXPECT_TRUE(c.links.contains(link)) << "characteristic " << static_cast<int>(c.characteristic);
            EXPECT_GT(link, previous) << "screen types keep the order of the links";
            previous = link;
        }
        EXPECT_THROW(link_of_screen_type(c.characteristic, 0), std::out_of_range);
        EXPECT_THROW(link_of_screen_type(c.characteristic, n + 1), std::out_of_range);
    }
    // The links that have no curve for a characteristic have no screen type either.
    EXPECT_THROW(step_response_px(10, 1), std::out_of_range);
    EXPECT_THROW(impulse_response_px(8, 1), std::out_of_range);
    EXPECT_THROW(amplitude_px(9, 1), std::out_of_range);
    EXPECT_THROW(phase_px(0, 1), std::out_of_range);
    EXPECT_THROW(log_amplitude_px(typical_link(11), 1), std::out_of_range);
    EXPECT_THROW(typical_link_afc_point(typical_link(0), 1), std::out_of_range);
}

}  // namespace
}  // namespace links
