/*
 * Turns a student's answers into screen rows and draws them on the plot. Corner frequencies become
 * columns in set_corner_columns, which has to run before the slope lookup, the placement or the
 * corner marks read those columns. The start row at column 20 then comes from random trials in
 * place_student_lac or from the reference point, and student_lac_rows walks right from it column
 * by column. All of this state travels in StudentLac, and curve points pass through plot_point,
 * which drops rows outside the plot.
 */
#include "labs/asymptotic_lac/student_lac.hpp"

#include <algorithm>
#include <cmath>

#include "lac/plot.hpp"

namespace asymptotic_lac {

using namespace platform;

const double PLOT_LOW_FREQUENCY = lac::column_to_frequency(lac::FIRST_SAMPLE_COLUMN);
const double PLOT_HIGH_FREQUENCY = lac::column_to_frequency(lac::LAST_SAMPLE_COLUMN);

namespace {

constexpr int FIRST_COLUMN = lac::FIRST_SAMPLE_COLUMN, LAST_COLUMN = lac::LAST_SAMPLE_COLUMN;
// Only ten random heights can be accepted; reaching the eleventh attempt means the fallback row is
// used.
constexpr int PLACE_ATTEMPTS = 11;

// A plot point of the student's LAC is drawn strictly inside rows 69..283.
void plot_point(Framebuffer& gfx, int x, double row, int colour) {
    const std::optional<int> r = screen_row(row);
    if (r && *r > 69 && *r < 283) gfx.set_pixel(x, *r, colour);
}

// An offset of 280 would give the plot's own column, so 180 lands a decade left of w and 380 a
// decade right.
int column_with_offset(double w, int offset) { return static_cast<int>(std::round(100 * std::log10(w) + offset)); }

}  // namespace

// The last corner passed wins, so the columns must ascend. A corner's own column still belongs to
// the section on its left: with corners at 80 and 280, x = 80 gets slopes[1] and x = 81 gets
// slopes[2].
double section_slope(const StudentLac& student, int x) {
    double s = student.slopes[1];
    for (int j = 1; j <= student.corner_count; ++j)
        if (x > student.corner_columns[j]) s = student.slopes[j + 1];
    return s;
}

std::optional<int> screen_row(double row) {
    // Written as a negated comparison so that NaN is refused along with huge values; converting
    // either to int would be undefined.
    if (!(std::abs(row) < 32000)) return std::nullopt;
    return static_cast<int>(std::round(row));
}

void set_corner_columns(StudentLac& student) {
    for (int i = 1; i <= student.corner_count; ++i)
        student.corner_columns[i] = lac::frequency_to_column(student.corner_frequencies[i]);
}

// Sums slope times width over the sections and divides by 100 columns per decade; at least one
// corner is needed. Slopes 0, 120, -60, 0 with corners at 80, 280 and 480 give (24000 - 12000) /
// 100 = 120, which is not above 120, so the row is 190. Rows grow downwards, hence a steep rise
// starts low, at 280.
double fallback_column_20_row(const StudentLac& student) {
    const int n = student.corner_count;
    const std::array<int, MAX_CORNERS + 1>& c = student.corner_columns;
    const std::array<double, MAX_CORNERS + 2>& s = student.slopes;
    double rise = s[1] * (c[1] - FIRST_COLUMN);
    for (int i = 1; i < n; ++i) rise += s[i + 1] * (c[i + 1] - c[i]);
    rise = (rise + s[n + 1] * (LAST_COLUMN - c[n])) / 100;
    if (rise > 120) return 280;
    if (rise < -100) return 80;
    return 190;
}

double place_student_lac(Pc& pc, StudentLac& student) {
    const int x_start = std::max(column_with_offset(student.corner_frequencies[1], 180), FIRST_COLUMN);
    const int x_end = std::min(column_with_offset(student.corner_frequencies[student.corner_count], 380), LAST_COLUMN);
    int attempt = 0, start_row = 0;
    bool fits = false;
    do {
        ++attempt;
        fits = true;
        start_row = pc.rng.below(260) + 10;
        double y = start_row;
        for (int x = FIRST_COLUMN; x <= LAST_COLUMN; ++x) {
            // The step is taken before the row is tested, column 20 included, just as
            // student_lac_rows does it, so the trial follows the same rows as the drawing without
            // resonance.
            y -= section_slope(student, x) / 100;
            const std::optional<int> row = screen_row(y);
            // A row too far away fails the height at any column, even outside x_start..x_end.
            if (!row)
                fits = false;
            else if (x > x_start && x < x_end && (*row > 283 || *row < 69))
                fits = false;
        }
        // Ends the loop; the next statement checks the attempt count, so this forced fit does not
        // let the eleventh height through.
        if (attempt == PLACE_ATTEMPTS) fits = true;
    } while (!fits);
    student.column_20_row = attempt < PLACE_ATTEMPTS ? start_row : fallback_column_20_row(student);
    return student.column_20_row;
}

// Entries below column 20 stay 0. With the resonance answer yes, the resonance frequency must be
// non-zero because each column's frequency is divided by it.
std::array<double, 621> student_lac_rows(const StudentLac& student, double xi) {
    std::array<double, 621> rows{};
    const bool resonance = student.resonance_answer == 1;
    const double f_r = student.resonance_frequency;
    // The +40 dB/decade that cancels the fall of the correction term starts at the
    // resonance frequency's own column.
    const int resonance_column = resonance ? lac::frequency_to_column(f_r) : 0;
    double y = student.column_20_row;
    for (int x = FIRST_COLUMN; x <= LAST_COLUMN; ++x) {
        double s = section_slope(student, x);
        if (!resonance) {
            y -= s / 100;
            rows[x] = y;
            continue;
        }
        if (x >= resonance_column) s += 40;
        y -= s / 100;
        const double u = lac::column_to_frequency(x) / f_r;
        const double a = 1 - u * u, b = 2 * xi * u;
        // Rows grow downwards, so a negative logarithm raises the curve. At u = 1 the term is 20
        // lg(2 xi): for xi = 0.1 about -14, a peak 14 rows high.
        rows[x] = y + 10 * std::log10(a * a + b * b);
    }
    return rows;
}

void draw_student_lac(Framebuffer& gfx, const StudentLac& student, double xi) {
    const std::array<double, 621> rows = student_lac_rows(student, xi);
    for (int x = FIRST_COLUMN; x <= LAST_COLUMN; ++x) plot_point(gfx, x, rows[x], WHITE);
}

void draw_student_corner_marks(Framebuffer& gfx, const StudentLac& student) {
    gfx.set_colour(WHITE);
    gfx.set_line(LineStyle::Dashed, 1);
    for (int i = 1; i <= student.corner_count; ++i)
        gfx.draw_line(student.corner_columns[i], 75, student.corner_columns[i], 275);
    gfx.set_line(LineStyle::Solid, 1);
}

void place_at_reference_point(StudentLac& student) {
    const int c = lac::frequency_to_column(student.reference_frequency);
    // Follows the first slope back to column 20, whatever section the point lies in. For w = 100,
    // level -20 and slope -20 the column is 480, and 220 - 20 * 4.6 = 128.
    student.column_20_row = level_row(student.reference_level) + student.slopes[1] * (c - FIRST_COLUMN) / 100;
}

void draw_reference_line(Framebuffer& gfx, const StudentLac& student) {
    double y = level_row(student.reference_level);
    for (int x = lac::frequency_to_column(student.reference_frequency); x > FIRST_COLUMN; --x) {
        plot_point(gfx, x, y, LIGHT_GREY);
        // Moving left undoes the slope, so the sign is opposite to that in student_lac_rows.
        y += student.slopes[1] / 100;
    }
}

void draw_lac_plot_grid(Framebuffer& gfx) {
    // The bar has to come first, since it would cover the axes and labels.
    gfx.set_fill(FillStyle::Solid, BLUE);
    gfx.fill_bar(15, 69, 625, 283);
    gfx.set_colour(LIGHT_GREY);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.set_text_style(Font::Bitmap8x8, 1);
    gfx.draw_line(100, 75, 100, 280);  // L
    gfx.draw_line(100, 75, 103, 78);
    gfx.draw_line(100, 75, 97, 78);
    gfx.draw_line(20, 200, 620, 200);  // w
    gfx.draw_line(620, 200, 616, 198);
    gfx.draw_line(620, 200, 616, 202);
    // One row is 1 dB, so these ticks are 20 dB apart and row 120 is +80.
    for (int y = 100; y <= 260; y += 20) gfx.draw_line(98, y, 102, y);
    for (int x = 80; x <= 580; x += 100) gfx.draw_line(x, 198, x, 202);
    constexpr kit::TextAt LABELS[] = {
        {108, 73, "L"},    {610, 188, "w"},    {82, 117, "80"}, {82, 157, "40"},   {74, 237, "-40"},  {68, 206, "0.01"},
        {168, 206, "0.1"}, {274, 206, "1"},    {372, 206, "10"}, {468, 206, "100"}, {564, 206, "1000"},
    };
    for (const kit::TextAt& label : LABELS) gfx.draw_text(label.x, label.y, label.text);
}

}  // namespace asymptotic_lac
