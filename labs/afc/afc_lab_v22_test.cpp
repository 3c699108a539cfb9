// The program afc_lab_v22 (edition 2.2) driven headless from its title screen: the five steps
// over tf 1..22 with distractors drawn uniformly, Esc that means nothing, and the plain
// completion. What both editions share (every transfer function through the steps, a wrong
// answer at each step) and the instruction block, hint line and legend each edition places
// its own way are tested for each in exercise_test.cpp.
//
// The tests fix every draw (v22_draws.hpp): the right positions, the transfer function of each
// exercise and the distractors. What a box shows is read off the screen by drawing each
// candidate value where the step draws it and comparing the pixels.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "labs/afc/exercise.hpp"
#include "labs/afc/exercise_test_support.hpp"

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

constexpr Edition V22 = Edition::V22;

TEST(AfcLabV22, TenRightExercisesPassWithThePlainCompletion) {
    // 12 and 16 without a mirror branch, 21 with its moved radical, 22 with the Latin c in its
    // arguments; 16, 21 and 22 have the curve kinds 13, 14 and 15.
    const std::vector<int> tfs = {12, 16, 21, 22, 5, 1, 14, 7, 18, 9};
    std::vector<int> right_boxes;
    for (int i = 0; i < 50; ++i) right_boxes.push_back((i * 3 + i / 4) % 4 + 1);
    LabRun lab(V22, right_boxes, tfs);
    HeadlessRun& run = lab.run;

    EXPECT_EQ(lab.title_wait, "read") << "the title screen waits for one key, with no blinking";
    EXPECT_EQ(run.output(), "") << "afc_lab_v22 writes no start-up result";
    // The pauses between one step's choice and the next step's boxes: 50 ms before the panel
    // is wiped after steps 1 and 2, with no pause between its rows; none after steps 3 and 4;
    // the 100 ms beep once the hodographs of step 5 are drawn; the 300 ms of the score line.
    lab.answer_all_right({50, 50, 0, 100, 300}, "afc_lab_v22");

    ASSERT_FALSE(run.finished());
    run.screenshot("afc_lab_v22_completion.png");
    ExpectedScreen done(CYAN);
    done.text(120, 140, 3, LIGHT_GREEN, "РАБОТА ВЫПОЛНЕНА");
    EXPECT_TRUE(done.shown_in(lab.screen(), 0, 24, 639, 324)) << "the completion text alone, no exit hint";
    const std::vector<ToneEvent>& tones = run.tones();
    EXPECT_EQ(beeps(tones, 100), 10);
    EXPECT_EQ(tones.size(), 20u) << "the beeps of the hodographs and no fanfare";

    std::array<int, 3> draws{};  // over 4, 22 and 15
    for (const auto& [n, value] : run.random().draws()) {
        ASSERT_TRUE(n == 4 || n == V22_TF_COUNT || n == 15) << "a draw over " << n;
        ++draws[n == 4 ? 0 : n == 15 ? 2 : 1];
    }
    EXPECT_EQ(draws[0], 50);
    EXPECT_EQ(draws[1], 10 * 13);
    EXPECT_EQ(draws[2], 10 * 3);

    run.press('x').press(key::ENTER).press_extended(key::LEFT).until_idle();
    EXPECT_FALSE(run.finished()) << "only the release key ends the program";
    run.press(key::ESC).until_idle();
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), 0);
}

// Esc at a box means nothing: the screen stays as it was, with the same box framed, and the
// step goes on.
TEST(AfcLabV22, EscAtTheBoxesMeansNothing) {
    const std::vector<int> right_boxes = {4, 1, 2, 3, 4};
    LabRun lab(V22, right_boxes, {9});
    HeadlessRun& run = lab.run;
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        run.press_extended(key::DOWN).until_idle();  // box 3 framed
        const std::vector<std::uint8_t> framed = page_copy(lab.screen());
        run.press(key::ESC).until_idle();
        ASSERT_FALSE(run.finished());
        EXPECT_EQ(run.parked_in(), "read");
        EXPECT_TRUE(page_unchanged(lab.screen(), framed));
        run.press(key::ESC).press(key::ESC).until_idle();
        EXPECT_TRUE(page_unchanged(lab.screen(), framed));
        const int right_box = right_boxes[static_cast<std::size_t>(step - 1)];
        if (right_box <= 2) run.press_extended(key::UP);
        if (right_box % 2 == 0) run.press_extended(key::RIGHT);
        run.press(key::ENTER).until_idle();
    }
    EXPECT_TRUE(score_line(1, 1, 100, 9).shown_in(lab.screen(), 0, 335, 639, 342));
}

// The boxes of every step of every transfer function over many seeds: four distinct values,
// the right one at its position, the others transfer functions 1..22, or at the A(w) graph
// step the curve kinds of the transfer functions 1..15, which are the kinds 1..12 (so the
// kinds 13, 14 and 15 of tf 16, 21 and 22 never stand beside themselves as distractors).
TEST(AfcV22Steps, DistractorsAreDrawnUniformly) {
    std::vector<std::string> faults;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        HeadlessRun run([&](Pc& pc) {
            pc.rng.seed(seed);
            for (int tf = 1; tf <= V22_TF_COUNT; ++tf) {
                for (int step = 1; step <= 5; ++step) {
                    const int position = kit::draw_answer_position(pc);
                    const kit::AnswerSlots s = fill_step_slots(pc, step, tf, position, V22);
                    bool ok = s.correct == position && s.value(position) == right_value(step, tf, V22);
                    for (int a = 1; a <= 4; ++a) {
                        if (a != position) ok = ok && s.value(a) >= 1 && s.value(a) <= (step == 2 ? 12 : 22);
                        for (int b = 1; b < a; ++b) ok = ok && s.value(a) != s.value(b);
                    }
                    if (!ok)
                        faults.push_back("seed " + std::to_string(seed) + " tf " + std::to_string(tf) + " step " +
                                         std::to_string(step));
                }
            }
            return 0;
        });
        run.until_idle();
        for (const auto& [n, value] : run.random().draws())
            if (n != 4 && n != V22_TF_COUNT && n != 15) faults.push_back("a draw over " + std::to_string(n));
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();

    // A candidate equal to the right value or to an earlier box's is drawn again.
    HeadlessRun run([](Pc& pc) {
        pc.rng.script(V22_TF_COUNT, {4, 8, 8, 4, 12, 0});  // tf 5, 9, 9, 5, 13, 1
        const kit::AnswerSlots a = fill_step_slots(pc, 1, 5, 2, V22);
        EXPECT_EQ(a.values, (std::array<int, 5>{0, 9, 5, 13, 1}));
        // tf 21 has the curve kind 14; tf 4, 5, 10, 3, 15 have the kinds 4, 4, 3, 3, 12.
        pc.rng.script(15, {3, 4, 9, 2, 14});
        const kit::AnswerSlots b = fill_step_slots(pc, 2, 21, 1, V22);
        EXPECT_EQ(b.values, (std::array<int, 5>{0, 14, 4, 3, 12}));
        return 0;
    });
    run.until_idle();
}

}  // namespace
}  // namespace afc
