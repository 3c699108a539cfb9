// The program afc_lab driven headless from its title screen: the five steps, the wrong-answer
// menu with the help and the worked example, the score line, the pass and the way out.
//
// The tests know the right box of every step because they script the draws over 4 values
// (the right positions, one per step) and over 57 (the transfer function of each exercise);
// the distractor groups never draw over 4 or 57 values. What a box shows is read off the
// screen by drawing each candidate value where the step draws it and comparing the pixels.
#include "labs/afc/exercise.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "kit/glyphs.hpp"
#include "kit/screen_check.hpp"
#include "kit/selector.hpp"
#include "kit/shell_settings.hpp"
#include "labs/afc/amplitude.hpp"
#include "labs/afc/catalogue.hpp"
#include "labs/afc/help_pages.hpp"
#include "labs/afc/hodograph.hpp"
#include "labs/afc/phase.hpp"
#include "labs/afc/pickers.hpp"
#include "labs/afc/plots.hpp"
#include "labs/afc/worked_example.hpp"
#include "platform/headless.hpp"

namespace afc {
namespace {

using kit::PANEL_RECT;
using kit::testing::ExpectedScreen;
using kit::testing::page_copy;
using kit::testing::page_unchanged;
using platform::Framebuffer;
using platform::HeadlessRun;
using platform::Pc;
using platform::Point;
using platform::ToneEvent;
namespace key = platform::key;
using namespace platform;  // the colours

// Where each step draws its four boxes (index 0 unused).
using BoxPoints = std::array<Point, 5>;
constexpr BoxPoints A_LABEL = {{{}, {250, 150}, {450, 150}, {250, 235}, {450, 235}}};
constexpr BoxPoints A_EXPRESSION = {{{}, {300, 140}, {500, 140}, {300, 225}, {500, 225}}};
constexpr BoxPoints A_AXES = {{{}, {317, 177}, {517, 177}, {317, 262}, {517, 262}}};
constexpr BoxPoints PSI = {{{}, {235, 150}, {435, 150}, {235, 235}, {435, 235}}};
constexpr BoxPoints PSI_LABEL = {{{}, {245, 150}, {445, 150}, {245, 235}, {445, 235}}};
constexpr BoxPoints PSI_EXPRESSION = {{{}, {271, 134}, {471, 134}, {271, 219}, {471, 219}}};
constexpr BoxPoints PHASE_AXES = {{{}, {317, 152}, {517, 152}, {317, 236}, {517, 236}}};
constexpr BoxPoints RE_IM_AXES = {{{}, {317, 152}, {517, 152}, {317, 237}, {517, 237}}};

// The number of values a step chooses among.
constexpr std::array<int, 6> VALUE_COUNT = {0, 30, 15, 35, 35, 57};

// The value the right box of a step holds: the entry of tf in the step's kind table, and at
// the amplitude-phase step tf itself.
int right_value(int step, int tf) {
    const std::array<const KindTable*, 5> tables = {&AMPLITUDE_EXPRESSION_KIND, &AMPLITUDE_CURVE_KIND,
                                                    &PHASE_KIND, &PHASE_KIND, nullptr};
    const KindTable* table = tables[static_cast<std::size_t>(step - 1)];
    return table == nullptr ? tf : (*table)[static_cast<std::size_t>(tf)];
}

// What box `box` of a step shows when it holds the value.
void draw_box(Framebuffer& fb, int step, int box, int value) {
    const auto at = [box](const BoxPoints& points) { return points[static_cast<std::size_t>(box)]; };
    switch (step) {
    case 1:
        fb.set_colour(WHITE);
        fb.draw_text(at(A_LABEL).x, at(A_LABEL).y, "A(w)=");
        typeset_amplitude_expression(fb, at(A_EXPRESSION).x, at(A_EXPRESSION).y, value, WHITE);
        break;
    case 2:
        kit::draw_amplitude_axes(fb, at(A_AXES).x, at(A_AXES).y, WHITE);
        draw_amplitude_curve(fb, at(A_AXES).x, at(A_AXES).y, value, 54, LIGHT_GREY, YELLOW, YELLOW);
        break;
    case 3:
        fb.set_colour(WHITE);
        kit::draw_psi_glyph(fb, at(PSI).x, at(PSI).y, WHITE);
        fb.draw_text(at(PSI_LABEL).x, at(PSI_LABEL).y, "(w)=");
        typeset_afc_phase_expression(fb, at(PSI_EXPRESSION).x, at(PSI_EXPRESSION).y, value, WHITE);
        break;
    case 4:
        kit::draw_phase_axes(fb, at(PHASE_AXES).x, at(PHASE_AXES).y, WHITE, LIGHT_GREY, value);
        fb.set_line(LineStyle::Solid, 1);
        draw_phase_curve(fb, at(PHASE_AXES).x, at(PHASE_AXES).y, value, YELLOW, LIGHT_RED);
        break;
    default:
        kit::draw_re_im_axes(fb, at(RE_IM_AXES).x, at(RE_IM_AXES).y, WHITE);
        draw_hodograph(fb, at(RE_IM_AXES).x, at(RE_IM_AXES).y, value, HodographSweep::EXERCISE,
                       LIGHT_MAGENTA, LIGHT_GREY);
        draw_afc_direction_arrows(fb, at(RE_IM_AXES).x, at(RE_IM_AXES).y, value, YELLOW);
        break;
    }
}

// A screen with the blue answer panel, and whatever `draw` adds.
Framebuffer panel_with(const std::function<void(Framebuffer&)>& draw) {
    Framebuffer fb;
    fb.set_background_colour(CYAN);
    fb.set_fill(FillStyle::Solid, BLUE);
    fb.fill_bar(210, 100, 630, 320);
    draw(fb);
    return fb;
}

// The inside of a box, within its thick frame.
bool same_inside_box(const Framebuffer& screen, const Framebuffer& expected, int box) {
    const kit::BoxRect& b = kit::answer_box(box);
    for (int y = b.y1 + 2; y <= b.y2 - 2; ++y)
        for (int x = b.x1 + 2; x <= b.x2 - 2; ++x)
            if (screen.visible_colour(x, y) != expected.visible_colour(x, y)) return false;
    return true;
}

// The value a box shows at a step, 0 when it shows none of them.
int value_shown(const Framebuffer& screen, int step, int box) {
    for (int v = 1; v <= VALUE_COUNT[static_cast<std::size_t>(step)]; ++v) {
        if (same_inside_box(screen, panel_with([&](Framebuffer& fb) { draw_box(fb, step, box, v); }), box))
            return v;
    }
    return 0;
}

// Keys that move the frame from box 1 to a box and choose it.
void choose_box(HeadlessRun& run, int box) {
    if (box >= 3) run.press_extended(key::DOWN);
    if (box % 2 == 0) run.press_extended(key::RIGHT);
    run.press(key::ENTER);
}

int wrong_box(int right_box) { return right_box % 4 + 1; }

// The real program with the right positions and the transfer functions fixed, past its
// title screen and waiting at the first box.
struct LabRun {
    HeadlessRun run{afc_lab_main};

