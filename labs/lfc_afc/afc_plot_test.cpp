// The amplitude-phase plots of every entry against W(jw) of the entry's rational W(p): the
// samples, the pixels each box shows, the labels and the line width each plot leaves.
#include "labs/lfc_afc/afc_plot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kit/screen_check.hpp"
#include "labs/lfc_afc/log_plot.hpp"
#include "labs/lfc_afc/reference_model.hpp"

namespace lfc_afc {
namespace {

using kit::testing::ExpectedScreen;
using platform::Framebuffer;
using platform::Point;
using testing::angle_difference;
using testing::clamped;
using testing::inside_box;
using testing::near_tie;
using testing::roundings;
using testing::sample_frequency;
using testing::Complex;
using testing::rational_w;
using testing::RationalW;

Point origin(Edition edition, int box, int g) {
    const testing::Pixel o = testing::box_origin(edition, box, g);
    return {o.x, o.y};
}
using namespace platform;  // the colours

struct EditionCase {
    Edition edition;
    const char* name;
};
constexpr EditionCase EDITIONS[] = {{Edition::of_1997, "1997"}, {Edition::of_1995, "1995"}};

TEST(LfcAfcPlot, EverySampleIsWOfJwInPixelsWithItsClamps) {
    for (const EditionCase& ed : EDITIONS) {
        for (int g = 1; g <= lfc_afc_catalogue(ed.edition).entry_count(); ++g) {
            SCOPED_TRACE(std::string(ed.name) + " entry " + std::to_string(g));
            const RationalW w = rational_w(ed.edition, g);
            int clamped_samples = 0;
            for (int e = 1; e <= AFC_SAMPLE_COUNT; ++e) {
                const double f = sample_frequency(e);
                ASSERT_NEAR(afc_sample_frequency(e), f, 1e-12 * f);
                const Complex want = w.at(f);
                const AfcPoint got = lfc_afc_point(ed.edition, g, f);
                const Complex c = clamped(want);
                clamped_samples += c != want;
                const double tolerance = 1e-9 * std::max(1.0, std::abs(want));
                ASSERT_NEAR(got.re, c.real(), tolerance) << "sample " << e;
                ASSERT_NEAR(got.im, c.imag(), tolerance) << "sample " << e;
                if (c == want) {
                    EXPECT_NEAR(std::hypot(got.re, got.im), std::abs(want), tolerance);
                    EXPECT_NEAR(angle_difference(std::atan2(got.im, got.re), std::arg(want)), 0, 1e-9);
                }
                EXPECT_NEAR(angle_difference(log_phase(ed.edition, g, f), std::arg(want)), 0, 1e-9) << "sample " << e;
            }
            RecordProperty("clamped", clamped_samples);
        }
    }
}

struct Tie {
    std::string edition;
    int g, e;
    auto operator<=>(const Tie&) const = default;
};

// The samples whose reference coordinate is a half, in some box. At w = 1, 0.1, 10 and
// 10^-0.5 several entries come out exact: 1997 entry 13 at w = 10 is (1 + 50j)/(-100), Im
// -0.5; entry 22 at w = 1 is 0.05 (1 + 10j)/(-j) = -0.5 + 0.05j.
const std::set<Tie> ROUNDING_TIES = {
    {"1995", 10, 300}, {"1995", 12, 200}, {"1995", 13, 400}, {"1995", 22, 300}, {"1995", 23, 250},
    {"1997", 12, 200}, {"1997", 13, 400}, {"1997", 22, 300}, {"1997", 23, 250}, {"1997", 50, 300},
    {"1997", 94, 200},
};

TEST(LfcAfcPlot, EachBoxShowsThePixelsOfWInsideItsBorders) {
    int border_points = 0;
    std::set<Tie> ties;
    for (const EditionCase& ed : EDITIONS) {
        for (int g = 1; g <= lfc_afc_catalogue(ed.edition).entry_count(); ++g) {
            const RationalW w = rational_w(ed.edition, g);
            for (int box = 1; box <= 3; ++box) {
                SCOPED_TRACE(std::string(ed.name) + " entry " + std::to_string(g) + " box " + std::to_string(box));
                const Point o = origin(ed.edition, box, g);
                const std::vector<Point> got = afc_curve_pixels(ed.edition, box, g);
                std::size_t next = 0;
                for (int e = 1; e <= AFC_SAMPLE_COUNT; ++e) {
                    const Complex v = clamped(w.at(sample_frequency(e)));
                    std::vector<Point> inside, outside;
                    for (int dx : roundings(v.real()))
                        for (int dy : roundings(v.imag())) {
                            const Point p{o.x + dx, o.y - dy};
                            (inside_box(box, p.x, p.y) ? inside : outside).push_back(p);
                        }
                    if (inside.size() + outside.size() > 1) ties.insert({ed.name, g, e});
                    for (const Point& p : outside) {
                        const bool on_column_border = (p.x == 430 || p.x == 620) && inside_box(box, 500, p.y);
                        const bool on_row_border = inside_box(box, p.x, 97 * box - 21) && !inside_box(box, p.x, p.y) &&
                                                   std::abs(p.y - (97 * box - 21)) <= 48;
                        border_points += on_column_border || on_row_border;
                    }
                    const bool drawn = next < got.size() &&
                                       std::any_of(inside.begin(), inside.end(), [&](const Point& p) {
                                           return p.x == got[next].x && p.y == got[next].y;
                                       });
                    if (drawn) {
                        ++next;
                    } else {
                        ASSERT_FALSE(!inside.empty() && outside.empty())
                            << "sample " << e << " at (" << inside[0].x << "," << inside[0].y << ") is not drawn";
                    }
                }
                EXPECT_EQ(next, got.size()) << "points drawn that W does not have";
            }
        }
    }
    EXPECT_TRUE(ties == ROUNDING_TIES) << ties.size() << " ties found";
    EXPECT_GT(border_points, 0) << "some curve passes through a border";
}

// A blue screen, as the boxes' column is.
Framebuffer blue_screen() {
    Framebuffer fb;
    fb.set_background_colour(BLUE);
    return fb;
}

// Drawn plots: every light magenta pixel is a sample of W inside the box, and a sample not
// shown in light magenta is covered by the grey axes or labels (or the blue of the infinity
// sign) drawn after the curve.
TEST(LfcAfcPlot, DrawnCurvesAreTheSamplesUnderTheirLabels) {
    for (const EditionCase& ed : EDITIONS) {
        for (int g = 1; g <= lfc_afc_catalogue(ed.edition).entry_count(); ++g) {
            const RationalW w = rational_w(ed.edition, g);
            for (int box = 1; box <= 3; ++box) {
                SCOPED_TRACE(std::string(ed.name) + " entry " + std::to_string(g) + " box " + std::to_string(box));
                Framebuffer fb = blue_screen();
                draw_afc_plot(fb, ed.edition, box, g);
                std::set<std::pair<int, int>> samples;
                const Point o = origin(ed.edition, box, g);
                for (int e = 1; e <= AFC_SAMPLE_COUNT; ++e) {
                    const Complex v = clamped(w.at(sample_frequency(e)));
                    for (int dx : roundings(v.real()))
                        for (int dy : roundings(v.imag())) samples.insert({o.x + dx, o.y - dy});
                }
                for (int y = 0; y < fb.height(); ++y)
                    for (int x = 0; x < fb.width(); ++x) {
                        const int c = fb.index_at(0, x, y);
                        if (c == LIGHT_MAGENTA) {
                            ASSERT_TRUE(samples.count({x, y})) << "(" << x << "," << y << ")";
                        }
                    }
                for (const auto& [x, y] : samples) {
                    if (!inside_box(box, x, y)) continue;
                    const int c = fb.index_at(0, x, y);
                    EXPECT_TRUE(c == LIGHT_MAGENTA || c == LIGHT_GREY || c == 0) << "(" << x << "," << y << ")";
                }
            }
        }
    }
}

// The labels and the width they leave: box 1's axes come out 1 wide, and the end label of
// each plot leaves width 2 for the axes of the next box.
TEST(LfcAfcPlot, EndLabelsLeaveWidthTwoForTheNextBoxesAxes) {
    Framebuffer fb = blue_screen();
    fb.set_line(LineStyle::Solid, 1);
    const int entries[] = {0, 1, 13, 52};
    for (int box = 1; box <= 3; ++box) {
        const int g = entries[box];
        draw_afc_plot(fb, Edition::of_1997, box, g);
        EXPECT_EQ(fb.line_width(), 2);
        EXPECT_EQ(fb.line_style(), LineStyle::Solid);
        EXPECT_EQ(fb.colour(), LIGHT_GREY);
        const Point o = origin(Edition::of_1997, box, g);
        // The Re axis at its left end, where no curve or label comes: one row, or two.
        for (int x : {432, 440}) {
            EXPECT_EQ(fb.index_at(0, x, o.y), LIGHT_GREY) << "box " << box;
            EXPECT_EQ(fb.index_at(0, x, o.y + 1), box == 1 ? 0 : LIGHT_GREY) << "box " << box;
            EXPECT_EQ(fb.index_at(0, x, o.y - 1), 0) << "box " << box;
        }
    }
}

// The start labels: "w=0" for a curve that starts at a finite point, "w" with a drawn arrow
// and "0" for one that comes from infinity; the place is the entry's, 10 rows above the
// centre row plus its offset.
TEST(LfcAfcPlot, StartLabelsTakeTheFormOfTheCurvesStart) {
    struct Case {
        int g, box;
        const char* text;  // the text part; the arrow form has "w" and "0"
        int x, y;
    };
    const Case cases[] = {
        {1, 1, "w=0", 430, 66},     // the Part's own example
        {6, 2, "w=0", 475, 42 + 163},
        {13, 1, nullptr, 430, 86},  // 97 - 31 + 20
        {114, 3, nullptr, 450, 260 - 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.g));
        Framebuffer fb = blue_screen();
        draw_afc_start_label(fb, Edition::of_1997, c.box, c.g, WHITE);
        ExpectedScreen want(BLUE);
        if (c.text != nullptr) {
            want.text(c.x, c.y, 1, WHITE, c.text);
        } else {
            want.text(c.x, c.y, 1, WHITE, "w").text(c.x + 18, c.y, 1, WHITE, "0");
            want.fill(c.x + 8, c.y + 4, c.x + 16, c.y + 4, WHITE);
            want.art(c.x + 12, c.y + 2, WHITE, {"##", "  ##", "", "  ##", "##"});
        }
        EXPECT_TRUE(want.shown_on(fb));
    }
}

// The sharpest resonance, xi = 0.0001 at w0 = 0.5 (entry 53): the modulus reaches the clamps
// near w0, where the phase turns by almost pi between two samples; the clamped points lie
// outside every box and are not drawn.
TEST(LfcAfcPlot, SharpResonanceReachesTheClampsAndTurnsWithinOneSample) {
    int clamped_samples = 0;
    double largest_turn = 0;
    for (int e = 2; e <= AFC_SAMPLE_COUNT; ++e) {
        const AfcPoint p = lfc_afc_point(Edition::of_1997, 53, sample_frequency(e));
        if (std::abs(p.re) == 400 || std::abs(p.im) == 200) {
            ++clamped_samples;
            for (int box = 1; box <= 3; ++box) {
                const Point o = origin(Edition::of_1997, box, 53);
                EXPECT_FALSE(inside_box(box, o.x + static_cast<int>(std::lround(p.re)), o.y - static_cast<int>(std::lround(p.im))));
            }
        }
        const double turn = std::abs(log_phase(Edition::of_1997, 53, sample_frequency(e)) -
                                     log_phase(Edition::of_1997, 53, sample_frequency(e - 1)));
        largest_turn = std::max(largest_turn, turn);
    }
    EXPECT_GT(clamped_samples, 0);
    EXPECT_GT(largest_turn, 0.9 * std::numbers::pi);
    // Hand values of other entries in box 1: entry 13 at w = 1 is (1 + 5j)/j^2 = -1 - 5j,
    // drawn at (560 - 1, 56 + 5); entry 1, 400p/((1 + 5p)(1 + 0.15p)), starts at its origin
    // (460, 76) and ends at w = 100 with 40000j/(-7499 + 515j) = 0.36 - 5.31j, at (460, 81).
    const std::vector<Point> e13 = afc_curve_pixels(Edition::of_1997, 1, 13);
    const AfcPoint at_one = lfc_afc_point(Edition::of_1997, 13, 1.0);
    EXPECT_NEAR(at_one.re, -1, 1e-12);
    EXPECT_NEAR(at_one.im, -5, 1e-12);
    EXPECT_TRUE(std::any_of(e13.begin(), e13.end(), [](const Point& p) { return p.x == 559 && p.y == 61; }));
    const std::vector<Point> e1 = afc_curve_pixels(Edition::of_1997, 1, 1);
    ASSERT_FALSE(e1.empty());
    EXPECT_EQ(e1.front().x, 460);
    EXPECT_EQ(e1.front().y, 76);
    EXPECT_EQ(e1.back().x, 460);
    EXPECT_EQ(e1.back().y, 81);
}

}  // namespace
}  // namespace lfc_afc
