// The logarithmic plots of every entry against the entry's rational W(p): the drawn LAC
// within a row of the continuous asymptote, the phase equal to arg W(jw) and drawn on the
// curve that starts at S1 pi/2.
#include "labs/lfc_afc/log_plot.hpp"

#include <gtest/gtest.h>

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
using testing::rational_w;
using testing::RationalW;
using namespace platform;  // the colours

struct EditionCase {
    Edition edition;
    const char* name;
};
constexpr EditionCase EDITIONS[] = {{Edition::of_1997, "1997"}, {Edition::of_1995, "1995"}};

// The frequency of a column, from the scale: 90 columns a decade, w = 1 at column 190.
double frequency(double x) { return std::pow(10.0, (x - 190) / 90); }

// The rows of a colour in one column of a screen.
std::vector<int> rows_of(const Framebuffer& fb, int x, int colour) {
    std::vector<int> rows;
    for (int y = 0; y < fb.height(); ++y)
        if (fb.index_at(0, x, y) == colour) rows.push_back(y);
    return rows;
}

// The reference LAC row at column x: the level the LAC is integrated from belongs to column
// 29, the one before the first; 1.5 rows per dB, higher levels higher on the screen.
double reference_lac_row(Edition edition, int g, const RationalW& w, double x) {
    const double start = lfc_afc_catalogue(edition).entry(g).start_row + (edition == Edition::of_1997 ? -15 : 0);
    return start - 1.5 * (w.asymptote_db(frequency(x)) - w.asymptote_db(frequency(29))) -
           1.5 * w.oscillator_db(frequency(x));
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
        const int steps = column == 30 ? 40000 : 2000;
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

}  // namespace
}  // namespace lfc_afc
