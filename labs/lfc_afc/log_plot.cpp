/*
 * Turns a catalogue entry into two curves, gain and phase, and plots them in the log-frequency
 * frame. The work is in two stages: the row functions walk the columns and give unrounded screen
 * rows, then a shared plotter rounds them, drops what falls outside the band and sets pixels. Both
 * curves take their frequencies from the same column mapping, and the edition enters through a row
 * offset, a starting shift and the catalogue chosen. No state is kept between calls; the frame
 * belongs on the screen before the curves, since its lines would paint over them.
 */
#include "labs/lfc_afc/log_plot.hpp"

#include <cmath>
#include <numbers>

#include "kit/glyphs.hpp"

namespace lfc_afc {
namespace {

using platform::Framebuffer;
using platform::LineStyle;

// x must be at least FIRST_COLUMN: a smaller one would wrap to a huge unsigned index.
std::size_t index_of(int x) { return static_cast<std::size_t>(x - FIRST_COLUMN); }

}  // namespace

LfcPlotScale plot_scale(Edition edition) {
    const int d = edition_traits(edition).row_offset;
    return {135 + d, 195 + d, 55 + d, 262 + d};
}

double column_frequency(int x) { return std::exp((x - 190) * std::numbers::ln10 / 90); }

// Needs a positive time constant, so callers keep i within break_count. A constant of 5 gives 190
// + 90 lg 0.2 = 127.09, column 127.
int break_column(const LfcAfcEntry& entry, int i) {
    return static_cast<int>(std::lround(190 + 90 * std::log10(1 / entry.time_constant_at(i))));
}

ColumnRows asymptotic_lac_rows(Edition edition, int g) {
    const LfcAfcEntry& e = lfc_afc_catalogue(edition).entry(g);
    const int n = e.break_count;
    // Slot 0 stays unused so that breaks count from 1 as in the catalogue, which leaves room for
    // three.
    std::array<int, 4> breaks{};
    for (int i = 1; i <= n; ++i) breaks[static_cast<std::size_t>(i)] = break_column(e, i);
    const bool oscillatory = is_oscillatory(edition, g);
    const int oscillator = oscillatory ? oscillator_break(e) : 0;

    ColumnRows rows{};
    double level = e.start_row + edition_traits(edition).start_level_shift;
    for (int x = FIRST_COLUMN; x <= LAST_COLUMN; ++x) {
        double s = e.slope_at(1);
        // The last break passed wins, so breaks must be stored from left to right. The strict
        // comparison lets the break's own column still use the old slope.
        for (int q = 1; q <= n; ++q)
            if (x > breaks[static_cast<std::size_t>(q)]) s = e.slope_at(q + 1);
        if (!oscillatory) {
            // A decade is 90 columns and a dB is 1.5 rows, so s dB per decade is s * 1.5 / 90 = s
            // / 60 rows a column. Rows grow downwards, hence the minus.
            level -= s / 60;
            rows[index_of(x)] = level;
            continue;
        }
        // The factor's -40 is taken out where the stored slopes put it in: the same test as
        // the break itself.
        if (x > breaks[static_cast<std::size_t>(oscillator)]) s += 40;
        level -= s / 60;
        const double u = column_frequency(x) * e.oscillator_time_constant;
        const double a = 1 - u * u;
        const double b = 2 * e.damping * u;
        // 10 lg(a * a + b * b) dB at 1.5 rows per dB gives the 15. The term is added to the stored
        // row only, never to level, or it would accumulate from column to column.
        rows[index_of(x)] = level + 15 * std::log10(a * a + b * b);
    }
    return rows;
}

double log_phase(Edition edition, int g, double w) {
    const LfcAfcEntry& e = lfc_afc_catalogue(edition).entry(g);
    double phi = e.multiplier_at(1) * std::numbers::pi / 2;
    // All three slots are visited whatever break_count is; a zero time constant adds nothing, as
    // atan(0) is 0.
    for (int i = 1; i <= 3; ++i) {
        if (std::abs(e.time_constant_at(i) - e.oscillator_time_constant) > 0.001)
            phi += e.multiplier_at(i + 1) * std::atan(e.time_constant_at(i) * w);
    }
    if (is_oscillatory(edition, g)) {
        const double u = w * e.oscillator_time_constant;
        // With positive damping atan2 runs on from pi/2 towards pi once u passes 1, where a plain
        // atan of the quotient would jump by pi.
        phi -= std::atan2(2 * e.damping * u, 1 - u * u);
    }
    return phi;
}

ColumnRows log_phase_rows(Edition edition, int g) {
    const LfcPlotScale scale = plot_scale(edition);
    ColumnRows rows{};
    for (int x = FIRST_COLUMN; x <= LAST_COLUMN; ++x)
        rows[index_of(x)] = scale.zero_phase_row + 60 * log_phase(edition, g, column_frequency(x)) / std::numbers::pi;
    return rows;
}

std::optional<int> plotted_row(const LfcPlotScale& scale, double row) {
    // Written as a negation so that NaN is rejected along with infinities, before lround, whose
    // result would be unspecified for them.
    if (!(std::abs(row) < 32000)) return std::nullopt;
    const int r = static_cast<int>(std::lround(row));
    if (r <= scale.top_row || r >= scale.bottom_row) return std::nullopt;
    return r;
}

void draw_log_plot_frame(Framebuffer& gfx, Edition edition) {
    const int d = edition_traits(edition).row_offset;
    gfx.set_colour(platform::LIGHT_GREY);
    gfx.draw_line(50, 55 + d, 50, 262 + d);
    gfx.draw_line(50, 55 + d, 53, 58 + d);
    gfx.draw_line(50, 55 + d, 47, 58 + d);
    gfx.draw_line(380, 55 + d, 380, 262 + d);
    gfx.draw_line(380, 262 + d, 383, 259 + d);
    gfx.draw_line(380, 262 + d, 377, 259 + d);
    gfx.draw_line(20, 135 + d, 410, 135 + d);
    gfx.draw_line(410, 135 + d, 406, 133 + d);
    gfx.draw_line(410, 135 + d, 406, 137 + d);
    for (int x : {100, 190, 280}) gfx.draw_line(x, 133 + d, x, 137 + d);
    gfx.set_line(LineStyle::Dashed, 1);
    // One grid serves both scales: 30 rows are 20 dB and also 90 degrees.
    for (int y = 75; y <= 255; y += 30) gfx.draw_line(50, y + d, 380, y + d);
    gfx.set_line(LineStyle::Solid, 1);

    gfx.draw_text(400, 123 + d, "w");
    gfx.draw_text(28, 72 + d, "40");
    gfx.draw_text(28, 102 + d, "20");
    gfx.draw_text(20, 162 + d, "-20");
    gfx.draw_text(20, 192 + d, "-40");
    gfx.draw_text(20, 222 + d, "-60");
    gfx.draw_text(20, 252 + d, "-80");
    gfx.draw_text(382, 70 + d, "-360");
    gfx.draw_text(382, 100 + d, "-270");
    gfx.draw_text(382, 160 + d, "-90");
    gfx.draw_text(390, 190 + d, "0");
    gfx.draw_text(390, 220 + d, "90");

    kit::draw_text_in_colour(gfx, 36, 53 + d, platform::LIGHT_RED, "L");
    if (edition_traits(edition).psi_restores_colour)
        kit::draw_psi_glyph(gfx, 390, 257 + d, platform::LIGHT_GREEN);
    else
        kit::draw_psi_glyph_no_restore(gfx, 390, 257 + d, platform::LIGHT_GREEN);
}

namespace {

// Points are not joined, so a steep stretch shows gaps between neighbouring columns.
void plot_rows(Framebuffer& gfx, const LfcPlotScale& scale, const ColumnRows& rows, int colour) {
    for (int x = FIRST_COLUMN; x <= LAST_COLUMN; ++x)
        if (const std::optional<int> r = plotted_row(scale, rows[index_of(x)])) gfx.set_pixel(x, *r, colour);
}

}  // namespace

void draw_asymptotic_lac(Framebuffer& gfx, Edition edition, int g) {
    plot_rows(gfx, plot_scale(edition), asymptotic_lac_rows(edition, g), platform::LIGHT_RED);
}

void draw_log_phase(Framebuffer& gfx, Edition edition, int g) {
    plot_rows(gfx, plot_scale(edition), log_phase_rows(edition, g), platform::LIGHT_GREEN);
}

}  // namespace lfc_afc
