// The response curves against the analytic responses of the tasks' links, worked out here by
// partial fractions at the parameter table's values; the routine that computes them on
// small links with known responses; the scaling of a sample into a window.
#include "labs/input_response/curves.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <iostream>

namespace input_response {
namespace {

using std::cos;
using std::exp;
using std::sin;

const ResponseParameters& params(int task) { return RESPONSE_PARAMETERS[static_cast<std::size_t>(task - 1)]; }

// Responses of 1/(T²p²+2Tξp+1), with σ = ξ/T and ω = √(1-ξ²)/T: to the impulse (g), its
// derivative (g1) and second derivative (g2), to the step (step) and to the ramp (ramp).
struct Oscillatory {
    double T, xi, s, w;
    Oscillatory(double T_, double xi_) : T(T_), xi(xi_), s(xi_ / T_), w(std::sqrt(1 - xi_ * xi_) / T_) {}
    double g(double t) const { return exp(-s * t) * sin(w * t) / (T * T * w); }
    double g1(double t) const { return exp(-s * t) * (w * cos(w * t) - s * sin(w * t)) / (T * T * w); }
    double g2(double t) const {
        return exp(-s * t) * ((s * s - w * w) * sin(w * t) - 2 * s * w * cos(w * t)) / (T * T * w);
    }
    double step(double t) const { return 1 - exp(-s * t) * (cos(w * t) + s / w * sin(w * t)); }
    double ramp(double t) const {
        return t - 2 * xi * T + exp(-s * t) * (2 * xi * T * cos(w * t) + (s * s - w * w) * T * T / w * sin(w * t));
    }
};

// Responses of 1/((T₁p+1)(T₂p+1)): impulse (h), its derivatives (h1, h2) and step (step).
struct TwoLags {
    double T1, T2;
    double h(double t) const { return (exp(-t / T1) - exp(-t / T2)) / (T1 - T2); }
    double h1(double t) const { return (-exp(-t / T1) / T1 + exp(-t / T2) / T2) / (T1 - T2); }
    double h2(double t) const { return (exp(-t / T1) / (T1 * T1) - exp(-t / T2) / (T2 * T2)) / (T1 - T2); }
    double step(double t) const { return 1 - (T1 * exp(-t / T1) - T2 * exp(-t / T2)) / (T1 - T2); }
};

// The step response of each task's step form (the regular part, without δ terms), from its
// W(p) in the task table.
double analytic_response(int task, double t) {
    const ResponseParameters& p = params(task);
    const double k = p.k, T = p.T, T1 = p.T1, T2 = p.T2, T3 = p.T3;
    const Oscillatory osc(T, p.xi), osc2(T2, p.xi);
    const TwoLags lags{T1, T2};
    switch (task) {
        case 1: return k;                                                     // k/p
        case 2: return k * t;                                                 // k/p²
        case 3: return k * (1 - exp(-t / T));                                 // k/p(Tp+1)
        case 4: return k * (T * t + t * t / 2);                               // k(Tp+1)/p³
        case 5: return k * lags.h(t);
        case 6: return k * lags.step(t);
        case 7: return k * osc.g(t);
        case 8: return k * osc.step(t);
        case 9: return k * osc.ramp(t);
        case 10: return k / T * sin(t / T);                                   // k/(T²p²+1)
        case 11: return k * (1 - cos(t / T));
        case 12: return k * (t - T * sin(t / T));
        case 13: return k * (T + t);                                          // k(Tp+1)/p²
        case 14: return -k / (T * T) * exp(-t / T);                           // kp/(Tp+1) = k/T - (k/T)/(Tp+1)
        case 15:
        case 16: return k * (t + (T1 - T2) * (1 - exp(-t / T2)));             // 1/p² + (T₁-T₂)/p - ...
        case 17:
            return k * (t + T3 - T1 - T2 + T1 * (T1 - T3) / (T1 - T2) * exp(-t / T1) +
                        T2 * (T2 - T3) / (T2 - T1) * exp(-t / T2));
        case 18: return k * (T1 * osc2.step(t) + osc2.ramp(t));
        case 19: return k * (T3 * lags.h(t) + lags.step(t));
        case 20:
        case 21: return k * (1 + (T1 - T2) / T2 * exp(-t / T2));              // 1/p + (T₁-T₂)/(T₂p+1)
        case 22: return k * (T1 * osc2.g(t) + osc2.step(t));
        case 23: return k * (T2 - T1) / (T2 * T2) * exp(-t / T2);             // T₁/T₂ + (1-T₁/T₂)/(T₂p+1)
        case 24: return k * (lags.h(t) + T3 * lags.h1(t));
        case 25: return k * (osc2.g(t) + T3 * osc2.g1(t));
        case 26: return k * lags.h1(t);
        case 27: return k * osc.g1(t);
        case 28: return k * lags.h2(t);
        case 29: return k * osc.g2(t);
    }
    return NAN;
}

TEST(ResponseCurves, EveryRowFollowsTheAnalyticResponseOfItsTaskWithinOnePixel) {
    const ResponseCurveTable table = build_response_curve_table();
    for (int task = 1; task <= TASK_COUNT; ++task) {
        const CurveRow& row = table[static_cast<std::size_t>(task - 1)];
        double worst = 0;
        int worst_at = 0;
        for (int i = 1; i <= CURVE_SAMPLES; ++i) {
            const double y = analytic_response(task, (i - 1) * params(task).dt);
            const double want = std::clamp(y, -128.0, 127.0);
            const double off = std::abs(row[static_cast<std::size_t>(i - 1)] - want);
            if (off > worst) {
                worst = off;
                worst_at = i;
            }
        }
        EXPECT_LE(worst, 1.0) << "task " << task << " is " << worst << " pixels off at sample " << worst_at;
    }
}

// The shape facts of the rows: a value a sample takes, or the least value over the drawn
// samples.
TEST(ResponseCurves, RowsHaveTheTellingValuesOfTheirShapes) {
    const ResponseCurveTable table = build_response_curve_table();
    const auto row = [&](int task) { return table[static_cast<std::size_t>(task - 1)]; };
    const auto sample = [&](int task, int i) { return int{row(task)[static_cast<std::size_t>(i - 1)]}; };
    const auto least = [&](int task) {
        const CurveRow r = row(task);
        return int{*std::min_element(r.begin(), r.begin() + DRAWN_SAMPLES)};
    };

    // A pure gain answers the step with a constant.
    const CurveRow one = row(1);
    EXPECT_TRUE(std::all_of(one.begin(), one.end(), [](int v) { return v == 27; }));
    EXPECT_EQ(sample(2, CURVE_SAMPLES), 43);
    // Task 4 grows without bound: it is clamped at 127, never wrapped.
    const CurveRow four = row(4);
    const auto first_127 = std::find(four.begin(), four.end(), 127);
    ASSERT_NE(first_127, four.end());
    EXPECT_TRUE(std::all_of(first_127, four.end(), [](int v) { return v == 127; }));
    EXPECT_TRUE(std::is_sorted(four.begin(), four.end()));
    EXPECT_EQ(sample(14, 1), -60);
    EXPECT_EQ(sample(14, DRAWN_SAMPLES), -4);
    EXPECT_EQ(least(7), -19);
    EXPECT_EQ(least(10), -19);
    EXPECT_EQ(least(25), -30);
    EXPECT_EQ(least(27), -26);
    EXPECT_LT(least(26), 0) << "its integral is 0 and it starts positive";
    EXPECT_EQ(sample(28, 1), -31);
    EXPECT_EQ(sample(29, 1), -17);
    // Rows that never go below zero.
    for (int task : {1, 2, 3, 4, 6, 8, 11, 13, 15, 16, 17, 19, 20, 21, 23, 24}) EXPECT_GE(least(task), 0) << task;
}

// Each condition printed beside a task's W(p) holds for its parameters. For 18 and 22
// "T₁>T₂ξ" holds also as T₁ > 2T₂ξ, the reading the ramp's offset k(T₁ - 2T₂ξ) suggests.
// The test prints the table for a reader.
TEST(ResponseParameters, MeetTheConditionsOfTheirTasks) {
    const auto& p = [](int task) -> const ResponseParameters& { return params(task); };
    EXPECT_LT(p(15).T1, p(15).T2);
    EXPECT_GT(p(16).T1, p(16).T2);
    EXPECT_GT(p(17).T3, p(17).T1 + p(17).T2);
    EXPECT_GT(p(18).T1, 2 * p(18).T2 * p(18).xi);
    EXPECT_GT(p(19).T3, p(19).T1 + p(19).T2);
    EXPECT_GT(p(20).T1, p(20).T2);
    EXPECT_LT(p(21).T1, p(21).T2);
    EXPECT_GT(p(22).T1, 2 * p(22).T2 * p(22).xi);
    EXPECT_LT(p(23).T1, p(23).T2);
    EXPECT_LT(p(24).T3, p(24).T1 + p(24).T2);
    // The oscillatory links swing: 0 < ξ < 1.
    for (int task : {7, 8, 9, 18, 22, 25, 27, 29}) {
        EXPECT_GT(p(task).xi, 0) << task;
        EXPECT_LT(p(task).xi, 1) << task;
    }
    for (int task = 1; task <= TASK_COUNT; ++task) EXPECT_GT(p(task).dt, 0) << task;

    std::cout << "task      k      T     T1     T2     T3     xi      dt\n" << std::fixed;
    for (int task = 1; task <= TASK_COUNT; ++task) {
        const ResponseParameters& q = p(task);
        std::cout << std::setw(4) << task << std::setprecision(2);
        for (double v : {q.k, q.T, q.T1, q.T2, q.T3, q.xi}) std::cout << std::setw(7) << v;
        std::cout << std::setprecision(3) << std::setw(8) << q.dt << '\n';
    }
}

// Links with known responses, among them a stiff one (time constants 10⁴ apart) and
// improper ones whose polynomial part is left out.
TEST(ImpulseResponse, MatchesKnownResponses) {
    struct Case {
        const char* name;
        TransferFunction w;
        double dt;
        std::function<double(double)> y;
    };
    const double fast = 1e-4;
    const std::vector<Case> cases = {
        {"1/(p+1)", {{1}, {1, 1}}, 0.05, [](double t) { return exp(-t); }},
        {"2/p", {{2}, {0, 1}}, 0.1, [](double) { return 2.0; }},
        {"1/p³", {{1}, {0, 0, 0, 1}}, 0.1, [](double t) { return t * t / 2; }},
        {"1/(p²+1)", {{1}, {1, 0, 1}}, 0.05, [](double t) { return sin(t); }},
        {"(3p+1)/(p²+2p+5)", {{1, 3}, {5, 2, 1}}, 0.02,
         [](double t) { return exp(-t) * (3 * cos(2 * t) - sin(2 * t)); }},
        {"1/((0.0001p+1)(p+1))", {{1}, {1, 1 + fast, fast}}, 0.05,
         [fast](double t) { return (exp(-t) - exp(-t / fast)) / (1 - fast); }},
        {"p²/(p+1) = p - 1 + 1/(p+1)", {{0, 0, 1}, {1, 1}}, 0.05, [](double t) { return exp(-t); }},
        {"(p+2)/(p+1) = 1 + 1/(p+1)", {{2, 1}, {1, 1}}, 0.05, [](double t) { return exp(-t); }},
        {"4 (a polynomial)", {{4}, {1}}, 0.05, [](double) { return 0.0; }},
    };
    for (const Case& c : cases) {
        const std::vector<double> y = impulse_response(c.w, c.dt, 300);
        ASSERT_EQ(y.size(), 300u);
        for (int i = 0; i < 300; ++i) {
            const double t = i * c.dt, want = c.y(t);
            ASSERT_NEAR(y[static_cast<std::size_t>(i)], want, 1e-9 * std::max(1.0, std::abs(want)))
                << c.name << " at t = " << t;
        }
    }
    EXPECT_THROW(impulse_response({{1}, {0, 0}}, 0.1, 5), std::invalid_argument);
}

// A sample is a pixel offset in a 180-pixel window, scaled to the window's height and cut
// toward zero: 114 x 127 / 180 = 80.4 gives 80.
TEST(SampleResponseCurve, ScalesSamplesToTheWindowAndCutsTowardZero) {
    ResponseCurveTable table{};
    CurveRow& row = table[2];  // task 3
    const std::array<int, 6> samples = {127, -127, 1, -1, 90, -128};
    for (std::size_t i = 0; i < samples.size(); ++i) row[i] = static_cast<std::int8_t>(samples[i]);
    struct Case {
        int height;
        std::array<int, 6> offsets;
    };
    for (const Case& c : {Case{180, {127, -127, 1, -1, 90, -128}}, Case{114, {80, -80, 0, 0, 57, -81}}}) {
        const auto points = sample_response_curve(table, 3, {15, 58, c.height});
        for (std::size_t i = 0; i < samples.size(); ++i) {
            EXPECT_EQ(points[i].x, 15 + static_cast<int>(i)) << i;
            EXPECT_EQ(points[i].y, 58 - c.offsets[i]) << "height " << c.height << " sample " << samples[i];
        }
        EXPECT_EQ(points[CURVE_SAMPLES - 1].x, 15 + CURVE_SAMPLES - 1);
        EXPECT_EQ(points[CURVE_SAMPLES - 1].y, 58);
    }
    EXPECT_THROW(sample_response_curve(table, 30, {15, 58, 114}), std::out_of_range);
}

}  // namespace
}  // namespace input_response
