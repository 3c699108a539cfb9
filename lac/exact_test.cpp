/*
 * Checks real_lac_of_form and phase_of_form against two independent sources. The first test walks
 * the tasks by number, gives each one time constants and a gain, and compares the engine column by
 * column with a complex evaluation built from the form's text. The other tests use fixed time
 * constants whose results can be worked out by hand: the second-order corner, the two ends of the
 * plot and an unused T4.
 */
#include "lac/exact.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "lac/plot.hpp"
#include "lac/reference_model.hpp"

namespace lac {
namespace {

// The engine's level and phase against W(jw) multiplied out as one complex number, its
// argument unwrapped along the plot from m * 90 degrees at w -> 0.
TEST(LacExact, MatchesTheComplexTransferFunctionOfEveryTask) {
    reference::TestPc test(5);
    for (int t = 1; t <= TASK_COUNT; ++t) {
        SCOPED_TRACE(t);
        LacTask task = lac_task_of_number(t);
        set_time_constants(task, draw_time_constant_indices(test.pc, t));
        const LacForm& form = lac_form(task.form);
        // A damping constant of a tenth of the second-order constant gives a damping of 0.1 / 2 =
        // 0.05, so the sweep passes a sharp resonance.
        if (form.second_order_t != 0) task.T[form.damping_t] = 0.1 * task.T[form.second_order_t];
        task.K = GAIN_VALUES[test.rng.below(37) + 1];
        const reference::Form model = reference::parse_form(reference::form_text(task.form));
        double unwrapped = 90.0 * model.p_power;
        for (int x = FIRST_SAMPLE_COLUMN; x <= LAST_SAMPLE_COLUMN; ++x) {
            const double w = column_to_frequency(x);
            const std::complex<double> W = reference::open_loop(model, task.K, task.T, w);
            const double principal = std::arg(W) * 180 / std::numbers::pi;
            // Picks the turn nearest the previous column's phase. After -179 a principal value of
            // 179 gives round(-358 / 360) = -1 and so -181. This holds while the phase changes by
            // less than 180 degrees from one column to the next.
            unwrapped = principal + 360 * std::round((unwrapped - principal) / 360);
            EXPECT_NEAR(real_lac_of_form(task.form, w, 20 * std::log10(task.K), task.T),
                        20 * std::log10(std::abs(W)), 1e-8)
                << "column " << x;
            EXPECT_NEAR(phase_of_form(task.form, w, task.T), unwrapped, 1e-8) << "column " << x;
        }
    }
}

TEST(LacExact, SecondOrderCornerGivesMinus90DegreesAndPlus20Decibels) {
    const TimeConstants T{0, 2, 0.25, 0.04, 0.004};  // damping 0.004 / (2 * 0.04) = 0.05
    // 1 / 0.04, the corner itself, where the real part of the second-order factor vanishes.
    const double w = 25;
    const double first_order_phase = (std::atan(2 * w) - std::atan(0.25 * w)) * 180 / std::numbers::pi;
    const double first_order_level = 10 * std::log10((1 + 4 * w * w) / (1 + 0.0625 * w * w));
    EXPECT_NEAR(phase_of_form(56, w, T) - first_order_phase, -90, 1e-9);
    // At the corner the factor's magnitude is 1 / (2 * 0.05) = 10, which is 20 dB; the 6 taken off
    // is the gain, passed in dB.
    EXPECT_NEAR(real_lac_of_form(56, w, 6, T) - 6 - first_order_level, 20, 1e-9);
    // Just below and above the corner the phase goes on smoothly.
    EXPECT_NEAR(second_order_phase(w * (1 - 1e-12), 0.04, 0.004), 90, 1e-6);
    EXPECT_NEAR(second_order_phase(w * (1 + 1e-12), 0.04, 0.004), 90, 1e-6);
    EXPECT_NEAR(second_order_phase(1e-6, 0.04, 0.004), 0, 1e-6);
    EXPECT_NEAR(second_order_phase(1e6, 0.04, 0.004), 180, 1e-3);
}

TEST(LacExact, EndsOfThePlot) {
    const TimeConstants T{0, 5, 0.5, 0.05, NO_CORNER};
    // Form 6, K/((T1p+1)(T2p+1)^2(T3p+1)): -80 dB/decade and towards -360 degrees.
    EXPECT_NEAR(real_lac_of_form(6, 2000, 0, T) - real_lac_of_form(6, 200, 0, T), -80, 1);
    // At w = 2000 the four lags fall short of 90 degrees by about 0.0121 rad together, so the
    // phase is near -359.3.
    EXPECT_LT(phase_of_form(6, 2000, T), -350);
    EXPECT_GT(phase_of_form(6, 2000, T), -360);
    // Form 43 with p^3 starts at -270 degrees.
    EXPECT_NEAR(phase_of_form(43, 1e-7, T), -270, 1e-3);
    // T4 of a three-factor form is ignored.
    TimeConstants other = T;
    other[4] = 0.3;
    for (int form : {1, 14, 43, 48})
        for (double w : {0.01, 1.0, 100.0}) {
            // Exact equality, not a tolerance: T4 must not enter the sum at all.
            EXPECT_EQ(real_lac_of_form(form, w, 3, T), real_lac_of_form(form, w, 3, other));
            EXPECT_EQ(phase_of_form(form, w, T), phase_of_form(form, w, other));
        }
}

}  // namespace
}  // namespace lac
