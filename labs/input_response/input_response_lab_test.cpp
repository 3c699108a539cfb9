// The program input_response_lab driven headless at 640x480 and 640x350: the title, the
// questions with their windows, frames and feedback, the status panel, the pass, the
// result window and the exit dialog on every path that opens it.
//
// The tests know each question because they script the draws: over 29 values the tasks of
// the four windows, over 4 the window of the header's task, over 3 the header's form.
#include "labs/input_response/input_response_lab.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kit/lab_screens_golden.hpp"
#include "kit/screen_check.hpp"
#include "labs/input_response/screens.hpp"
#include "labs/input_response/scripted_questions.hpp"
#include "labs/input_response/widgets.hpp"
#include "platform/headless.hpp"

namespace input_response {
namespace {

using kit::testing::count_colour;
using kit::testing::ExpectedScreen;
using kit::testing::page_copy;
using kit::testing::page_unchanged;
using kit::testing::region_is;
using platform::Framebuffer;
using platform::HeadlessRun;
using platform::Mode;
namespace key = platform::key;
using namespace platform;  // the colours

// The screen layouts worked out by hand from the screen size.
struct Layout {
    const char* name;
    Mode mode;
    WindowGeometry geometry;
};
const Layout VGA{"640x480", MODE_640x480,
                 {320, 260, 90, 180, {{{15, 64, 310, 244}, {330, 64, 625, 244}, {15, 265, 310, 445}, {330, 265, 625, 445}}}}};
const Layout EGA{"640x350", MODE_640x350,
                 {320, 194, 58, 114, {{{15, 64, 310, 178}, {330, 64, 625, 178}, {15, 199, 310, 315}, {330, 199, 625, 315}}}}};

void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.name; }

TEST(WindowGeometry, SplitsTheScreenIntoFourWindows) {
    for (const Layout& layout : {VGA, EGA}) {
        const WindowGeometry g = window_geometry(layout.mode.width - 1, layout.mode.height - 1);
        const WindowGeometry& want = layout.geometry;
        EXPECT_EQ(g.cx, want.cx) << layout.name;
        EXPECT_EQ(g.cy, want.cy) << layout.name;
        EXPECT_EQ(g.baseline, want.baseline) << layout.name;
        EXPECT_EQ(g.height, want.height) << layout.name;
        for (std::size_t k = 0; k < 4; ++k) {
            const PlotWindow &w = g.windows[k], &v = want.windows[k];
            EXPECT_EQ(w.x1, v.x1) << layout.name << " window " << k + 1;
            EXPECT_EQ(w.y1, v.y1) << layout.name << " window " << k + 1;
            EXPECT_EQ(w.x2, v.x2) << layout.name << " window " << k + 1;
            EXPECT_EQ(w.y2, v.y2) << layout.name << " window " << k + 1;
        }
    }
}

using Question = ScriptedQuestion;

std::vector<Question> questions(int n) { return varied_questions(n); }

int other_window(int window) { return window % 4 + 1; }

// The real program with its questions scripted, started and waiting at its title screen.
struct LabRun {
    const Layout& layout;
    HeadlessRun run;
    const ResponseCurveTable curves = build_response_curve_table();

    LabRun(const Layout& l, const std::vector<Question>& qs) : layout(l), run(input_response_lab_main, options(l)) {
        script_questions(run, qs);
        run.until_idle();
    }
    static HeadlessRun::Options options(const Layout& l) {
        HeadlessRun::Options o;
        o.mode = l.mode;
        return o;
    }

    const Framebuffer& screen() const { return run.screen(); }
    ExpectedScreen expected() const { return ExpectedScreen(BLACK, layout.mode); }
    int max_x() const { return layout.mode.width - 1; }
    int max_y() const { return layout.mode.height - 1; }
    const PlotWindow& window(int k) const { return layout.geometry.windows[static_cast<std::size_t>(k - 1)]; }

    LabRun& past_title() {
        run.press(key::ENTER).until_idle();
        return *this;
    }
    // The keys that move the frame from window 1 to a window and choose it.
    LabRun& answer(int window) {
        press_answer(run, window);
        return *this;
    }

