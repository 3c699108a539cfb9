#pragma once
// The log-frequency plot of a LAC task: the mappings between frequency, level, phase and
// screen position, the asymptotic LAC, the characteristics sampled at every plot column, and
// the stability lab's plot with its grid and curves.
#include <array>

#include "lac/catalogue.hpp"
#include "platform/framebuffer.hpp"

namespace lac {

using platform::Framebuffer;

// Row of 0 dB on the stability lab's plot (the asymptotic LAC lab uses 200).
inline constexpr int ZERO_DB_ROW = 150;
// Sampled columns 20..620; sample k = x - 19 is column x.
inline constexpr int FIRST_SAMPLE_COLUMN = 20;
inline constexpr int LAST_SAMPLE_COLUMN = 620;
inline constexpr int SAMPLE_COUNT = 601;

// 100 columns per decade, w = 1 at column 280.
int frequency_to_column(double w);
double column_to_frequency(int x);
// 1 row per dB, up is positive.
int level_to_row(double level_db, int zero_db_row = ZERO_DB_ROW);
// 40 rows per 90 degrees, 0 degrees at row 230 and -180 degrees on the 0 dB row.
int phase_to_row(double phase_degrees);
// A point of a curve is drawn only on rows 68..285.
bool row_inside_plot(int row);

// The five section slopes of a task in dB/decade, NO_SECTION_SLOPE where absent.
std::array<int, 6> get_task_slopes(int t);

// The exact level of a second-order factor with damping xi at u = w / w_res, in dB.
double resonance_correction_db(double u, double xi);

// The asymptotic LAC of a drawn task at column x, in dB: the asymptote of the power of p and
// of the first-order factors with corners on whole columns, plus the exact level of the
// second-order factor with its corner on the column grid.
double asymptotic_lac_at_column(const LacTask& task, int x);

// The characteristics at columns 20..620, numbered 1..601.
struct LacSamples {
    std::array<double, SAMPLE_COUNT + 1> frequency{};
    std::array<double, SAMPLE_COUNT + 1> exact_level{};       // dB
    std::array<double, SAMPLE_COUNT + 1> phase{};             // degrees
    std::array<double, SAMPLE_COUNT + 1> asymptotic_level{};  // whole dB
};

// The stored asymptotic level: the value at its rounded screen row, in dB. It is stored
// whatever the row, also where the row would be too far off the screen to be drawn.
double rounded_asymptotic_level(double level_db);

LacSamples compute_lac_samples(const LacTask& task);

// The plot background, the three axes with ticks and labels and the phase symbol; leaves
// light red set.
void draw_stability_plot_grid(Framebuffer& gfx);
// The grid with the task's dashed corner verticals, then the samples of the task computed
// and drawn: exact LAC light red, phase light green, asymptotic LAC white.
void sample_task_characteristics(Framebuffer& gfx, const LacTask& task, LacSamples& samples);
// The plot again with one LAC only (in light red) and the phase.
void replot_chosen_lac(Framebuffer& gfx, const LacTask& task, const LacSamples& samples, bool asymptotic);

}  // namespace lac
