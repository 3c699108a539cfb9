// The placement and drawing of the student's LAC, its reference point and the grey first
// asymptote, the corner marks and the plot grid.
#include "labs/asymptotic_lac/student_lac.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "kit/screen_check.hpp"
#include "lac/reference_model.hpp"

namespace asymptotic_lac {
namespace {

using platform::LIGHT_GREY;
using platform::WHITE;

StudentLac lac_of(const std::vector<double>& corners, const std::vector<double>& slopes) {
    StudentLac s;
    s.corner_count = static_cast<int>(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) s.corner_frequencies[i + 1] = corners[i];
    for (std::size_t i = 0; i < slopes.size(); ++i) s.slopes[i + 1] = slopes[i];
    set_corner_columns(s);
    return s;
}

int draws_over(const platform::Random& rng, int n) {
    int count = 0;
    for (const auto& [range, value] : rng.draws()) count += range == n;
    return count;
}

TEST(AsymptoticLacDrawing, LacIsPlacedAtTheFirstRandomHeightThatKeepsItOnThePlot) {
    lac::reference::TestPc t;
    StudentLac flat = lac_of({1}, {0, 0});
    t.rng.script(260, {0, 100});  // rows 10 (above the plot), then 110
    EXPECT_EQ(place_student_lac(t.pc, flat), 110);
    EXPECT_EQ(draws_over(t.rng, 260), 2);
}

// Corners at 0.01, 1 and 100 (columns 80, 280, 480). Each LAC spans more than the plot's
// 214 rows between a decade before the first corner and a decade after the last, so no
// height fits; after ten tries it starts by its rise across columns 20..620.
TEST(AsymptoticLacDrawing, UnplaceableLacStartsByItsRiseAcrossThePlot) {
    struct Case {
        std::vector<double> slopes;
        double rise;  // dB from column 20 to 620, worked out from the sections
        double start_row;
    };
    const Case cases[] = {
        {{0, -60, -60, -60}, -324, 80},  {{0, 60, 60, 60}, 324, 280},  {{0, 120, -120, 0}, 0, 190},
        {{0, 120, -60, 0}, 120, 190},    {{0, 120, -59.5, 0}, 121, 280}, {{0, -120, 70, 0}, -100, 190},
        {{0, -120, 69.5, 0}, -101, 80},
    };
    for (const Case& c : cases) {
        lac::reference::TestPc t;
        StudentLac s = lac_of({0.01, 1, 100}, c.slopes);
        EXPECT_EQ(place_student_lac(t.pc, s), c.start_row) << "rise " << c.rise;
        EXPECT_EQ(draws_over(t.rng, 260), 11);
    }
}

// The resonance correction of a second-order factor with its corner (and resonance) at
// 0.005, column 50, on a level first section: right of the corner the -40 dB/decade and
// the +40 that cancels the correction's own fall leave the exact level alone. The +40
// starts at the resonance column itself, one column before the section's slope changes,
// which lifts the LAC by 0.4 rows; starting ten columns early would lift it by 4.
TEST(AsymptoticLacDrawing, ResonancePeakFollowsTheExactLevelOfTheSecondOrderFactor) {
    StudentLac s = lac_of({0.005}, {0, -40});
    s.resonance_answer = 1;
    s.resonance_frequency = 0.005;
    s.column_20_row = 150;
    const double xi = 0.1;
    const std::array<double, 621> rows = student_lac_rows(s, xi);
    for (int x = 20; x <= 620; ++x) {
        const double u = std::pow(10.0, (x - 280) / 100.0) / 0.005;
        const double exact_db = -10 * std::log10(std::norm(std::complex<double>(1 - u * u, 2 * xi * u)));
        EXPECT_NEAR(rows[x], 150 - exact_db, x < 50 ? 1e-9 : 0.4 + 1e-9) << "column " << x;
    }
    // Without the resonance answer the same LAC has its corner.
    s.resonance_answer = 0;
    const std::array<double, 621> plain = student_lac_rows(s, xi);
    EXPECT_NEAR(plain[50], 150, 1e-9);
    EXPECT_NEAR(plain[150], 150 + 40, 1e-9);
}

// K = 10 with a first slope of -20: the first asymptote 20 - 20 lg w passes row
// 200 - (20 + 52) = 128 at column 20 (w = 10^-2.6).
TEST(AsymptoticLacDrawing, ReferencePointAnywhereOnTheFirstAsymptoteGivesItsRowAtColumn20) {
    struct Case {
        double w, level, first_slope, row;
    };
    const Case cases[] = {
        {0.01, 60, -20, 128},
        {1, 20, -20, 128},
        {100, -20, -20, 128},
        // w = 3 is column 328; the level 20 - 9.54 typed as 10.
        {3, 10, -20, 200 - 10 - 20 * 3.08},
        // A wrong first slope moves the row, the more the farther the point is from column 20.
        {100, -20, -40, 200 + 20 - 40 * 4.6},
        {0.0026, 72, -40, 200 - 72 - 40 * 0.01},  // column 21
    };
    for (const Case& c : cases) {
        StudentLac s = lac_of({10}, {c.first_slope, -40});
        s.reference_frequency = c.w;
        s.reference_level = c.level;
        place_at_reference_point(s);
        EXPECT_NEAR(s.column_20_row, c.row, 1e-9) << c.w << " " << c.level;
    }
}

TEST(AsymptoticLacDrawing, GreyFirstAsymptoteRunsLeftFromTheReferencePoint) {
    platform::Framebuffer gfx;
    StudentLac s = lac_of({0.1, 1}, {-20, 0, -20});
    s.reference_frequency = 100;  // column 480, beyond the first section
    s.reference_level = 10;       // row 190
    draw_reference_line(gfx, s);
    EXPECT_EQ(gfx.pixel(480, 190), LIGHT_GREY);
    EXPECT_EQ(gfx.pixel(380, 170), LIGHT_GREY);  // 0.2 rows up a column
    EXPECT_EQ(gfx.pixel(21, 98), LIGHT_GREY);    // 190 - 0.2 * 459 = 98.2
    EXPECT_EQ(kit::testing::count_colour(gfx, 0, 0, 639, 349, LIGHT_GREY), 460);  // columns 21..480
}

// Typed slopes and levels such as "9e9" put rows far off the screen; nothing is drawn there,
// only next to the reference point where the lines really pass.
TEST(AsymptoticLacDrawing, RowsFarOffTheScreenAreNotDrawn) {
    struct Case {
        double first_slope, level;
    };
    const Case cases[] = {{9e9, 0}, {-9e9, 0}, {0, 9e9}, {0, -9e9}};
    for (const Case& c : cases) {
        platform::Framebuffer gfx;
        StudentLac s = lac_of({10}, {c.first_slope, c.first_slope});
        s.resonance_answer = 1;
        s.resonance_frequency = 2005;
        s.reference_frequency = 1;  // column 280
        s.reference_level = c.level;
        place_at_reference_point(s);
        draw_reference_line(gfx, s);
        draw_student_lac(gfx, s, 0.5);
        EXPECT_EQ(kit::testing::count_colour(gfx, 0, 0, 278, 349, 0), 279 * 350) << c.first_slope << " " << c.level;
        EXPECT_EQ(kit::testing::count_colour(gfx, 282, 0, 639, 349, 0), 358 * 350) << c.first_slope << " " << c.level;
        EXPECT_EQ(kit::testing::count_colour(gfx, 279, 0, 281, 198, 0), 3 * 199);
        EXPECT_EQ(kit::testing::count_colour(gfx, 279, 202, 281, 349, 0), 3 * 148);
    }
}

TEST(AsymptoticLacDrawing, CornerMarksAreDashedWhiteVerticals) {
    platform::Framebuffer gfx;
    const StudentLac s = lac_of({0.01, 1.25}, {0, 0, 0});  // columns 80 and 290
    draw_student_corner_marks(gfx, s);
    for (const int x : {80, 290}) {
        const int white = kit::testing::count_colour(gfx, x, 75, x, 275, WHITE);
        EXPECT_GT(white, 100) << x;
        EXPECT_LT(white, 201) << "dashed: " << x;
        EXPECT_EQ(gfx.pixel(x, 75), WHITE);
        EXPECT_EQ(kit::testing::count_colour(gfx, x, 0, x, 349, WHITE), white) << "rows 75..275 only";
    }
    EXPECT_EQ(kit::testing::count_colour(gfx, 0, 0, 639, 349, WHITE), 2 * kit::testing::count_colour(gfx, 80, 0, 80, 349, WHITE));
    EXPECT_EQ(gfx.line_style(), platform::LineStyle::Solid);
}

TEST(AsymptoticLacDrawing, GridHasTheLAxisAtColumn100AndZeroDbOnRow200) {
    platform::Framebuffer gfx;
    draw_lac_plot_grid(gfx);
    EXPECT_TRUE(kit::testing::region_is(gfx, 100, 75, 100, 280, LIGHT_GREY));
    EXPECT_TRUE(kit::testing::region_is(gfx, 20, 200, 620, 200, LIGHT_GREY));
    for (int y = 100; y <= 260; y += 20) EXPECT_TRUE(kit::testing::region_is(gfx, 98, y, 102, y, LIGHT_GREY)) << y;
    for (int x = 80; x <= 580; x += 100) EXPECT_TRUE(kit::testing::region_is(gfx, x, 198, x, 202, LIGHT_GREY)) << x;
    // +80, +40 and -40 dB, and the decades 0.01 (column 80) to 1000 (column 580).
    const auto label = [&](int x, int y, const char* text) {
        return lac::reference::text_drawn_at(gfx, x, y, text, LIGHT_GREY);
    };
    EXPECT_TRUE(label(82, 117, "80"));
    EXPECT_TRUE(label(82, 157, "40"));
    EXPECT_TRUE(label(74, 237, "-40"));
    EXPECT_TRUE(label(68, 206, "0.01"));
    EXPECT_TRUE(label(274, 206, "1"));
    EXPECT_TRUE(label(564, 206, "1000"));
    EXPECT_EQ(gfx.pixel(15, 69), platform::BLUE);
    EXPECT_EQ(gfx.pixel(625, 283), platform::BLUE);
    EXPECT_EQ(gfx.pixel(14, 69), 0);
    EXPECT_EQ(gfx.colour(), LIGHT_GREY);
}

}  // namespace
}  // namespace asymptotic_lac