    // The task whose curve a window shows: every drawn point of its curve is red there.
    // 0 when no task's curve, or more than one, is shown.
    int shown_task(int k) const {
        const PlotWindow& w = window(k);
        const CurveGeometry g{CURVE_X0, layout.geometry.baseline, layout.geometry.height};
        int found = 0;
        for (int task = 1; task <= TASK_COUNT; ++task) {
            const auto points = sample_response_curve(curves, task, g);
            bool all = true;
            for (int i = 0; i < DRAWN_SAMPLES && all; ++i) {
                const Point& p = points[static_cast<std::size_t>(i)];
                if (p.y < 0 || p.y > w.y2 - w.y1) continue;  // clipped by the window
                all = screen().visible_colour(w.x1 + p.x, w.y1 + p.y) == RED;
            }
            if (all) found = found == 0 ? task : -1;
        }
        return std::max(found, 0);
    }

    // The window whose frame is pressed (a black band inside its left edge), 0 when none or
    // more than one is.
    int pressed_window() const {
        int found = 0;
        for (int k = 1; k <= 4; ++k) {
            const PlotWindow& w = window(k);
            const int x = w.x1 - 7, y = (w.y1 + w.y2) / 2;
            const bool pressed = screen().visible_colour(x, y) == BLACK && screen().visible_colour(x + 2, y) == BLACK;
            const bool raised = screen().visible_colour(x, y) == WHITE;
            EXPECT_TRUE(pressed || raised) << "window " << k << " has no frame";
            if (pressed) found = found == 0 ? k : -1;
        }
        return std::max(found, 0);
    }

    int dialog_top() const { return max_y() / 2 - 40; }
    int dialog_bottom() const { return max_y() / 2 + 40; }
    // The dialog's blue title bar with "Выход в DOS" centred at x 320.
    bool dialog_open() const {
        ExpectedScreen bar = expected();
        bar.fill(206, dialog_top() + 4, 434, dialog_top() + 14, BLUE).text(276, dialog_top() + 5, 1, WHITE, "Выход в DOS");
        return bar.shown_in(screen(), 206, dialog_top() + 4, 434, dialog_top() + 14);
    }
    // The pressed button has a black band inside its left edge, the raised one a white line.
    bool yes_pressed() const {
        const int y = dialog_bottom() - 15;
        const bool yes = screen().visible_colour(206, y) == BLACK, no = screen().visible_colour(326, y) == BLACK;
        EXPECT_NE(yes, no) << "one button is pressed";
        EXPECT_EQ(screen().visible_colour(yes ? 326 : 206, y), WHITE);
        return yes;
    }

    // The status panel's three white fields show the streak, the total and what is left.
    ::testing::AssertionResult status_shows(int streak, int total) const {
        const int y = max_y() - 14;
        ExpectedScreen want = expected();
        struct Field {
            int left, text_x, value;
        };
        const std::array<Field, 3> fields = {{{200, 204, streak}, {390, 394, total}, {560, 562, 10 - streak}}};
        for (const Field& f : fields)
            want.fill(f.left + 1, y - 2, f.left + 40, y + 9, WHITE).text(f.text_x, y, 1, BLACK, std::to_string(f.value));
        for (const Field& f : fields) {
            auto shown = want.shown_in(screen(), f.left + 1, y - 2, f.left + 40, y + 9);
            if (!shown) return shown << " in the field at x " << f.left;
        }
        return ::testing::AssertionSuccess();
    }

    // The feedback boxes over the lower edge of the windows' frames.
    ::testing::AssertionResult feedback_box(int k, int fill, int text_x, const char* text) const {
        const PlotWindow& w = window(k);
        ExpectedScreen want = expected();
        want.fill(w.x1 + 32, w.y2 - 10, w.x2 - 32, w.y2 + 3, fill).outline(w.x1 + 32, w.y2 - 10, w.x2 - 32, w.y2 + 3, BLACK);
        want.text(w.x1 + text_x, w.y2 - 7, 1, fill == LIGHT_GREY ? BLACK : YELLOW, text);
        return want.shown_in(screen(), w.x1 + 32, w.y2 - 10, w.x2 - 32, w.y2 + 3);
    }
    ::testing::AssertionResult shows_right(int k) const { return feedback_box(k, LIGHT_GREY, 77, "Совершенно верно"); }
    ::testing::AssertionResult shows_wrong(int chosen, int correct) const {
        auto wrong = feedback_box(chosen, RED, 112, "Неверно");
        if (!wrong) return wrong << " (the chosen window)";
        auto right = feedback_box(correct, BLUE, 97, "А это верно");
        if (!right) return right << " (the right window)";
        return ::testing::AssertionSuccess();
    }
    // No feedback box: its black top edge is missing.
    bool no_feedback(int k) const {
        const PlotWindow& w = window(k);
        return count_colour(screen(), w.x1 + 32, w.y2 - 10, w.x2 - 32, w.y2 - 10, BLACK) == 0;
    }

