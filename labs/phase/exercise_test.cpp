// The program phase_char_lab driven headless from its title screen: the browser, the plot,
// judging, the wrong-answer menu with the help and the worked example, the score line, the
// pass and the release key.
//
// The tests fix the draws by scripting the generator (test_session.hpp) and find each right
// answer from their own model of the entry's W(jw) (test_reference.hpp), not from the lab's
// catalogue of right answers.
#include "labs/phase/exercise.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>
#include <string>
#include <vector>

#include "kit/glyphs.hpp"
#include "kit/help_book.hpp"
#include "kit/screen_check.hpp"
#include "labs/phase/evaluation.hpp"
#include "labs/phase/help_pages.hpp"
#include "labs/phase/plot.hpp"
#include "labs/phase/test_reference.hpp"
#include "labs/phase/test_session.hpp"
#include "labs/phase/typeset_expression.hpp"
#include "labs/phase/worked_example.hpp"

namespace phase {
namespace {

using kit::testing::ExpectedScreen;
using kit::testing::page_copy;
using kit::testing::page_unchanged;
using platform::Framebuffer;
using platform::HeadlessRun;
using testing::reference_answer;
using testing::reference_phase;
using testing::Session;
namespace key = platform::key;
using namespace platform;  // the colours

// The score line as the shell writes it for phase_char_lab.
ExpectedScreen score_line(int total, int correct, int percent, int remaining) {
    return kit::testing::score_line("ВСЕГО ВОПРОСОВ -      ПРАВИЛЬНЫХ ОТВЕТОВ -   (   %)  ДО ЗАЧЕТА     ВОПРОСОВ", total,
                                    correct, percent, remaining);
}

// Expression k as the browser window shows it: yellow on the window's cleared inside.
::testing::AssertionResult window_shows(const Framebuffer& screen, int k) {
    ExpectedScreen want(CYAN);
    Framebuffer fb;
    fb.set_background_colour(CYAN);
    typeset_phase_expression(fb, 326, 168, k, set_of_expression(k), YELLOW);
    want.copy_of(fb);
    return want.shown_in(screen, 326, 154, 599, 219);
}

// Text of the task that every exercise starts with.
::testing::AssertionResult task_shown(const Framebuffer& screen) {
    ExpectedScreen want(CYAN);
    want.text(40, 35, 1, BLUE, "Для заданной передаточной функции").text(60, 65, 1, YELLOW, "W(р)=");
    return want.shown_in(screen, 40, 35, 330, 42);
}

TEST(PhaseCharLab, TenRightAnswersPassAndTheReleaseKeyEndsTheProgram) {
    const std::vector<int> tfs = {36, 1, 65, 139, 88, 25, 157, 112, 124, 52};
    Session s;
    std::vector<std::vector<int>> keys;
    for (std::size_t i = 0; i < tfs.size(); ++i) {
        const int k = reference_answer(tfs[i]);
        ASSERT_NE(k, 0) << "tf " << tfs[i];
        keys.push_back(s.plan_answer(tfs[i], k, static_cast<int>(i)));
    }
    s.script();
    HeadlessRun& run = s.run;
    run.until_idle();
    EXPECT_EQ(run.output(), "0\n") << "the start-up result";
    run.press(key::ENTER).until_idle();  // the title screen
    for (std::size_t i = 0; i < tfs.size(); ++i) {
        SCOPED_TRACE("exercise " + std::to_string(i + 1) + ", tf " + std::to_string(tfs[i]));
        EXPECT_TRUE(task_shown(run.screen()));
        s.press(keys[i]);
        run.until_idle();
        EXPECT_TRUE(window_shows(run.screen(), reference_answer(tfs[i])));
        run.press(key::ENTER).until_idle();
        const int n = static_cast<int>(i) + 1;
        EXPECT_TRUE(score_line(n, n, 100, 10 - n).shown_in(run.screen(), 0, 335, 639, 342));
    }
    ASSERT_FALSE(run.finished()) << "the completion screen waits for the release key";
    ExpectedScreen done(CYAN);
    done.text(120, 140, 3, LIGHT_GREEN, "РАБОТА ВЫПОЛНЕНА");
    EXPECT_TRUE(done.shown_in(run.screen(), 0, 130, 639, 170));
    run.press(key::ENTER).press('x').press_extended(key::DOWN).until_idle();
    EXPECT_FALSE(run.finished()) << "only the release key ends the program";
    run.press(key::ESC).until_idle();
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), 0);
}

