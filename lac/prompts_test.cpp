/*
 * Checks the ruler, its readouts and the three answer prompts by comparing pixels on a headless
 * screen. The ruler tests draw on a bare framebuffer. The prompt tests go through PromptRun, which
 * paints the plot once and then asks one prompt in an endless loop, while the test feeds keys,
 * calls until_idle and looks at the screen and the kept answers. Because the loop asks again at
 * once, the screen after an answer is that of the next prompt, with the ruler back at column 320.
 */
#include "lac/prompts.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "lac/plot.hpp"
#include "lac/reference_model.hpp"
#include "platform/headless.hpp"

namespace lac {
namespace {

using namespace platform;
using kit::testing::ExpectedScreen;

// Task 72: K 2, T 5, 0.5, 0.05.
LacTask plot_task() {
    return reference::draw_scripted_stability_task({{339, 69}, {16, 5}, {19, 12}, {19, 12}, {37, 13}});
}

// Columns 700 and -100 lie off the screen, where the page must stay as it is. On the others only
// blue background may turn yellow, so erasing needs no saved copy, as long as the plot has no
// yellow of its own in that column.
TEST(LacRuler, DrawnAndErasedLeavesThePlotAsItWas) {
    const LacTask task = plot_task();
    Framebuffer gfx;
    LacSamples samples;
    sample_task_characteristics(gfx, task, samples);
    const std::vector<std::uint8_t> plot = kit::testing::page_copy(gfx);
    for (int column : {320, 20, 50, 150, 620, 15, 700, -100}) {
        SCOPED_TRACE(column);
        draw_ruler(gfx, column);
        for (int y = 0; y < gfx.height(); ++y)
            for (int x = 0; x < gfx.width(); ++x) {
                const int before = plot[static_cast<std::size_t>(y * gfx.width() + x)];
                const bool on_ruler = x == column && y >= 70 && y <= 283 && before == BLUE;
                ASSERT_EQ(gfx.pixel(x, y), on_ruler ? YELLOW : before) << x << "," << y;
            }
        erase_ruler(gfx, column);
        EXPECT_TRUE(kit::testing::page_unchanged(gfx, plot));
    }
}

// The texts are cut, not rounded: 158.49 becomes "158.490" and keeps its first 5 characters, and
// -1234.567 becomes "-1234.57" and keeps 7. At 23.4 and -12.3 the cut takes the only decimal and
// leaves the point standing.
TEST(LacRuler, ReadoutTexts) {
    EXPECT_EQ(frequency_readout(column_to_frequency(80)), " 0.01");
    EXPECT_EQ(frequency_readout(158.49), "158.4");
    EXPECT_EQ(frequency_readout(column_to_frequency(700)), "15848");
    EXPECT_EQ(level_readout(23.4), "  23.");
    EXPECT_EQ(level_readout(-12.3), " -12.");
    EXPECT_EQ(level_readout(-123.4), "-123.");
    EXPECT_EQ(phase_readout(-180), "-180.00");
    EXPECT_EQ(phase_readout(-58.864), " -58.86");
    EXPECT_EQ(phase_readout(-1234.567), "-1234.5");
}

enum class Prompt { YesNo, Digit, Number };

// The plot of task 72 with the readout labels; the prompt is asked again and again at
// (260, 304) in ruler mode 2, each answer kept.
struct PromptRun {
    LacTask task = plot_task();
    std::vector<double> answers;
    std::vector<std::uint8_t> before;  // the screen as the prompt found it
    // Declared last, since its program uses task, answers and before through this, and they have
    // to exist before it starts. The captured this also means that a PromptRun must stay where it
    // was built.
    HeadlessRun run;