    // The bar at the bottom with a red prompt.
    ::testing::AssertionResult bottom_prompt(const char* text) const {
        ExpectedScreen want = expected();
        want.fill(2, max_y() - 18, 636, max_y() - 3, LIGHT_GREY);
        want.text(235, max_y() - 14, 1, RED, text);
        return want.shown_in(screen(), 2, max_y() - 18, 636, max_y() - 3);
    }
};

class InputResponseLab : public ::testing::TestWithParam<Layout> {};

INSTANTIATE_TEST_SUITE_P(BothModes, InputResponseLab, ::testing::Values(VGA, EGA),
                         [](const auto& param_info) { return std::string(param_info.param.mode.height == 480 ? "VGA" : "EGA"); });

// Three right answers, a wrong one (the streak back to 0), ten right ones: the work is done.
// After it Enter opens the dialog, "Нет" leads back to the result window, and only "Да"
// ends the program, with exit code 1.
TEST_P(InputResponseLab, TenRightInARowAfterAMissEndTheWorkAndOnlyTheDialogEndsTheProgram) {
    const std::vector<Question> qs = questions(14);
    LabRun lab(GetParam(), qs);
    HeadlessRun& run = lab.run;
    EXPECT_EQ(run.output(), "");
    lab.past_title();
    int streak = 0;
    for (std::size_t q = 0; q < qs.size(); ++q) {
        SCOPED_TRACE("question " + std::to_string(q + 1));
        const Question& question = qs[q];
        ASSERT_EQ(run.parked_in(), "read");
        EXPECT_TRUE(lab.status_shows(streak, static_cast<int>(q)));
        EXPECT_EQ(lab.pressed_window(), 1);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(lab.shown_task(k), question.tasks[static_cast<std::size_t>(k - 1)]) << k;

        const bool miss = q == 3;
        const int chosen = miss ? other_window(question.correct) : question.correct;
        lab.answer(chosen);
        run.until_idle();
        streak = miss ? 0 : streak + 1;
        if (q + 1 == qs.size()) break;  // the tenth right answer goes straight to the result
        EXPECT_EQ(lab.pressed_window(), chosen);
        if (miss) {
            EXPECT_TRUE(lab.shows_wrong(chosen, question.correct));
        } else {
            EXPECT_TRUE(lab.shows_right(chosen));
            for (int k = 1; k <= 4; ++k) {
                if (k != chosen) {
                    EXPECT_TRUE(lab.no_feedback(k)) << k;
                }
            }
        }
        EXPECT_TRUE(lab.bottom_prompt("Нажмите любую клавишу"));
        run.press(key::SPACE).until_idle();
    }
    EXPECT_EQ(streak, 10);

    // The result window, waiting for Enter.
    const int max_x = lab.max_x(), max_y = lab.max_y();
    EXPECT_TRUE(lab.bottom_prompt("Нажмите клавишу Enter"));
    ExpectedScreen result = lab.expected();
    result.fill(54, 104, max_x - 54, 114, BLUE).text(max_x / 2 - 36, 105, 1, WHITE, "Результат");
    EXPECT_TRUE(result.shown_in(lab.screen(), 54, 104, max_x - 54, 114));
    ExpectedScreen done = lab.expected();
    done.fill(100, max_y / 2 - 12, 540, max_y / 2 + 12, LIGHT_GREY).text(max_x / 2 - 160, max_y / 2 - 8, 2, BLACK, "Работа выполнена !!!");
    EXPECT_TRUE(done.shown_in(lab.screen(), 100, max_y / 2 - 12, 540, max_y / 2 + 12));
    const auto result_screen = page_copy(lab.screen());

    run.press(key::SPACE).type("x").press_extended(key::LEFT).press(key::ESC).until_idle();
    EXPECT_TRUE(page_unchanged(lab.screen(), result_screen)) << "only Enter leaves the result window";
    run.press(key::ENTER).until_idle();
    EXPECT_TRUE(lab.dialog_open());
    run.press(key::ENTER).until_idle();
    EXPECT_TRUE(page_unchanged(lab.screen(), result_screen)) << "\"Нет\" puts the result window back";
    run.press(key::ENTER).until_idle();
    EXPECT_TRUE(lab.dialog_open()) << "the next Enter opens the dialog again";
    run.press(key::ESC).until_idle();
    EXPECT_TRUE(page_unchanged(lab.screen(), result_screen));
    EXPECT_FALSE(run.finished());
    run.press(key::ENTER).press_extended(key::LEFT).press(key::ENTER).until_idle();
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), 1);
}