    LabRun(const std::vector<int>& right_boxes, const std::vector<int>& tfs, std::uint64_t seed = 1) {
        std::vector<int> positions, numbers;
        for (int b : right_boxes) positions.push_back(b - 1);
        for (int tf : tfs) numbers.push_back(tf - 1);
        run.random().script(4, positions);
        run.random().script(TF_COUNT, numbers);
        run.random().seed(seed);
        run.press(key::ENTER).until_idle();  // the title screen
    }

    const Framebuffer& screen() const { return run.screen(); }

    // Checks that the boxes of a step show four distinct values and the right one in its box.
    void expect_boxes(int step, int tf, int right_box) const {
        std::set<int> shown;
        for (int box = 1; box <= 4; ++box) {
            const int v = value_shown(screen(), step, box);
            EXPECT_NE(v, 0) << "step " << step << " box " << box << " shows no value";
            shown.insert(v);
            if (box == right_box) {
                EXPECT_EQ(v, right_value(step, tf)) << "step " << step << " tf " << tf;
            }
        }
        EXPECT_EQ(shown.size(), 4u) << "step " << step << " tf " << tf;
    }
};

// The score line as the shell writes it for afc_lab.
ExpectedScreen score_line(int total, int correct, int percent, int remaining) {
    ExpectedScreen want(CYAN);
    want.text(20, 335, 1, BLUE, kit::shell_settings(kit::Deliverable::afc_lab).score_text);
    want.text(160, 335, 1, BLUE, std::to_string(total)).text(362, 335, 1, BLUE, std::to_string(correct));
    want.text(388, 335, 1, BLUE, std::to_string(percent)).text(530, 335, 1, LIGHT_GREEN, std::to_string(remaining));
    return want;
}

// The 1000 Hz beeps of a tone log that last `ms`.
int beeps(const std::vector<ToneEvent>& tones, int ms) {
    int n = 0;
    for (std::size_t i = 0; i + 1 < tones.size(); ++i)
        n += tones[i].hz == 1000 && tones[i + 1].hz == 0 && tones[i + 1].at_ms - tones[i].at_ms == ms;
    return n;
}

TEST(AfcLab, TenRightExercisesPassAndEscWithYesEndsTheProgram) {
    const std::vector<int> tfs = {1, 12, 16, 42, 45, 23, 57, 5, 30, 22};
    std::vector<int> right_boxes;
    for (int i = 0; i < 50; ++i) right_boxes.push_back((i * 7 + i / 5) % 4 + 1);
    LabRun lab(right_boxes, tfs);
    HeadlessRun& run = lab.run;

    EXPECT_EQ(run.output(), "") << "afc_lab writes no start-up result";
    // The pauses between one step's choice and the next step's boxes: 50 ms before the panel
    // is wiped after step 1; 50 ms and then 2 ms after each of its 173 rows after step 2;
    // none after steps 3 and 4; the 100 ms beep once the hodographs of step 5 are drawn; the
    // 300 ms of the score line after step 5.
    const std::array<std::int64_t, 5> pauses = {50, 50 + 2 * 173, 0, 100, 300};
    for (std::size_t e = 0; e < tfs.size(); ++e) {
        for (int step = 1; step <= 5; ++step) {
            const int right_box = right_boxes[e * 5 + static_cast<std::size_t>(step - 1)];
            SCOPED_TRACE("exercise " + std::to_string(e + 1) + " step " + std::to_string(step));
            ASSERT_EQ(run.parked_in(), "read");
            lab.expect_boxes(step, tfs[e], right_box);
            if (e == 0) run.screenshot("afc_lab_step_" + std::to_string(step) + ".png");
            const std::int64_t chosen_at = run.now_ms();
            choose_box(run, right_box);
            run.until_idle();
            if (e + 1 < tfs.size()) {
                EXPECT_EQ(run.now_ms() - chosen_at, pauses[static_cast<std::size_t>(step - 1)]);
            }
        }
        if (e == 0) {
            EXPECT_TRUE(score_line(1, 1, 100, 9).shown_in(lab.screen(), 0, 335, 639, 342));
            run.screenshot("afc_lab_score_line.png");
        }
    }
    ASSERT_FALSE(run.finished()) << "the completion screen waits";
    EXPECT_TRUE(score_line(10, 10, 100, 0).shown_in(lab.screen(), 0, 335, 639, 342));
    ExpectedScreen done(CYAN);
    done.text(120, 140, 3, LIGHT_GREEN, "РАБОТА ВЫПОЛНЕНА.").text(439, 309, 1, BLUE, "Выход - клавиша \"Еsc\".");
    EXPECT_TRUE(done.shown_in(lab.screen(), 0, 130, 639, 320));
    run.screenshot("afc_lab_completion.png");

    // One beep after each of the ten amplitude-phase sweeps, then the fanfare.
    const std::vector<ToneEvent>& tones = run.tones();
    EXPECT_EQ(beeps(tones, 100), 10);
    ASSERT_GE(tones.size(), 4u);
    const std::size_t f = tones.size() - 4;
    EXPECT_EQ(tones[f].hz, 1000);
    EXPECT_EQ(tones[f + 1].at_ms - tones[f].at_ms, 1200);
    EXPECT_EQ(tones[f + 2].at_ms - tones[f + 1].at_ms, 1500);
    EXPECT_EQ(tones[f + 3].at_ms - tones[f + 2].at_ms, 2000);
    EXPECT_EQ(tones[f + 3].hz, 0);

    int position_draws = 0, tf_draws = 0;
    for (const auto& [n, value] : run.random().draws()) {
        position_draws += n == 4;
        tf_draws += n == TF_COUNT;
    }
    EXPECT_EQ(position_draws, 50);
    EXPECT_EQ(tf_draws, 10);

    run.press('x').press_extended(key::DOWN).until_idle();
    EXPECT_FALSE(run.finished()) << "only Esc leads out";
    run.press(key::ESC).until_idle();
    EXPECT_TRUE(kit::testing::confirmation_shows(lab.screen(), "     РАБОТА ВЫПОЛНЕНА.", "  Выйти в Dos?"));
    run.press_extended(key::LEFT).press(key::ENTER).until_idle();
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), 0);
}

