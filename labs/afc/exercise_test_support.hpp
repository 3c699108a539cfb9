#pragma once
// Helpers of the end-to-end tests of both editions of the lab: what each box of a step shows
// for a value, read back off the screen by drawing every candidate alone where the step draws
// it; the copy of the chosen answer and the right answer after a wrong choice; the marking of
// the right hodograph; the score line; the keys that choose a box.
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/glyphs.hpp"
#include "kit/help_book.hpp"
#include "kit/screen_check.hpp"
#include "kit/selector.hpp"
#include "kit/shell_settings.hpp"
#include "labs/afc/amplitude.hpp"
#include "labs/afc/catalogue.hpp"
#include "labs/afc/help_pages.hpp"
#include "labs/afc/hodograph.hpp"
#include "labs/afc/phase.hpp"
#include "labs/afc/exercise.hpp"
#include "labs/afc/plots.hpp"
#include "labs/afc/v22_draws.hpp"
#include "labs/afc/worked_example.hpp"
#include "platform/headless.hpp"

namespace afc::testing {

using platform::Framebuffer;
using platform::HeadlessRun;
using platform::Point;
using platform::ToneEvent;

// Where each step draws its four boxes (index 0 unused).
using BoxPoints = std::array<Point, 5>;
inline constexpr BoxPoints A_LABEL = {{{}, {250, 150}, {450, 150}, {250, 235}, {450, 235}}};
inline constexpr BoxPoints A_EXPRESSION = {{{}, {300, 140}, {500, 140}, {300, 225}, {500, 225}}};
inline constexpr BoxPoints A_AXES = {{{}, {317, 177}, {517, 177}, {317, 262}, {517, 262}}};
inline constexpr BoxPoints PSI = {{{}, {235, 150}, {435, 150}, {235, 235}, {435, 235}}};
inline constexpr BoxPoints PSI_LABEL = {{{}, {245, 150}, {445, 150}, {245, 235}, {445, 235}}};
inline constexpr BoxPoints PSI_EXPRESSION = {{{}, {271, 134}, {471, 134}, {271, 219}, {471, 219}}};
inline constexpr BoxPoints PHASE_AXES = {{{}, {317, 152}, {517, 152}, {317, 236}, {517, 236}}};
inline constexpr BoxPoints RE_IM_AXES = {{{}, {317, 152}, {517, 152}, {317, 237}, {517, 237}}};

// The number of values a step chooses among: the A(w) expression kinds, curve kinds, phase
// kinds (twice) and transfer functions of the edition.
inline int value_count(int step, Edition edition) {
    constexpr std::array<int, 6> V32 = {0, 30, 15, 35, 35, 57};
    constexpr std::array<int, 6> V22 = {0, 22, 15, 22, 22, 22};
    return (edition == Edition::V22 ? V22 : V32)[static_cast<std::size_t>(step)];
}

// The value the right box of a step holds: the entry of tf in the step's kind table, and at
// the amplitude-phase step tf itself; edition 2.2 keeps only the curve kinds.
inline int right_value(int step, int tf, Edition edition) {
    if (step == 2) return AMPLITUDE_CURVE_KIND[static_cast<std::size_t>(tf)];
    if (step == 5 || edition == Edition::V22) return tf;
    return (step == 1 ? AMPLITUDE_EXPRESSION_KIND : PHASE_KIND)[static_cast<std::size_t>(tf)];
}

// The phase axes of a step's box: labelled for the kind in edition 3.2, pi and -pi in 2.2.
inline void draw_phase_axes_of(Framebuffer& fb, int x, int y, int colour, int grid, int kind, Edition edition) {
    if (edition == Edition::V22) kit::draw_phase_axes(fb, x, y, colour, grid);
    else kit::draw_phase_axes(fb, x, y, colour, grid, kind);
}

// What box `box` of a step shows when it holds the value.
inline void draw_box(Framebuffer& fb, int step, int box, int value, Edition edition) {
    const auto at = [box](const BoxPoints& points) { return points[static_cast<std::size_t>(box)]; };
    switch (step) {
    case 1:
        fb.set_colour(platform::WHITE);
        fb.draw_text(at(A_LABEL).x, at(A_LABEL).y, "A(w)=");
        typeset_amplitude_expression(fb, at(A_EXPRESSION).x, at(A_EXPRESSION).y, value, platform::WHITE, edition);
        break;
    case 2:
        kit::draw_amplitude_axes(fb, at(A_AXES).x, at(A_AXES).y, platform::WHITE);
        draw_amplitude_curve(fb, at(A_AXES).x, at(A_AXES).y, value, 54, platform::LIGHT_GREY, platform::YELLOW,
                             platform::YELLOW);
        break;
    case 3:
        fb.set_colour(platform::WHITE);
        kit::draw_psi_glyph(fb, at(PSI).x, at(PSI).y, platform::WHITE);
        fb.draw_text(at(PSI_LABEL).x, at(PSI_LABEL).y, "(w)=");
        typeset_afc_phase_expression(fb, at(PSI_EXPRESSION).x, at(PSI_EXPRESSION).y, value, platform::WHITE,
                                     edition);
        break;
    case 4:
        draw_phase_axes_of(fb, at(PHASE_AXES).x, at(PHASE_AXES).y, platform::WHITE, platform::LIGHT_GREY, value,
                           edition);
        fb.set_line(platform::LineStyle::Solid, 1);
        draw_phase_curve(fb, at(PHASE_AXES).x, at(PHASE_AXES).y, value, platform::YELLOW, platform::LIGHT_RED,
                         edition);
        break;
    default:
        kit::draw_re_im_axes(fb, at(RE_IM_AXES).x, at(RE_IM_AXES).y, platform::WHITE);
        draw_hodograph(fb, at(RE_IM_AXES).x, at(RE_IM_AXES).y, value, HodographSweep::EXERCISE,
                       platform::LIGHT_MAGENTA, platform::LIGHT_GREY, edition);
        draw_afc_direction_arrows(fb, at(RE_IM_AXES).x, at(RE_IM_AXES).y, value, platform::YELLOW);
        break;
    }
}

// A screen with the blue answer panel, and whatever `draw` adds.
inline Framebuffer panel_with(const std::function<void(Framebuffer&)>& draw) {
    Framebuffer fb;
    fb.set_background_colour(platform::CYAN);
    fb.set_fill(platform::FillStyle::Solid, platform::BLUE);
    fb.fill_bar(210, 100, 630, 320);
    draw(fb);
    return fb;
}

// The inside of a box, within its thick frame.
inline bool same_inside_box(const Framebuffer& screen, const Framebuffer& expected, int box) {
    const kit::BoxRect& b = kit::answer_box(box);
    for (int y = b.y1 + 2; y <= b.y2 - 2; ++y)
        for (int x = b.x1 + 2; x <= b.x2 - 2; ++x)
            if (screen.visible_colour(x, y) != expected.visible_colour(x, y)) return false;
    return true;
}

// The value a box shows at a step, 0 when it shows none of the edition's.
inline int value_shown(const Framebuffer& screen, int step, int box, Edition edition) {
    for (int v = 1; v <= value_count(step, edition); ++v) {
        if (same_inside_box(screen, panel_with([&](Framebuffer& fb) { draw_box(fb, step, box, v, edition); }), box))
            return v;
    }
    return 0;
}

// Keys that move the frame from box 1 to a box and choose it.
inline void choose_box(HeadlessRun& run, int box) {
    if (box >= 3) run.press_extended(platform::key::DOWN);
    if (box % 2 == 0) run.press_extended(platform::key::RIGHT);
    run.press(platform::key::ENTER);
}

inline int wrong_box(int right_box) { return right_box % 4 + 1; }

// The copy of the chosen answer left of the panel (none at the amplitude-phase step).
inline void draw_copy(Framebuffer& fb, int step, int value, Edition edition) {
    using namespace platform;
    fb.set_line(LineStyle::Solid, 1);
    switch (step) {
    case 1:
        fb.set_colour(BLUE);
        fb.draw_text(40, 85, "A(w)=");
        typeset_amplitude_expression(fb, 90, 75, value, BLUE, edition);
        break;
    case 2:
        kit::draw_amplitude_axes(fb, 100, 170, BLUE);
        draw_amplitude_curve(fb, 100, 170, value, 54, BLUE, BLUE, BLUE);
        break;
    case 3:
        fb.set_colour(BLUE);
        kit::draw_psi_glyph(fb, 10, 200, BLUE);
        fb.draw_text(20, 200, "(w)=");
        typeset_afc_phase_expression(fb, 55, 184, value, BLUE, edition);
        break;
    case 4:
        draw_phase_axes_of(fb, 100, 260, BLUE, BLUE, value, edition);
        fb.set_line(LineStyle::Solid, 1);
        draw_phase_curve(fb, 100, 260, value, BLUE, BLUE, edition);
        break;
    default:
        break;
    }
}

// The right answer in the wiped panel after a wrong choice at steps 1..4.
inline void draw_right_answer(Framebuffer& fb, int step, int value, Edition edition) {
    using namespace platform;
    fb.set_colour(LIGHT_RED);
    fb.draw_text(250, 140, "Ознакомьтесь с правильным ответом:");
    switch (step) {
    case 1:
        fb.draw_text(310, 180, "A(w)=");
        typeset_amplitude_expression(fb, 360, 170, value, LIGHT_RED, edition);
        break;
    case 2:
        kit::draw_amplitude_axes(fb, 370, 230, LIGHT_GREY);
        draw_amplitude_curve(fb, 370, 230, value, 54, LIGHT_RED, YELLOW, YELLOW);
        break;
    case 3:
        kit::draw_psi_glyph(fb, 310, 180, LIGHT_RED);
        fb.draw_text(320, 180, "(w)=");
        typeset_afc_phase_expression(fb, 360, 164, value, LIGHT_RED, edition);
        break;
    default:
        draw_phase_axes_of(fb, 370, 200, WHITE, LIGHT_GREY, value, edition);
        fb.set_line(LineStyle::Solid, 1);
        draw_phase_curve(fb, 370, 200, value, LIGHT_RED, LIGHT_RED, edition);
        break;
    }
}

// The marking of the right box at the amplitude-phase step: a thick light red frame whose
// top edge is cut from x1+10 to x2-10 for the label.
inline void expect_marked(const Framebuffer& screen, int box) {
    using platform::LIGHT_RED;
    const kit::BoxRect& b = kit::answer_box(box);
    for (int y : {b.y1 + 5, (b.y1 + b.y2) / 2, b.y2 - 5}) {
        for (int dx = -1; dx <= 1; ++dx) {
            EXPECT_EQ(screen.visible_colour(b.x1 + dx, y), LIGHT_RED);
            EXPECT_EQ(screen.visible_colour(b.x2 + dx, y), LIGHT_RED);
        }
    }
    for (int dy = -1; dy <= 1; ++dy) {
        for (int x : {b.x1 + 5, b.x2 - 5, (b.x1 + b.x2) / 2}) EXPECT_EQ(screen.visible_colour(x, b.y2 + dy), LIGHT_RED);
        for (int x : {b.x1 + 5, b.x2 - 5}) EXPECT_EQ(screen.visible_colour(x, b.y1 + dy), LIGHT_RED);
    }
    kit::testing::ExpectedScreen label(platform::BLUE);
    label.text(b.x1 + 20, b.y1 - 4, 1, LIGHT_RED, "Правильное решение");
    EXPECT_TRUE(label.shown_in(screen, b.x1 + 10, b.y1 - 4, b.x2 - 10, b.y1 + 1));
}

// The score line of the amplitude-phase lab (both editions write the same).
inline kit::testing::ExpectedScreen score_line(int total, int correct, int percent, int remaining) {
    using namespace platform;
    kit::testing::ExpectedScreen want(CYAN);
    want.text(20, 335, 1, BLUE, "ВСЕГО ПРИМЕРОВ -      ПРАВИЛЬНЫХ РЕШЕНИЙ -   (   %)  ДО ЗАЧЕТА     ВОПРОСОВ");
    want.text(160, 335, 1, BLUE, std::to_string(total)).text(362, 335, 1, BLUE, std::to_string(correct));
    want.text(388, 335, 1, BLUE, std::to_string(percent)).text(530, 335, 1, LIGHT_GREEN, std::to_string(remaining));
    return want;
}

// The 1000 Hz beeps of a tone log that last `ms`.
inline int beeps(const std::vector<ToneEvent>& tones, int ms) {
    int n = 0;
    for (std::size_t i = 0; i + 1 < tones.size(); ++i)
        n += tones[i].hz == 1000 && tones[i + 1].hz == 0 && tones[i + 1].at_ms - tones[i].at_ms == ms;
    return n;
}

// The worked example page of tf as it is drawn on its own.
inline Framebuffer worked_example_page(int tf, int page, Edition edition) {
    HeadlessRun run([tf, page, edition](platform::Pc& pc) {
        draw_worked_example_page(pc, tf, page, edition);
        return 0;
    });
    run.until_idle();
    return run.screen();
}

inline Framebuffer help_page(int page) {
    Framebuffer fb;
    draw_help_page(fb, page);
    return fb;
}

// The panel shows the page, palette index for index (the footer's hatching leaves index 0,
// which shows as the background of the screen it is drawn on).
inline ::testing::AssertionResult panel_shows(const Framebuffer& screen, const Framebuffer& page) {
    const kit::PanelRect& r = kit::PANEL_RECT;
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x)
            if (screen.index_at(0, x, y) != page.index_at(0, x, y))
                return ::testing::AssertionFailure() << "(" << x << "," << y << ") differs";
    return ::testing::AssertionSuccess();
}