// The dialog opens on "Нет"; Left marks "Да", Right "Нет"; "Нет" and Esc put back every
// pixel under it, and the question goes on.
TEST_P(InputResponseLab, DialogNoAndEscPutTheScreenBackPixelForPixel) {
    LabRun lab(GetParam(), questions(1));
    HeadlessRun& run = lab.run;
    lab.past_title();
    const auto question = page_copy(lab.screen());

    run.press(key::ESC).until_idle();
    ASSERT_TRUE(lab.dialog_open());
    EXPECT_FALSE(lab.yes_pressed());
    // The dialog's black texts, drawn white here to tell them from the background.
    ExpectedScreen texts = lab.expected();
    texts.text(220, lab.dialog_top() + 35, 1, WHITE, "Хотите завершить работу ?");
    texts.text(255, lab.dialog_bottom() - 17, 1, WHITE, "Да").text(370, lab.dialog_bottom() - 17, 1, WHITE, "Нет");
    for (int y = lab.dialog_top(); y <= lab.dialog_bottom(); ++y)
        for (int x = 200; x <= 440; ++x) {
            if (texts.colour_at(x, y) != WHITE) continue;
            ASSERT_EQ(lab.screen().visible_colour(x, y), BLACK) << x << "," << y;
        }
    run.press(key::ENTER).until_idle();
    EXPECT_TRUE(page_unchanged(lab.screen(), question)) << "Enter on \"Нет\"";

    run.press(key::ESC).press_extended(key::LEFT).until_idle();
    EXPECT_TRUE(lab.yes_pressed());
    EXPECT_EQ(count_colour(lab.screen(), 250, lab.dialog_bottom() - 17, 280, lab.dialog_bottom() - 10, BLACK),
              count_colour(texts.framebuffer(), 250, lab.dialog_bottom() - 17, 280, lab.dialog_bottom() - 10, WHITE))
        << "the labels stay when the buttons are drawn again";
    run.press(key::ESC).until_idle();
    EXPECT_TRUE(page_unchanged(lab.screen(), question)) << "Esc means no, also with \"Да\" marked";

    run.press(key::ESC).press_extended(key::LEFT).press_extended(key::RIGHT).until_idle();
    EXPECT_FALSE(lab.yes_pressed());
    run.press(key::ENTER).until_idle();
    EXPECT_TRUE(page_unchanged(lab.screen(), question));

    lab.answer(1).run.until_idle();
    EXPECT_TRUE(lab.shows_right(1));
}

// An Esc typed before the prompt appears opens the dialog; an Esc pressed while the prompt
// waits only ends the wait.
TEST_P(InputResponseLab, EscTypedAheadOpensTheDialogButEscAtThePromptOnlyEndsTheWait) {
    const std::vector<Question> qs = questions(3);
    LabRun lab(GetParam(), qs);
    HeadlessRun& run = lab.run;
    lab.past_title();

    lab.answer(qs[0].correct);
    run.press(key::ESC).until_idle();
    EXPECT_TRUE(lab.dialog_open());
    run.press(key::ENTER).until_idle();
    EXPECT_FALSE(lab.dialog_open());
    EXPECT_TRUE(lab.bottom_prompt("Нажмите любую клавишу"));
    EXPECT_TRUE(lab.shows_right(qs[0].correct));
    run.press(key::SPACE).until_idle();
    EXPECT_TRUE(lab.status_shows(1, 1));

    lab.answer(qs[1].correct).run.until_idle();
    EXPECT_TRUE(lab.bottom_prompt("Нажмите любую клавишу"));
    run.press(key::ESC).until_idle();
    EXPECT_FALSE(lab.dialog_open());
    EXPECT_TRUE(lab.status_shows(2, 2)) << "the next question";
    EXPECT_EQ(lab.shown_task(1), qs[2].tasks[0]);
}

