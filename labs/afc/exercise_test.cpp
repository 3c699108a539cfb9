// The program afc_lab driven headless from its title screen: the five steps, the wrong-answer
// menu with the help and the worked example, the score line, the pass and the way out; and,
// for each edition's program, what both editions share and the places where each puts its
// instruction block, key hints and legend.
//
// The tests know the right box of every step because they script the draws (LabRun in
// exercise_test_support.hpp). What a box shows is read off the screen by drawing each
// candidate value where the step draws it and comparing the pixels.
#include "labs/afc/exercise.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "labs/afc/exercise_test_support.hpp"
#include "labs/afc/pickers.hpp"

namespace afc {
namespace {

using kit::testing::ExpectedScreen;
using kit::testing::page_copy;
using kit::testing::page_unchanged;
using platform::Framebuffer;
using platform::HeadlessRun;
using platform::Pc;
namespace key = platform::key;
using namespace platform;  // the colours
using namespace afc::testing;

TEST(AfcLab, TenRightExercisesPassAndEscWithYesEndsTheProgram) {
    const std::vector<int> tfs = {1, 12, 16, 42, 45, 23, 57, 5, 30, 22};
    std::vector<int> right_boxes;
    for (int i = 0; i < 50; ++i) right_boxes.push_back((i * 7 + i / 5) % 4 + 1);
    LabRun lab(Edition::V32, right_boxes, tfs);
    HeadlessRun& run = lab.run;

    EXPECT_EQ(lab.title_wait, "poll") << "the blinking prompt";
    EXPECT_EQ(run.output(), "") << "afc_lab writes no start-up result";
    // The pauses between one step's choice and the next step's boxes: 50 ms before the panel
    // is wiped after step 1; 50 ms and then 2 ms after each of its 173 rows after step 2;
    // none after steps 3 and 4; the 100 ms beep once the hodographs of step 5 are drawn; the
    // 300 ms of the score line after step 5.
    lab.answer_all_right({50, 50 + 2 * 173, 0, 100, 300}, "afc_lab");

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

// Every transfer function of each edition once, every step: the four boxes differ and the
// right one is where the draw put it. Every fifth exercise is answered wrong at the last step,
// so the lab never passes.
TEST(AfcLab, EveryTransferFunctionShowsItsRightAnswersWhereTheDrawPutsThem) {
    struct Case {
        Edition edition;
        int tf_count, spread;  // the order of the transfer functions: tf * spread, cyclically
    };
    for (const Case& c : {Case{Edition::V32, TF_COUNT, 23}, Case{Edition::V22, V22_TF_COUNT, 9}}) {
        SCOPED_TRACE(c.edition == Edition::V22 ? "edition 2.2" : "edition 3.2");
        std::vector<int> tfs, right_boxes;
        for (int tf = 1; tf <= c.tf_count; ++tf) tfs.push_back((tf * c.spread) % c.tf_count + 1);
        for (int i = 0; i < 5 * c.tf_count; ++i) right_boxes.push_back((i * 3 + i / 7) % 4 + 1);
        LabRun lab(c.edition, right_boxes, tfs, 77);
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
}

// The instruction block above the panel, the key hints under the boxes and, at step 5, the
// samples of the two hodograph colours in the blanks of the legend line, as each edition
// places them: edition 2.2's rule line stands 25 px and its texts and frame 20 px left of
// edition 3.2's, and its second hint line names no Esc. The area right of W(p) and the hint
// lines show exactly these, so the other edition's places stay empty.
TEST(AfcLab, InstructionBlockHintLinesAndLegendOfEachEdition) {
    struct StepLines {
        const char* first;
        const char* second;
    };
    const StepLines lines[] = {
        {"Для  заданной   передаточной   функции  подберите", "выражение для амплитудно-частотной характеристики"},
        {"Укажите график, соответствующий полученному", "выражению для амплитудно-частотной характеристики"},
        {"Для заданной передаточной функции подберите", "выражение для фазо-частотной характеристики"},
        {"Укажите график, соответствующий полученному", "выражению для фазо-частотной характеристики"},
        {"Выберите правильную АФХ", "( цвет годографа:     - для w>0 и     - для w<0 )"},
    };
    struct Layout {
        Edition edition;
        int rule_x, text_x, frame_x1, frame_x2;
        int magenta_x1, grey_x1;  // the legend samples, each 25 px long
        const char* choice_hint;
    };
    const Layout layouts[] = {
        {Edition::V32, 215, 220, 215, 615, 366, 494, "Выбор требуемого - клавишей \"Enter\". Выход \"Esc\"."},
        {Edition::V22, 190, 200, 195, 595, 346, 474, "Выбор требуемого - клавишей \"Enter\""},
    };
    const std::vector<int> right_boxes = {1, 2, 3, 4, 1};
    for (const Layout& e : layouts) {
        LabRun lab(e.edition, right_boxes, {17});
        for (int step = 1; step <= 5; ++step) {
            SCOPED_TRACE((e.edition == Edition::V22 ? "edition 2.2 step " : "edition 3.2 step ") +
                         std::to_string(step));
            const StepLines& l = lines[step - 1];
            ExpectedScreen block(CYAN);
            block.fill(e.rule_x, 30, e.rule_x, 65, BLUE);
            block.text(e.text_x, 35, 1, BLUE, l.first).text(e.text_x, 55, 1, BLUE, l.second);
            block.text(e.text_x, 74, 1, BLUE, "Выражения  для  всех  характеристик соответствуют ");
            block.text(e.text_x, 84, 1, BLUE, "          неотрицательным частотам");
            block.outline(e.frame_x1, 70, e.frame_x2, 96, BLUE);
            if (step == 5) {
                block.fill(e.magenta_x1, 57, e.magenta_x1 + 24, 59, LIGHT_MAGENTA);
                block.fill(e.grey_x1, 57, e.grey_x1 + 24, 59, LIGHT_GREY);
            }
            EXPECT_TRUE(block.shown_in(lab.screen(), 190, 24, 639, 99));

            Framebuffer hints = panel_with([&](Framebuffer& fb) {
                fb.set_colour(WHITE);
                kit::draw_arrow_keys_hint(fb, 230, 290, "Перебор вариантов клавишами \"  \",\"  \",\"  \" и \"  \"");
                fb.draw_text(230, 305, e.choice_hint);
            });
            ExpectedScreen hint_lines(BLUE);
            hint_lines.copy_of(hints);
            EXPECT_TRUE(hint_lines.shown_in(lab.screen(), 215, 285, 625, 316));
            choose_box(lab.run, right_boxes[static_cast<std::size_t>(step - 1)]);
            lab.run.until_idle();
        }
    }
}

struct WrongStepCase {
    int step;
    int help_page;
    std::vector<int> help_keys;  // paging in the help, each checked against the page shown
    std::vector<int> pages_shown;
};

// The transfer function of the wrong exercise and the menu's continue line of an edition.
struct WrongEdition {
    Edition edition;
    int tf;
    const char* continue_line;
};

// In each edition, one right exercise, then a second one answered wrong at the step: the right
// answer shown, the menu with the help at the step's page and the worked example of the same
// transfer function in the edition, each closing with the screen as it was, and the exercise
// counted as wrong.
TEST(AfcLab, WrongAnswerAtEachStepShowsTheRightOneAndOpensTheMenu) {
    const WrongStepCase cases[] = {
        {1, 1, {key::PGUP, key::PGDN}, {1, 2}},
        {2, 1, {key::PGUP, key::PGDN, key::PGDN}, {1, 2, 3}},
        {3, 3, {key::PGUP, key::PGDN, key::PGDN}, {2, 3, 4}},
        {4, 3, {key::PGDN, key::PGUP, key::PGUP}, {4, 3, 2}},
        {5, 6, {key::PGDN, key::PGUP}, {6, 5}},
    };
    // 47: a phase kind drawn at half scale; 21: edition 2.2's moved radical and Latin arctg.
    const WrongEdition editions[] = {{Edition::V32, 47, "Enter - пpодолжение pаботы"},
                                     {Edition::V22, 21, "ENTER - пpодолжение pаботы"}};
    const int first_tf = 6;
    for (const WrongEdition& ed : editions) {
        const Edition edition = ed.edition;
        const int tf = ed.tf;
        const std::string program = edition == Edition::V22 ? "afc_lab_v22" : "afc_lab";
        for (const WrongStepCase& c : cases) {
            SCOPED_TRACE(program + " wrong at step " + std::to_string(c.step));
            const std::vector<int> right_boxes = {2, 4, 1, 3, 2, 3, 1, 4, 2, 3};
            LabRun lab(edition, right_boxes, {first_tf, tf});
            HeadlessRun& run = lab.run;
            for (int step = 1; step <= 5; ++step) choose_box(run, right_boxes[static_cast<std::size_t>(step - 1)]);
            for (int step = 1; step < c.step; ++step) choose_box(run, right_boxes[static_cast<std::size_t>(4 + step)]);
            run.until_idle();

            const int right_box = right_boxes[static_cast<std::size_t>(4 + c.step)];
            const Framebuffer before = lab.screen();
            const int chosen = wrong_box(right_box);
            const int chosen_value = c.step < 5 ? value_shown(before, c.step, chosen, edition) : 0;
            choose_box(run, chosen);
            run.until_idle();
            ASSERT_EQ(run.parked_in(), "read");
            run.screenshot(program + "_wrong_at_step_" + std::to_string(c.step) + ".png");

            if (c.step < 5) {
                Framebuffer copied = before;
                draw_copy(copied, c.step, chosen_value, edition);
                ExpectedScreen copy(CYAN);
                copy.copy_of(copied);
                EXPECT_TRUE(copy.shown_in(lab.screen(), 0, 24, 209, 325)) << "the copy of the chosen answer";
                ExpectedScreen right(BLUE);
                right.copy_of(panel_with([&](Framebuffer& fb) {
                    draw_right_answer(fb, c.step, right_value(c.step, tf, edition), edition);
                }));
                EXPECT_TRUE(right.shown_in(lab.screen(), 215, 104, 625, 276)) << "the right answer";
            } else {
                expect_marked(lab.screen(), right_box);
                for (int box = 1; box <= 4; ++box) {
                    if (box == right_box) continue;
                    EXPECT_NE(value_shown(lab.screen(), 5, box, edition), 0) << "the plots stay";
                }
            }
            ExpectedScreen menu(BLUE);
            menu.fill(215, 279, 625, 279, WHITE);
            menu.text(222, 284, 1, YELLOW, "F1 - СПPАВКА ИЗ ТЕОPИИ").text(222, 294, 1, YELLOW, "F2 - PАЗБОP ПPАВИЛЬHОГО ОТВЕТА");
            menu.text(222, 304, 1, YELLOW, ed.continue_line);
            EXPECT_TRUE(menu.shown_in(lab.screen(), 215, 279, 625, 316)) << "the menu";

            const std::vector<std::uint8_t> with_menu = page_copy(lab.screen());
            run.press_extended(key::F1).until_idle();
            EXPECT_TRUE(panel_shows(lab.screen(), help_page(c.help_page))) << "help page " << c.help_page;
            run.screenshot(program + "_help_from_step_" + std::to_string(c.step) + ".png");
            for (std::size_t k = 0; k < c.help_keys.size(); ++k) {
                run.press_extended(c.help_keys[k]).until_idle();
                EXPECT_TRUE(panel_shows(lab.screen(), help_page(c.pages_shown[k]))) << "help page " << c.pages_shown[k];
            }
            run.press(key::ENTER).until_idle();
            EXPECT_TRUE(page_unchanged(lab.screen(), with_menu)) << "after the help";

            const std::size_t tones_before = run.tones().size();
            run.press_extended(key::F2).until_idle();
            EXPECT_TRUE(panel_shows(lab.screen(), worked_example_page(tf, 1, edition)));
            run.press_extended(key::PGUP).until_idle();
            EXPECT_TRUE(panel_shows(lab.screen(), worked_example_page(tf, 1, edition)));
            run.press_extended(key::PGDN).until_idle();
            EXPECT_TRUE(panel_shows(lab.screen(), worked_example_page(tf, 2, edition)));
            run.press_extended(key::PGDN).until_idle();
            EXPECT_TRUE(panel_shows(lab.screen(), worked_example_page(tf, 3, edition)));
            run.press_extended(key::PGDN).until_idle();
            EXPECT_TRUE(panel_shows(lab.screen(), worked_example_page(tf, 3, edition)));
            EXPECT_EQ(run.tones().size(), tones_before + 2) << "page 3 drawn once, with one beep";
            run.press(key::ENTER).until_idle();
            EXPECT_TRUE(page_unchanged(lab.screen(), with_menu)) << "after the worked example";
            run.press_extended(key::F2).until_idle();
            EXPECT_TRUE(panel_shows(lab.screen(), worked_example_page(tf, 1, edition))) << "a second F2 starts at page 1";
            run.press(key::ENTER).press(key::SPACE).press(key::ESC).press_extended(key::DOWN).until_idle();
            EXPECT_TRUE(page_unchanged(lab.screen(), with_menu)) << "other keys mean nothing in the menu";

            run.press(key::ENTER).until_idle();
            EXPECT_TRUE(score_line(2, 1, 50, 10).shown_in(lab.screen(), 0, 335, 639, 342));
            ExpectedScreen next(CYAN);
            next.text(40, 40, 1, YELLOW, "W(р)=");
            EXPECT_TRUE(next.shown_in(lab.screen(), 40, 40, 79, 47)) << "the next exercise has begun";
        }
    }
}

// Esc at every step asks first; "no" (Enter on the preset answer, or Esc) returns to the same
// step with the same box framed, and "yes" ends the program with exit code 0.
TEST(AfcLab, EscAtAnyStepAsksAndNoReturnsToTheSameBox) {
    const std::vector<int> right_boxes = {4, 1, 2, 3, 4};
    LabRun lab(Edition::V32, right_boxes, {9});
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
                    const int right = right_value(step, tf, Edition::V32);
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
