/*
 * Drives the calculator by scripted keys in a headless run and compares regions of the screen with
 * pictures built from the expected text and colours. calculator_host stands in for the lab's work
 * screen, and CalculatorRun opens the calculator over it and feeds it functions and operands. The
 * tests cover results, refused operands, Esc, the two roles of F5, and what each page keeps after
 * closing. Each step ends with until_idle before the screen is examined, so that the program has
 * handled the keys already sent.
 */
#include "lac/calculator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "platform/headless.hpp"

namespace lac {
namespace {

using namespace platform;
using kit::testing::ExpectedScreen;

// A work screen on page 0 with F5 opening the calculator; it runs until the test ends it.
int calculator_host(Pc& pc) {
    // The picture on page 0 differs from the calculator's in colour and text, so anything drawn on
    // the wrong page would show in the later comparison.
    pc.gfx.set_background_colour(CYAN);
    pc.gfx.set_fill(FillStyle::Solid, BLUE);
    pc.gfx.fill_bar(10, 62, 630, 324);
    pc.gfx.set_colour(YELLOW);
    pc.gfx.draw_text(20, 292, "Сколько различных значений К обеспечивают");
    // After the calculator returns, the loop reads on, so a second F5 opens it again within the
    // same run.
    for (;;)
        if (pc.con.read_code() == CALCULATOR_KEY) run_calculator(pc);
}

// Starts with the calculator already open and waiting for a function key.
struct CalculatorRun {
    HeadlessRun run{calculator_host};
    std::vector<std::uint8_t> work_screen;