// Ctrl-Break only raises the flag: the dialog opens at the next key, after that key has
// been taken; a break inside the dialog opens it again after "Нет"; a break before the
// prompt opens it there.
TEST_P(InputResponseLab, CtrlBreakOpensTheDialogAtTheNextKey) {
    const std::vector<Question> qs = {{{1, 2, 3, 4}, 2}, {{5, 6, 7, 8}, 1}};
    LabRun lab(GetParam(), qs);
    HeadlessRun& run = lab.run;
    lab.past_title();
    const auto question = page_copy(lab.screen());

    run.ctrl_break().until_idle();
    EXPECT_TRUE(page_unchanged(lab.screen(), question)) << "nothing happens before a key";
    run.press_extended(key::RIGHT).until_idle();
    ASSERT_TRUE(lab.dialog_open());
    EXPECT_EQ(lab.pressed_window(), 1) << "the frame moves after the dialog";
    run.press(key::ENTER).until_idle();
    EXPECT_FALSE(lab.dialog_open());
    EXPECT_EQ(lab.pressed_window(), 2);

    run.press(key::ESC).idle(100).ctrl_break().press(key::ENTER).until_idle();
    EXPECT_TRUE(lab.dialog_open()) << "a break inside the dialog opens it again";
    run.press(key::ENTER).until_idle();
    EXPECT_FALSE(lab.dialog_open());
    EXPECT_EQ(lab.pressed_window(), 2);

    run.press(key::ENTER).idle(5).ctrl_break().until_idle();
    EXPECT_TRUE(lab.dialog_open()) << "a break before the prompt";
    run.press(key::ENTER).until_idle();
    EXPECT_FALSE(lab.dialog_open());
    EXPECT_TRUE(lab.shows_right(2));
    EXPECT_TRUE(lab.bottom_prompt("Нажмите любую клавишу"));
    EXPECT_EQ(run.parked_in(), "read");
    run.press(key::SPACE).until_idle();
    EXPECT_TRUE(lab.status_shows(1, 1));
}

// The arrows set the row and the column; nothing wraps around; a plain letter whose code an
// arrow's second code shares (K, M, H, P) is no arrow. Enter judges the framed window.
TEST_P(InputResponseLab, ArrowsMoveTheFrameWithoutWrapAroundAndLettersAreNoArrows) {
    const Key L = LEFT_KEY, R = RIGHT_KEY, U = UP_KEY, D = DOWN_KEY;
    const Key K{'K', 0}, M{'M', 0}, H{'H', 0}, P{'P', 0};
    struct Case {
        std::vector<Key> keys;
        int window;
    };
    const std::vector<Case> cases = {
        {{}, 1},        {{R}, 2},       {{R, R}, 2},    {{D}, 3},          {{D, R}, 4},
        {{D, U}, 1},    {{L}, 1},       {{R, L}, 1},    {{U}, 1},          {{D, D, R, R, U}, 2},
        {{R, K}, 2},    {{M}, 1},       {{P}, 1},       {{D, H}, 3},       {{D, R, L, U, R}, 2},
    };
    for (const Case& c : cases) {
        LabRun lab(GetParam(), {{{3, 9, 14, 27}, 1}});
        lab.past_title();
        for (const Key& k : c.keys) {
            if (k.extended()) {
                lab.run.press_extended(k.second);
            } else {
                lab.run.press(k.first);
            }
        }
        lab.run.until_idle();
        EXPECT_EQ(lab.pressed_window(), c.window) << "after " << c.keys.size() << " keys";
        lab.run.press(key::ENTER).until_idle();
        if (c.window == 1) {
            EXPECT_TRUE(lab.shows_right(1));
        } else {
            EXPECT_TRUE(lab.shows_wrong(c.window, 1));
        }
    }
}

