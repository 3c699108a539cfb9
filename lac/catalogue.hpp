#pragma once
// The 449 LAC tasks shared by the stability lab and the asymptotic LAC lab: the gain and
// time-constant tables, the 93 transfer-function forms as factor lists, the 29 arrangements
// of the time constants, the catalogue rows with their section slopes, and the drawing of a
// concrete task with its screen-fit test.
//
// Tables are numbered from 1; element 0 is unused.
#include <array>

#include "platform/pc.hpp"

namespace lac {

inline constexpr int TASK_COUNT = 449;
inline constexpr int FORM_COUNT = 93;
inline constexpr int ARRANGEMENT_COUNT = 29;

// The gains K a task draws from.
inline constexpr std::array<double, 38> GAIN_VALUES{
    0,    0.01, 0.02, 0.025, 0.04, 0.05, 0.08, 0.1,  0.2,  0.25, 0.4,  0.5,  0.8,
    1,    2,    2.5,  4,     5,    8,    10,   20,   25,   40,   50,   80,   100,
    200,  250,  400,  500,   800,  1000, 2000, 2500, 4000, 5000, 8000, 10000};

// The time constants in seconds a task draws from, ascending; index 22 is 1 s.
inline constexpr std::array<double, 38> TIME_CONSTANT_VALUES{
    0,     0.0008, 0.001, 0.002, 0.0025, 0.004, 0.005, 0.008, 0.01, 0.0125,
    0.02,  0.025,  0.04,  0.05,  0.08,   0.1,   0.125, 0.2,   0.25, 0.4,
    0.5,   0.8,    1,     1.25,  2,      2.5,   4,     5,     8,    10,
    12.5,  20,     25,    40,    50,     100,   125,   200};

// Marks a section that does not exist; it is not a slope of -8 dB/decade.
inline constexpr int NO_SECTION_SLOPE = -8;
// An absent time constant or corner frequency.
inline constexpr double NO_CORNER = 10000;

// Corners (and first-order factors plus the second-order one) of each task.
inline constexpr std::array<int, TASK_COUNT + 1> LAC_CORNER_COUNT = [] {
    std::array<int, TASK_COUNT + 1> counts{};
    for (int t = 1; t <= TASK_COUNT; ++t) {
        const bool three = t <= 30 || (t >= 72 && t <= 93) || (t >= 132 && t <= 142) ||
                           (t >= 176 && t <= 205) || t >= 234;
        counts[t] = three ? 3 : 4;
    }
    return counts;
}();

// One factor (T_t p + 1)^exponent of a form: t names T1..T4 of W(p); a negative exponent
// stands in the denominator.
struct FirstOrderFactor {
    int t;
    int exponent;
};

// A form of W(p): K * p^p_power * product of the first-order factors, divided by the
// second-order factor (T_s^2 p^2 + T_d p + 1) when second_order_t (s) is not 0; damping_t
// (d) names its damping term.
struct LacForm {
    int p_power;  // 0, -1, -2 or -3
    std::array<FirstOrderFactor, 4> factors;
    int factor_count;
    int second_order_t;
    int damping_t;
};

// Forms 1..93.
const LacForm& lac_form(int form);

// Which time-constant slot of an arrangement gives T_t of the form's W(p), 0 for none: slot
// i gives T_i, except in forms 75..93 (slot 2 gives T4, slot 3 gives T2). The damping term
// of the second-order factor has no slot.
int arrangement_slot(int form, int t);

// Corner letters A..D (1..4) of the time-constant slots T1..T4, 0 where a slot is unused.
// A is the largest time constant, so the lowest corner frequency.
using ArrangementRow = std::array<int, 5>;
extern const std::array<ArrangementRow, ARRANGEMENT_COUNT + 1> ARRANGEMENTS;

// One catalogue row.
struct LacTaskEntry {
    int form = 0;
    int arrangement = 0;
    std::array<int, 6> slopes{};  // sections 1..5 in dB/decade, NO_SECTION_SLOPE if absent
    int resonance_corner = 0;     // 1..3: position of the second-order corner; 0 for none
};

struct LacTaskCatalogue {
    std::array<LacTaskEntry, TASK_COUNT + 1> entries;
    const LacTaskEntry& operator[](int t) const { return entries[t]; }
};
// The slopes and resonance corner of each row follow from its form and arrangement: the
// first section falls with 20 m dB/decade; passing the corners in ascending frequency, each
// first-order factor adds 20 e at its corner and the second-order factor -40.
extern const LacTaskCatalogue LAC_TASK_CATALOGUE;

// A drawn task. Arrays are numbered from 1.
struct LacTask {
    int number = 0;  // 1..449
    int form = 0;
    int corner_count = 0;
    std::array<int, 6> slopes{};              // sections 1..5, NO_SECTION_SLOPE if absent
    std::array<double, 11> section_slopes{};  // the same as reals, sections 6..10 absent
    std::array<int, 5> time_constant_index{};  // of slots T1..T4, 0 for an absent one
    std::array<int, 5> corner_order{};         // A, B, C, D; D is 0 with three corners
    std::array<double, 5> T{};                 // T1..T4 of W(p) in seconds
    std::array<double, 10> corner_frequencies{};  // 1..9, ascending, NO_CORNER if absent
    std::array<int, 5> corner_columns{};          // plot columns of corners 1..n
    int gain_index = 0;
    double K = 0;
    bool second_order = false;  // tasks 234..449
    int resonance_corner = 0;
    double resonance_frequency = NO_CORNER;
    double damping = 0;  // of the second-order factor
};

// A task number's form, corner count and slopes; no values drawn yet.
LacTask lac_task_of_number(int t);

struct TimeConstantIndices {
    std::array<int, 5> slot{};   // indices into TIME_CONSTANT_VALUES of slots T1..T4
    std::array<int, 5> order{};  // A > B > C > D; D is 0 with three
};
// Draws the time-constant indices of task t for its arrangement.
TimeConstantIndices draw_time_constant_indices(platform::Pc& pc, int t);

// Puts the drawn indices into the task: T1..T4 of W(p) by the form's slots (the damping term
// of a second-order factor, which has no slot, and an absent T4 become NO_CORNER), the corner
// frequencies in ascending order, the resonance frequency and the corner columns.
void set_time_constants(LacTask& task, const TimeConstantIndices& indices);

// The stability lab's draw: clears the header band, draws a task number and then values
// until a try fits the screen (five tries per number).
void draw_stability_task(platform::Pc& pc, LacTask& task);

// The stability lab's screen-fit test of a task whose values are drawn: the sampled
// asymptote stays within the plot, passes above +9 dB and below -19 dB, and is at or below
// -10 dB at column 615.
bool lac_fits_screen(const LacTask& task);

}  // namespace lac
