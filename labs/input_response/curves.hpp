#pragma once
// The response curves of the 29 tasks, computed from the links themselves: each row is the
// response of the task's W(p) to its step form, which is the impulse response of its
// impulse form, sampled one time step per pixel column from t = 0 on. A sample is a pixel
// offset above the zero row of a plot window 180 pixels high.
//
// The δ terms of improper forms (tasks 14, 23, 28, 29) cannot be drawn and are left out of
// the rows; the line the screen draws from the zero row to the first sample shows the jump.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "labs/input_response/tasks.hpp"
#include "platform/framebuffer.hpp"

namespace input_response {

inline constexpr int CURVE_SAMPLES = 280;  // samples 1..265 are drawn
inline constexpr int DRAWN_SAMPLES = 265;
inline constexpr int CURVE_TABLE_HEIGHT = 180;  // the window height the samples are pixels of

// The values behind the curve of one task: gain (in pixels of response), time constants in
// seconds, damping, and the time step of one pixel column. Unused values are 0.
struct ResponseParameters {
    double k, T, T1, T2, T3, xi, dt;
};
// Task t at [t - 1].
extern const std::array<ResponseParameters, TASK_COUNT> RESPONSE_PARAMETERS;

// The factors a task's W(p) is made of: (τp+1), (τ²p²+2τξp+1) and (τ²p²+1), τ being one of
// the task's time constants.
enum class TimeConstant { T, T1, T2, T3 };
struct LinkFactor {
    enum Kind { FirstOrder, SecondOrder, Undamped } kind;
    TimeConstant tc;
};
struct FactorList {
    int count = 0;
    std::array<LinkFactor, 2> factors{};
};
// k · p^p_power · numerator / denominator.
struct ImpulseForm {
    int p_power;
    FactorList numerator, denominator;
};
// The impulse form of every task, task t at [t - 1].
extern const std::array<ImpulseForm, TASK_COUNT> IMPULSE_FORMS;

// A polynomial in p, coefficient of p^i at [i].
using Polynomial = std::vector<double>;
struct TransferFunction {
    Polynomial numerator, denominator;
};
// The impulse form of a task with its parameters' values.
TransferFunction impulse_form_of(int task);

// The impulse response of a rational W(p) at t = 0, dt, 2dt, ... (n values), without the δ
// terms of its polynomial part; at t = 0 its value just after the impulse. Computed exactly
// for a linear system, by the matrix exponential of one time step of its state equations,
// so very fast and very slow time constants alike are safe. The denominator must not be 0.
std::vector<double> impulse_response(const TransferFunction& w, double dt, int n);

using CurveRow = std::array<std::int8_t, CURVE_SAMPLES>;
// Task t at [t - 1]: sample i (1..280) at [i - 1].
using ResponseCurveTable = std::array<CurveRow, TASK_COUNT>;

// Rounds each response to the nearest pixel (halves to even) and clamps it to -128..127.
ResponseCurveTable build_response_curve_table();

// Where a curve is drawn: the left column of sample 1, the zero row and the window height.
struct CurveGeometry {
    int x0, baseline, height;
};
// The 280 screen points of a task's curve in a window: sample i at x0 + i - 1, scaled from
// 180 pixels to the window's height and cut toward zero.
std::array<platform::Point, CURVE_SAMPLES> sample_response_curve(const ResponseCurveTable& table,
                                                                 int task,
                                                                 const CurveGeometry& geometry);

}  // namespace input_response
