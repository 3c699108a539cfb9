#pragma once
// The LAC the student enters and its drawing on this lab's plot: the grid, the dashed
// corner marks, the asymptotes at a random height, the resonance peak, and the grey first
// asymptote through the reference point.
//
// Columns follow the log-frequency mapping (100 per decade, w = 1 at column 280), rows
// row = 200 - L. A row whose size reaches 32000 is never drawn, and a plot point only on
// rows 70..282.
#include <array>
#include <optional>

#include "labs/asymptotic_lac/task.hpp"

namespace asymptotic_lac {

inline constexpr int NO_ANSWER = 2;  // resonance_answer before Y or N
inline constexpr int MAX_CORNERS = 9;
// Frequencies of plot columns 20 and 620.
extern const double PLOT_LOW_FREQUENCY, PLOT_HIGH_FREQUENCY;

// What the student entered in one answer pass. Arrays are numbered from 1.
struct StudentLac {
    int corner_count = 0;                                 // 1..9
    std::array<double, MAX_CORNERS + 1> corner_frequencies{};  // ascending
    std::array<int, MAX_CORNERS + 1> corner_columns{};
    std::array<double, MAX_CORNERS + 2> slopes{};  // sections 1..corner_count+1, dB/decade
    int resonance_answer = NO_ANSWER;              // 1 yes, 0 no
    double resonance_frequency = 0;                // when the answer is yes
    double reference_frequency = 0, reference_level = 0;
    // Row of the first asymptote at column 20; every drawing starts from it.
    double column_20_row = 0;
};

// The slope of the section that column x lies in.
double section_slope(const StudentLac& student, int x);

// A real row rounded to a screen row, none when it is too far off the screen to be drawn.
std::optional<int> screen_row(double row);

// Corner columns from the corner frequencies.
void set_corner_columns(StudentLac& student);

// A random start row at which the LAC, from a decade before the first corner to a decade
// after the last, stays within plot rows 69..283; after ten tries row 80, 190 or 280 by how
// far the LAC rises across the plot. Sets and returns column_20_row.
double place_student_lac(platform::Pc& pc, StudentLac& student);
// Where an unplaceable LAC starts: by its total rise across columns 20..620.
double fallback_column_20_row(const StudentLac& student);

// The LAC in white from column_20_row, with the resonance peak of a second-order factor of
// damping xi at the resonance frequency when the student answered yes.
void draw_student_lac(Framebuffer& gfx, const StudentLac& student, double xi);
// The row of the drawn LAC at each column 20..620 (index x), before rounding.
std::array<double, 621> student_lac_rows(const StudentLac& student, double xi);

// Dashed white verticals at the corner columns, rows 75..275; the line is solid again after.
void draw_student_corner_marks(Framebuffer& gfx, const StudentLac& student);

// Sets column_20_row from the reference point on the first asymptote.
void place_at_reference_point(StudentLac& student);
// The first asymptote through the reference point in grey, from its column leftwards.
void draw_reference_line(Framebuffer& gfx, const StudentLac& student);

// The plot area with its L and w axes, ticks and labels; leaves light grey set.
void draw_lac_plot_grid(Framebuffer& gfx);

}  // namespace asymptotic_lac