// Every transfer function once, every step: the four boxes differ and the right one is where
// the draw put it. Every fifth exercise is answered wrong at the last step, so the lab never
// passes.
TEST(AfcLab, EveryTransferFunctionShowsItsRightAnswersWhereTheDrawPutsThem) {
    std::vector<int> tfs, right_boxes;
    for (int tf = 1; tf <= TF_COUNT; ++tf) tfs.push_back((tf * 23) % TF_COUNT + 1);
    for (int i = 0; i < 5 * TF_COUNT; ++i) right_boxes.push_back((i * 3 + i / 7) % 4 + 1);
    LabRun lab(right_boxes, tfs, 77);
    for (std::size_t e = 0; e < tfs.size(); ++e) {
        for (int step = 1; step <= 5; ++step) {
            const int right_box = right_boxes[e * 5 + static_cast<std::size_t>(step - 1)];
            lab.expect_boxes(step, tfs[e], right_box);
            const bool miss = step == 5 && e % 5 == 4;
            choose_box(lab.run, miss ? wrong_box(right_box) : right_box);
            if (miss) lab.run.press(key::ENTER);  // leaves the menu
            lab.run.until_idle();
            ASSERT_FALSE(lab.run.finished());
        }
    }
}

// The worked example page of tf as it is drawn on its own.
Framebuffer worked_example_page(int tf, int page) {
    HeadlessRun run([tf, page](Pc& pc) {
        draw_worked_example_page(pc, tf, page);
        return 0;
    });
    run.until_idle();
    return run.screen();
}