// The real program of an edition with its draws fixed, past its title screen and waiting at
// the first box. Edition 3.2: the right positions and the transfer functions are scripted
// (its distractor groups never draw over 4 or 57 values); edition 2.2: every draw, as
// v22_draws.hpp sets them.
struct LabRun {
    Edition edition;
    HeadlessRun run;
    std::vector<int> right_boxes, tfs;  // five boxes an exercise
    std::string title_wait;  // where the title screen waited: "read" a key, "poll" blinking

    LabRun(Edition e, const std::vector<int>& boxes, const std::vector<int>& exercise_tfs, std::uint64_t seed = 1)
        : edition(e), run(e == Edition::V22 ? afc_lab_v22_main : afc_lab_main), right_boxes(boxes),
          tfs(exercise_tfs) {
        if (e == Edition::V22) {
            script_v22_draws(run.random(), right_boxes, tfs);
        } else {
            std::vector<int> positions, numbers;
            for (int b : right_boxes) positions.push_back(b - 1);
            for (int tf : tfs) numbers.push_back(tf - 1);
            run.random().script(4, positions);
            run.random().script(TF_COUNT, numbers);
            run.random().seed(seed);
        }
        run.until_idle();
        title_wait = run.parked_in();
        run.press(platform::key::ENTER).until_idle();
    }

