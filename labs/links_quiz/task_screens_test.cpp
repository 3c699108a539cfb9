// The task screens of the links quiz piece by piece: the selector over the four panels, the
// names and questions of the six screens, the curves where the panels cut them, and the
// right panel among four distinct links.
#include "labs/links_quiz/task_screens.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "platform/cp866.hpp"
#include "platform/headless.hpp"

namespace links_quiz {
namespace {

using kit::testing::count_colour;
using platform::Framebuffer;
using platform::HeadlessRun;
using platform::Pc;
using C = LinkCharacteristic;
namespace key = platform::key;
using namespace platform;  // the colours

constexpr C ALL_CHARACTERISTICS[] = {C::STEP_RESPONSE, C::AMPLITUDE_RESPONSE, C::PHASE_RESPONSE,
                                     C::LOG_AMPLITUDE_RESPONSE, C::AMPLITUDE_PHASE_RESPONSE,
                                     C::IMPULSE_RESPONSE};

// The colour of the middle of each panel's top edge.
std::vector<int> frame_colours(const Framebuffer& screen) {
    std::vector<int> colours;
    for (int n = 1; n <= 4; ++n) {
        const kit::BoxRect& b = answer_panel(n);
        colours.push_back(screen.visible_colour((b.x1 + b.x2) / 2, b.y1));
    }
    return colours;
}

TEST(AnswerPanelSelector, KeysMoveTheGreyFrameAndEnterChooses) {
    struct Case {
        const char* name;
        std::vector<int> keys;  // negative: an extended key with that second code
        int panel;
    };
    const Case cases[] = {
        {"Enter at once", {key::ENTER}, 1},
        {"Right", {-key::RIGHT, key::ENTER}, 2},
        {"Left from 1 swaps within the row", {-key::LEFT, key::ENTER}, 2},
        {"Down", {-key::DOWN, key::ENTER}, 3},
        {"Up from 1 goes to 3", {-key::UP, key::ENTER}, 3},
        {"Down from 3 goes back to 1", {-key::DOWN, -key::DOWN, key::ENTER}, 1},
        {"Down Right", {-key::DOWN, -key::RIGHT, key::ENTER}, 4},
        {"Right Up", {-key::RIGHT, -key::UP, key::ENTER}, 4},
        {"Left from 4", {-key::DOWN, -key::RIGHT, -key::LEFT, key::ENTER}, 3},
        {"letters with the arrows' codes", {'P', 'M', key::ENTER}, 4},
        {"Esc and other keys mean nothing", {key::ESC, 'a', key::SPACE, -key::F1, key::ENTER}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run([](Pc& pc) {
            pc.gfx.set_fill(FillStyle::Solid, BLUE);
            pc.gfx.fill_bar(10, 65, 630, 320);
            return choose_answer_panel(pc);
        });
        run.until_idle();
        EXPECT_EQ(frame_colours(run.screen()), (std::vector<int>{LIGHT_GREY, BLUE, BLUE, BLUE}));
        for (int code : c.keys) {
            if (code < 0) {
                run.press_extended(-code);
            } else {
                run.press(code);
            }
        }
        run.until_idle();
        ASSERT_TRUE(run.finished());
        EXPECT_EQ(run.exit_code(), c.panel);
        std::vector<int> frames(4, BLUE);
        frames[static_cast<std::size_t>(c.panel - 1)] = LIGHT_GREY;
        EXPECT_EQ(frame_colours(run.screen()), frames);
        // Three pixels across every edge: width 3.
        const kit::BoxRect& b = answer_panel(c.panel);
        EXPECT_TRUE(kit::testing::region_is(run.screen(), b.x1, b.y1 - 1, b.x2, b.y1 + 1, LIGHT_GREY));
    }
}

TEST(TaskScreens, NamesAreTheLinksOfTheScreenTypesAndFitTheirLines) {
    for (C c : ALL_CHARACTERISTICS) {
        for (int s = 1; s <= links::screen_type_count(c); ++s) {
            const NameLines name = link_name_lines(c, s);
            const std::string joined =
                std::string(name.first) + (name.second.empty() ? "" : " " + std::string(name.second));
            EXPECT_EQ(joined, links::typical_link_name(links::link_of_screen_type(c, s)))
                << "characteristic " << static_cast<int>(c) << " screen type " << s;
        }
        EXPECT_THROW(link_name_lines(c, 0), std::out_of_range);
        EXPECT_THROW(link_name_lines(c, links::screen_type_count(c) + 1), std::out_of_range);
    }
    // Every question and first line of a name stand on row 35, every second line on row 50
    // from column 200 on; nothing lies elsewhere.
    for (C c : ALL_CHARACTERISTICS) {
        Framebuffer fb;
        for (int s = 1; s <= links::screen_type_count(c); ++s) draw_task_question(fb, c, s);
        EXPECT_EQ(count_colour(fb, 0, 0, 639, 30, BLUE), 0);
        EXPECT_EQ(count_colour(fb, 0, 43, 639, 49, BLUE), 0);
        EXPECT_EQ(count_colour(fb, 0, 58, 639, 349, BLUE), 0);
        EXPECT_EQ(count_colour(fb, 0, 50, 199, 57, BLUE), 0) << "second lines start at column 200";
    }
    // One name fills its row to the last column: "идеального дифференцирующего" at 416.
    Framebuffer fb;
    draw_task_question(fb, C::LOG_AMPLITUDE_RESPONSE, 9);
    EXPECT_GT(count_colour(fb, 632, 35, 639, 42, BLUE), 0);
}

// A single panel's curve on an empty screen.
Framebuffer curve_alone(C c, int screen_type, int panel) {
    Framebuffer fb;
    draw_panel_curve(fb, c, screen_type, panel);
    return fb;
}

// Curve pixels worked out by hand from the link's formula and the panel's row mapping.
TEST(TaskScreens, CurvesStandAtTheirPanelsOrigins) {
    struct Case {
        const char* name;
        C characteristic;
        int screen_type, panel, x, y, colour;
    };
    const Case cases[] = {
        // Aperiodic 2nd order: 40 - 60e^(-1/60) + 20e^(-0.05) = 0.02 at t = 1, on the axis row.
        {"step starts on the axis", C::STEP_RESPONSE, 3, 1, 61, 150, WHITE},
        // Aperiodic 1st order at t = 50: 50(1 - 1/e) = 31.6.
        {"step in the lower right panel", C::STEP_RESPONSE, 2, 4, 380 + 50, 260 - 32, WHITE},
        // Differentiating with lag: -25e^(-0.02) = -24.5, 25 rows below the axis at row 120.
        {"negative weight function", C::IMPULSE_RESPONSE, 7, 1, 61, 145, WHITE},
        // Ideal integrating amplitude 200/w: 66.7 at w = 3, 50 at w = 4.
        {"integrating amplitude at w 3", C::AMPLITUDE_RESPONSE, 5, 3, 63, 260 - 67, WHITE},
        {"integrating amplitude at w 4", C::AMPLITUDE_RESPONSE, 5, 3, 64, 260 - 50, WHITE},
        // Conservative phase: 0 up to w = 99, -pi (50 rows) from w = 100.
        {"phase before the jump", C::PHASE_RESPONSE, 4, 2, 380 + 99, 110, WHITE},
        {"phase after the jump", C::PHASE_RESPONSE, 4, 2, 380 + 100, 160, WHITE},
        // Aperiodic 1st order phase at w = 10: -atan(1) * 50/3.14 = -12.506 -> -13.
        {"phase at w 10", C::PHASE_RESPONSE, 2, 1, 70, 123, WHITE},
        // Exact halves round away from zero: the isodromic step 0.15 * 30 + 20 = 24.5 -> 25,
        // the aperiodic LAC 20 - 0.25 * 106 = -6.5 -> -7 (one point a column, so the pixel
        // beside it stays empty).
        {"step at a half", C::STEP_RESPONSE, 8, 1, 90, 150 - 25, WHITE},
        {"log amplitude at a negative half", C::LOG_AMPLITUDE_RESPONSE, 2, 1, 266, 150 + 7, WHITE},
        // Isodromic LAC: 40 - 0.25t down to 15 at t = 100, flat after it.
        {"log amplitude corner", C::LOG_AMPLITUDE_RESPONSE, 8, 1, 160, 150 - 15, WHITE},
        {"log amplitude after the corner", C::LOG_AMPLITUDE_RESPONSE, 8, 1, 270, 150 - 15, WHITE},
        // Proportional amplitude-phase point: 40 right of the origin (160,120).
        {"proportional point", C::AMPLITUDE_PHASE_RESPONSE, 1, 1, 200, 120, LIGHT_MAGENTA},
        // Ideal integrating 30/w at -pi/2: at w = 1 straight down 30 rows from (480,230).
        {"integrating hodograph", C::AMPLITUDE_PHASE_RESPONSE, 6, 4, 480, 260, LIGHT_MAGENTA},
    };
    for (const Case& c : cases) {
        const Framebuffer fb = curve_alone(c.characteristic, c.screen_type, c.panel);
        EXPECT_EQ(fb.pixel(c.x, c.y), c.colour) << c.name;
    }
}

// Points outside the amplitude, log-amplitude and amplitude-phase panels are skipped.
TEST(TaskScreens, PanelsCutTheCurvesThatLeaveThem) {
    // 200/w is 200 and 100 at w = 1 and 2: above the 70 pixels the panel shows.
    Framebuffer fb = curve_alone(C::AMPLITUDE_RESPONSE, 5, 1);
    EXPECT_EQ(count_colour(fb, 61, 0, 62, 349, WHITE), 0);
    EXPECT_EQ(count_colour(fb, 0, 0, 639, 80, WHITE), 0);
    // The conservative link's resonance rises past the panel top and comes back.
    fb = curve_alone(C::AMPLITUDE_RESPONSE, 4, 3);
    EXPECT_EQ(count_colour(fb, 0, 0, 639, 190, WHITE), 0);
    EXPECT_EQ(count_colour(fb, 60 + 50, 0, 60 + 50, 349, WHITE), 0) << "the peak at w = 50";
    EXPECT_EQ(count_colour(fb, 60 + 100, 191, 60 + 100, 349, WHITE), 1);

    // The conservative LAC peaks at 160 pixels at t = 100: cut at row 80 of the panel, and
    // nothing falls on or below row 160.
    fb = curve_alone(C::LOG_AMPLITUDE_RESPONSE, 5, 2);
    EXPECT_EQ(count_colour(fb, 380 + 100, 0, 380 + 100, 349, WHITE), 0);
    EXPECT_EQ(count_colour(fb, 0, 0, 639, 80, WHITE), 0);
    EXPECT_EQ(count_colour(fb, 0, 160, 639, 349, WHITE), 0);
    EXPECT_GT(count_colour(fb, 381, 81, 590, 159, WHITE), 150);
    // The ideal differentiating LAC 0.25t + 10 reaches row 80 at t = 270, inside the panel:
    // every one of the 210 points is drawn.
    EXPECT_EQ(count_colour(curve_alone(C::LOG_AMPLITUDE_RESPONSE, 9, 1), 0, 0, 639, 349, WHITE), 210);

    // The conservative hodograph shows only the points within 83 columns and 34 rows of its
    // origin (480,120): 30/|1 - 0.04w^2| is 84 or more for 0.64 < w^2 / 25 < 1.36.
    fb = curve_alone(C::AMPLITUDE_PHASE_RESPONSE, 5, 2);
    EXPECT_EQ(count_colour(fb, 0, 0, 480 - 84, 349, LIGHT_MAGENTA), 0);
    EXPECT_EQ(count_colour(fb, 480 + 84, 0, 639, 349, LIGHT_MAGENTA), 0);
    EXPECT_EQ(count_colour(fb, 0, 0, 639, 120 - 35, LIGHT_MAGENTA), 0);
    EXPECT_EQ(count_colour(fb, 0, 120 + 35, 639, 349, LIGHT_MAGENTA), 0);
    EXPECT_EQ(fb.pixel(480 + 30, 120), LIGHT_MAGENTA) << "30 at low frequency";
    EXPECT_EQ(fb.pixel(480 + 83, 120), LIGHT_MAGENTA);
    EXPECT_GT(count_colour(fb, 480 - 83, 120, 480 - 70, 120, LIGHT_MAGENTA), 0) << "at -pi above w = 5";
}

// Every curve of every link stays inside its panel's frame.
TEST(TaskScreens, EveryCurveStaysInsideItsPanel) {
    for (C c : ALL_CHARACTERISTICS)
        for (int s = 1; s <= links::screen_type_count(c); ++s)
            for (int panel = 1; panel <= 4; ++panel) {
                const Framebuffer fb = curve_alone(c, s, panel);
                const kit::BoxRect& b = answer_panel(panel);
                int inside = 0, all = 0;
                for (int y = 0; y < fb.height(); ++y)
                    for (int x = 0; x < fb.width(); ++x) {
                        if (fb.pixel(x, y) == 0) continue;
                        ++all;
                        inside += x > b.x1 + 1 && x < b.x2 - 1 && y > b.y1 + 1 && y < b.y2 - 1;
                    }
                EXPECT_EQ(inside, all) << "characteristic " << static_cast<int>(c) << " type " << s;
                EXPECT_GT(all, 0);
            }
}

// Draws many screens' slots in one program and hands them back.
std::vector<kit::AnswerSlots> draw_slots(C c, int screens, std::uint64_t seed) {
    std::vector<kit::AnswerSlots> all;
    HeadlessRun::Options options;
    options.seed = seed;
    HeadlessRun run(
        [&](Pc& pc) {
            pc.rng.seed(seed);
            const int n = links::screen_type_count(c);
            for (int i = 0; i < screens; ++i) all.push_back(fill_panel_slots(pc, c, pc.rng.below(n) + 1));
            return 0;
        },
        options);
    run.until_idle();
    return all;
}

TEST(TaskScreens, FourDistinctLinksWithTheAskedOneInTheDrawnPanel) {
    for (C c : ALL_CHARACTERISTICS) {
        const int n = links::screen_type_count(c);
        std::set<int> correct_positions;
        for (const kit::AnswerSlots& slots : draw_slots(c, 3000, 7)) {
            std::set<int> shown;
            for (int p = 1; p <= 4; ++p) {
                ASSERT_GE(slots.value(p), 1);
                ASSERT_LE(slots.value(p), n);
                shown.insert(slots.value(p));
            }
            ASSERT_EQ(shown.size(), 4u);
            correct_positions.insert(slots.correct);
        }
        EXPECT_EQ(correct_positions.size(), 4u);
    }
    // The asked screen type goes to the panel of the draw over 4, plus 1.
    HeadlessRun run([](Pc& pc) {
        pc.rng.script(4, {2});
        pc.rng.script(9, {0, 1, 2});
        const kit::AnswerSlots slots = fill_panel_slots(pc, C::STEP_RESPONSE, 5);
        return slots.correct * 100 + slots.value(1) * 1000 + slots.value(3);
    });
    run.until_idle();
    EXPECT_EQ(run.exit_code(), 3 * 100 + 1 * 1000 + 5);
}

}  // namespace
}  // namespace links_quiz