Framebuffer help_page(int page) {
    Framebuffer fb;
    draw_help_page(fb, page);
    return fb;
}

// The panel shows the page, palette index for index (the footer's hatching leaves index 0,
// which shows as the background of the screen it is drawn on).
::testing::AssertionResult panel_shows(const Framebuffer& screen, const Framebuffer& page) {
    for (int y = PANEL_RECT.y1; y <= PANEL_RECT.y2; ++y)
        for (int x = PANEL_RECT.x1; x <= PANEL_RECT.x2; ++x)
            if (screen.index_at(0, x, y) != page.index_at(0, x, y))
                return ::testing::AssertionFailure() << "(" << x << "," << y << ") differs";
    return ::testing::AssertionSuccess();
}

// The copy of the chosen answer left of the panel.
void draw_copy(Framebuffer& fb, int step, int value) {
    fb.set_line(LineStyle::Solid, 1);
    switch (step) {
    case 1:
        fb.set_colour(BLUE);
        fb.draw_text(40, 85, "A(w)=");
        typeset_amplitude_expression(fb, 90, 75, value, BLUE);
        break;
    case 2:
        kit::draw_amplitude_axes(fb, 100, 170, BLUE);
        draw_amplitude_curve(fb, 100, 170, value, 54, BLUE, BLUE, BLUE);
        break;
    case 3:
        fb.set_colour(BLUE);
        kit::draw_psi_glyph(fb, 10, 200, BLUE);
        fb.draw_text(20, 200, "(w)=");
        typeset_afc_phase_expression(fb, 55, 184, value, BLUE);
        break;
    case 4:
        kit::draw_phase_axes(fb, 100, 260, BLUE, BLUE, value);
        fb.set_line(LineStyle::Solid, 1);
        draw_phase_curve(fb, 100, 260, value, BLUE, BLUE);
        break;
    default:
        break;
    }
}

