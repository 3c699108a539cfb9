// The logarithmic plots of every entry against the entry's rational W(p): the drawn LAC
// within a row of the continuous asymptote, the phase equal to arg W(jw) and drawn on the
// curve that starts at S1 pi/2.
#include "labs/lfc_afc/log_plot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "labs/lfc_afc/reference_model.hpp"

namespace lfc_afc {
namespace {

using platform::Framebuffer;
using testing::angle_difference;
using testing::frequency;
using testing::reference_lac_row;
using testing::rational_w;
using testing::RationalW;
using namespace platform;  // the colours

struct EditionCase {
    Edition edition;
    const char* name;
};
constexpr EditionCase EDITIONS[] = {{Edition::of_1997, "1997"}, {Edition::of_1995, "1995"}};

// The rows of a colour in one column of a screen.
std::vector<int> rows_of(const Framebuffer& fb, int x, int colour) {
    std::vector<int> rows;
    for (int y = 0; y < fb.height(); ++y)
        if (fb.index_at(0, x, y) == colour) rows.push_back(y);
    return rows;
}

int band_top(Edition e) { return e == Edition::of_1997 ? 55 : 70; }
int band_bottom(Edition e) { return e == Edition::of_1997 ? 262 : 277; }

TEST(LfcLogPlot, DrawnLacStaysWithinARowOfTheAsymptoteOfW) {
    for (const EditionCase& ed : EDITIONS) {
        for (int g = 1; g <= lfc_afc_catalogue(ed.edition).entry_count(); ++g) {
            SCOPED_TRACE(std::string(ed.name) + " entry " + std::to_string(g));
            const RationalW w = rational_w(ed.edition, g);
            Framebuffer fb;
            draw_asymptotic_lac(fb, ed.edition, g);
            double worst = 0;
            for (int x = 0; x < fb.width(); ++x) {
                const std::vector<int> rows = rows_of(fb, x, LIGHT_RED);
                if (x < 30 || x > 400) {
                    EXPECT_TRUE(rows.empty()) << "column " << x;
                    continue;
                }
                const double ref = reference_lac_row(ed.edition, g, w, x);
                ASSERT_LE(rows.size(), 1u) << "column " << x;
                if (rows.empty()) {
                    EXPECT_TRUE(ref < band_top(ed.edition) + 2 || ref > band_bottom(ed.edition) - 2)
                        << "column " << x << " has no point; the asymptote is at row " << ref;
                    continue;
                }
                worst = std::max(worst, std::abs(rows[0] - ref));
                EXPECT_LE(std::abs(rows[0] - ref), 1.0) << "column " << x;
                EXPECT_GT(rows[0], band_top(ed.edition));
                EXPECT_LT(rows[0], band_bottom(ed.edition));
            }
            RecordProperty("worst", std::to_string(worst));
        }
    }
}

// Between the corners the running level is the continuous asymptote up to what rounding the
// corner columns costs: a corner at x_c acting from column round(x_c) + 1 shifts the rest of
// the curve by its slope change times (round(x_c) - x_c) / 60 rows. The oscillator's own corner
// costs nothing: its -40 dB/decade and the +40 that takes it out act from the same column.
TEST(LfcLogPlot, CornersShiftTheLacOnlyByTheRoundingOfTheirColumns) {
    for (const EditionCase& ed : EDITIONS) {
        for (int g = 1; g <= lfc_afc_catalogue(ed.edition).entry_count(); ++g) {
            SCOPED_TRACE(std::string(ed.name) + " entry " + std::to_string(g));
            const RationalW w = rational_w(ed.edition, g);
            const ColumnRows rows = asymptotic_lac_rows(ed.edition, g);
            for (int x = 30; x <= 400; ++x) {
                double allowed = 1e-9;
                bool near_corner = false;
                for (const testing::Factor& f : w.factors) {
                    const double corner = 190 + 90 * std::log10(1 / f.time_constant);
                    near_corner = near_corner || std::abs(x - corner) < 1;
                    if (corner < x) allowed += std::abs(20.0 * f.power) * std::abs(std::round(corner) - corner) / 60;
                }
                if (near_corner) continue;
                EXPECT_NEAR(rows[static_cast<std::size_t>(x - 30)], reference_lac_row(ed.edition, g, w, x), allowed)
                    << "column " << x;
            }
        }
    }
}

// The unwrapped phase of W(jw) from w -> 0, where it starts at S1 pi/2, to each column,
// followed in steps fine enough for the sharpest resonance (xi = 0.0001).
std::vector<double> reference_phase(Edition edition, int g, const RationalW& w) {
    const double s1 = lfc_afc_catalogue(edition).entry(g).multiplier_at(1) * std::numbers::pi / 2;
    double phi = s1 + angle_difference(std::arg(w.at(frequency(-400))), s1);
    double x = -400;
    std::vector<double> phases;
    for (int column = 30; column <= 400; ++column) {
        const int steps = column == 30 ? 2000 : 500;
        const double dx = (column - x) / steps;
        for (int i = 1; i <= steps; ++i) {
            const double xi = x + dx * i;
            phi += angle_difference(std::arg(w.at(frequency(xi))), phi);
        }
        x = column;
        phases.push_back(phi);
    }
    return phases;
}

TEST(LfcLogPlot, PhaseIsTheArgumentOfWAndDrawnOnTheCurveFromS1) {
    for (const EditionCase& ed : EDITIONS) {
        const int zero_row = ed.edition == Edition::of_1997 ? 195 : 210;
        for (int g = 1; g <= lfc_afc_catalogue(ed.edition).entry_count(); ++g) {
            SCOPED_TRACE(std::string(ed.name) + " entry " + std::to_string(g));
            const RationalW w = rational_w(ed.edition, g);
            const std::vector<double> ref = reference_phase(ed.edition, g, w);
            Framebuffer fb;
            draw_log_phase(fb, ed.edition, g);
            for (int x = 30; x <= 400; ++x) {
                const double phi = log_phase(ed.edition, g, column_frequency(x));
                const double want = ref[static_cast<std::size_t>(x - 30)];
                ASSERT_NEAR(angle_difference(phi, std::arg(w.at(column_frequency(x)))), 0, 1e-9) << "column " << x;
                ASSERT_NEAR(phi, want, 1e-6) << "column " << x << ": off the continuous curve";
                const double row = zero_row + 60 * want / std::numbers::pi;
                const std::vector<int> rows = rows_of(fb, x, LIGHT_GREEN);
                const long r = std::lround(row);
                if (r > band_top(ed.edition) && r < band_bottom(ed.edition)) {
                    ASSERT_EQ(rows, std::vector<int>{static_cast<int>(r)}) << "column " << x << " row " << row;
                } else {
                    EXPECT_TRUE(rows.empty()) << "column " << x;
                }
            }
        }
    }
}

// Small cases worked out by hand.
TEST(LfcLogPlot, StartsBreaksAndTheSharpestResonance) {
    // Entry 13: Y0 100, slopes -40 then -20 after w = 0.2. Column 30 lies at 85 + 40/60 -> 86;
    // the break column is round(190 + 90 lg 0.2) = 127, after which a column costs 20/60 row.
    Framebuffer fb;
    draw_asymptotic_lac(fb, Edition::of_1997, 13);
    EXPECT_EQ(rows_of(fb, 30, LIGHT_RED), std::vector<int>{86});
    const ColumnRows lac = asymptotic_lac_rows(Edition::of_1997, 13);
    EXPECT_NEAR(lac[127 - 30] - lac[126 - 30], 40.0 / 60, 1e-12);
    EXPECT_NEAR(lac[128 - 30] - lac[127 - 30], 20.0 / 60, 1e-12);
    EXPECT_EQ(break_column(lfc_afc_catalogue(Edition::of_1997).entry(13), 1), 127);
    // The 1995 entry 10 (P2 = 1): its breaks at w = 0.1 and 1 lie on the ticks 100 and 190.
    const LfcAfcEntry& e10 = lfc_afc_catalogue(Edition::of_1995).entry(10);
    EXPECT_EQ(break_column(e10, 1), 100);
    EXPECT_EQ(break_column(e10, 2), 190);

    // Entry 60: xi = 0.0001 at w0 = 0.2, column 190 + 90 lg 0.2 = 127.1. At column 127,
    // u = 10^(-63/90)/0.2 = 0.9976 and the exact term is 15 lg((1 - u^2)^2 + (2 xi u)^2), about
    // -70 rows: the peak rises above row 55 there and that part is not drawn. (Entry 53's
    // columns miss its w0 = 0.5 closely enough that its peak stops at row 66.)
    Framebuffer peak;
    draw_asymptotic_lac(peak, Edition::of_1997, 60);
    const ColumnRows rows60 = asymptotic_lac_rows(Edition::of_1997, 60);
    EXPECT_LT(rows60[127 - 30], 55);
    EXPECT_TRUE(rows_of(peak, 127, LIGHT_RED).empty());
    EXPECT_EQ(rows_of(peak, 120, LIGHT_RED).size(), 1u);
    EXPECT_EQ(rows_of(peak, 134, LIGHT_RED).size(), 1u);

    // Entry 53: xi = 0.0001 at w0 = 0.5; the phase falls by almost pi (60 rows) from one column
    // to the next.
    const ColumnRows phase53 = log_phase_rows(Edition::of_1997, 53);
    double jump = 0;
    for (std::size_t i = 1; i < phase53.size(); ++i) jump = std::max(jump, phase53[i] - phase53[i - 1]);
    double fall = 0;
    for (std::size_t i = 1; i < phase53.size(); ++i) fall = std::max(fall, phase53[i - 1] - phase53[i]);
    EXPECT_GT(fall, 57) << "more than 171 degrees within one column";
    EXPECT_LT(jump, 1);
}

}  // namespace
}  // namespace lfc_afc