// The panel over the screen under it: the whole page as the page routine draws it there.
Framebuffer panel_over(const Framebuffer& under, const std::function<void(Framebuffer&)>& draw) {
    Framebuffer fb;
    fb.set_background_colour(CYAN);
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x) fb.set_pixel(x, y, under.visible_colour(x, y));
    draw(fb);
    return fb;
}

::testing::AssertionResult same_screen(const Framebuffer& screen, const Framebuffer& expected) {
    ExpectedScreen want(CYAN);
    return want.copy_of(expected).shown_on(screen);
}

// tf 36 answered wrong after two right answers: the choice stays, the right expression and
// its curve are shown in red, the menu opens the help at page 1 and the worked example of
// tf 36, each paged within its limits and closed with the screen put back, and the score
// counts the wrong answer with the streak back at 10.
TEST(PhaseCharLab, WrongAnswerShowsTheRightOneAndOpensTheMenu) {
    Session s;
    std::vector<std::vector<int>> keys;
    for (int tf : {1, 52}) keys.push_back(s.plan_answer(tf, reference_answer(tf), 0));
    s.begin(36, 5, 0);  // starts at 211; the right answer is 239
    s.script();
    HeadlessRun& run = s.run;
    run.press(key::ENTER).until_idle();
    for (const std::vector<int>& k : keys) {
        s.press(k);
        run.press(key::ENTER).until_idle();
    }
    run.press(key::ENTER).until_idle();  // at once: 211

    const Framebuffer& screen = run.screen();
    const int right = reference_answer(36);
    ASSERT_EQ(right, 239);
    {
        Framebuffer fb;
        fb.set_background_colour(CYAN);
        typeset_phase_expression(fb, 41, 168, 211, 5, YELLOW);
        typeset_phase_expression(fb, 41, 269, right, 5, RED);
        ExpectedScreen want(CYAN);
        want.copy_of(fb).text(40, 235, 1, RED, "Правильный ответ:");
        EXPECT_TRUE(want.shown_in(screen, 45, 150, 309, 323)) << "the choice and the right answer";
    }
    // The chosen curve in yellow, the right one in red over it: within the 2 pixels of the
    // lab's decimals of the reference phase of W(jw), one point in every column.
    for (int w = 0; w <= PLOT_LAST_W; ++w) {
        const int reference = phase_curve_row(reference_phase(phase_tf(36), w, 0.02, 0.03));
        int red = 0, near = 0;
        for (int y = 26; y < 325; ++y)
            if (screen.visible_colour(340 + w, y) == RED) {
                ++red;
                near += std::abs(y - reference) <= 2 || w == 0;
            }
        EXPECT_EQ(red, 1) << "w " << w;
        EXPECT_EQ(near, 1) << "w " << w;
    }
    const int yellow_row = phase_curve_row(phase_of_expression(211, 0.02, 0.03, 100));
    EXPECT_EQ(screen.visible_colour(440, yellow_row), YELLOW);
    // The menu in the cleared status band.
    {
        Framebuffer fb;
        fb.set_background_colour(CYAN);
        fb.set_text_style(Font::SmallStroked, 4);
        fb.set_colour(BLUE);
        fb.draw_text(22, 329, "F1 - СПPАВКА ИЗ ТЕОPИИ");
        fb.draw_text(22, 339, "F2 - PАЗБОP ПPАВИЛЬHОГО ОТВЕТА.    ENTER - пpодолжение pаботы");
        ExpectedScreen want(CYAN);
        want.copy_of(fb);
        EXPECT_TRUE(want.shown_in(screen, 0, 329, 639, 349));
    }

    const std::vector<std::uint8_t> with_menu = page_copy(screen);
    Framebuffer menu_screen;
    menu_screen.set_background_colour(CYAN);
    for (int y = 0; y < menu_screen.height(); ++y)
        for (int x = 0; x < menu_screen.width(); ++x) menu_screen.set_pixel(x, y, screen.visible_colour(x, y));
    const auto help_page = [&](int page) {
        return panel_over(menu_screen, [page](Framebuffer& fb) { draw_phase_help_page(fb, page); });
    };
    const auto example_page = [&](int page) {
        return panel_over(menu_screen, [page](Framebuffer& fb) { draw_phase_example_page(fb, 36, page); });
    };
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("help opened " + std::to_string(opening) + " times");
        run.press_extended(key::F1).until_idle();
        EXPECT_TRUE(same_screen(screen, help_page(1)));
        run.press_extended(key::PGUP).until_idle();
        EXPECT_TRUE(same_screen(screen, help_page(1)));
        for (int page = 2; page <= 6; ++page) {
            run.press_extended(key::PGDN).until_idle();
            EXPECT_TRUE(same_screen(screen, help_page(page))) << "page " << page;
        }
        run.press_extended(key::PGDN).until_idle();
        EXPECT_TRUE(same_screen(screen, help_page(6)));
        run.press(key::ENTER).until_idle();
        EXPECT_TRUE(page_unchanged(screen, with_menu)) << "after the help";
    }
    run.press_extended(key::F2).until_idle();
    EXPECT_TRUE(same_screen(screen, example_page(1)));
    run.press_extended(key::PGUP).until_idle();
    EXPECT_TRUE(same_screen(screen, example_page(1)));
    run.press_extended(key::PGDN).press_extended(key::PGDN).until_idle();
    EXPECT_TRUE(same_screen(screen, example_page(3)));
    run.press_extended(key::PGDN).until_idle();
    EXPECT_TRUE(same_screen(screen, example_page(3)));
    run.press_extended(key::PGUP).until_idle();
    EXPECT_TRUE(same_screen(screen, example_page(2)));
    run.press(key::ENTER).until_idle();
    EXPECT_TRUE(page_unchanged(screen, with_menu)) << "after the worked example";
    run.press(key::ESC).press_extended(key::DOWN).press(key::SPACE).until_idle();
    EXPECT_TRUE(page_unchanged(screen, with_menu)) << "other keys mean nothing in the menu";

    run.press(key::ENTER).until_idle();
    EXPECT_TRUE(score_line(3, 2, 67, 10).shown_in(screen, 0, 335, 639, 342));
    EXPECT_TRUE(task_shown(screen)) << "the next exercise has begun";
}

