// The plot renderers against the pixel curves of links/match_curves: every point of every
// link's curve where its plot puts it, nothing outside the plot's band, the impulse lines,
// the direction marks, and the line style they leave.
#include "labs/links_match/plot_views.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <utility>

#include "kit/screen_check.hpp"
#include "labs/links_match/board.hpp"
#include "links/match_curves.hpp"

namespace links_match {
namespace {

using links::TypicalLink;
using links::typical_link;
using platform::Framebuffer;
using platform::LineStyle;
using namespace platform;  // the colours

int rounded(double v) { return static_cast<int>(std::lround(v)); }

using Pixels = std::set<std::pair<int, int>>;

// The pixels of a colour on a screen.
Pixels pixels_of(const Framebuffer& fb, int colour) {
    Pixels p;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x)
            if (fb.pixel(x, y) == colour) p.insert({x, y});
    return p;
}

// Where a plot puts the points of a link, by the pure curves: (column, row) of each sample
// and whether the band keeps it.
struct Expected {
    Plot plot;
    std::function<void(Framebuffer&, int, int, int)> draw;  // link, position, colour
    std::function<Pixels(int, platform::Point)> points;      // link, origin
};

Pixels sampled(int first, int last, const std::function<std::pair<int, int>(int)>& at,
               const std::function<bool(int, int)>& kept) {
    Pixels p;
    for (int i = first; i <= last; ++i) {
        const auto [x, y] = at(i);
        if (kept(x, y)) p.insert({x, y});
    }
    return p;
}

TEST(PlotViews, CurvesArePlacedByThePixelCurvesOfTheLinks) {
    const double pi = std::numbers::pi;
    const std::vector<Expected> plots = {
        {Plot::AMPLITUDE, [](Framebuffer& fb, int l, int p, int c) { plot_amplitude(fb, l, p, c, 0.4); },
         [](int l, platform::Point o) {
             return sampled(1, 168, [&](int i) { return std::pair{o.x + i, o.y - rounded(links::match_amplitude_px(typical_link(l), i, 0.4))}; },
                            [&](int, int y) { return y > o.y - 90; });
         }},
        {Plot::PHASE, [](Framebuffer& fb, int l, int p, int c) { plot_phase(fb, l, p, c); },
         [pi](int l, platform::Point o) {
             return sampled(1, 148, [&](int i) { return std::pair{o.x + i, o.y - rounded(50 * links::match_phase(typical_link(l), i) / pi)}; },
                            [&](int, int y) { return y > o.y - 90; });
         }},
        {Plot::LOG_AMPLITUDE, [](Framebuffer& fb, int l, int p, int c) { plot_log_amplitude(fb, l, p, c); },
         [](int l, platform::Point o) {
             return sampled(1, 170, [&](int i) { return std::pair{o.x + i - 8, o.y - rounded(links::match_log_amplitude_px(typical_link(l), i))}; },
                            [&](int, int y) { return y > o.y - 40 && y < o.y + 40; });
         }},
        {Plot::AMPLITUDE_PHASE, [](Framebuffer& fb, int l, int p, int c) { draw_typical_link_afc(fb, l, p, c); },
         [](int l, platform::Point o) {
             const links::SampleRange r = links::match_afc_samples(typical_link(l));
             return sampled(r.first, r.last,
                            [&](int k) {
                                const links::AfcPoint a = links::match_afc_point(typical_link(l), k);
                                return std::pair{o.x + rounded(a.re), o.y - rounded(a.im)};
                            },
                            [&](int x, int y) { return y > o.y - 40 && y < o.y + 54 && x > o.x - 80 && x < o.x + 100; });
         }},
        {Plot::STEP_RESPONSE, [](Framebuffer& fb, int l, int p, int c) { plot_step_response(fb, l, p, c); },
         [](int l, platform::Point o) {
             return sampled(1, 170, [&](int i) { return std::pair{o.x + i, o.y - rounded(links::match_step_response_px(typical_link(l), i))}; },
                            [&](int, int y) { return y > o.y - 50 && y < o.y + 30; });
         }},
        {Plot::IMPULSE_RESPONSE, [](Framebuffer& fb, int l, int p, int c) { plot_impulse_response(fb, l, p, c); },
         [](int l, platform::Point o) {
             if (l == 9) return Pixels{};
             return sampled(1, 170, [&](int i) { return std::pair{o.x + i, o.y - rounded(links::match_impulse_response_px(typical_link(l), i))}; },
                            [&](int, int y) { return y > o.y - 50 && y < o.y + 30; });
         }},
    };
    for (const Expected& e : plots)
        for (int link = 1; link <= 10; ++link)
            for (int position : {UP, RIGHT, QUESTION}) {
                const platform::Point o = plot_origin(e.plot, position);
                Framebuffer fb;
                e.draw(fb, link, position, WHITE);
                Pixels drawn = pixels_of(fb, WHITE);
                // The impulse lines at t = 0 are drawn in the curve's colour as well.
                const bool impulse_line = (e.plot == Plot::STEP_RESPONSE && link == 9) ||
                                          (e.plot == Plot::IMPULSE_RESPONSE && (link == 1 || link == 8 || link == 10));
                if (impulse_line) {
                    for (int y = o.y - 57; y <= o.y + (e.plot == Plot::IMPULSE_RESPONSE && link == 10 ? 20 : 0); ++y)
                        for (int x = o.x - 1; x <= o.x + 1; ++x) {
                            ASSERT_TRUE(drawn.contains({x, y})) << "impulse line at (" << x << "," << y << ")";
                            drawn.erase({x, y});
                        }
                }
                Pixels want = e.points(link, o);
                // The amplitude-phase plot's direction mark lies over its curve.
                if (e.plot == Plot::AMPLITUDE_PHASE)
                    for (auto it = want.begin(); it != want.end();)
                        it = fb.pixel(it->first, it->second) == LIGHT_MAGENTA ? want.erase(it) : std::next(it);
                if (impulse_line)
                    for (auto it = want.begin(); it != want.end();)
                        it = std::abs(it->first - o.x) <= 1 ? want.erase(it) : std::next(it);
                EXPECT_EQ(drawn, want) << "plot " << static_cast<int>(e.plot) << " link " << link << " box " << position;
            }
}

TEST(PlotViews, TheEdgesOfThePlots) {
    const auto origin = [](Plot p) { return plot_origin(p, DOWN); };
    Framebuffer fb;
    // The conservative amplitude peaks far above its box: cut above row Y - 90, back below.
    plot_amplitude(fb, 5, DOWN, WHITE, 0.4);
    platform::Point o = origin(Plot::AMPLITUDE);
    EXPECT_EQ(kit::testing::count_colour(fb, 0, 0, 639, o.y - 90, WHITE), 0);
    EXPECT_EQ(kit::testing::count_colour(fb, o.x + 50, 0, o.x + 50, 349, WHITE), 0) << "the peak of 200 pixels at w = 50";
    EXPECT_EQ(kit::testing::count_colour(fb, o.x + 100, 0, o.x + 100, 349, WHITE), 1);
    // The oscillatory amplitude with damping 0.4 peaks at 50 / (0.8 sqrt 0.84) = 68.2.
    fb = Framebuffer();
    plot_amplitude(fb, 4, DOWN, WHITE, 0.4);
    EXPECT_GT(kit::testing::count_colour(fb, 0, o.y - 68, 639, o.y - 68, WHITE), 0);
    EXPECT_EQ(kit::testing::count_colour(fb, 0, 0, 639, o.y - 69, WHITE), 0);
    // The oscillatory LAC at its corner: 10 - 14 lg 0.2 = 19.8, 20 pixels above the axis.
    fb = Framebuffer();
    plot_log_amplitude(fb, 4, DOWN, WHITE);
    o = origin(Plot::LOG_AMPLITUDE);
    EXPECT_EQ(fb.pixel(o.x + 100 - 8, o.y - 20), WHITE);
    // The differentiating link with lag: its weight function starts 20 below the axis,
    // -20 e^-0.02 = -19.6, where its impulse line from Y - 57 down to Y + 20 ends; then
    // -20 e^-0.04 = -19.2.
    fb = Framebuffer();
    plot_impulse_response(fb, 10, DOWN, WHITE);
    o = origin(Plot::IMPULSE_RESPONSE);
    EXPECT_EQ(fb.pixel(o.x + 1, o.y + 20), WHITE);
    EXPECT_EQ(fb.pixel(o.x + 2, o.y + 19), WHITE);
    // The proportional amplitude-phase plot: one point 40 right of the origin under the
    // magenta dot.
    fb = Framebuffer();
    draw_typical_link_afc(fb, 1, DOWN, WHITE);
    o = origin(Plot::AMPLITUDE_PHASE);
    EXPECT_EQ(fb.pixel(o.x + 40, o.y), LIGHT_MAGENTA);
    EXPECT_EQ(kit::testing::count_colour(fb, 0, 0, 639, 349, WHITE), 0);
    EXPECT_EQ(fb.colour(), LIGHT_MAGENTA);
}

TEST(PlotViews, DirectionMarksAreMagentaWhateverTheCurvesColour) {
    struct Case {
        int link, dx, dy;  // a point of the mark from the origin
    };
    const Case cases[] = {{2, 27, 30}, {2, 33, 32}, {3, 21, 37}, {4, 7, 49}, {5, -30, 0}, {5, 40, 0},
                          {6, 0, 20}, {7, -19, 10}, {7, -15, 13}, {8, 15, 20}, {9, 0, -15}, {10, 26, -25}};
    for (const Case& c : cases) {
        Framebuffer fb;
        draw_typical_link_afc(fb, c.link, LEFT, YELLOW);
        const platform::Point o = plot_origin(Plot::AMPLITUDE_PHASE, LEFT);
        EXPECT_EQ(fb.pixel(o.x + c.dx, o.y + c.dy), LIGHT_MAGENTA) << "link " << c.link;
        EXPECT_EQ(fb.colour(), LIGHT_MAGENTA);
    }
}

TEST(PlotViews, AxesAreGreyAndThePhaseGridLeavesTheLineSolid) {
    for (Plot p : {Plot::AMPLITUDE, Plot::PHASE, Plot::LOG_AMPLITUDE, Plot::AMPLITUDE_PHASE, Plot::STEP_RESPONSE,
                   Plot::IMPULSE_RESPONSE}) {
        Framebuffer fb;
        fb.set_line(LineStyle::Dashed, 3);
        const platform::Point o = plot_origin(p, RIGHT);
        draw_plot_axes(fb, p, o.x, o.y);
        EXPECT_EQ(fb.line_style(), LineStyle::Solid);
        EXPECT_EQ(fb.line_width(), 1);
        EXPECT_EQ(kit::testing::count_colour(fb, 0, 0, 639, 349, 0) + kit::testing::count_colour(fb, 0, 0, 639, 349, LIGHT_GREY),
                  640 * 350) << "grey only";
        // The horizontal axis runs through the origin with its arrow head at its end.
        EXPECT_EQ(fb.pixel(o.x + 1, o.y), LIGHT_GREY);
        EXPECT_EQ(fb.pixel(o.x, o.y - 20), LIGHT_GREY);
    }
    // The dashed levels of the phase plot: pi/2, -pi/2, -pi, 6 on and 4 off from X - 5.
    Framebuffer fb;
    const platform::Point o = plot_origin(Plot::PHASE, RIGHT);
    draw_plot_axes(fb, Plot::PHASE, o.x, o.y);
    for (int d : {-25, 25, 50}) {
        EXPECT_EQ(fb.pixel(o.x - 5, o.y + d), LIGHT_GREY);
        EXPECT_EQ(fb.pixel(o.x + 6, o.y + d), LIGHT_GREY);
        EXPECT_EQ(fb.pixel(o.x + 2, o.y + d), 0);
    }
    // A frame drawn next is solid.
    frame_chosen_box(fb, UP);
    EXPECT_TRUE(kit::testing::region_is(fb, 226, 70, 424, 72, YELLOW));
}

}  // namespace
}  // namespace links_match
