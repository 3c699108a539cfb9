/*
 * Drives the selector and the exit dialog through headless runs: keys are queued, the program runs
 * until it waits, and its exit code or its pixels are compared. The selector's answer travels out
 * as the exit code. The dialog's answer goes into a ConfirmResult owned by the test, because that
 * program stays alive on one more key read so that its screen can be inspected.
 */
#include "kit/selector.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "kit/screen_check.hpp"
#include "platform/headless.hpp"

namespace kit {
namespace {

using platform::HeadlessRun;
using platform::LineStyle;
using platform::Pc;
using testing::ExpectedScreen;
namespace key = platform::key;

// Checks the key mapping without a screen: each of the sixteen pairs of box and arrow, then codes
// that must leave the box alone.
TEST(AnswerSelector, ArrowsMoveBetweenRowsAndWithinARow) {
    struct Case {
        int from, code, to;
    };
    const Case cases[] = {
        {1, key::UP, 3},    {2, key::UP, 4},    {3, key::UP, 1},    {4, key::UP, 2},
        {1, key::DOWN, 3},  {2, key::DOWN, 4},  {3, key::DOWN, 1},  {4, key::DOWN, 2},
        {1, key::LEFT, 2},  {2, key::LEFT, 1},  {3, key::LEFT, 4},  {4, key::LEFT, 3},
        {1, key::RIGHT, 2}, {2, key::RIGHT, 1}, {3, key::RIGHT, 4}, {4, key::RIGHT, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(next_selection(c.from, c.code), c.to) << "box " << c.from << " code " << c.code;
    }
    // Lower-case 'h' belongs here because only the capital letters share their codes with the
    // arrows.
    for (int code : {0, key::ENTER, key::ESC, key::SPACE, key::F1, key::PGUP, key::PGDN, int{'a'}, int{'h'}}) {
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(next_selection(s, code), s) << "code " << code;
    }
}

// A blue answer panel with the four boxes, then the selector; the program ends with the
// chosen box as its exit code.
int run_selector(Pc& pc, bool with_esc) {
    pc.gfx.set_background_colour(platform::CYAN);
    pc.gfx.set_fill(platform::FillStyle::Solid, platform::BLUE);
    pc.gfx.fill_bar(210, 100, 630, 320);
    // Set to something other than solid width 3, so that the check after the call proves the
    // selector changed it.
    pc.gfx.set_line(LineStyle::Dashed, 1);
    const int box = with_esc ? choose_answer_box(pc) : choose_answer_box_without_esc(pc);
    const bool state_kept = pc.gfx.colour() == platform::LIGHT_GREY &&
                            pc.gfx.line_style() == LineStyle::Solid && pc.gfx.line_width() == 3;
    // Adding 100 turns a wrong drawing state into an exit code outside 1..4: box 2 would come out
    // as 102 and fail the comparison.
    return state_kept ? box : 100 + box;
}

// The colour of the middle of the top edge of each box's frame.
std::vector<int> frame_colours(const platform::Framebuffer& screen) {
    std::vector<int> colours;
    for (int n = 1; n <= 4; ++n) {
        const BoxRect& b = answer_box(n);
        // For box 1 this samples (318, 115), far from the corners and from the frames of the other
        // boxes.
        colours.push_back(screen.visible_colour((b.x1 + b.x2) / 2, b.y1));
    }
    return colours;
}

TEST(AnswerSelector, KeysChooseABoxAndLeaveGreyWidthThree) {
    struct Case {
        const char* name;
        std::vector<int> keys;  // negative: an extended key with that second code
        int box;
    };
    const Case cases[] = {
        {"Enter", {key::ENTER}, 1},
        {"Right", {-key::RIGHT, key::ENTER}, 2},
        {"Down", {-key::DOWN, key::ENTER}, 3},
        {"Down Right", {-key::DOWN, -key::RIGHT, key::ENTER}, 4},
        {"Up from 1", {-key::UP, key::ENTER}, 3},
        {"Left from 1", {-key::LEFT, key::ENTER}, 2},
        {"Down Down", {-key::DOWN, -key::DOWN, key::ENTER}, 1},
        {"letters as arrows", {'P', 'M', key::ENTER}, 4},
        {"H and K", {'H', 'K', key::ENTER}, 4},
        {"other keys ignored", {'a', key::SPACE, -key::F1, -key::PGDN, key::ENTER}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case, so each one starts on box 1.
        HeadlessRun run([](Pc& pc) { return run_selector(pc, true); });
        for (int k : c.keys) {
            // The sign only marks the key as extended; negating it again gives back the second
            // code.
            if (k < 0) run.press_extended(-k);
            else run.press(k);
        }
        run.until_idle();
        ASSERT_TRUE(run.finished());
        EXPECT_EQ(run.exit_code(), c.box);
    }
}

// Follows the grey frame from box 1 down to 3 and right to 4, looking at the screen after each
// key.
TEST(AnswerSelector, FramesTheSelectedBoxInGreyAndTheOthersInBlue) {
    HeadlessRun run([](Pc& pc) { return run_selector(pc, true); });
    // No key has been read yet, so only box 1 has a frame; the 1s of the other boxes come from the
    // blue panel under them.
    run.until_idle();
    EXPECT_EQ(frame_colours(run.screen()), (std::vector<int>{7, 1, 1, 1}));
    // The frame is 3 pixels thick, one each side of the box edge.
    for (int y : {114, 115, 116}) EXPECT_EQ(run.screen().visible_colour(300, y), 7) << y;
    run.press_extended(key::DOWN).until_idle();
    EXPECT_EQ(frame_colours(run.screen()), (std::vector<int>{1, 1, 7, 1}));
    run.press_extended(key::RIGHT).until_idle();
    EXPECT_EQ(frame_colours(run.screen()), (std::vector<int>{1, 1, 1, 7}));
    run.screenshot("kit_answer_selector.png");
}

// Takes the no by Esc; the comparison of whole pages covers both the restored area and the redrawn
// frames.
TEST(AnswerSelector, EscOpensTheConfirmationAndItsNoGoesOnWithTheSameBox) {
    HeadlessRun run([](Pc& pc) { return run_selector(pc, true); });
    run.press_extended(key::DOWN).until_idle();
    // Copied after the move to box 3, so a selection that fell back to box 1 would show as a
    // difference.
    const std::vector<std::uint8_t> before = testing::page_copy(run.screen());

    run.press(key::ESC).until_idle();
    ASSERT_FALSE(run.finished());
    // This strip lies between the dialog's left edge at x 150 and its white frame at x 160, where
    // only the panel fill is drawn.
    EXPECT_TRUE(testing::region_is(run.screen(), 150, 120, 159, 229, platform::LIGHT_MAGENTA));
    EXPECT_TRUE(testing::confirmation_shows(run.screen(), " Вы  действительно  хотите", "завершить  работу?"));
    run.screenshot("kit_selector_confirmation.png");

    run.press(key::ESC).until_idle();
    ASSERT_FALSE(run.finished());
    EXPECT_TRUE(testing::page_unchanged(run.screen(), before));
    run.press(key::ENTER).until_idle();
    // Enter gives 3, so the box chosen before the dialog opened is still selected.
    EXPECT_EQ(run.exit_code(), 3);
}

TEST(AnswerSelector, YesInTheConfirmationEndsTheProgramWithCodeZero) {
    HeadlessRun run([](Pc& pc) { return run_selector(pc, true); });
    // Right selects box 2, Esc opens the dialog, Left marks yes and Enter takes it. The selector
    // without Esc would end the same keys with 1.
    run.press_extended(key::RIGHT).press(key::ESC).press_extended(key::LEFT).press(key::ENTER).until_idle();
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), 0);
}

TEST(AnswerSelector, WithoutEscTheKeyMeansNothing) {
    HeadlessRun run([](Pc& pc) { return run_selector(pc, false); });
    run.press_extended(key::RIGHT).until_idle();
    const std::vector<std::uint8_t> before = testing::page_copy(run.screen());
    run.press(key::ESC).until_idle();
    EXPECT_TRUE(testing::page_unchanged(run.screen(), before));
    // Esc is dropped, Left moves from box 2 back to 1 and Enter returns 1; had a dialog opened,
    // the yes would have given 0.
    run.press(key::ESC).press_extended(key::LEFT).press(key::ENTER).until_idle();
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), 1);
}