// Whether the wipes left the window's lower edge (row 220) and the keyboard's top face
// (row 240 from x 350) drawn, and cleared the rows between them.
::testing::AssertionResult monitor_kept(const Framebuffer& screen) {
    ExpectedScreen want(CYAN);
    want.fill(325, 220, 600, 220, BLUE).fill(326, 221, 599, 239, CYAN).fill(326, 240, 349, 240, CYAN);
    want.fill(350, 240, 599, 240, BLUE);
    return want.shown_in(screen, 326, 220, 599, 240);
}

// The browser's keys in one exercise of tf 1 that starts in set 3 at its last but one: Down
// and Up wrap within the set, Right from 7 and Left from 1 wrap across the sets, every start
// is drawn over the set's expressions but its last, the letters that share the arrows'
// codes browse too, and the wipes take their 1 ms steps.
TEST(PhaseBrowser, WrapsWithinAndAcrossSetsAndStartsShortOfTheLast) {
    Session s;
    s.begin(1, 3, 48);  // 159, the last but one of set 3
    for (int v : {0, 10, 48}) s.draws[49].push_back(v);  // Right into 4, Left into 3, Left into 7
    s.draws[60].push_back(59);                          // Left into 2
    for (int v : {0, 47}) s.draws[48].push_back(v);      // Left into 1, Right into 1
    s.script();
    HeadlessRun& run = s.run;
    run.press(key::ENTER).until_idle();
    const Framebuffer& screen = run.screen();
    EXPECT_TRUE(window_shows(screen, 159));
    struct Step {
        int code;
        bool extended;
        int shown;
        int ms;  // the wipe
    };
    const Step steps[] = {
        {key::DOWN, true, 160, 97},  {key::DOWN, true, 111, 97},   // the last, then the first of set 3
        {key::UP, true, 160, 97},    {'H', false, 159, 97},        // Up wraps; "H" is Up's code
        {'x', false, 159, 0},        {key::RIGHT, true, 161, 273},  // other keys do nothing; set 4
        {key::LEFT, true, 121, 273}, {key::LEFT, true, 109, 273},   // set 3; set 2 at its last but one
        {key::LEFT, true, 1, 273},   {key::LEFT, true, 359, 273},   // set 1; from 1 to set 7
        {key::RIGHT, true, 48, 273}, {key::DOWN, true, 49, 97},     // from 7 to set 1, its last
        {'P', false, 1, 97},  // "P" is Down's code; wrapping to the first
    };
    for (const Step& step : steps) {
        const std::int64_t before = run.now_ms();
        if (step.extended) run.press_extended(step.code);
        else run.press(step.code);
        run.until_idle();
        SCOPED_TRACE("code " + std::to_string(step.code));
        EXPECT_TRUE(window_shows(screen, step.shown));
        EXPECT_TRUE(monitor_kept(screen));
        EXPECT_EQ(run.now_ms() - before, step.ms);
    }
    // Every start was drawn over the set's count of expressions less one, so never its last.
    std::vector<int> start_ranges;
    for (const auto& [n, value] : run.random().draws())
        if (n != TF_COUNT && n != SET_COUNT) start_ranges.push_back(n);
    const std::vector<int> expected = {49, 49, 49, 60, 48, 49, 48};
    EXPECT_EQ(start_ranges, expected);
}