// The right answer in the wiped panel after a wrong choice at steps 1..4.
void draw_right_answer(Framebuffer& fb, int step, int value) {
    fb.set_colour(LIGHT_RED);
    fb.draw_text(250, 140, "Ознакомьтесь с правильным ответом:");
    switch (step) {
    case 1:
        fb.draw_text(310, 180, "A(w)=");
        typeset_amplitude_expression(fb, 360, 170, value, LIGHT_RED);
        break;
    case 2:
        kit::draw_amplitude_axes(fb, 370, 230, LIGHT_GREY);
        draw_amplitude_curve(fb, 370, 230, value, 54, LIGHT_RED, YELLOW, YELLOW);
        break;
    case 3:
        kit::draw_psi_glyph(fb, 310, 180, LIGHT_RED);
        fb.draw_text(320, 180, "(w)=");
        typeset_afc_phase_expression(fb, 360, 164, value, LIGHT_RED);
        break;
    default:
        kit::draw_phase_axes(fb, 370, 200, WHITE, LIGHT_GREY, value);
        fb.set_line(LineStyle::Solid, 1);
        draw_phase_curve(fb, 370, 200, value, LIGHT_RED, LIGHT_RED);
        break;
    }
}

// The marking of the right box at the amplitude-phase step: a thick light red frame whose
// top edge is cut from x1+10 to x2-10 for the label.
void expect_marked(const Framebuffer& screen, int box) {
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
    ExpectedScreen label(BLUE);
    label.text(b.x1 + 20, b.y1 - 4, 1, LIGHT_RED, "Правильное решение");
    EXPECT_TRUE(label.shown_in(screen, b.x1 + 10, b.y1 - 4, b.x2 - 10, b.y1 + 1));
}

struct WrongStepCase {
    int step;
    int help_page;
    std::vector<int> help_keys;  // paging in the help, each checked against the page shown
    std::vector<int> pages_shown;
};