// A screen of every colour in thin stripes, so that any pixel put back wrong shows.
void draw_stripes(platform::Framebuffer& gfx) {
    // Each colour is three pixels wide and each row is shifted by five colours: row 0 starts with
    // colour 0, row 1 with 5. A patch put back one row or a few pixels off therefore differs.
    for (int y = 0; y <= gfx.max_y(); ++y)
        for (int x = 0; x <= gfx.max_x(); ++x) gfx.set_pixel(x, y, (x / 3 + y * 5) % 16);
}

// The starting values match no expected outcome: 0 is neither yes nor no, so a dialog that never
// returned fails the test.
struct ConfirmResult {
    int answer = 0;
    bool state_kept = false;
};

// Opens the confirmation over the stripes, records what it returned, then waits for a key
// so that the test can look at the screen.
platform::Program confirmation(ConfirmResult& result) {
    // The program writes through this reference, so the result must outlive the run; the tests
    // declare it before the HeadlessRun.
    return [&result](Pc& pc) {
        draw_stripes(pc.gfx);
        // Size 2 beforehand makes the later check for size 1 meaningful.
        pc.gfx.set_text_style(platform::Font::Bitmap8x8, 2);
        result.answer = confirm_exit(pc, "     РАБОТА ВЫПОЛНЕНА.", "  Выйти в Dos?");
        result.state_kept = pc.gfx.text_size() == 1 && pc.gfx.line_style() == LineStyle::Solid &&
                            pc.gfx.line_width() == 3;
        pc.con.read_code();
        return 0;
    };
}

