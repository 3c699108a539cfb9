// The board of the matching game: the boxes and their chosen frames, the answer-time bar, the
// stats panel with its value places, the level start signal, the marking of the right box,
// the ready prompt and the key waits.
#include "labs/links_match/board.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "platform/headless.hpp"

namespace links_match {
namespace {

using kit::testing::count_colour;
using kit::testing::ExpectedScreen;
using kit::testing::region_is;
using platform::Framebuffer;
using platform::HeadlessRun;
using platform::Pc;
using platform::ToneEvent;
namespace key = platform::key;
using namespace platform;  // the colours

// For the upper box the bar starts at row 70 and the white frame lies at row 72, so a width-3 line
// centred on row 71 must cover both. Colours are checked before and after the call, which shows
// that the yellow really replaced them.
TEST(GameBoard, TheChosenFrameCoversTheBoxEdgeUpToItsWhiteFrame) {
    for (int p = UP; p <= LEFT; ++p) {
        Framebuffer fb;
        draw_game_board(fb);
        const BoxGeometry& b = box_geometry(p);
        EXPECT_TRUE(region_is(fb, b.frame.x1, b.frame.y1, b.frame.x2, b.frame.y1, WHITE));
        EXPECT_TRUE(region_is(fb, b.bar.x1, b.bar.y1, b.bar.x2, b.bar.y1, BLUE));
        frame_chosen_box(fb, p);
        // Width 3: from the bar's outer row to the white frame's row, all four sides.
        EXPECT_TRUE(region_is(fb, b.chosen.x1, b.bar.y1, b.chosen.x2, b.frame.y1, YELLOW)) << "box " << p;
        EXPECT_TRUE(region_is(fb, b.chosen.x1, b.frame.y2, b.chosen.x2, b.bar.y2, YELLOW)) << "box " << p;
        EXPECT_TRUE(region_is(fb, b.bar.x1, b.chosen.y1, b.frame.x1, b.chosen.y2, YELLOW)) << "box " << p;
        EXPECT_TRUE(region_is(fb, b.frame.x2, b.chosen.y1, b.bar.x2, b.chosen.y2, YELLOW)) << "box " << p;
        // One pixel inside the white frame the box must still be blue, so a thicker or misplaced
        // frame fails here.
        EXPECT_TRUE(region_is(fb, b.frame.x1 + 1, b.frame.y1 + 1, b.frame.x2 - 1, b.frame.y2 - 1, BLUE)) << "box " << p;
    }
    // Entry 0 exists in BOXES only as a filler, so it has to be refused just like 6, which lies
    // past the end.
    EXPECT_THROW(box_geometry(0), std::out_of_range);
    EXPECT_THROW(box_geometry(6), std::out_of_range);
}

TEST(GameBoard, TheAnswerBarGrowsFromTheScalesLeftEnd) {
    struct Case {
        int length, erased_from;  // erase right of; negative clears from left of x 30
        int red_to;               // last red column, 29: none
    };
    // With 100 drawn and the erasing started at 60, column 90 is the first cleared one and 89 the
    // last red one. The final two cases leave no red, whether the erasing starts at column 30 or
    // at 29.
    const Case cases[] = {{150, 150, 179}, {100, 60, 89}, {88, 88, 117}, {38, 0, 29}, {38, -1, 29}};
    for (const Case& c : cases) {
        Framebuffer fb;
        fb.set_background_colour(CYAN);
        draw_answer_bar(fb, c.length);
        EXPECT_TRUE(region_is(fb, 30, 320, 30 + c.length, 335, RED));
        erase_answer_bar_right_of(fb, c.erased_from);
        if (c.red_to >= 30) {
            EXPECT_TRUE(region_is(fb, 30, 320, c.red_to, 335, RED)) << c.length;
        }
        // Both arguments of min agree for the cases with erased_from of 0 or more; for -1 they are
        // 30 and 29, so the check also takes in the column left of the scale.
        EXPECT_TRUE(region_is(fb, std::min(c.red_to + 1, 30 + c.erased_from), 320, 180, 335, CYAN)) << c.length;
        // The bar is 16 rows high, 320 to 335, so 60 red columns make 960 pixels. Counting over
        // the whole screen also catches red outside the bar.
        EXPECT_EQ(count_colour(fb, 0, 0, 639, 349, RED), (c.red_to - 29) * 16) << c.length;
    }
}

TEST(GameBoard, ValuesTakeFivePositionsAsWholeNumbers) {
    struct Case {
        double value;
        const char* text;
    };
    // 2.5 must give 3, which rounding halves to even would turn into 2. 12345 fills all five
    // positions and gets no padding.
    const Case cases[] = {{0, "    0"}, {66.666, "   67"}, {123, "  123"}, {100, "  100"}, {2.5, "    3"}, {98.4, "   98"}, {12345, "12345"}};
    for (const Case& c : cases) EXPECT_EQ(five_positions(c.value), c.text) << c.value;
}

TEST(GameBoard, TheStatsPanelWritesEveryValueInItsPlace) {
    Framebuffer fb;
    draw_game_board(fb);
    // Leftovers of wider numbers in the wide places; only the two-digit values clear them.
    fb.set_fill(FillStyle::Solid, WHITE);
    // Columns 611 to 623 belong only to the wide places, so the white put there tells which width
    // was cleared: it must survive one-digit values and go with two-digit ones.
    fb.fill_bar(611, 31, 623, 47);
    fb.fill_bar(611, 131, 623, 147);
    GameStats stats{.right = 2, .total = 3, .rating = 123, .best_rating = 40, .level = 5, .highest_level = 1};
    // Two right out of three give 66.67, returned unrounded, while the panel shows 67.
    EXPECT_NEAR(draw_game_stats(fb, stats), 66.67, 0.01);
    EXPECT_TRUE(region_is(fb, 611, 31, 623, 47, WHITE));
    EXPECT_TRUE(region_is(fb, 611, 131, 623, 147, WHITE));
    ExpectedScreen want(CYAN);
    want.text(592, 32, 2, RED, "5").text(572, 60, 1, BLUE, "    3").text(572, 80, 1, BLUE, "   67");
    want.text(572, 105, 1, RED, "  123").text(592, 134, 2, BLUE, "1").text(572, 174, 1, BLUE, "   40");
    EXPECT_TRUE(want.shown_in(fb, 587, 31, 610, 47));
    EXPECT_TRUE(want.shown_in(fb, 570, 60, 610, 88));
    EXPECT_TRUE(want.shown_in(fb, 570, 105, 610, 113));
    EXPECT_TRUE(want.shown_in(fb, 570, 131, 610, 147));
    EXPECT_TRUE(want.shown_in(fb, 570, 174, 610, 182));

    // Two-digit numbers in both places need the wide clearing, and the second digit falls exactly
    // where the white was. A total of 0 with 2 still in `right` shows that the percent does not
    // divide.
    stats.level = 12;
    stats.highest_level = 10;
    stats.total = 0;  // nothing asked: 0 percent
    EXPECT_EQ(draw_game_stats(fb, stats), 0);
    ExpectedScreen wide(CYAN);
    wide.text(592, 32, 2, RED, "12").text(592, 134, 2, BLUE, "10").text(572, 80, 1, BLUE, "    0");
    EXPECT_TRUE(wide.shown_in(fb, 587, 31, 623, 47));
    EXPECT_TRUE(wide.shown_in(fb, 570, 131, 623, 147));
    EXPECT_TRUE(wide.shown_in(fb, 570, 80, 610, 88));

    // The highest level alone is above 9: the level's place is cleared wide too.
    fb.fill_bar(611, 31, 623, 47);
    stats.level = 3;
    draw_game_stats(fb, stats);
    EXPECT_TRUE(region_is(fb, 611, 31, 623, 47, CYAN));
}

TEST(GameBoard, ALevelStartsWithTwoBeepsAndItsQuestionCount) {
    struct Case {
        int level, highest, questions;
    };
    // Levels 3 and 6 lie below a highest level of 7 and get 5 questions; level 7 itself already
    // counts as new ground and gets 10, as does 12 above it.
    const Case cases[] = {{1, 1, 10}, {3, 7, 5}, {7, 7, 10}, {12, 7, 10}, {6, 7, 5}};
    for (const Case& c : cases) {
        // The level's question count is handed out as the run's exit code.
        HeadlessRun run([c](Pc& pc) { return start_level(pc, c.level, c.highest); });
        run.until_idle();
        EXPECT_EQ(run.exit_code(), c.questions) << "level " << c.level;
        // Each event is a time in milliseconds and a frequency, with 0 for silence: 100 of tone
        // and 500 of pause put the second beep at 600.
        EXPECT_EQ(run.tones(), (std::vector<ToneEvent>{{0, 1000}, {100, 0}, {600, 1000}, {700, 0}}));
        // The place is cleared in cyan, wide when the level or the highest one has two digits.
        ExpectedScreen want(0);
        // No board is drawn in this run, so the screen behind the place stays 0. After a narrow
        // clearing columns 611 to 623 must still be 0, which a clearing that is too wide would
        // break.
        want.fill(587, 31, c.level > 9 || c.highest > 9 ? 623 : 610, 47, CYAN);
        want.text(592, 32, 2, RED, std::to_string(c.level));
        EXPECT_TRUE(want.shown_in(run.screen(), 587, 31, 623, 47));
    }
}

// The run returns the current drawing colour as its exit code, because the colour left behind is
// part of what mark_correct_box promises.
TEST(GameBoard, TheRightBoxIsMarkedWithATone) {
    for (int p = UP; p <= LEFT; ++p) {
        HeadlessRun run([p](Pc& pc) {
            draw_game_board(pc.gfx);
            mark_correct_box(pc, p);
            return pc.gfx.colour();
        });
        run.until_idle();
        EXPECT_EQ(run.exit_code(), LIGHT_MAGENTA);
        EXPECT_EQ(run.tones(), (std::vector<ToneEvent>{{0, 1000}, {200, 0}}));
        const platform::Point at = box_geometry(p).label;
        ExpectedScreen want(CYAN);
        want.copy_of(run.screen());
        Framebuffer board;
        draw_game_board(board);
        ExpectedScreen expected(CYAN);
        // A fresh board plus the label is compared with the whole screen, so any other change made
        // by the marking fails.
        expected.copy_of(board).text(at.x, at.y, 1, LIGHT_MAGENTA, "Правильный ответ");
        EXPECT_TRUE(expected.shown_on(run.screen())) << "box " << p;
    }
}

// The run is stopped twice: first asleep at the prompt, to look at the scale and the text, then
// after Enter, to see what was wiped and what was repainted.
TEST(GameBoard, TheReadyPromptWaitsForEnterAndLeavesThePointer) {
    HeadlessRun run([](Pc& pc) {
        draw_game_board(pc.gfx);
        show_ready_prompt(pc);
        return 0;
    });
    run.until_idle();
    ExpectedScreen prompt(CYAN);
    prompt.text(452, 324, 1, BLUE, "По готовности нажмите").text(500, 336, 1, BLUE, "\"Enter\"");
    EXPECT_TRUE(prompt.shown_in(run.screen(), 450, 320, 639, 349));
    ExpectedScreen scale(CYAN);
    scale.outline(30, 320, 180, 335, RED).text(50, 324, 1, BLUE, "ВРЕМЯ НА ОТВЕТ").text(28, 338, 1, BLUE, "0");
    scale.text(72, 338, 1, BLUE, "20").text(122, 338, 1, BLUE, "40").text(172, 338, 1, BLUE, "60");
    EXPECT_TRUE(scale.shown_in(run.screen(), 20, 318, 200, 349));
    EXPECT_GT(count_colour(run.screen(), 20, 130, 215, 137, YELLOW), 50) << "the instructions";

    // Space, a letter and an arrow are each read and dropped; only Enter may end the wait.
    run.press(key::SPACE).press('y').press_extended(key::UP).until_idle();
    EXPECT_FALSE(run.finished());
    EXPECT_EQ(run.parked_in(), "read") << "the prompt sleeps in a key read, it does not poll";
    run.press(key::ENTER).until_idle();
    ASSERT_TRUE(run.finished());
    const Framebuffer& s = run.screen();
    EXPECT_TRUE(region_is(s, 450, 320, 639, 349, CYAN)) << "the prompt goes";
    EXPECT_EQ(count_colour(s, 10, 120, 215, 200, YELLOW), 0) << "the instructions go";
    EXPECT_EQ(s.visible_colour(149, 150), BLUE);
    EXPECT_EQ(s.visible_colour(149, 151), BLUE);
    EXPECT_GT(count_colour(s, 150, 149, 171, 162, BLUE), 40) << "the pointer stays, in blue";
    // The question frame in width 1 now.
    EXPECT_TRUE(region_is(s, 11, 9, 214, 9, YELLOW));
    // Rows 8 and 10 were yellow under the width-3 frame. Blue there shows that the box was
    // refilled before the thin frame was drawn.
    EXPECT_TRUE(region_is(s, 12, 10, 213, 10, BLUE));
    EXPECT_TRUE(region_is(s, 12, 8, 213, 8, BLUE));
}

TEST(GameBoard, TheLevelBoxWidensAndSpaceIsTheFeedbackKey) {
    Framebuffer fb;
    draw_game_board(fb);
    widen_level_box(fb);
    ExpectedScreen box(CYAN);
    box.outline(586, 30, 624, 48, BLUE);
    // The compared area reaches one pixel beyond the new outline and includes x 614, so a leftover
    // of the old right edge would show.
    EXPECT_TRUE(box.shown_in(fb, 585, 29, 625, 49));

    HeadlessRun run([](Pc& pc) {
        show_continue_hint(pc.gfx);
        wait_for_space(pc);
        return 0;
    });
    // Enter ends the ready prompt but must not end this wait; Esc and an arrow are dropped as
    // well.
    run.press(key::ENTER).press(key::ESC).press_extended(key::DOWN).until_idle();
    EXPECT_FALSE(run.finished());
    EXPECT_EQ(run.parked_in(), "read");
    ExpectedScreen hint(0);
    hint.text(452, 324, 1, BLUE, "Продолжение - клавиша").outline(500, 336, 580, 342, DARK_GREY);
    EXPECT_TRUE(hint.shown_in(run.screen(), 440, 318, 639, 349));
    run.press(key::SPACE).until_idle();
    EXPECT_TRUE(run.finished());
}

}  // namespace
}  // namespace links_match