    explicit PromptRun(Prompt prompt)
        : run([this, prompt](Pc& pc) {
              pc.gfx.set_background_colour(CYAN);
              LacSamples samples;
              sample_task_characteristics(pc.gfx, task, samples);
              pc.gfx.set_colour(BLUE);
              pc.gfx.draw_text(370, 292, "\"ЛИНЕЙКА\":       асимп.L =");
              pc.gfx.draw_text(362, 306, "w=       =         реал.L =");
              before = kit::testing::page_copy(pc.gfx);
              for (;;) {
                  if (prompt == Prompt::YesNo) answers.push_back(ask_yes_no_with_ruler(pc, task, 260, 304, RULER_BOTH));
                  if (prompt == Prompt::Digit) answers.push_back(ask_digit_with_ruler(pc, task, 260, 304, RULER_BOTH));
                  if (prompt == Prompt::Number) answers.push_back(ask_number_with_ruler(pc, task, 260, 304, RULER_BOTH));
              }
              return 0;
          }) {
        // The constructor returns with the first prompt already waiting, so a test can check the
        // screen at once.
        run.until_idle();
    }
    const Framebuffer& screen() const { return run.screen(); }
    bool status_shows(int x, const std::string& text) const {
        return reference::text_drawn_at(run.screen(), x, STATUS_ROW, text, BLUE);
    }
    // The readout of w in its box.
    ::testing::AssertionResult w_readout(const std::string& text) const {
        ExpectedScreen expected(CYAN);
        expected.fill(380, 304, 420, 315, LIGHT_GREY).text(381, 306, 1, BLUE, text);
        return expected.shown_in(run.screen(), 380, 304, 420, 315);
    }
    // The column has 283 - 70 + 1 = 214 rows. Plot pixels that are not background keep their
    // colour, so a ruler shows fewer; the tests take more than 150 as present and 0 as absent.
    int ruler_pixels(int column) const { return kit::testing::count_colour(run.screen(), column, 70, column, 283, YELLOW); }
};

// Keys that are no answer are passed over, and a later answer replaces an earlier one: after x, Ж,
// y and N, Enter returns 0.
TEST(LacPrompts, YesNoTakesTheLastYOrNBeforeEnter) {
    PromptRun prompt(Prompt::YesNo);
    EXPECT_TRUE(prompt.status_shows(100, "Введя нужный ответ, нажмите \"Enter\""));
    EXPECT_GT(prompt.ruler_pixels(320), 150) << "the ruler starts at column 320";
    EXPECT_TRUE(prompt.w_readout(frequency_readout(column_to_frequency(320))));
    prompt.run.type("xЖ").press('y').press('N').press(key::ENTER).until_idle();
    // The braces hold one element of value 0, not a size, so this also shows that exactly one
    // answer came back.
    ASSERT_EQ(prompt.answers, std::vector<double>{0});
    prompt.run.press('Y').press(key::ENTER).until_idle();
    EXPECT_EQ(prompt.answers.back(), 1);
    prompt.run.press('n').until_idle();
    ExpectedScreen box(CYAN);
    box.fill(260, 304, 270, 315, LIGHT_GREY).text(262, 306, 1, RED, "n");
    EXPECT_TRUE(box.shown_in(prompt.screen(), 260, 304, 270, 315));
    prompt.run.press(key::ENTER).until_idle();
    EXPECT_EQ(prompt.answers.back(), 0);
}

// Enter on an empty box leads to a second wait that only Enter ends. The y pressed there is
// swallowed, so the box is still empty afterwards and another Enter brings the same message back.
TEST(LacPrompts, EnterWithoutAnAnswerAsksForOne) {
    PromptRun prompt(Prompt::YesNo);
    prompt.run.press(key::ENTER).until_idle();
    EXPECT_TRUE(prompt.status_shows(140, "Нажмите \"Enter\" и отвечайте внимательнее"));
    prompt.run.press('y').press(key::ENTER).until_idle();  // the 'y' only waits for Enter
    EXPECT_TRUE(prompt.status_shows(140, "Вводите ответ"));
    EXPECT_TRUE(prompt.answers.empty());
    prompt.run.press(key::ENTER).until_idle();
    EXPECT_TRUE(prompt.status_shows(140, "Нажмите \"Enter\" и отвечайте внимательнее"));
    prompt.run.press(key::ENTER).press('y').press(key::ENTER).until_idle();
    EXPECT_EQ(prompt.answers, std::vector<double>{1});
}

// The ruler stands at exactly this column: yellow there and not beside it.
::testing::AssertionResult ruler_at(const PromptRun& prompt, int column) {
    // Both neighbours must be free of yellow, which shows after a step of 1 that the old column
    // was erased.
    if (prompt.ruler_pixels(column) > 150 && prompt.ruler_pixels(column - 1) == 0 && prompt.ruler_pixels(column + 1) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "yellow pixels at columns " << column - 1 << ", " << column << ", "
                                         << column + 1 << ": " << prompt.ruler_pixels(column - 1) << ", "
                                         << prompt.ruler_pixels(column) << ", " << prompt.ruler_pixels(column + 1);
}

void press_times(PromptRun& prompt, int times, int second_code) {
    for (int i = 0; i < times; ++i) prompt.run.press_extended(second_code);
}

// The limits are seen through the column the ruler comes back to: it moves right only while
// below 800 and left only while at least -199, so with step 1 it stops at 800 and -200.
TEST(LacPrompts, ArrowsMoveTheRulerByItsStepWithinItsLimits) {
    PromptRun prompt(Prompt::YesNo);
    prompt.run.press_extended(key::RIGHT).until_idle();
    EXPECT_TRUE(ruler_at(prompt, 321));
    prompt.run.press('K').until_idle();  // the letter of the left arrow's second code
    EXPECT_TRUE(ruler_at(prompt, 320));

    // 19 presses take the step from 1 to 20 and the other 6 must change nothing. With a step of 26
    // the next 19 moves would end at 814 instead of 320 + 19 * 20 = 700, and the readout would
    // differ.
    press_times(prompt, 25, key::UP);  // the step stops at 20
    press_times(prompt, 19, key::RIGHT);
    prompt.run.until_idle();
    EXPECT_EQ(kit::testing::count_colour(prompt.screen(), 0, 70, 639, 283, YELLOW), 0) << "column 700 is off the plot";
    EXPECT_TRUE(prompt.w_readout("15848"));
    press_times(prompt, 4, key::RIGHT);    // 780
    press_times(prompt, 19, key::DOWN);    // step 1
    press_times(prompt, 25, key::RIGHT);   // 20 moves to 800, then none
    press_times(prompt, 19, key::UP);      // step 20
    // If the limit did not hold, the 25 moves would have reached 805 and this would end at 525
    // instead of 520.
    press_times(prompt, 14, key::LEFT);    // 800 - 280
    prompt.run.until_idle();
    EXPECT_TRUE(ruler_at(prompt, 520)) << "the right limit";

    press_times(prompt, 35, key::LEFT);    // -180
    press_times(prompt, 19, key::DOWN);    // step 1
    // At -199 a left move is still allowed, at -200 it is not. Without the limit the ruler would
    // stand at -210 and come back to 30 instead of 40.
    press_times(prompt, 30, key::LEFT);    // 20 moves to -200, then none
    prompt.run.until_idle();
    EXPECT_TRUE(prompt.w_readout(frequency_readout(column_to_frequency(-200))));
    press_times(prompt, 19, key::UP);      // step 20
    press_times(prompt, 12, key::RIGHT);   // -200 + 240
    prompt.run.until_idle();
    EXPECT_TRUE(ruler_at(prompt, 40)) << "the left limit";

    // The next prompt starts at 320, so column 40 is clear only if the finished prompt erased its
    // ruler.
    prompt.run.press('y').press(key::ENTER).until_idle();
    EXPECT_EQ(prompt.ruler_pixels(40), 0) << "erased when the prompt returns";
}

// Neither y nor 0 counts as an answer, so Enter gives the message, just as it does with no key at
// all. Of 7 and 3 the later digit is returned.
TEST(LacPrompts, DigitFrom1To9) {
    PromptRun prompt(Prompt::Digit);
    prompt.run.press('y').press('0').press(key::ENTER).until_idle();
    EXPECT_TRUE(prompt.status_shows(140, "Нажмите \"Enter\" и отвечайте внимательнее"));
    prompt.run.press(key::ENTER).until_idle();
    EXPECT_TRUE(prompt.status_shows(140, "Вводите ответ"));
    EXPECT_TRUE(kit::testing::region_is(prompt.screen(), 260, 304, 270, 315, LIGHT_GREY)) << "the box is cleared";
    prompt.run.press(key::ENTER).press(key::ENTER).until_idle();  // no digit at all
    EXPECT_TRUE(prompt.answers.empty());
    prompt.run.press('7').press('3').press(key::ENTER).until_idle();
    EXPECT_EQ(prompt.answers, std::vector<double>{3});
}

// Each case types its keys into a fresh prompt and presses Enter. Values outside
// MIN_ANSWER..MAX_ANSWER and texts that are not a number make the prompt start over; the limits
// themselves are taken. The field holds six characters, so the 7 of 1234567 is dropped and 123456
// is the answer.
TEST(LacPrompts, NumberFieldInputs) {
    struct Case {
        std::vector<int> codes;  // -n: the extended key with second code n
        std::optional<double> value;
    };
    const int ESC = key::ESC, F5 = -key::F5, RIGHT = -key::RIGHT;
    // For plain characters only: a negative char would be replayed as an extended key.
    const auto text = [](const std::string& s) { return std::vector<int>(s.begin(), s.end()); };
    const auto join = [](std::vector<std::vector<int>> parts) {
        std::vector<int> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const Case cases[] = {
        {text("58.9"), 58.9},
        {text(""), {}},
        {text("0"), {}},
        {text("-5"), {}},
        {text("2e12"), {}},
        {text("1e-12"), 1e-12},
        {text("1e12"), 1e12},
        {text("1234567"), 123456},
        {text("1,5"), {}},
        {text("nan"), {}},
        {join({text("12"), {ESC}, text("5")}), 5},
        {join({text("12"), {ESC, ESC}, text("5")}), 5},     // position 1 stays blank
        {join({text("12"), {ESC, '?'}, text("5")}), {}},   // after Esc even '?' is a character
        {join({text("12"), {RIGHT}, text("7")}), 7},        // moving the ruler drops the digits
        {join({text("12"), {F5, F5}}), {}},                 // the calculator, then its '?'
        {join({text("12"), {F5, F5, ESC}, text("4")}), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.codes));
        PromptRun prompt(Prompt::Number);
        for (int code : c.codes) code < 0 ? prompt.run.press_extended(-code) : prompt.run.press(code);
        prompt.run.press(key::ENTER).until_idle();
        // A value in range still waits for a second Enter, under a confirmation text written in
        // two parts.
        if (c.value) {
            EXPECT_TRUE(prompt.status_shows(4, "Для изменения ответа нажмите \"Esc\""));
            EXPECT_TRUE(prompt.status_shows(274, ". Иначе для продолжения работы нажмите \"Enter\""));
            EXPECT_EQ(prompt.ruler_pixels(320), 0) << "the ruler is erased while confirming";
            prompt.run.press(key::ENTER).until_idle();
            ASSERT_EQ(prompt.answers.size(), 1u);
            EXPECT_DOUBLE_EQ(prompt.answers[0], *c.value);
        } else {
            // Asked again, silently: the field blank, the ruler back at its start.
            EXPECT_TRUE(prompt.status_shows(44, "Введя нужное число, нажмите \"Enter\""));
            EXPECT_TRUE(kit::testing::region_is(prompt.screen(), 260, 304, 308, 312, LIGHT_GREY));
            EXPECT_GT(prompt.ruler_pixels(320), 150);
            EXPECT_TRUE(prompt.answers.empty());
        }
    }
}

// While the number waits for confirmation, other keys and arrows have no effect and Esc goes back
// to an empty field: the 7 typed afterwards is returned alone, without the old 12.5.
TEST(LacPrompts, NumberIsConfirmedOrChangedWithEsc) {
    PromptRun prompt(Prompt::Number);
    prompt.run.type("12.5").until_idle();
    ExpectedScreen field(CYAN);
    field.fill(260, 304, 308, 312, LIGHT_GREY).text(261, 305, 1, RED, "12.5");
    EXPECT_TRUE(field.shown_in(prompt.screen(), 260, 304, 308, 312));
    prompt.run.press(key::ENTER).until_idle();
    prompt.run.screenshot("lac_prompt_number_confirm.png");
    prompt.run.type("x").press_extended(key::RIGHT).press(key::ESC).until_idle();
    EXPECT_TRUE(prompt.status_shows(44, "Введя нужное число, нажмите \"Enter\""));
    EXPECT_TRUE(prompt.answers.empty());
    prompt.run.type("7").press(key::ENTER).press(key::ENTER).until_idle();
    EXPECT_EQ(prompt.answers, std::vector<double>{7});
}

// The calculator is shown on page 1 while the prompt stays on page 0. Keys typed into the
// calculator must not reach the prompt, and once it is closed page 0 has to look as it did before,
// apart from the ? in the number field.
TEST(LacPrompts, F5OpensAndClosesTheCalculatorFromEveryPrompt) {
    for (Prompt kind : {Prompt::YesNo, Prompt::Digit, Prompt::Number}) {
        SCOPED_TRACE(static_cast<int>(kind));
        PromptRun prompt(kind);
        ExpectedScreen asked(CYAN);
        asked.copy_of(prompt.screen());
        // The number field takes the calculator's key as a character once it closes.
        if (kind == Prompt::Number) asked.text(261, 305, 1, RED, "?");
        prompt.run.press_extended(key::F5).until_idle();
        EXPECT_EQ(prompt.screen().visible_page(), 1);
        prompt.run.press('2').type("100").press(key::ENTER).press_extended(key::F5).until_idle();
        EXPECT_EQ(prompt.screen().visible_page(), 0);
        EXPECT_TRUE(asked.shown_on(prompt.screen()));
        if (kind == Prompt::Number) prompt.run.press(key::ESC);  // the '?' the calculator's key left
        // The number needs both presses of Enter. For the other two prompts the second one falls
        // into the next round, where the box is empty, so the count stays at 1.
        prompt.run.press(kind == Prompt::YesNo ? 'y' : '5').press(key::ENTER).press(key::ENTER).until_idle();
        EXPECT_EQ(prompt.answers.size(), 1u);
    }
}

}  // namespace
}  // namespace lac