// One right exercise, then a second one answered wrong at the step: the right answer shown,
// the menu with the help at the step's page and the worked example of the same transfer
// function, each closing with the screen as it was, and the exercise counted as wrong.
TEST(AfcLab, WrongAnswerAtEachStepShowsTheRightOneAndOpensTheMenu) {
    const WrongStepCase cases[] = {
        {1, 1, {key::PGUP, key::PGDN}, {1, 2}},
        {2, 1, {key::PGUP, key::PGDN, key::PGDN}, {1, 2, 3}},
        {3, 3, {key::PGUP, key::PGDN, key::PGDN}, {2, 3, 4}},
        {4, 3, {key::PGDN, key::PGUP, key::PGUP}, {4, 3, 2}},
        {5, 6, {key::PGDN, key::PGUP}, {6, 5}},
    };
    const int first_tf = 6, tf = 47;  // 47: a phase kind drawn at half scale
    for (const WrongStepCase& c : cases) {
        SCOPED_TRACE("wrong at step " + std::to_string(c.step));
        const std::vector<int> right_boxes = {2, 4, 1, 3, 2, 3, 1, 4, 2, 3};
        LabRun lab(right_boxes, {first_tf, tf});
        HeadlessRun& run = lab.run;
        for (int step = 1; step <= 5; ++step) choose_box(run, right_boxes[static_cast<std::size_t>(step - 1)]);
        for (int step = 1; step < c.step; ++step) choose_box(run, right_boxes[static_cast<std::size_t>(4 + step)]);
        run.until_idle();

        const int right_box = right_boxes[static_cast<std::size_t>(4 + c.step)];
        const Framebuffer before = lab.screen();
        const int chosen = wrong_box(right_box);
        const int chosen_value = c.step < 5 ? value_shown(before, c.step, chosen) : 0;
        choose_box(run, chosen);
        run.until_idle();
        ASSERT_EQ(run.parked_in(), "read");
        run.screenshot("afc_lab_wrong_at_step_" + std::to_string(c.step) + ".png");

        if (c.step < 5) {
            Framebuffer copied = before;
            draw_copy(copied, c.step, chosen_value);
            ExpectedScreen copy(CYAN);
            copy.copy_of(copied);
            EXPECT_TRUE(copy.shown_in(lab.screen(), 0, 24, 209, 325)) << "the copy of the chosen answer";
            ExpectedScreen right(BLUE);
            right.copy_of(panel_with([&](Framebuffer& fb) { draw_right_answer(fb, c.step, right_value(c.step, tf)); }));
            EXPECT_TRUE(right.shown_in(lab.screen(), 220, 104, 625, 276)) << "the right answer";
        } else {
            expect_marked(lab.screen(), right_box);
            for (int box = 1; box <= 4; ++box) {
                if (box == right_box) continue;
                EXPECT_NE(value_shown(lab.screen(), 5, box), 0) << "the plots stay";
            }
        }
        ExpectedScreen menu(BLUE);
        menu.fill(215, 279, 625, 279, WHITE);
        menu.text(222, 284, 1, YELLOW, "F1 - СПPАВКА ИЗ ТЕОPИИ").text(222, 294, 1, YELLOW, "F2 - PАЗБОP ПPАВИЛЬHОГО ОТВЕТА");
        menu.text(222, 304, 1, YELLOW, "Enter - пpодолжение pаботы");
        EXPECT_TRUE(menu.shown_in(lab.screen(), 215, 279, 625, 316)) << "the menu";

        const std::vector<std::uint8_t> with_menu = page_copy(lab.screen());
        run.press_extended(key::F1).until_idle();
        EXPECT_TRUE(panel_shows(lab.screen(), help_page(c.help_page))) << "help page " << c.help_page;
        run.screenshot("afc_lab_help_from_step_" + std::to_string(c.step) + ".png");
        for (std::size_t k = 0; k < c.help_keys.size(); ++k) {
            run.press_extended(c.help_keys[k]).until_idle();
            EXPECT_TRUE(panel_shows(lab.screen(), help_page(c.pages_shown[k]))) << "help page " << c.pages_shown[k];
        }
        run.press(key::ENTER).until_idle();
        EXPECT_TRUE(page_unchanged(lab.screen(), with_menu)) << "after the help";

        const std::size_t tones_before = run.tones().size();
        run.press_extended(key::F2).until_idle();
        EXPECT_TRUE(panel_shows(lab.screen(), worked_example_page(tf, 1)));
        run.press_extended(key::PGUP).until_idle();
        EXPECT_TRUE(panel_shows(lab.screen(), worked_example_page(tf, 1)));
        run.press_extended(key::PGDN).until_idle();
        EXPECT_TRUE(panel_shows(lab.screen(), worked_example_page(tf, 2)));
        run.press_extended(key::PGDN).until_idle();
        EXPECT_TRUE(panel_shows(lab.screen(), worked_example_page(tf, 3)));
        run.press_extended(key::PGDN).until_idle();
        EXPECT_TRUE(panel_shows(lab.screen(), worked_example_page(tf, 3)));
        EXPECT_EQ(run.tones().size(), tones_before + 2) << "page 3 drawn once, with one beep";
        run.press(key::ENTER).until_idle();
        EXPECT_TRUE(page_unchanged(lab.screen(), with_menu)) << "after the worked example";
        run.press_extended(key::F2).until_idle();
        EXPECT_TRUE(panel_shows(lab.screen(), worked_example_page(tf, 1))) << "a second F2 starts at page 1";
        run.press(key::ENTER).press(key::SPACE).press_extended(key::DOWN).until_idle();
        EXPECT_TRUE(page_unchanged(lab.screen(), with_menu)) << "other keys mean nothing in the menu";

        run.press(key::ENTER).until_idle();
        EXPECT_TRUE(score_line(2, 1, 50, 10).shown_in(lab.screen(), 0, 335, 639, 342));
        ExpectedScreen next(CYAN);
        next.text(40, 40, 1, YELLOW, "W(р)=");
        EXPECT_TRUE(next.shown_in(lab.screen(), 40, 40, 79, 47)) << "the next exercise has begun";
    }
}

