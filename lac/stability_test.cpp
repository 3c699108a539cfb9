#include "lac/stability.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "lac/reference_model.hpp"

namespace lac {
namespace {

using Curve = std::function<double(int)>;  // of the sample number 1..601

LacSamples make_samples(const Curve& exact, const Curve& asymptotic, const Curve& phase) {
    LacSamples s;
    for (int k = 1; k <= SAMPLE_COUNT; ++k) {
        s.frequency[k] = column_to_frequency(k + 19);
        s.exact_level[k] = exact(k);
        s.asymptotic_level[k] = asymptotic(k);
        s.phase[k] = phase(k);
    }
    return s;
}

LacSamples make_samples(const Curve& level, const Curve& phase) { return make_samples(level, level, phase); }

// A level falling by 0.2 dB per sample through 0 dB just before sample k0, the sample nearest
// to 0 dB (at -0.05 dB).
Curve falling_through(int k0) {
    return [k0](int k) { return -0.2 * (k - k0) - 0.05; };
}
Curve constant(double value) {
    return [value](int) { return value; };
}

TEST(LacStability, SingleGainCrossoverGivesThePhaseMargin) {
    const StabilityFindings f = analyse_stability(make_samples(falling_through(200), constant(-120)), 1);
    EXPECT_DOUBLE_EQ(f.phase_margin_exact, 60);
    EXPECT_DOUBLE_EQ(f.phase_margin, 60);
    EXPECT_TRUE(f.stable);
    EXPECT_EQ(f.asymptotic_verdict, 1);
    EXPECT_EQ(f.phase_crossover_count, 0);
    EXPECT_TRUE(f.critical_gains.empty());
    EXPECT_FALSE(f.raise_reaches_boundary || f.lower_reaches_boundary || f.on_boundary);
    EXPECT_EQ(f.critical_raise_margin, NO_GAIN_MARGIN);
}

TEST(LacStability, NoGainCrossoverCountsAsUnstable) {
    // Below 0 dB throughout; the phase falls through -180 at sample 300, where the two LACs
    // differ by 1 dB.
    const Curve phase = [](int k) { return -100 - 0.5 * (k - 0.5); };
    const StabilityFindings f = analyse_stability(make_samples(constant(-10), constant(-9), phase), 10);
    EXPECT_EQ(f.phase_margin_exact, NO_PHASE_MARGIN);
    EXPECT_FALSE(f.stable);
    EXPECT_EQ(f.asymptotic_verdict, 2);
    ASSERT_EQ(f.critical_gains.size(), 1u);
    EXPECT_NEAR(f.critical_gains[0], 10 * std::pow(10, 10.0 / 20), 1e-9);  // verdict 2: the exact LAC
    EXPECT_DOUBLE_EQ(f.raise_margin_exact, 10);
    EXPECT_DOUBLE_EQ(f.raise_margin_asymptotic, 9);
}

TEST(LacStability, VerdictFromTheLevelsAtPhaseCrossovers) {
    const Curve phase = [](int k) { return -100 - 0.5 * (k - 0.5); };
    struct Case {
        double gap;
        int verdict;
    };
    for (const Case& c : {Case{0.5, 1}, Case{1, 2}, Case{3, 2}, Case{3.5, 0}}) {
        const StabilityFindings f =
            analyse_stability(make_samples(constant(-10), constant(-10 + c.gap), phase), 1);
        EXPECT_EQ(f.asymptotic_verdict, c.verdict) << c.gap;
    }
}

TEST(LacStability, CriticalGainsTakenAgainFromTheAsymptoticLac) {
    // The phase falls through -180 at sample 300 where the exact LAC is at -10 dB and the
    // asymptotic one at -8 dB: either LAC may be used, and the gain is the exact LAC's.
    const Curve phase = [](int k) { return -100 - 0.5 * (k - 0.5); };
    const LacSamples s = make_samples(constant(-10), constant(-8), phase);
    StabilityFindings f = analyse_stability(s, 10);
    ASSERT_EQ(f.asymptotic_verdict, 2);
    ASSERT_EQ(f.critical_gains.size(), 1u);
    EXPECT_NEAR(20 * std::log10(f.critical_gains[0] / 10), 10, 1e-9);
    take_critical_gains_of_lac(f, s, 10, true);
    ASSERT_EQ(f.critical_gains.size(), 1u);
    EXPECT_NEAR(20 * std::log10(f.critical_gains[0] / 10), 8, 1e-9);
    EXPECT_NEAR(f.critical_raise_margin, 8, 1e-9);
    EXPECT_TRUE(f.raise_reaches_boundary);
    EXPECT_FALSE(f.lower_reaches_boundary);
    take_critical_gains_of_lac(f, s, 10, false);
    EXPECT_NEAR(f.critical_raise_margin, 10, 1e-9);
}

TEST(LacStability, VerdictFromThePhaseMargins) {
    // The phase margin falls by 0.1 degree per sample to 2 degrees at sample 200; the exact
    // LAC crosses 0 dB there, the asymptotic one earlier.
    const Curve phase = [](int k) { return -178 + 0.1 * std::max(0, 200 - k); };
    struct Case {
        int asymptotic_crossing;
        double asymptotic_margin;
        int verdict;
    };
    for (const Case& c : {Case{200, 2, 1}, Case{170, 5, 2}, Case{150, 7, 0}}) {
        const StabilityFindings f = analyse_stability(
            make_samples(falling_through(200), falling_through(c.asymptotic_crossing), phase), 1);
        EXPECT_NEAR(f.phase_margin_exact, 2, 1e-9);
        EXPECT_NEAR(f.phase_margin_asymptotic, c.asymptotic_margin, 1e-9);
        EXPECT_EQ(f.asymptotic_verdict, c.verdict) << c.asymptotic_crossing;
    }
}

TEST(LacStability, TouchingZeroDecibelsIsAGainCrossover) {
    const Curve touching = [](int k) { return k == 300 ? 0.0 : 10.0; };
    const StabilityFindings f = analyse_stability(make_samples(touching, constant(-150)), 1);
    EXPECT_DOUBLE_EQ(f.phase_margin_exact, 30);
    EXPECT_TRUE(f.stable);
    EXPECT_FALSE(analyse_stability(make_samples(constant(10), constant(-150)), 1).stable);
}

TEST(LacStability, PhaseCrossoverCounting) {
    struct Case {
        const char* what;
        Curve phase;
        int count;
    };
    const Case cases[] = {
        // A sample exactly at -180 degrees between neighbours on opposite sides crosses;
        // one that only touches -180 does not.
        {"phase on -180 at a sample", [](int k) { return -180.0 + (300 - k) * 0.5; }, 1},
        {"phase touching -180 at a sample", [](int k) { return -180.0 + std::abs(300 - k) * 0.5; }, 0},
        {"dip of two samples", [](int k) { return k == 301 || k == 302 ? -185.0 : -175.0; }, 1},
        {"dip of four samples", [](int k) { return k >= 301 && k <= 304 ? -185.0 : -175.0; }, 2},
        {"crossing in pair 3", [](int k) { return k <= 3 ? -175.0 : -185.0; }, 0},
        {"crossing in pair 4", [](int k) { return k <= 4 ? -175.0 : -185.0; }, 1},
    };
    for (const Case& c : cases) {
        const StabilityFindings f = analyse_stability(make_samples(constant(-5), c.phase), 1);
        EXPECT_EQ(f.phase_crossover_count, c.count) << c.what;
        EXPECT_EQ(static_cast<int>(f.critical_gains.size()), c.count) << c.what;
    }
    // The uncounted crossing of the dip still gives its margin.
    const StabilityFindings dip = analyse_stability(
        make_samples(constant(-5), [](int k) { return k == 301 || k == 302 ? -185.0 : -175.0; }), 1);
    EXPECT_DOUBLE_EQ(dip.raise_margin_exact, 5);
    EXPECT_DOUBLE_EQ(dip.lower_margin_exact, -5);
}

// Gain crossovers at samples 99 (fall), 199 (rise), 299 (fall), 349 (rise) and 399 (fall),
// with the phase margin there set per case.
TEST(LacStability, SeveralGainCrossovers) {
    const Curve level = [](int k) {
        if (k < 100) return 5.0;
        if (k < 200) return -5.0;
        if (k < 300) return 5.0;
        if (k < 350) return -5.0;
        if (k < 400) return 5.0;
        return -5.0;
    };
    const auto phase_with = [](double at100, double at200, double at300, double at350,
                               double at400) -> Curve {
        return [=](int k) {
            const double m = k < 150 ? at100 : k < 250 ? at200 : k < 325 ? at300 : k < 375 ? at350 : at400;
            return m - 180;
        };
    };
    struct Case {
        const char* what;
        Curve phase;
        double margin;
    };
    const Case cases[] = {
        {"smallest margin wins", phase_with(40, 30, 20, 30, 50), 20},
        {"a later fall at -180 or below resets", phase_with(40, 30, 20, 30, -10), NO_PHASE_MARGIN},
        {"a rise below -180 freezes the margin", phase_with(40, -10, -20, 30, -10), 40},
        {"a later rise below -180 freezes it too", phase_with(40, 30, 20, -5, -10), 20},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(analyse_stability(make_samples(level, c.phase), 1).phase_margin_exact, c.margin)
            << c.what;
}

TEST(LacStability, BoundaryByMarginsAndByCoincidence) {
    // Stable by 2 degrees; the phase falls through -180 where the LAC is at -0.4 dB.
    const Curve phase = [](int k) { return k < 305 ? -178.0 : -182.0; };
    const Curve level = [](int k) { return -0.1 * (k - 300); };
    StabilityFindings f = analyse_stability(make_samples(level, phase), 1);
    EXPECT_TRUE(f.on_boundary);
    EXPECT_FALSE(f.boundary_coincidence);
    EXPECT_NEAR(f.raise_margin_exact, 0.4, 1e-9);
    // Gain and phase cross in the same pair, 4 degrees from -180 on both samples.
    const Curve steep = [](int k) { return k <= 300 ? -176.0 : -184.0; };
    f = analyse_stability(make_samples(falling_through(301), steep), 1);
    EXPECT_TRUE(f.on_boundary);
    EXPECT_TRUE(f.boundary_coincidence);
    // Only the exact LAC is on the boundary: the asymptotic one may not be used.
    f = analyse_stability(make_samples(falling_through(301), falling_through(200), steep), 1);
    EXPECT_TRUE(f.on_boundary);
    EXPECT_EQ(f.asymptotic_verdict, 0);
}

// A conditionally stable loop: the phase dips below -180 degrees while the LAC is at +30 and
// +20 dB, the LAC falls through 0 dB with 40 degrees of margin, and the phase falls through
// -180 for good where the LAC is at -10 dB.
TEST(LacStability, MarginsOfAStableLoopAreTakenFromTheCriticalGains) {
    const Curve level = [](int k) { return k <= 175 ? 30.0 : k <= 275 ? 20.0 : k <= 300 ? 5.0 : -10.0; };
    const Curve phase = [](int k) { return (k > 150 && k <= 200) || k > 350 ? -190.0 : -140.0; };
    const StabilityFindings f = analyse_stability(make_samples(level, phase), 100);
    EXPECT_TRUE(f.stable);
    ASSERT_EQ(f.critical_gains.size(), 3u);
    // The sign rule takes the crossover above 0 dB: a negative margin no entry can match.
    EXPECT_NEAR(f.raise_margin, -30, 1e-9);
    EXPECT_NEAR(f.lower_margin, 20, 1e-9);
    EXPECT_NEAR(f.critical_raise_margin, 10, 1e-9);
    EXPECT_NEAR(f.critical_lower_margin, 20, 1e-9);
    EXPECT_TRUE(f.raise_reaches_boundary && f.lower_reaches_boundary);
}

TEST(LacStability, LogarithmicNyquistCountDecidesStabilityAtAGain) {
    // The phase starts below -180 (three integrators), rises through it at sample 200 with
    // the LAC at +25 dB and falls through it again at sample 300 with +15 dB.
    const Curve level = [](int k) { return 45 - 0.1 * k; };
    const Curve phase = [](int k) { return k > 200 && k <= 300 ? -170.0 : -200.0; };
    const LacSamples s = make_samples(level, phase);
    EXPECT_FALSE(closed_loop_stable_at_gain(s, 1, 1));
    EXPECT_FALSE(closed_loop_stable_at_gain(s, 1, std::pow(10, -10.0 / 20)));
    EXPECT_TRUE(closed_loop_stable_at_gain(s, 1, std::pow(10, -20.0 / 20)));
    EXPECT_FALSE(closed_loop_stable_at_gain(s, 1, std::pow(10, -30.0 / 20)));
    const StabilityFindings f = analyse_stability(s, 1);
    EXPECT_FALSE(f.stable);
    EXPECT_TRUE(f.lowering_stabilises);
    EXPECT_FALSE(f.raising_stabilises);
    // A type-0 loop is stable once the LAC is below 0 dB at every phase crossover.
    const LacSamples low = make_samples(constant(-3), [](int k) { return -0.5 * k; });
    EXPECT_TRUE(closed_loop_stable_at_gain(low, 1, 1));
    EXPECT_FALSE(closed_loop_stable_at_gain(low, 1, 2));
}

// Scripted draws of real tasks: random values in call order as (range, value).
LacTask conditionally_stable_task() {  // task 275, K = 100, T = 0.5, 0.008, 1.25, 0.125
    return reference::draw_scripted_stability_task({{339, 272}, {16, 1}, {15, 12}, {19, 6}, {37, 24}});
}
LacTask never_stable_task() {  // task 294, K = 25, T = 0.2, 4, 0.08, 0.008
    return reference::draw_scripted_stability_task({{339, 291}, {16, 4}, {18, 9}, {16, 13}, {37, 20}});
}
LacTask plain_stable_task() {  // task 72, K = 2, T = 5, 0.5, 0.05
    return reference::draw_scripted_stability_task({{339, 69}, {16, 5}, {19, 12}, {19, 12}, {37, 13}});
}

reference::Form model_of(const LacTask& task) {
    return reference::parse_form(reference::form_text(task.form));
}

// The gain at which the closed loop changes stability between gains a and b, by bisection.
double stability_limit(const LacTask& task, double a, double b) {
    const reference::Form model = model_of(task);
    const bool at_a = reference::closed_loop_stable(model, a, task.T).value();
    for (int i = 0; i < 100; ++i) {
        const double m = std::sqrt(a * b);
        (reference::closed_loop_stable(model, m, task.T).value_or(!at_a) == at_a ? a : b) = m;
    }
    return std::sqrt(a * b);
}

TEST(LacStabilityFixture, PlainStableTaskHasThePhaseMarginOfItsCrossover) {
    const LacTask task = plain_stable_task();
    ASSERT_EQ(task.number, 72);
    const StabilityFindings f = analyse_stability(compute_lac_samples(task), task.K);
    // The exact crossover of |W| = 1 and the phase there.
    const reference::Form model = model_of(task);
    double lo = 1, hi = 100;
    for (int i = 0; i < 100; ++i) {
        const double m = std::sqrt(lo * hi);
        (reference::open_loop_level(model, task.K, task.T, m) > 0 ? lo : hi) = m;
    }
    const double margin = 180 + reference::open_loop_phase(model, task.T, lo);
    EXPECT_NEAR(margin, 58.55, 0.01);
    EXPECT_NEAR(f.phase_margin_exact, margin, 0.5);  // the nearest sample
    // The asymptote reaches 0 dB at w = 20 (column 410, one column on): about 50 degrees.
    EXPECT_NEAR(f.phase_margin_asymptotic, 180 + reference::open_loop_phase(model, task.T, 20), 1);
    EXPECT_EQ(f.asymptotic_verdict, 0);
    EXPECT_TRUE(f.stable);
    EXPECT_EQ(f.phase_crossover_count, 0);
    EXPECT_TRUE(reference::closed_loop_stable(model, task.K, task.T).value());
}

TEST(LacStabilityFixture, ConditionallyStableTaskAsksMarginsToItsStabilityLimits) {
    const LacTask task = conditionally_stable_task();
    ASSERT_EQ(task.number, 275);
    ASSERT_EQ(task.K, 100);
    const StabilityFindings f = analyse_stability(compute_lac_samples(task), task.K);
    EXPECT_TRUE(f.stable);
    // The sign rule's margin comes from a crossover far above 0 dB.
    EXPECT_LT(f.raise_margin_exact, -50);
    // Stable between the two limits around K, and unstable just outside them.
    const double upper = stability_limit(task, task.K, 1e5);
    const double lower = stability_limit(task, 1, task.K);
    EXPECT_NEAR(upper, 1465.5, 1);
    EXPECT_NEAR(lower, 5.047, 0.01);
    EXPECT_NEAR(f.critical_raise_margin, 20 * std::log10(upper / task.K), 1);
    EXPECT_NEAR(f.critical_lower_margin, 20 * std::log10(task.K / lower), 1);
    EXPECT_TRUE(f.raise_reaches_boundary && f.lower_reaches_boundary);
}

TEST(LacStabilityFixture, TaskThatNoGainStabilisesAnswersNoToBoth) {
    const LacTask task = never_stable_task();
    ASSERT_EQ(task.number, 294);
    const StabilityFindings f = analyse_stability(compute_lac_samples(task), task.K);
    EXPECT_FALSE(f.stable);
    // The sign rule would say that raising K stabilises.
    EXPECT_LE(f.lower_margin, 0);
    EXPECT_FALSE(f.raising_stabilises);
    EXPECT_FALSE(f.lowering_stabilises);
    const reference::Form model = model_of(task);
    for (double db = -120; db <= 120; db += 0.5)
        EXPECT_FALSE(
            reference::closed_loop_stable(model, task.K * std::pow(10, db / 20), task.T).value_or(false))
            << db;
}

// Drawn tasks against the closed loop's characteristic polynomial.
TEST(LacStabilitySweep, FindingsAgreeWithTheHurwitzCriterion) {
    reference::TestPc test(2024);
    constexpr int DRAWS = 400;
    int edge = 0, near_boundary = 0, paired = 0, checked = 0, gains = 0;
    for (int draw = 0; draw < DRAWS; ++draw) {
        LacTask task;
        draw_stability_task(test.pc, task);
        SCOPED_TRACE(testing::Message() << "task " << task.number << " K " << task.K << " T " << task.T[1]
                                        << " " << task.T[2] << " " << task.T[3] << " " << task.T[4]);
        const reference::Form model = model_of(task);
        const auto roots = [&](double g) {
            return reference::right_half_plane_roots(reference::characteristic_polynomial(model, g, task.T));
        };
        const auto stable_at = [&](double db) { return roots(task.K * std::pow(10, db / 20)) == 0; };
        // Draws with a crossover outside the plot or within a column of its edges.
        bool outside = false;
        for (double lg = -7; lg <= 8; lg += 0.005) {
            const double w = std::pow(10, lg), before = std::pow(10, lg - 0.005);
            const double column = 100 * lg + 280;
            const bool phase_crossing =
                std::floor((reference::open_loop_phase(model, task.T, w) + 180) / 360) !=
                std::floor((reference::open_loop_phase(model, task.T, before) + 180) / 360);
            const bool gain_crossing = (reference::open_loop_level(model, task.K, task.T, w) > 0) !=
                                       (reference::open_loop_level(model, task.K, task.T, before) > 0);
            if ((phase_crossing || gain_crossing) && (column < 21 || column > 619)) outside = true;
        }
        if (outside) {
            ++edge;
            continue;
        }
        // Draws whose closed loop changes stability within 1.5 dB of K.
        if (!roots(task.K) || stable_at(1.5) != stable_at(0) || stable_at(-1.5) != stable_at(0)) {
            ++near_boundary;
            continue;
        }
        ++checked;
        const StabilityFindings f = analyse_stability(compute_lac_samples(task), task.K);
        EXPECT_EQ(f.stable, stable_at(0));
        // At each critical gain the number of unstable roots changes, within 2.3 dB.
        for (double k : f.critical_gains) {
            const bool has_pair =
                std::count_if(f.critical_gains.begin(), f.critical_gains.end(),
                              [k](double other) { return std::abs(20 * std::log10(other / k)) < 0.5; }) > 1;
            if (has_pair) {
                ++paired;
                continue;
            }
            ++gains;
            bool changes = false;
            std::optional<int> previous = roots(k * std::pow(10, -2.3 / 20));
            for (double db = -2.3; db <= 2.3 && !changes; db += 0.005) {
                const std::optional<int> now = roots(k * std::pow(10, db / 20));
                changes = now && previous && *now != *previous;
                if (now) previous = now;
            }
            EXPECT_TRUE(changes) << "critical gain " << k;
        }
        // The nearest stability limits above and below K.
        const auto first_change = [&](int direction) {
            for (double db = 0.05; db <= 150; db += 0.05)
                if (stable_at(direction * db) != stable_at(0)) return db;
            return NO_GAIN_MARGIN;
        };
        if (f.stable) {
            const double up = first_change(1), down = first_change(-1);
            EXPECT_EQ(f.raise_reaches_boundary, up != NO_GAIN_MARGIN);
            EXPECT_EQ(f.lower_reaches_boundary, down != NO_GAIN_MARGIN);
            if (up != NO_GAIN_MARGIN) {
                EXPECT_NEAR(f.critical_raise_margin, up, 2);
            }
            if (down != NO_GAIN_MARGIN) {
                EXPECT_NEAR(f.critical_lower_margin, down, 2);
            }
        } else {
            bool up = false, down = false;
            for (double db = 0.25; db <= 150; db += 0.25) {
                up = up || stable_at(db);
                down = down || stable_at(-db);
            }
            EXPECT_EQ(f.raising_stabilises, up);
            EXPECT_EQ(f.lowering_stabilises, down);
        }
    }
    RecordProperty("checked", checked);
    RecordProperty("edge", edge);
    RecordProperty("near_boundary", near_boundary);
    std::printf(
        "%d draws: %d checked, %d with a crossover at or beyond the plot's edge, %d within 1.5 dB "
        "of the stability boundary; %d critical gains checked, %d in pairs at one level\n",
        DRAWS, checked, edge, near_boundary, gains, paired);
    EXPECT_GT(checked, DRAWS * 9 / 10);
}

}  // namespace
}  // namespace lac
