// The matching game's pixel curves against the textbook characteristics of each link's
// transfer function W(p), computed from first principles (links/textbook.hpp), with the shapes
// the drawing simplifies on purpose as listed, bounded exceptions. Each plot has time
// constants of its own, so each is checked on its own.
#include "links/match_curves.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "links/textbook.hpp"

namespace links {
namespace {

using namespace textbook;
using L = TypicalLink;

struct Row {
    L link;
    Tf tf;
};

// The oscillatory link of the time responses: poles -0.02 +- 0.1j, w_n^2 = 0.0104.
const double OSC_T = 1 / std::sqrt(0.0104);
const double OSC_ZETA = 0.02 * OSC_T;

TEST(MatchCurves, AmplitudesAreTheModulusOfTheirTransferFunctions) {
    const std::vector<Row> rows = {
        {L::PROPORTIONAL, {.K = 60}},
        {L::APERIODIC_1, {.K = 60, .first = {{0.1, -1}}}},
        {L::APERIODIC_2, {.K = 60, .first = {{0.08, -1}, {0.1, -1}}}},
        {L::IDEAL_INTEGRATING, {.K = 230, .m = -1}},
        {L::INTEGRATING_WITH_LAG, {.K = 170, .m = -1, .first = {{0.02, -1}}}},
        {L::ISODROMIC, {.K = 500, .m = -1, .first = {{0.02, 1}}}},
        {L::IDEAL_DIFFERENTIATING, {.K = 0.25, .m = 1}},
        {L::DIFFERENTIATING_WITH_LAG, {.K = 2, .m = 1, .first = {{0.05, -1}}}},
    };
    for (const Row& row : rows)
        for (int w = 1; w <= 168; ++w)
            ASSERT_TRUE(close(match_amplitude_px(row.link, w, 0.4), std::abs(response(row.tf, w)), 1e-9))
                << "link " << number_of(row.link) << " w " << w;

    // The oscillatory link 50/(0.0004p^2 + 0.04 d p + 1) with either damping: a resonance
    // peak of 50 / (2d sqrt(1 - d^2)) = 68.2 pixels at 0.4, and none to see at 0.7.
    for (double d : {0.4, 0.7}) {
        const Tf osc{.K = 50, .second = {{0.02, d, -1}}};
        double peak = 0;
        for (int w = 1; w <= 168; ++w) {
            const double drawn = match_amplitude_px(L::OSCILLATORY, w, d);
            ASSERT_TRUE(close(drawn, std::abs(response(osc, w)), 1e-9)) << "damping " << d << " w " << w;
            peak = std::max(peak, drawn);
        }
        EXPECT_NEAR(peak, d == 0.4 ? 50 / (0.8 * std::sqrt(0.84)) : 50, 0.05) << "damping " << d;
    }

    // The conservative link 20/(0.0004p^2 + 1) is drawn with a stand-in damping ratio of 0.05:
    // exactly that damped link, never above the undamped one, within a pixel of it away from
    // the resonance w = 50, and far above the plot's 90 pixels at its peak.
    const Tf undamped{.K = 20, .second = {{0.02, 0, -1}}};
    const Tf stand_in{.K = 20, .second = {{0.02, 0.05, -1}}};
    for (int w = 1; w <= 168; ++w) {
        const double drawn = match_amplitude_px(L::CONSERVATIVE, w, 0.4);
        ASSERT_TRUE(close(drawn, std::abs(response(stand_in, w)), 1e-9)) << "w " << w;
        if (w <= 38 || w >= 62) {
            ASSERT_TRUE(close(drawn, std::abs(response(undamped, w)), 1)) << "w " << w;
        }
        if (w != 50) {
            ASSERT_LE(drawn, std::abs(response(undamped, w))) << "w " << w;
        }
    }
    EXPECT_NEAR(match_amplitude_px(L::CONSERVATIVE, 50, 0.4), 200, 1e-9);
}

TEST(MatchCurves, PhasesAreTheArgumentOfTheirTransferFunctions) {
    const std::vector<Row> rows = {
        {L::PROPORTIONAL, {.K = 60}},
        {L::APERIODIC_1, {.first = {{0.1, -1}}}},
        {L::APERIODIC_2, {.first = {{0.2, -1}, {0.05, -1}}}},
        {L::OSCILLATORY, {.second = {{0.02, 0.25, -1}}}},
        {L::CONSERVATIVE, {.second = {{0.02, 0, -1}}}},
        {L::IDEAL_INTEGRATING, {.m = -1}},
        {L::INTEGRATING_WITH_LAG, {.m = -1, .first = {{0.1, -1}}}},
        {L::ISODROMIC, {.m = -1, .first = {{0.1, 1}}}},
        {L::IDEAL_DIFFERENTIATING, {.m = 1}},
        {L::DIFFERENTIATING_WITH_LAG, {.m = 1, .first = {{0.1, -1}}}},
    };
    for (const Row& row : rows)
        for (int w = 1; w <= 148; ++w) {
            if (row.link == L::CONSERVATIVE && w == 50) continue;  // the resonance: no phase there
            ASSERT_TRUE(close(match_phase(row.link, w), phase(row.tf, w), 1e-12))
                << "link " << number_of(row.link) << " w " << w;
        }
    // The oscillatory phase passes -pi/2 at its corner; the conservative one jumps after it.
    EXPECT_DOUBLE_EQ(match_phase(L::OSCILLATORY, 50), -pi / 2);
    EXPECT_EQ(match_phase(L::CONSERVATIVE, 50), 0);
    EXPECT_DOUBLE_EQ(match_phase(L::CONSERVATIVE, 51), -pi);
}

TEST(MatchCurves, LogAmplitudesAreTheLacOfTheirTransferFunctions) {
    // The straight pieces: the asymptotic LAC at 1 pixel per dB and 80 pixels per decade,
    // w = 1 at the pixel offset 100.
    const auto db = [](double level) { return std::pow(10, level / 20); };
    const std::vector<Row> straight = {
        {L::PROPORTIONAL, {.K = db(25)}},
        {L::APERIODIC_1, {.K = db(10), .first = {{std::pow(10, 0.25), -1}}}},             // corner at 80
        {L::APERIODIC_2, {.K = db(20), .first = {{std::pow(10, 0.625), -1}, {1, -1}}}},  // 50, 100
        {L::IDEAL_INTEGRATING, {.K = db(5), .m = -1}},
        {L::INTEGRATING_WITH_LAG, {.K = db(5), .m = -1, .first = {{1, -1}}}},
        {L::ISODROMIC, {.K = db(-5), .m = -1, .first = {{1, 1}}}},
        {L::IDEAL_DIFFERENTIATING, {.K = db(15), .m = 1}},
        {L::DIFFERENTIATING_WITH_LAG, {.K = db(22), .m = 1, .first = {{1, -1}}}},
    };
    for (const Row& row : straight)
        for (int i = 1; i <= 170; ++i)
            ASSERT_TRUE(close(match_log_amplitude_px(row.link, i), asymptotic_db(row.tf, std::pow(10, (i - 100) / 80.0)), 1e-9))
                << "link " << number_of(row.link) << " i " << i;

    // The second-order links: the exact curve at 1.4 pixels per dB over the frequency ratio
    // e^(0.02(i - 100)), damping sqrt(0.05) and, as the conservative stand-in, 5e-6.
    const std::vector<Row> second_order = {
        {L::OSCILLATORY, {.K = std::pow(10, 10 / 1.4 / 20), .second = {{1, std::sqrt(0.05), -1}}}},
        {L::CONSERVATIVE, {.K = std::pow(10, 10 / 1.4 / 20), .second = {{1, 5e-6, -1}}}},
    };
    for (const Row& row : second_order)
        for (int i = 1; i <= 170; ++i) {
            const double w = std::exp(0.02 * (i - 100));
            ASSERT_TRUE(close(match_log_amplitude_px(row.link, i), 1.4 * 20 * std::log10(std::abs(response(row.tf, w))), 1e-6))
                << "link " << number_of(row.link) << " i " << i;
        }
    // 10 - 14 lg 0.2 at the oscillatory corner.
    EXPECT_NEAR(match_log_amplitude_px(L::OSCILLATORY, 100), 19.79, 0.005);
}

TEST(MatchCurves, AmplitudePhasePointsAreTheirFrequencyResponse) {
    const std::vector<Row> rows = {
        {L::PROPORTIONAL, {.K = 40}},
        {L::APERIODIC_1, {.K = 60, .first = {{0.5, -1}}}},
        {L::APERIODIC_2, {.K = 60, .first = {{0.5, -1}, {0.2, -1}}}},
        {L::OSCILLATORY, {.K = 33, .second = {{0.2, 0.35, -1}}}},
        {L::CONSERVATIVE, {.K = 25, .second = {{0.05, 0, -1}}}},
        {L::IDEAL_INTEGRATING, {.K = 30, .m = -1}},
        {L::INTEGRATING_WITH_LAG, {.K = 100, .m = -1, .first = {{0.5, -1}}}},
        {L::ISODROMIC, {.K = 30, .m = -1, .first = {{0.5, 1}}}},
        {L::IDEAL_DIFFERENTIATING, {.K = 2, .m = 1}},
        {L::DIFFERENTIATING_WITH_LAG, {.K = 100, .m = 1, .first = {{2, -1}}}},
    };
    for (const Row& row : rows) {
        const SampleRange range = match_afc_samples(row.link);
        for (int k = range.first; k <= range.last; ++k) {
            const double w = match_afc_frequency(row.link, k);
            const Complex W = response(row.tf, w);
            const AfcPoint p = match_afc_point(row.link, k);
            double slack = 1e-6 * std::max(1.0, std::abs(W));
            // 0.04w^2 - 0.999 in place of 0.04w^2 - 1: at most arctan(1/700) radian, at w = 5.
            if (row.link == L::OSCILLATORY && w >= 5) slack = std::atan(1.0 / 700) * std::abs(W) + 1e-6;
            // The conservative stand-in term: where a point can be drawn (under 100 pixels from
            // the origin) it moves the point by under 0.1 pixel.
            if (row.link == L::CONSERVATIVE) {
                if (std::abs(W) >= 100) continue;
                slack = 0.1;
            }
            ASSERT_TRUE(close(p.re, W.real(), slack)) << "link " << number_of(row.link) << " k " << k;
            ASSERT_TRUE(close(p.im, W.imag(), slack)) << "link " << number_of(row.link) << " k " << k;
        }
    }
    // The samples run from e^(-199/50) = 0.019 up to e^6 = 403 (aperiodic 1st order); the
    // conservative link's from e^1 = 2.7 to e^4.5 = 90, across its resonance w = 20.
    EXPECT_NEAR(match_afc_frequency(L::APERIODIC_1, 1), std::exp(-3.98), 1e-12);
    EXPECT_NEAR(match_afc_frequency(L::APERIODIC_1, 500), std::exp(6.0), 1e-9);
    EXPECT_NEAR(match_afc_frequency(L::CONSERVATIVE, 300), std::exp(1.0), 1e-12);
    EXPECT_NEAR(match_afc_frequency(L::CONSERVATIVE, 1000), std::exp(4.5), 1e-9);
}

TEST(MatchCurves, TimeResponsesFollowTheirTransferFunctions) {
    const std::vector<Row> steps = {
        {L::PROPORTIONAL, {.K = 30}},
        {L::APERIODIC_1, {.K = 30, .first = {{100.0 / 3, -1}}}},
        {L::APERIODIC_2, {.K = 30, .first = {{60, -1}, {20, -1}}}},
        {L::OSCILLATORY, {.K = 30, .second = {{OSC_T, OSC_ZETA, -1}}}},
        {L::CONSERVATIVE, {.K = 20, .second = {{10, 0, -1}}}},
        {L::IDEAL_INTEGRATING, {.K = 0.2, .m = -1}},
        {L::INTEGRATING_WITH_LAG, {.K = 0.3, .m = -1, .first = {{50, -1}}}},
        {L::ISODROMIC, {.K = 0.15, .m = -1, .first = {{10 / 0.15, 1}}}},  // (10p + 0.15)/p
        {L::DIFFERENTIATING_WITH_LAG, {.K = 2000, .m = 1, .first = {{50, -1}}}},
    };
    for (const Row& row : steps) {
        const std::vector<double> h = time_response(row.tf, false);
        for (int t = 1; t <= 170; ++t) {
            double textbook = h[static_cast<std::size_t>(t)];
            // The drawing leaves out the oscillatory step's sine term (alpha/beta) K e^(-at) sin bt.
            if (row.link == L::OSCILLATORY) textbook += 30 * 0.2 * std::exp(-0.02 * t) * std::sin(0.1 * t);
            ASSERT_TRUE(close(match_step_response_px(row.link, t), textbook, 1e-4))
                << "link " << number_of(row.link) << " t " << t;
        }
    }
    // The ideal differentiating link's step response is its impulse alone.
    EXPECT_EQ(match_step_response_px(L::IDEAL_DIFFERENTIATING, 1), 0);

    const std::vector<Row> impulses = {
        {L::PROPORTIONAL, {.K = 30}},  // the impulse alone
        {L::APERIODIC_1, {.K = 1500, .first = {{50, -1}}}},
        {L::APERIODIC_2, {.K = 1600, .first = {{50, -1}, {10, -1}}}},
        {L::OSCILLATORY, {.K = 3 / 0.0104, .second = {{OSC_T, OSC_ZETA, -1}}}},
        {L::CONSERVATIVE, {.K = 200, .second = {{10, 0, -1}}}},
        {L::IDEAL_INTEGRATING, {.K = 20, .m = -1}},
        {L::INTEGRATING_WITH_LAG, {.K = 20, .m = -1, .first = {{50, -1}}}},
        {L::ISODROMIC, {.K = 15, .m = -1, .first = {{1, 1}}}},  // an impulse and the step 15
        {L::DIFFERENTIATING_WITH_LAG, {.K = 50000, .m = 1, .first = {{50, -1}}}},
    };
    for (const Row& row : impulses) {
        const std::vector<double> v = time_response(row.tf, true);
        for (int t = 1; t <= 170; ++t)
            ASSERT_TRUE(close(match_impulse_response_px(row.link, t), v[static_cast<std::size_t>(t)], 1e-4))
                << "link " << number_of(row.link) << " t " << t;
    }
    EXPECT_THROW(match_impulse_response_px(L::IDEAL_DIFFERENTIATING, 1), std::out_of_range);
}

}  // namespace
}  // namespace links