// The prompt after the feedback takes one key typed ahead (Esc there opens the dialog, any
// other key is dropped) and still waits for a key; the next question drops one more key
// typed ahead before it waits for the selection.
TEST_P(InputResponseLab, KeysTypedAheadOfThePromptAndOfAQuestionAreDropped) {
    const std::vector<Question> qs = questions(3);
    LabRun lab(GetParam(), qs);
    HeadlessRun& run = lab.run;
    lab.past_title();
    lab.answer(qs[0].correct);
    run.press(key::SPACE).until_idle();
    EXPECT_TRUE(lab.bottom_prompt("Нажмите любую клавишу")) << "the Space typed ahead is dropped";
    EXPECT_EQ(run.parked_in(), "read");

    run.press(key::SPACE).press_extended(key::RIGHT).until_idle();
    EXPECT_TRUE(lab.status_shows(1, 1));
    EXPECT_EQ(lab.pressed_window(), 1) << "the Right typed ahead of the question is dropped";
    lab.answer(qs[1].correct);
    run.press(key::SPACE);
    run.press(key::SPACE).press_extended(key::RIGHT).press_extended(key::RIGHT).until_idle();
    EXPECT_TRUE(lab.status_shows(2, 2));
    EXPECT_EQ(lab.pressed_window(), 2) << "only one key is dropped";
}

TEST_P(InputResponseLab, TheFourWindowsNeverShowOneTaskTwice) {
    LabRun lab(GetParam(), {});
    lab.run.random().script(TASK_COUNT, {4, 4, 9, 4, 9, 17, 0});
    lab.run.random().script(WINDOW_COUNT, {2});
    lab.past_title();
    const std::array<int, 4> want = {5, 10, 18, 1};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(lab.shown_task(k), want[static_cast<std::size_t>(k - 1)]) << k;
    int draws = 0;
    for (const auto& [n, value] : lab.run.random().draws()) draws += n == TASK_COUNT;
    EXPECT_EQ(draws, 7) << "a task drawn again is drawn anew";
}

// The form drawn for the header changes only how the response is asked for: the right
// window shows the same curve. Tasks 28 and 29 exist in their impulse form only.
TEST_P(InputResponseLab, EveryHeaderFormAsksForTheSameCurve) {
    const auto header_after = [&](int task, int form, std::vector<std::uint8_t>* window3) {
        LabRun lab(GetParam(), {{{2, 4, task, 6}, 3, form}});
        lab.past_title();
        EXPECT_EQ(lab.shown_task(3), task);
        Framebuffer header(lab.layout.mode);
        for (int y = 0; y <= 50; ++y)
            for (int x = 0; x <= lab.max_x(); ++x) header.set_pixel(x, y, lab.screen().visible_colour(x, y));
        if (window3 != nullptr) {
            const PlotWindow& w = lab.window(3);
            for (int y = w.y1; y <= w.y2; ++y)
                for (int x = w.x1; x <= w.x2; ++x) window3->push_back(static_cast<std::uint8_t>(lab.screen().visible_colour(x, y)));
        }
        return header;
    };
    const auto same = [](const Framebuffer& a, const Framebuffer& b, int x1, int x2) {
        for (int y = 0; y <= 50; ++y)
            for (int x = x1; x <= x2; ++x)
                if (a.visible_colour(x, y) != b.visible_colour(x, y)) return false;
        return true;
    };
    std::vector<std::uint8_t> w1, w2, w3;
    const Framebuffer ramp = header_after(5, RAMP_FORM, &w1), step = header_after(5, STEP_FORM, &w2),
                      impulse = header_after(5, IMPULSE_FORM, &w3);
    EXPECT_EQ(w1, w2);
    EXPECT_EQ(w2, w3);
    EXPECT_FALSE(same(ramp, step, 30, 300)) << "W(p) differs";
    EXPECT_FALSE(same(step, impulse, 30, 300));
    const int g_from = 319 + 140, g_to = 319 + 140 + 9 * 8;  // "g(t)=" and the input
    EXPECT_FALSE(same(ramp, step, g_from, g_to));
    EXPECT_FALSE(same(step, impulse, g_from, g_to));
    EXPECT_TRUE(same(ramp, step, 320, g_from - 1)) << "the question's text stays";

    for (int task : {28, 29}) {
        const Framebuffer first = header_after(task, RAMP_FORM, nullptr);
        EXPECT_TRUE(same(first, header_after(task, STEP_FORM, nullptr), 0, 639)) << task;
        EXPECT_TRUE(same(first, header_after(task, IMPULSE_FORM, nullptr), 0, 639)) << task;
        EXPECT_TRUE(same(first, impulse, g_from, g_to)) << "task " << task << " shows g(t)=δ(t)";
    }
}