    CalculatorRun() {
        // The host must finish its picture before it is copied, and the copy must be taken before
        // F5 switches pages.
        run.until_idle();
        work_screen = kit::testing::page_copy(run.screen());
        run.press_extended(key::F5).until_idle();
    }
    // A function key and its operands, each typed and entered.
    CalculatorRun& compute(char function, const std::vector<std::string>& operands) {
        run.press(function);
        // Every operand gets its own Enter, so function 3 needs two strings here; with one it
        // would stay waiting for the second operand.
        for (const std::string& operand : operands) run.type(operand).press(key::ENTER);
        run.until_idle();
        return *this;
    }
    const Framebuffer& screen() const { return run.screen(); }
};

::testing::AssertionResult result_shown(const Framebuffer& screen, const std::string& text) {
    ExpectedScreen expected(CYAN);
    // The grey bar is part of the expected picture, so characters left from an earlier, longer
    // result would fail the comparison. Fifteen characters of 8 pixels cover x 140 to 259, just
    // inside the bar.
    expected.fill(140, 280, 260, 290, LIGHT_GREY).text(140, 280, 1, RED, text);
    return expected.shown_in(screen, 140, 280, 260, 290);
}

::testing::AssertionResult hint_shown(const Framebuffer& screen, int x, int colour, const std::string& text) {
    ExpectedScreen expected(CYAN);
    expected.text(x, 300, 1, colour, text);
    // Compares the whole hint bar, not only the text, so remains of a previous hint are caught
    // too.
    return expected.shown_in(screen, 20, 300, 600, 310);
}

// These texts repeat constants that calculator.cpp keeps in its unnamed namespace, so a change of
// wording there has to be made here as well.
const std::string ENTRY_HINT = "Для ввода нажмите  --Enter. Для исправления   --Esc.";
const std::string RANGE_MESSAGE = "Вряд ли это число имеет отношение к Вашей задаче. Нажмите  --Enter.";

TEST(LacCalculator, FunctionsGiveTheirResultsInThirteenDecimals) {
    struct Case {
        char function;
        std::vector<std::string> operands;
        std::string result;
    };
    // The 15 characters include sign and point, so the decimals shown shrink as the integer part
    // grows: 7 keeps 13 of them, 160 keeps 11, -3 keeps 12 and 1e14 keeps none, not even the
    // point.
    const Case cases[] = {
        {'1', {"20"}, "160.00000000000"},     // 180 - X
        {'1', {"-180"}, "360.00000000000"},
        {'1', {"-360"}, "540.00000000000"},
        {'2', {"0.001"}, "-3.000000000000"},  // lg X
        {'2', {"1e7"}, "7.0000000000000"},
        {'3', {"4", "2.5"}, "10.000000000000"},  // Y * X, one operand after the other
        {'3', {"1e7", "1e7"}, "100000000000000"},
        {'3', {"0", "-2.5"}, "0.0000000000000"},  // a zero product has no sign
        {'3', {"-4", "0"}, "0.0000000000000"},
        {'3', {"-4", "-2.5"}, "10.000000000000"},
        {'3', {"4", "-2.5"}, "-10.00000000000"},
        {'4', {"2"}, "1.4142135623731"},      // square root
        {'4', {"1234567"}, "351.36306009596"},  // the seventh character is not taken
        {'5', {"-7"}, "0.0000001000000"},     // 10 to the x
        {'5', {"2"}, "100.00000000000"},
    };
    for (const Case& c : cases) {
        // A new run for each case, so no digits or hints from the previous case can make a result
        // look right.
        CalculatorRun calculator;
        calculator.compute(c.function, c.operands);
        EXPECT_TRUE(result_shown(calculator.screen(), c.result)) << c.function << " " << c.operands[0];
        // The entry hint is still there after the result, because the choice hint is written only
        // when the next key arrives.
        EXPECT_TRUE(hint_shown(calculator.screen(), 90, WHITE, ENTRY_HINT));
    }
}

TEST(LacCalculator, OperandsOutOfRangeOrMalformedAreAskedAgain) {
    struct Case {
        char function;
        std::string operand;
        bool message;  // the range message, else a silent refusal
    };
    // Unreadable text counts as 0 in the range check. So "abc" is refused silently by function 1,
    // whose range holds 0, but with the message by function 2, whose range starts at 1e-7; "1,5"
    // fails in function 4 the same way.
    const Case cases[] = {
        {'1', "400", true},   {'1', "-361", true}, {'1', "abc", false}, {'2', "0", true},
        {'2', "abc", true},   {'2', "1e8", true},  {'3', "2e7", true},  {'3', "-2e6", true},
        {'4', "0", true},     {'4', "-1", true},   {'4', "1,5", true},  {'5', "7", true},
        {'5', "-7.01", true}, {'5', "", false},
    };
    // A good operand after the refused one, and the result it gives.
    const std::string good[] = {"", "10", "100", "2", "4", "1"};
    // Indexed by the function digit, with element 0 as filler. Function 3 gives 6 because the good
    // operand 2 is followed by a 3 below.
    const std::string result[] = {"", "170.00000000000", "2.0000000000000", "6.0000000000000",
                                  "2.0000000000000", "10.000000000000"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.function) + " '" + c.operand + "'");
        CalculatorRun calculator;
        calculator.compute(c.function, {c.operand});
        if (c.message) {
            EXPECT_TRUE(hint_shown(calculator.screen(), 20, RED, RANGE_MESSAGE));
            // The message holds the program until Enter; without this key the next operand's
            // characters would be dropped.
            calculator.run.press(key::ENTER).until_idle();
        }
        // The operand is asked again with a blank field and no result.
        EXPECT_TRUE(hint_shown(calculator.screen(), 90, WHITE, ENTRY_HINT));
        EXPECT_TRUE(kit::testing::region_is(calculator.screen(), 140, 260, 190, 270, LIGHT_GREY));
        EXPECT_TRUE(kit::testing::region_is(calculator.screen(), 140, 280, 260, 290, LIGHT_GREY));
        const int f = c.function - '0';
        calculator.run.type(good[f]).press(key::ENTER);
        if (f == 3) calculator.run.type("3").press(key::ENTER);
        calculator.run.until_idle();
        EXPECT_TRUE(result_shown(calculator.screen(), result[f]));
    }
}