// Enter answers with the expression shown, at once or after browsing; the pauses after it
// are the sweep's 275 steps, 200 and 500 ms, then 300 ms with the score line and the next
// exercise's 100 ms.
TEST(PhaseBrowser, EnterAnswersWithTheShownExpression) {
    Session s;
    s.begin(1, 1, 7);   // 8, tf 1's right answer, at once
    s.begin(1, 1, 8);   // 9: wrong
    s.script();
    HeadlessRun& run = s.run;
    run.press(key::ENTER).until_idle();
    std::int64_t before = run.now_ms();
    run.press(key::ENTER).until_idle();
    EXPECT_EQ(run.now_ms() - before, 275 + 200 + 500 + 300 + 100);
    EXPECT_TRUE(score_line(1, 1, 100, 9).shown_in(run.screen(), 0, 335, 639, 342));
    before = run.now_ms();
    run.press(key::ENTER).until_idle();
    EXPECT_EQ(run.now_ms() - before, 275 + 200 + 500) << "the menu waits";
    ExpectedScreen chosen(CYAN);
    Framebuffer fb;
    fb.set_background_colour(CYAN);
    typeset_phase_expression(fb, 41, 168, 9, 1, YELLOW);
    chosen.copy_of(fb);
    EXPECT_TRUE(chosen.shown_in(run.screen(), 45, 150, 309, 232));
    run.press(key::ENTER).until_idle();
    EXPECT_TRUE(score_line(2, 1, 50, 10).shown_in(run.screen(), 0, 335, 639, 342));
}

}  // namespace
}  // namespace phase
