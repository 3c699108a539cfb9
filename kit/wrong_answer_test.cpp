/*
 * Checks the wrong-answer screens pixel by pixel and their waiting by key sequences. Functions
 * that just draw are called on a bare Framebuffer; those that wait run inside a HeadlessRun, which
 * is fed keys and run until idle, so that finished() tells whether a key has let the program go
 * on.
 */
#include "kit/wrong_answer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "kit/screen_check.hpp"
#include "platform/headless.hpp"

namespace kit {
namespace {

using platform::HeadlessRun;
using platform::Pc;
using testing::ExpectedScreen;
namespace key = platform::key;
using namespace platform;  // the colours

// The menu over a cyan screen; F1 and F2 mark what they were asked to open in a log.
struct MenuRun {
    std::string opened;
    // The lambdas append to opened through this, so opened is declared first: it is built before
    // run and destroyed after it.
    HeadlessRun run{[this](Pc& pc) {
        pc.gfx.set_background_colour(CYAN);
        show_wrong_answer_menu(
            pc, MENU_CONTINUE_LINE, [this] { opened += "help "; }, [this] { opened += "example "; });
        return 0;
    }};
};

TEST(WrongAnswerMenu, BarAndLinesUnderTheBoxes) {
    for (const std::string_view third : {MENU_CONTINUE_LINE, MENU_CONTINUE_LINE_CAPITALS}) {
        platform::Framebuffer fb;
        fb.set_background_colour(CYAN);
        // The menu uses no light magenta, so a part drawn without setting its own colour would
        // show up in the comparison.
        fb.set_colour(LIGHT_MAGENTA);
        draw_wrong_answer_menu(fb, third);
        ExpectedScreen want(CYAN);
        want.fill(215, 284, 625, 316, BLUE).fill(215, 279, 625, 279, WHITE);
        want.text(222, 284, 1, YELLOW, "F1 - СПPАВКА ИЗ ТЕОPИИ");
        want.text(222, 294, 1, YELLOW, "F2 - PАЗБОP ПPАВИЛЬHОГО ОТВЕТА");
        want.text(222, 304, 1, YELLOW, third);
        EXPECT_TRUE(want.shown_on(fb)) << third;
        EXPECT_EQ(fb.line_width(), 1);
    }
}

TEST(WrongAnswerMenu, OpensHelpAndExampleAsOftenAsAskedUntilEnter) {
    MenuRun menu;
    // ';' and '<' have the codes of F1's and F2's second codes.
    menu.run.press_extended(key::F2).press_extended(key::F1).press_extended(key::F2);
    // ESC, space and PgDn add nothing to the log. The plain ';' and '<' then open help and example
    // once more, which gives the last two words of the expected log.
    menu.run.press(key::ESC).press(' ').press_extended(key::PGDN).press(';').press('<');
    menu.run.until_idle();
    EXPECT_FALSE(menu.run.finished());
    EXPECT_EQ(menu.opened, "example help example help example ");
    menu.run.press(key::ENTER).until_idle();
    EXPECT_TRUE(menu.run.finished());
}

TEST(WorkedExampleFrame, FooterOfThePages) {
    platform::Framebuffer fb;
    draw_worked_example_frame(fb);
    EXPECT_EQ(fb.line_width(), 1);
    EXPECT_EQ(fb.line_style(), LineStyle::Solid);
    // The footer texts over the hatched strip: their letters in yellow.
    ExpectedScreen left(BLUE), right(BLUE);
    left.text(93, 296, 1, YELLOW, "Разбор примера");
    right.text(253, 296, 1, YELLOW, "PgDn/PgUp - листать     ENTER - выход");
    // The hatching rules out a plain screen comparison, so yellow pixels are counted. The two
    // counts can be added because the texts do not overlap: the left one ends at x 93 + 14 * 8 - 1
    // = 204 and the right one starts at 253.
    EXPECT_EQ(testing::count_colour(fb, 87, 294, 563, 304, YELLOW),
              testing::count_colour(left.framebuffer(), 87, 294, 563, 304, YELLOW) +
                  testing::count_colour(right.framebuffer(), 87, 294, 563, 304, YELLOW));
    // Equal counts would not notice a shifted text, so each yellow pixel of the left one is also
    // looked up at its place.
    for (int y = 296; y < 304; ++y)
        for (int x = 93; x < 93 + 14 * 8; ++x)
            if (left.colour_at(x, y) == YELLOW) {
                EXPECT_EQ(fb.visible_colour(x, y), YELLOW) << x << "," << y;
            }
}

TEST(ReviewPrompt, ReplacesTheStatusBandAndWaitsForEnter) {
    HeadlessRun run([](Pc& pc) {
        pc.gfx.set_background_colour(CYAN);
        pc.gfx.set_colour(BLUE);
        pc.gfx.draw_text(20, 335, "ВСЕГО ВОПРОСОВ -  3");
        // Width 3 centred on y 326 covers rows 325 to 327, the region checked at the end. Width 1
        // is set again before the prompt, which clears its band with the width in force.
        pc.gfx.set_line(LineStyle::Solid, 3);
        pc.gfx.draw_line(0, 326, 640, 326);
        pc.gfx.set_line(LineStyle::Solid, 1);
        prompt_review_answer(pc);
        // The colour left by the prompt becomes the exit code, where the test can read it after
        // the run.
        return pc.gfx.colour();
    });
    run.press('x').press(key::ESC).press_extended(key::DOWN).until_idle();
    ASSERT_FALSE(run.finished()) << "only Enter goes on";
    ExpectedScreen want(CYAN);
    want.text(40, 335, 1, BLUE, "ОЗНАКОМИВШИСЬ С ПРАВИЛЬНЫМ ОТВЕТОМ, НАЖМИТЕ \"Enter\"");
    EXPECT_TRUE(want.shown_in(run.screen(), 0, 329, 639, 349));
    EXPECT_TRUE(testing::region_is(run.screen(), 0, 325, 639, 327, BLUE)) << "the separator stays";
    run.press(key::ENTER).until_idle();
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), BLUE);
}

}  // namespace
}  // namespace kit