TEST(LacCalculator, EscStartsTheOperandAgainFromPositionTwo) {
    CalculatorRun calculator;
    calculator.run.press('1').type("12").press(key::ESC).type("5").until_idle();
    // The field is expected to hold nothing but the 5 at x 148, one character to the right of the
    // start, which also shows that the earlier 12 was wiped.
    ExpectedScreen echo(CYAN);
    echo.fill(140, 260, 190, 270, LIGHT_GREY).text(148, 260, 1, RED, "5");
    EXPECT_TRUE(echo.shown_in(calculator.screen(), 140, 260, 190, 270));
    calculator.run.press(key::ENTER).until_idle();
    EXPECT_TRUE(result_shown(calculator.screen(), "175.00000000000"));
}

TEST(LacCalculator, F5WhileTypingIsACharacterAndAtTheChoiceCloses) {
    CalculatorRun calculator;
    // The '?' joins the 3 in the field, and the unreadable text counts as 0, which function 1
    // accepts; hence the operand is asked again without the red message.
    calculator.run.press('1').type("3").press_extended(key::F5).press(key::ENTER).until_idle();
    EXPECT_EQ(calculator.screen().visible_page(), 1) << "still open";
    EXPECT_TRUE(hint_shown(calculator.screen(), 90, WHITE, ENTRY_HINT)) << "'3?' is refused";
    calculator.run.type("10").press(key::ENTER).until_idle();
    EXPECT_TRUE(result_shown(calculator.screen(), "170.00000000000"));
    // The operand is finished and the program is back at the choice of a function, so the same key
    // now closes the calculator.
    calculator.run.press_extended(key::F5).until_idle();
    EXPECT_EQ(calculator.screen().visible_page(), 0);
    EXPECT_EQ(calculator.screen().drawing_page(), 0);
}

TEST(LacCalculator, ClosingShowsTheWorkScreenUnchangedAndPageOneKeepsItsPicture) {
    CalculatorRun calculator;
    calculator.run.screenshot("lac_calculator_opened.png");
    // Used twice: the prompt must be missing at the first opening and present at the second.
    ExpectedScreen labels(CYAN);
    labels.text(20, 260, 1, WHITE, "Введите число :");
    EXPECT_FALSE(labels.shown_in(calculator.screen(), 20, 260, 139, 267)) << "nothing typed yet";
    calculator.run.press('3').type("4").press(key::ENTER).until_idle();
    calculator.run.screenshot("lac_calculator_second_operand.png");
    // The selection frame of function 3.
    EXPECT_TRUE(kit::testing::region_is(calculator.screen(), 210, 123, 300, 123, BLUE));
    EXPECT_TRUE(kit::testing::region_is(calculator.screen(), 210, 160, 300, 160, BLUE));
    EXPECT_TRUE(kit::testing::region_is(calculator.screen(), 210, 123, 210, 160, BLUE));
    EXPECT_TRUE(kit::testing::region_is(calculator.screen(), 300, 123, 300, 160, BLUE));
    // The pending second operand has to be entered first, since F5 would otherwise be taken as a
    // character of it.
    calculator.run.type("2.5").press(key::ENTER).until_idle();
    EXPECT_TRUE(result_shown(calculator.screen(), "10.000000000000"));
    calculator.run.screenshot("lac_calculator_result.png");

    calculator.run.press_extended(key::F5).until_idle();
    EXPECT_TRUE(kit::testing::page_unchanged(calculator.screen(), calculator.work_screen));

    // Reopening redraws the frame and labels but not the operand prompts, so finding the prompt
    // shows that page 1 kept its old contents.
    calculator.run.press_extended(key::F5).until_idle();
    EXPECT_EQ(calculator.screen().visible_page(), 1);
    EXPECT_TRUE(labels.shown_in(calculator.screen(), 20, 260, 139, 267)) << "left from the last opening";
    calculator.run.screenshot("lac_calculator_reopened.png");
}

}  // namespace
}  // namespace lac