// Esc at every step asks first; "no" (Enter on the preset answer, or Esc) returns to the same
// step with the same box framed, and "yes" ends the program with exit code 0.
TEST(AfcLab, EscAtAnyStepAsksAndNoReturnsToTheSameBox) {
    const std::vector<int> right_boxes = {4, 1, 2, 3, 4};
    LabRun lab(right_boxes, {9});
    HeadlessRun& run = lab.run;
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        run.press_extended(key::DOWN).until_idle();  // box 3 framed
        const std::vector<std::uint8_t> framed = page_copy(lab.screen());
        run.press(key::ESC).until_idle();
        EXPECT_TRUE(kit::testing::confirmation_shows(lab.screen(), " Вы  действительно  хотите", "завершить  работу?"));
        run.press(step % 2 == 0 ? key::ESC : key::ENTER).until_idle();
        EXPECT_TRUE(page_unchanged(lab.screen(), framed));
        EXPECT_EQ(lab.screen().visible_colour(300, kit::answer_box(3).y1), LIGHT_GREY);
        EXPECT_EQ(lab.screen().visible_colour(300, kit::answer_box(1).y1), BLUE);
        lab.expect_boxes(step, 9, right_boxes[static_cast<std::size_t>(step - 1)]);
        // From box 3 to the right box.
        const int right_box = right_boxes[static_cast<std::size_t>(step - 1)];
        if (right_box <= 2) run.press_extended(key::UP);
        if (right_box % 2 == 0) run.press_extended(key::RIGHT);
        run.press(key::ENTER).until_idle();
    }
    EXPECT_TRUE(score_line(1, 1, 100, 9).shown_in(lab.screen(), 0, 335, 639, 342));
    run.press(key::ESC).press_extended(key::LEFT).press(key::ENTER).until_idle();
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), 0);
}

// The boxes of every step of every transfer function over many seeds: four distinct values,
// the right one at its position, the others from the right value's distractor group.
TEST(AfcSteps, FourDistinctValuesWithTheRightOneAtItsPosition) {
    using Group = const DistractorGroup* (*)(int);
    const std::array<Group, 6> groups = {nullptr, amplitude_expression_group, amplitude_curve_group,
                                         phase_expression_group, phase_curve_group, transfer_function_group};
    std::vector<std::string> faults;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        HeadlessRun run([&](Pc& pc) {
            pc.rng.seed(seed);
            for (int tf = 1; tf <= TF_COUNT; ++tf) {
                for (int step = 1; step <= 5; ++step) {
                    const int position = kit::draw_answer_position(pc);
                    const kit::AnswerSlots s = fill_step_slots(pc, step, tf, position);
                    const int right = right_value(step, tf);
                    const DistractorGroup* g = groups[static_cast<std::size_t>(step)](right);
                    bool ok = s.correct == position && s.value(position) == right;
                    for (int a = 1; a <= 4; ++a) {
                        bool listed = false;
                        for (int k = 1; k <= g->n; ++k) listed = listed || g->candidate(k) == s.value(a);
                        ok = ok && listed;
                        for (int b = 1; b < a; ++b) ok = ok && s.value(a) != s.value(b);
                    }
                    if (!ok)
                        faults.push_back("seed " + std::to_string(seed) + " tf " + std::to_string(tf) +
                                         " step " + std::to_string(step));
                }
            }
            return 0;
        });
        run.until_idle();
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
}

}  // namespace
}  // namespace afc