// In every window the t axis lies on the zero row of the curves (at 640x350 windows 1 and 2
// are 114 pixels high, 116 below, and the zero row is 58 in all four).
TEST_P(InputResponseLab, TheTAxisStandsOnTheCurvesZeroRow) {
    LabRun lab(GetParam(), {{{1, 13, 20, 21}, 1}});
    lab.past_title();
    const int baseline = lab.layout.geometry.baseline, height = lab.layout.geometry.height;
    for (int k = 1; k <= 4; ++k) {
        const PlotWindow& w = lab.window(k);
        EXPECT_TRUE(region_is(lab.screen(), w.x1 + CURVE_X0 + 2, w.y1 + baseline, w.x2, w.y1 + baseline, BLUE)) << k;
        EXPECT_EQ(lab.screen().visible_colour(w.x1 + CURVE_X0 + 2, w.y1 + baseline - 1), LIGHT_GREY) << k;
    }
    // Task 1's constant 27 stands 27 rows (114 x 27 / 180 = 17.1: 17) above it, the jump at
    // the start drawn from the axis up.
    const PlotWindow& w = lab.window(1);
    const int level = w.y1 + baseline - height * 27 / 180;
    EXPECT_TRUE(region_is(lab.screen(), w.x1 + CURVE_X0, level - 1, w.x1 + CURVE_X0 + DRAWN_SAMPLES - 1, level + 1, RED));
    EXPECT_EQ(lab.screen().visible_colour(w.x1 + CURVE_X0 + DRAWN_SAMPLES + 1, level), LIGHT_GREY) << "sample 266 is not drawn";
    EXPECT_TRUE(region_is(lab.screen(), w.x1 + CURVE_X0 - 1, level, w.x1 + CURVE_X0 + 1, w.y1 + baseline, RED));
}

// The title waits for Enter alone; its texts are centred on the screen.
TEST_P(InputResponseLab, TheTitleWaitsForEnterWithItsTextsCentred) {
    LabRun lab(GetParam(), questions(1));
    const int max_x = lab.max_x(), max_y = lab.max_y();
    EXPECT_TRUE(region_is(lab.screen(), 0, 0, max_x, 0, BLUE)) << "the gradient starts in the background colour";
    EXPECT_TRUE(region_is(lab.screen(), 0, max_y, max_x, max_y, RED)) << "and ends in the pattern colour";
    ExpectedScreen texts = lab.expected();
    texts.text(max_x / 2 - 304, max_y / 2 - 56, 4, YELLOW, "Определение реакции");
    texts.text(max_x / 2 - 276, max_y / 2 - 12, 3, YELLOW, "на задающее воздействие");
    int yellow = 0;
    for (int y = 0; y <= max_y; ++y)
        for (int x = 0; x <= max_x; ++x) {
            const bool want = texts.colour_at(x, y) == YELLOW, got = lab.screen().visible_colour(x, y) == YELLOW;
            if (want != got && ++yellow < 5) ADD_FAILURE() << "(" << x << "," << y << ") yellow " << got;
        }
    EXPECT_EQ(yellow, 0);
    const auto title = page_copy(lab.screen());
    lab.run.press(key::SPACE).type("a").press(key::ESC).press_extended(key::DOWN).until_idle();
    EXPECT_TRUE(page_unchanged(lab.screen(), title));
    lab.run.press(key::ENTER).until_idle();
    EXPECT_EQ(lab.screen().background_colour(), BLACK);
    EXPECT_TRUE(lab.status_shows(0, 0));
}

// 640x480 and 640x350 are the modes the lab offers; any other screen ends it at once.
TEST(InputResponseStartUp, AnotherModeEndsTheProgramWithTheAdapterMessage) {
    HeadlessRun::Options o;
    o.mode = {640, 200, 2, 0.4};
    HeadlessRun run(input_response_lab_main, o);
    run.until_idle();
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), 1);
    EXPECT_EQ(run.output(), "Пpогpамма pаботает коppектно только с EGA и VGA дисплеями\n");
    EXPECT_TRUE(region_is(run.screen(), 0, 0, 639, 199, BLACK)) << "nothing is drawn";
}

// Every distinct screen of the program at both resolutions, pinned as reviewed pictures.
TEST(InputResponseLabGolden, EveryScreenAtBothResolutions) {
    for (const Layout& layout : {VGA, EGA})
        EXPECT_TRUE(kit::testing::screens_match_goldens(input_response_lab_main, testing::lab_screens(),
                                                        LabRun::options(layout),
                                                        layout.mode.height == 480 ? "_vga" : "_ega"));
}

}  // namespace
}  // namespace input_response