    const Framebuffer& screen() const { return run.screen(); }

    // Checks that the boxes of a step show four distinct values of the edition, the right one
    // in its box; in edition 2.2 the others are the scripted distractors, in box order.
    void expect_boxes(int step, int tf, int right_box) const {
        const Distractors d = step == 2 ? curve_sources(tf) : uniform_distractors(step, tf);
        std::size_t next = 0;
        std::set<int> shown;
        for (int box = 1; box <= 4; ++box) {
            const int v = value_shown(screen(), step, box, edition);
            EXPECT_NE(v, 0) << "step " << step << " box " << box << " shows no value";
            shown.insert(v);
            if (box == right_box) {
                EXPECT_EQ(v, right_value(step, tf, edition)) << "step " << step << " tf " << tf;
            } else if (edition == Edition::V22) {
                const int k = d[next++];
                EXPECT_EQ(v, step == 2 ? AMPLITUDE_CURVE_KIND[static_cast<std::size_t>(k)] : k)
                    << "step " << step << " tf " << tf << " box " << box;
            }
        }
        EXPECT_EQ(shown.size(), 4u) << "step " << step << " tf " << tf;
    }

    // Answers every step of every exercise right: checks the boxes of each step, the virtual
    // time from each choice to the next step's boxes (pauses[step - 1]; the last choice leads
    // to the completion screen instead), and the score line after each exercise but the last.
    // The screens of the first exercise go to <program>_step_<n>.png.
    void answer_all_right(const std::array<std::int64_t, 5>& pauses, const std::string& program) {
        for (std::size_t e = 0; e < tfs.size(); ++e) {
            for (int step = 1; step <= 5; ++step) {
                const int right_box = right_boxes[e * 5 + static_cast<std::size_t>(step - 1)];
                SCOPED_TRACE("exercise " + std::to_string(e + 1) + " step " + std::to_string(step));
                ASSERT_EQ(run.parked_in(), "read");
                expect_boxes(step, tfs[e], right_box);
                if (e == 0) run.screenshot(program + "_step_" + std::to_string(step) + ".png");
                const std::int64_t chosen_at = run.now_ms();
                choose_box(run, right_box);
                run.until_idle();
                if (e + 1 < tfs.size() || step < 5) {
                    EXPECT_EQ(run.now_ms() - chosen_at, pauses[static_cast<std::size_t>(step - 1)]);
                }
            }
            if (e + 1 < tfs.size()) {
                const int n = static_cast<int>(e) + 1;
                EXPECT_TRUE(score_line(n, n, 100, 10 - n).shown_in(screen(), 0, 335, 639, 342));
            }
        }
    }
};

}  // namespace afc::testing
