#pragma once
// The left half of the work screen: the log-frequency plot frame, the asymptotic LAC of an
// entry (light red) and its logarithmic phase characteristic (light green). The rows each
// column gets are computed apart from the drawing.
//
// Scales (the 1995 edition's plot lies 15 rows lower): column x = 190 + 90 lg w; 1.5 rows per
// dB with 0 dB at row 135 (150); phase row = 195 (210) + 60 phi / pi, so -180 degrees lies on
// the w axis; columns 30..400; a point is drawn only when 55 (70) < row < 262 (277).
#include <array>
#include <optional>

#include "labs/lfc_afc/catalogue.hpp"
#include "platform/framebuffer.hpp"

namespace lfc_afc {

inline constexpr int FIRST_COLUMN = 30;
inline constexpr int LAST_COLUMN = 400;
inline constexpr int COLUMN_COUNT = LAST_COLUMN - FIRST_COLUMN + 1;

struct LfcPlotScale {
    int zero_db_row;      // the w axis: 0 dB and -180 degrees
    int zero_phase_row;   // 0 degrees
    int top_row;          // points are drawn strictly between top_row and bottom_row
    int bottom_row;
};

LfcPlotScale plot_scale(Edition edition);

// The frequency of a column: w = e^((x - 190) ln10 / 90).
double column_frequency(int x);

// The column of break i of an entry: round(190 + 90 lg(1/Pi)).
int break_column(const LfcAfcEntry& entry, int i);

// The rows of a curve over the columns 30..400, before rounding (index x - 30).
using ColumnRows = std::array<double, COLUMN_COUNT>;

// The LAC integrated column by column from Y0 (less 15 rows in 1997): each column lowers the
// level by s/60 rows, s the slope after the last break passed; an oscillatory entry has its
// factor's -40 dB/decade taken out from its break on and the exact second-order level added.
ColumnRows asymptotic_lac_rows(Edition edition, int g);

// The phase of entry g at w, in radians: S1 pi/2 + sum S(i+1) atan(Pi w) over the breaks
// other than the oscillator's, and for an oscillatory entry -atan2(2 xi u, 1 - u^2), u = w T0.
double log_phase(Edition edition, int g, double w);

ColumnRows log_phase_rows(Edition edition, int g);

// The pixel row of a curve's row value, when the point is drawn: rounded (halves away from
// zero) when its magnitude is below 32000, and strictly inside the plot's band.
std::optional<int> plotted_row(const LfcPlotScale& scale, double row);

// The empty plot: axes with arrows, ticks at w = 0.1, 1 and 10, the dashed grid, the level and
// phase labels, "L" in light red and the psi glyph in light green (1997: the glyph leaves its
// colour set; 1995: it restores it). Leaves a solid line of width 1.
void draw_log_plot_frame(platform::Framebuffer& gfx, Edition edition);

void draw_asymptotic_lac(platform::Framebuffer& gfx, Edition edition, int g);
void draw_log_phase(platform::Framebuffer& gfx, Edition edition, int g);

}  // namespace lfc_afc
