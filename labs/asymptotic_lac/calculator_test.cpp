// The calculator variant on its own: functions, operand field, refusals, the key handed back
// and the work screen left as it was.
#include "labs/asymptotic_lac/calculator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "platform/headless.hpp"

namespace asymptotic_lac {
namespace {

using platform::HeadlessRun;
namespace key = platform::key;

constexpr const char* REFUSAL = "Этот калькулятор работает только с положительными числами. Нажмите \"ENTER\".";
constexpr const char* ENTRY_HINT = "Для ввода нажмите    --ENTER.Для исправления   --Esc.";

// The calculator opened over a work screen with a mark on it; the program writes the code
// the calculator hands back.
struct CalculatorRun {
    HeadlessRun run;
    std::vector<std::uint8_t> work_screen;
    explicit CalculatorRun(const Edition& edition)
        : run([&edition](platform::Pc& pc) {
              pc.gfx.set_fill(platform::FillStyle::Solid, platform::BLUE);
              pc.gfx.fill_bar(100, 100, 300, 200);
              pc.out << run_construction_calculator(pc, edition);
              return 0;
          }) {}
    // Every pixel of the text drawn alone has the colour on the visible page.
    bool shows(int x, int y, const std::string& text, int colour) const {
        const platform::Framebuffer& screen = run.screen();
        platform::Framebuffer alone(screen.mode());
        alone.draw_text(x, y, text);
        for (int py = 0; py < alone.height(); ++py)
            for (int px = 0; px < alone.width(); ++px)
                if (alone.index_at(0, px, py) != 0 && screen.visible_colour(px, py) != colour) return false;
        return true;
    }
    bool result_is(const std::string& text) const { return shows(140, 280, text, platform::RED); }
    void type_operand(const std::string& text) { run.type(text).press(key::ENTER); }
};

TEST(AsymptoticLacCalculator, FunctionsOfPositiveOperands) {
    struct Case {
        char function;
        std::vector<std::string> operands;
        std::string result;
    };
    const Case cases[] = {
        {'1', {"1000"}, "0.0010"},
        {'2', {"2005"}, "3.3021"},
        {'3', {"2.5", "4"}, "10.0000"},
        {'4', {"2"}, "1.4142"},
        {'5', {"8"}, "2.0000"},
        // Results of a million and more in full.
        {'3', {"1000", "1000"}, "1000000.0000"},
        {'1', {"1e-5"}, "100000.0000"},
        // The seventh character is not taken: 1/100000.
        {'1', {"1000000"}, "0.0000"},
        // "?" is a character in the field: no number, asked again without a word.
        {'1', {"?", "4"}, "0.2500"},
    };
    for (const Case& c : cases) {
        CalculatorRun calc(EDITION_2_2);
        calc.run.press(c.function);
        for (const std::string& operand : c.operands) calc.type_operand(operand);
        calc.run.until_idle();
        EXPECT_TRUE(calc.result_is(c.result)) << c.function << " " << c.operands.front();
    }
}

TEST(AsymptoticLacCalculator, EscBlanksTheFieldAndTakesItsFirstPlace) {
    CalculatorRun calc(EDITION_2_2);
    calc.run.press('1').type("12").press(key::ESC).type("5").until_idle();
    EXPECT_TRUE(kit::testing::region_is(calc.run.screen(), 140, 260, 147, 270, platform::LIGHT_GREY));
    EXPECT_TRUE(calc.shows(148, 260, "5", platform::RED));
    calc.run.press(key::ENTER).until_idle();
    EXPECT_TRUE(calc.result_is("0.2000"));
}

TEST(AsymptoticLacCalculator, OperandsThatAreNotPositiveOrGiveNoNumberAreRefused) {
    struct Case {
        char function;
        std::vector<std::string> operands;  // the last one is refused
    };
    const Case cases[] = {
        {'1', {"0"}}, {'2', {"-1"}}, {'4', {"-4"}}, {'5', {"0"}},
        {'1', {"1e-310"}},          // 1/X beyond the largest number
        {'3', {"1e300", "1e300"}},  // so is the product
        {'3', {"2", "-3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.function) + " " + c.operands.back());
        CalculatorRun calc(EDITION_2_2);
        calc.run.press(c.function);
        for (const std::string& operand : c.operands) calc.type_operand(operand);
        calc.run.until_idle();
        EXPECT_TRUE(calc.shows(21, 300, REFUSAL, platform::WHITE));
        calc.run.press('5').until_idle();
        EXPECT_TRUE(calc.shows(21, 300, REFUSAL, platform::WHITE)) << "until Enter";
        calc.run.press(key::ENTER).until_idle();
        EXPECT_TRUE(calc.shows(90, 300, ENTRY_HINT, platform::WHITE));
        calc.type_operand("4");
        calc.run.until_idle();
        EXPECT_FALSE(calc.shows(21, 300, REFUSAL, platform::WHITE));
        EXPECT_EQ(calc.run.keys_left(), 0);
    }
}

// Edition 2.1 clears the hint row only to x 600, so the end of the refusal, which runs to
// x 620, stays beside the next hint.
TEST(AsymptoticLacCalculator, Edition21LeavesTheEndOfTheRefusal) {
    for (const bool edition_2_2 : {true, false}) {
        CalculatorRun calc(edition_2_2 ? EDITION_2_2 : EDITION_2_1);
        calc.run.press('1');
        calc.type_operand("0");
        calc.run.press(key::ENTER).until_idle();
        EXPECT_TRUE(calc.shows(90, 300, ENTRY_HINT, platform::WHITE));
        const int left = kit::testing::count_colour(calc.run.screen(), 601, 300, 620, 307, platform::WHITE);
        if (edition_2_2)
            EXPECT_EQ(left, 0);
        else
            EXPECT_GT(left, 0);
    }
}

TEST(AsymptoticLacCalculator, ProductAsksTwoOperandsUnderOneHighlight) {
    CalculatorRun calc(EDITION_2_2);
    calc.run.press('3');
    calc.type_operand("6");
    calc.run.until_idle();
    EXPECT_TRUE(kit::testing::region_is(calc.run.screen(), 210, 123, 300, 123, platform::BLUE));
    EXPECT_TRUE(kit::testing::region_is(calc.run.screen(), 140, 260, 190, 270, platform::LIGHT_GREY)) << "a blank field";
    calc.type_operand("7");
    calc.run.until_idle();
    EXPECT_TRUE(calc.result_is("42.0000"));
    // The next function key moves the highlight.
    calc.run.press('2').until_idle();
    EXPECT_TRUE(kit::testing::region_is(calc.run.screen(), 210, 123, 300, 123, platform::CYAN));
    EXPECT_TRUE(kit::testing::region_is(calc.run.screen(), 210, 83, 300, 83, platform::BLUE));
}

TEST(AsymptoticLacCalculator, F5ClosesAndHandsTheNextKeyBack) {
    CalculatorRun calc(EDITION_2_2);
    calc.run.until_idle();
    EXPECT_EQ(calc.run.screen().visible_page(), 1);
    EXPECT_TRUE(calc.shows(220, 20, "К А Л Ь К У Л Я Т О Р", platform::WHITE));
    EXPECT_TRUE(calc.shows(20, 65, "Клавиша :", platform::WHITE));
    calc.run.press('1');
    calc.type_operand("8");
    calc.run.press_extended(key::F5).until_idle();
    EXPECT_EQ(calc.run.screen().visible_page(), 0);
    EXPECT_FALSE(calc.run.finished()) << "one more key is read";
    EXPECT_TRUE(kit::testing::region_is(calc.run.screen(), 100, 100, 300, 200, platform::BLUE));
    EXPECT_EQ(kit::testing::count_colour(calc.run.screen(), 0, 0, 639, 349, platform::CYAN), 640 * 350 - 201 * 101)
        << "page 0 as it was";
    calc.run.press('7').until_idle();
    ASSERT_TRUE(calc.run.finished());
    EXPECT_EQ(calc.run.output(), "55");
    // The code 0 of F5 cleared the entry and the result on page 1 before "?" closed it.
    calc.run.screen().set_visible_page(1);
    EXPECT_TRUE(kit::testing::region_is(calc.run.screen(), 140, 280, 210, 290, platform::LIGHT_GREY));
}

}  // namespace
}  // namespace asymptotic_lac