// Covers the ways to an answer, including Esc overriding a marked yes and letters acting as
// arrows.
TEST(ExitConfirmation, OpensOnNoAndEnterTakesTheMarkedAnswer) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        int answer;
    };
    // The last case marks yes first, so an ignored key that reset the answer would give 1 instead
    // of -1.
    const Case cases[] = {
        {"Enter", {key::ENTER}, 1},
        {"Esc", {key::ESC}, 1},
        {"Left Enter", {-key::LEFT, key::ENTER}, -1},
        {"Left Esc", {-key::LEFT, key::ESC}, 1},
        {"Left Right Enter", {-key::LEFT, -key::RIGHT, key::ENTER}, 1},
        {"letter K", {'K', key::ENTER}, -1},
        {"K then M", {'K', 'M', key::ENTER}, 1},
        {"other keys", {-key::LEFT, 'y', key::SPACE, -key::UP, -key::DOWN, key::ENTER}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfirmResult result;
        HeadlessRun run(confirmation(result));
        for (int k : c.keys) {
            if (k < 0) run.press_extended(-k);
            else run.press(k);
        }
        run.until_idle();
        // The program is still waiting in its final read_code here, so the recorded result is
        // checked and not an exit code.
        EXPECT_EQ(result.answer, c.answer);
        EXPECT_TRUE(result.state_kept);
    }
}

TEST(ExitConfirmation, DrawsTheDialogAndPutsBackTheScreenUnderIt) {
    ConfirmResult result;
    HeadlessRun run(confirmation(result));
    run.until_idle();
    // A second page with the same stripes serves as the reference, since the dialog never touches
    // it.
    platform::Framebuffer stripes;
    draw_stripes(stripes);

    ExpectedScreen dialog(platform::BLACK);
    // The corners follow from a page of 640 by 350: 639 - 150 = 489 and 349 - 120 = 229. The
    // header bar comes after the outline because it covers part of it.
    dialog.fill(150, 120, 489, 229, 13).outline(160, 130, 479, 219, 15).fill(165, 120, 295, 130, 13);
    dialog.text(178, 127, 1, 2, "█").text(170, 127, 1, 1, "[ ] Выход в DOS");
    dialog.text(210, 150, 1, 1, "     РАБОТА ВЫПОЛНЕНА.").text(250, 165, 1, 1, "  Выйти в Dos?");
    dialog.text(229, 192, 1, 1, "Да").text(384, 192, 1, 1, "Нет");
    dialog.outline(210, 187, 260, 203, 15).outline(369, 187, 419, 203, 15);
    dialog.outline(212, 189, 258, 201, 13).outline(371, 189, 417, 201, 2);  // "Нет" marked
    EXPECT_TRUE(dialog.shown_in(run.screen(), 150, 120, 489, 229));
    EXPECT_TRUE(testing::region_is(run.screen(), 178, 127, 185, 134, platform::GREEN));
    // Around the dialog the stripes stay.
    ExpectedScreen around(platform::BLACK);
    around.copy_of(stripes);
    // The four regions meet the dialog's edges exactly: above, below, left and right of 150..489
    // by 120..229.
    EXPECT_TRUE(around.shown_in(run.screen(), 0, 0, 639, 119));
    EXPECT_TRUE(around.shown_in(run.screen(), 0, 230, 639, 349));
    EXPECT_TRUE(around.shown_in(run.screen(), 0, 120, 149, 229));
    EXPECT_TRUE(around.shown_in(run.screen(), 490, 120, 639, 229));
    run.screenshot("kit_exit_confirmation.png");

    run.press_extended(key::LEFT).until_idle();
    ExpectedScreen yes_marked(platform::BLACK);
    yes_marked.outline(212, 189, 258, 201, 2).outline(371, 189, 417, 201, 13);
    // Only the top edges of the two marks are compared, because yes_marked holds nothing else of
    // the dialog.
    EXPECT_TRUE(yes_marked.shown_in(run.screen(), 212, 189, 258, 189));
    EXPECT_TRUE(yes_marked.shown_in(run.screen(), 371, 189, 417, 189));

    run.press(key::ENTER).until_idle();
    EXPECT_EQ(result.answer, -1);
    // Closing must bring back the whole page, including what lay under both button marks.
    EXPECT_TRUE(testing::page_unchanged(run.screen(), testing::page_copy(stripes)));
}

}  // namespace
}  // namespace kit
