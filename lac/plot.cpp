/*
 * Maps frequency, level and phase to screen positions, computes a task's curves column by column
 * and draws them. compute_lac_samples takes the exact level and phase from the engine and the
 * asymptote from asymptotic_lac_at_column. sample_task_characteristics draws the grid, fills the
 * samples and plots three curves. replot_chosen_lac later redraws from those same samples, so it
 * has to be given the task they were computed for.
 */
#include "lac/plot.hpp"

#include <cmath>
#include <numbers>

#include "kit/glyphs.hpp"
#include "lac/exact.hpp"

namespace lac {

using namespace platform;

// w must be positive, since the logarithm has no finite value at 0. For w = 1/200 the sum is 280 -
// 230.1 = 49.9, column 50.
int frequency_to_column(double w) { return static_cast<int>(std::round(100 * std::log10(w) + 280)); }

double column_to_frequency(int x) { return std::exp((x - 280) * std::numbers::ln10 / 100); }

int level_to_row(double level_db, int zero_db_row) {
    // Rounds the level and not the row, so halves move away from 0 dB: 0.5 gives row 149 and -0.5
    // gives row 151.
    return zero_db_row - static_cast<int>(std::round(level_db));
}

// One row is 2.25 degrees. Rows grow downwards and so does the phase: 90 degrees is row 270, above
// the 0 degree row in number but below it on the screen.
int phase_to_row(double phase_degrees) { return static_cast<int>(std::round(phase_degrees / 2.25)) + 230; }

bool row_inside_plot(int row) { return row > 67 && row < 286; }

// Returned by value, which lets asymptotic_lac_at_column change the slopes without touching the
// catalogue. The task number is used as an index unchecked.
std::array<int, 6> get_task_slopes(int t) { return LAC_TASK_CATALOGUE[t].slopes; }

double resonance_correction_db(double u, double xi) {
    const double a = 1 - u * u, b = 2 * xi * u;
    // At u = 1 only the damping term is left: xi = 0.05 gives 0.1 squared, 0.01, and so +20 dB. A
    // damping of 0 would make the level infinite there.
    return -10 * std::log10(a * a + b * b);
}

// Adds up slope times width over the sections from column 20 to x. With K = 2, corners 210, 310,
// 410 and slopes -20, 0, -20, -40, column 510 gives -4000 - 3800 + 0 - 2000 = -9800, or -98 dB.
// Added to the 58 dB at column 20 this makes about -40 dB.
double asymptotic_lac_at_column(const LacTask& task, int x) {
    const int n = task.corner_count;
    std::array<int, 6> s = get_task_slopes(task.number);
    // Index 0 is the start column, which leaves room for four corners.
    std::array<int, 5> c{FIRST_SAMPLE_COLUMN};  // c[0] is where the section sum starts
    for (int i = 1; i <= n; ++i) c[i] = frequency_to_column(task.corner_frequencies[i]);
    // The second-order factor's -40 dB/decade is taken out; its exact level is added below.
    if (task.second_order)
        for (int j = task.resonance_corner + 1; j <= 5; ++j) s[j] += 40;
    // A column left of the first corner stays in section 0, and its distance from column 20 may be
    // negative, which extends the first slope to the left.
    int section = 0;  // corners left of x
    while (section < n && c[section + 1] < x) ++section;
    int sum = (x - c[section]) * s[section + 1];  // dB x columns per decade
    for (int i = 1; i <= section; ++i) sum += (c[i] - c[i - 1]) * s[i];
    // w = 1 lies 260 columns, or 2.6 decades, right of column 20. A first slope of -20 therefore
    // puts the start 52 dB above the gain.
    const double row20 = ZERO_DB_ROW - (20 * std::log10(task.K) - 2.6 * s[1]);
    double level = (ZERO_DB_ROW - row20) + sum / 100.0;
    if (task.second_order) {
        // Measured from the corner's whole column and not from its exact frequency, so u is
        // exactly 1 on that column.
        const double u = column_to_frequency(x) / column_to_frequency(c[task.resonance_corner]);
        level += resonance_correction_db(u, task.damping);
    }
    return level;
}

// Rounds the row, which treats halves differently from level_to_row: 2.5 dB is row 147.5, rounded
// to 148, and is stored as 2. Being whole, the stored level later maps back to the same row.
double rounded_asymptotic_level(double level_db) { return ZERO_DB_ROW - std::round(ZERO_DB_ROW - level_db); }

LacSamples compute_lac_samples(const LacTask& task) {
    LacSamples samples;
    const double lk = 20 * std::log10(task.K);
    // Samples count from 1, so element 0 of each array keeps its zero.
    for (int k = 1; k <= SAMPLE_COUNT; ++k) {
        const int x = k + FIRST_SAMPLE_COLUMN - 1;
        const double w = column_to_frequency(x);
        samples.frequency[k] = w;
        samples.exact_level[k] = real_lac_of_form(task.form, w, lk, task.T);
        samples.phase[k] = phase_of_form(task.form, w, task.T);
        samples.asymptotic_level[k] = rounded_asymptotic_level(asymptotic_lac_at_column(task, x));
    }
    return samples;
}

namespace {

void plot_point(Framebuffer& gfx, int x, int row, int colour) {
    if (row_inside_plot(row)) gfx.set_pixel(x, row, colour);
}

void draw_corner_verticals(Framebuffer& gfx, const LacTask& task) {
    gfx.set_colour(LIGHT_GREY);
    gfx.set_line(LineStyle::Dashed, 1);
    for (int i = 1; i <= task.corner_count; ++i)
        gfx.draw_line(task.corner_columns[i], 70, task.corner_columns[i], 282);
    // Back to solid, or lines drawn later would come out dashed.
    gfx.set_line(LineStyle::Solid, 1);
}

}  // namespace

void draw_stability_plot_grid(Framebuffer& gfx) {
    gfx.set_line(LineStyle::Solid, 1);
    gfx.set_fill(FillStyle::Solid, BLUE);
    gfx.fill_bar(15, 69, 625, 283);
    gfx.set_colour(LIGHT_GREY);
    gfx.draw_line(50, 68, 50, 285);  // L
    gfx.draw_line(50, 68, 53, 71);
    gfx.draw_line(50, 68, 47, 71);
    gfx.draw_line(20, 150, 620, 150);  // w
    gfx.draw_line(620, 150, 616, 148);
    gfx.draw_line(620, 150, 616, 152);
    gfx.draw_line(590, 68, 590, 285);  // phase
    gfx.draw_line(590, 285, 593, 282);
    gfx.draw_line(590, 285, 587, 282);
    // Ticks stand every 20 dB on the level axis, every decade from 0.01 to 1000 on the frequency
    // axis, and every 90 degrees from -360 to 90 on the phase axis.
    for (int i = 1; i <= 10; ++i) gfx.draw_line(48, 70 + 20 * i, 52, 70 + 20 * i);
    for (int i = 1; i <= 6; ++i) gfx.draw_line(100 * i - 20, 148, 100 * i - 20, 152);
    for (int i = 1; i <= 6; ++i) gfx.draw_line(588, 30 + 40 * i, 592, 30 + 40 * i);
    gfx.draw_text(612, 138, "w");
    gfx.draw_text(32, 107, "40");
    gfx.draw_text(24, 187, "-40");
    gfx.draw_text(24, 227, "-80");
    gfx.draw_text(68, 156, "0.01");
    gfx.draw_text(274, 156, "1");
    gfx.draw_text(468, 156, "100");
    gfx.draw_text(594, 67, "-360");
    gfx.draw_text(594, 107, "-270");
    gfx.draw_text(596, 187, "-90");
    gfx.draw_text(604, 227, "0");
    gfx.draw_text(604, 267, "90");
    kit::draw_psi_glyph_no_restore(gfx, 604, 278, LIGHT_GREEN);
    gfx.set_colour(LIGHT_RED);
    gfx.draw_text(38, 68, "L");
}

void sample_task_characteristics(Framebuffer& gfx, const LacTask& task, LacSamples& samples) {
    draw_stability_plot_grid(gfx);
    draw_corner_verticals(gfx, task);
    samples = compute_lac_samples(task);
    // The grid is already on the screen, so the curves cover it. Within a column white is drawn
    // last and wins a shared row.
    for (int k = 1; k <= SAMPLE_COUNT; ++k) {
        const int x = k + FIRST_SAMPLE_COLUMN - 1;
        plot_point(gfx, x, level_to_row(samples.exact_level[k]), LIGHT_RED);
        plot_point(gfx, x, phase_to_row(samples.phase[k]), LIGHT_GREEN);
        plot_point(gfx, x, level_to_row(samples.asymptotic_level[k]), WHITE);
    }
}

void replot_chosen_lac(Framebuffer& gfx, const LacTask& task, const LacSamples& samples, bool asymptotic) {
    gfx.set_fill(FillStyle::Solid, BLUE);
    // Larger than the grid's own background, which starts at row 69 and ends at row 283: curve
    // points can also lie on rows 68, 284 and 285 and would otherwise remain.
    gfx.fill_bar(15, 66, 626, 287);
    draw_stability_plot_grid(gfx);
    draw_corner_verticals(gfx, task);
    for (int k = 1; k <= SAMPLE_COUNT; ++k) {
        const int x = k + FIRST_SAMPLE_COLUMN - 1;
        const double level = asymptotic ? samples.asymptotic_level[k] : samples.exact_level[k];
        plot_point(gfx, x, level_to_row(level), LIGHT_RED);
        plot_point(gfx, x, phase_to_row(samples.phase[k]), LIGHT_GREEN);
    }
}

}  // namespace lac
