/*
 * Runs the shell's drawing and waiting routines against a simulated machine and compares the
 * resulting screens, times, tones and exit codes with expected ones. A test wraps the calls in a
 * small program, lets HeadlessRun take it to the point where it waits, looks at the screen, then
 * presses keys and goes on. The expected screens are built mostly from a second, handwritten
 * table, so a wrong value in the settings rows shows up as a difference. The helpers come first,
 * followed by tests for title, work screen, score line, completion and refused rows.
 */
#include "kit/shell.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "kit/screen_check.hpp"
#include "platform/headless.hpp"

namespace kit {
namespace {

using platform::HeadlessRun;
using platform::Pc;
using testing::ExpectedScreen;
namespace key = platform::key;

const LabShellSettings& row(Deliverable d) { return shell_settings(d); }

// Leaves out input_response_lab, whose row the shell routines refuse with std::logic_error, so the
// loops below would stop at it.
std::vector<Deliverable> shell_rows() {
    std::vector<Deliverable> rows;
    for (Deliverable d : ALL_DELIVERABLES)
        if (d != Deliverable::input_response_lab) rows.push_back(d);
    return rows;
}

// What the title and work screens of each shell row show, written out here from the
// settings tables: title lines, version, corner mark, work title, underline, separator and
// goal line with its count.
struct Text {
    int x, y;
    const char* text;
};
// Holds literal values on purpose: reading them from shell_settings() would compare the settings
// with themselves. A deliberate change to a row has to be made here as well.
struct ShellRow {
    Deliverable d;
    std::vector<Text> title_lines;
    const char* version;
    int author_lines, year;
    const char* mark;
    int mark_colour;
    bool framed;
    int mark_x, mark_y;
    std::vector<Text> work_title;
    int underline_y, underline_end, separator;
    std::vector<Text> goal;  // at y 335
    // x and text of the number written into the goal line's gap, "10" or "5"; the links_match row
    // leaves both unset because it has no work screen.
    int count_x;
    const char* count;
};

const char* const GOAL_QUESTIONS = "ДЛЯ ЗАЧЕТА НЕОБХОДИМО ПРАВИЛЬНО ОТВЕТИТЬ НА    ВОПРОСОВ ПОДРЯД";
const char* const GOAL_TASKS = "ВАМ НЕОБХОДИМО ПРАВИЛЬНО РЕШИТЬ   ЗАДАЧ";
const char* const GOAL_TASKS_END = ". ПРИ ОШИБКЕ ДОБАВЛЯЕТСЯ ЗАДАЧА";
const std::vector<Text> AFC_TITLE{{80, 160, "ПОСТРОЕНИЕ АМПЛИТУДНО-ФАЗОВЫХ"}, {130, 180, "ЧАСТОТНЫХ ХАРАКТЕРИСТИК"}};
const std::vector<Text> LINKS_TITLE{{40, 160, "ХАРАКТЕРИСТИКИ ТИПОВЫХ ДИНАМИЧЕСКИХ"}, {250, 180, "ЗВЕНЬЕВ"}};
const std::vector<Text> LFC_TITLE{{40, 160, "ЛОГАРИФМИЧЕСКИЕ И АМПЛИТУДНО-ФАЗОВЫЕ"}, {130, 180, "ЧАСТОТНЫЕ ХАРАКТЕРИСТИКИ"}};
const std::vector<Text> LAC_TITLE{{90, 145, "ПОСТРОЕНИЕ АСИМПТОТИЧЕСКИХ"},
                                  {85, 170, "ЛОГАРИФМИЧЕСКИХ АМПЛИТУДНЫХ"},
                                  {210, 195, "ХАРАКТЕРИСТИК"}};
const char* const AFC_WORK = "ПОСТРОЕНИЕ АМПЛИТУДНО-ФАЗОВЫХ ЧАСТОТНЫХ ХАРАКТЕРИСТИК";
const char* const AFC_GOAL = "ДЛЯ ЗАЧЕТА НЕОБХОДИМО ПРАВИЛЬНО ПОЛУЧИТЬ     ХАРАКТЕРИСТИК ПОДРЯД";
const char* const LFC_WORK = "ЛОГАРИФМИЧЕСКИЕ И АМПЛИТУДНО-ФАЗОВЫЕ ЧАСТОТНЫЕ ХАРАКТЕРИСТИКИ";
const char* const LFC_GOAL = "ДЛЯ ЗАЧЕТА НЕОБХОДИМО ПРАВИЛЬНО ОТВЕТИТЬ НА     ВОПРОСОВ ПОДРЯД";
const std::vector<Text> LAC_WORK{{40, 10, "ПОСТРОЕНИЕ АСИМПТОТИЧЕСКИХ ЛОГАРИФМИЧЕСКИХ"}, {384, 10, "АМПЛИТУДНЫХ ХАРАКТЕРИСТИК"}};
const std::vector<Text> TASKS_GOAL{{30, 335, GOAL_TASKS}, {347, 335, GOAL_TASKS_END}};
const char* const LINKS_WORK = "ХАРАКТЕРИСТИКИ ТИПОВЫХ ДИНАМИЧЕСКИХ ЗВЕНЬЕВ";

// Built on the first call and kept until the program ends, so the references that table_row()
// gives out stay valid.
const std::vector<ShellRow>& shell_table() {
    static const std::vector<ShellRow> table{
        {Deliverable::phase_char_lab, {{100, 160, "ОПРЕДЕЛЕНИЕ ФАЗО-ЧАСТОТНЫХ"}, {180, 180, "ХАРАКТЕРИСТИК"}},
         "Версия 2.1", 2, 1995, "н", 1, true, 624, 2, {{40, 10, "ОПРЕДЕЛЕНИЕ ФАЗО-ЧАСТОТНЫХ ХАРАКТЕРИСТИК"}},
         20, 360, 326, {{70, 335, GOAL_QUESTIONS}}, 422, "10"},
        {Deliverable::afc_lab, AFC_TITLE, "Версия 3.2", 3, 2000, "н", 1, false, 624, 0, {{40, 10, AFC_WORK}},
         20, 462, 326, {{70, 335, AFC_GOAL}}, 400, "10"},
        {Deliverable::stability_lab,
         {{20, 160, "ОЦЕНКА УСТОЙЧИВОСТИ ПО ЛОГАРИФМИЧЕСКИМ"}, {110, 180, "ЧАСТОТНЫМ ХАРАКТЕРИСТИКАМ"}},
         "Версия 2.1", 2, 1995, "к", 10, false, 624, 0,
         {{40, 10, "ОЦЕНКА УСТОЙЧИВОСТИ ПО ЛОГАРИФМИЧЕСКИМ"}, {350, 10, "ЧАСТОТНЫМ ХАРАКТЕРИСТИКАМ"}},
         20, 550, 327, TASKS_GOAL, 286, "5"},
        {Deliverable::afc_lab_v22, AFC_TITLE, "Версия 2.2", 2, 1996, "н", 1, false, 624, 0, {{40, 10, AFC_WORK}},
         20, 462, 326, {{70, 335, AFC_GOAL}}, 400, "10"},
        {Deliverable::links_match, LINKS_TITLE, "Версия 1.1", 2, 1995, "", 0, false, 0, 0, {}, 0, 0, 0, {}, 0, ""},
        {Deliverable::lfc_afc_lab, LFC_TITLE, "Версия 2.1", 1, 1997, "у", 10, false, 624, 0, {{40, 6, LFC_WORK}},
         14, 526, 326, {{46, 335, LFC_GOAL}}, 400, "10"},
        {Deliverable::lfc_afc_lab_95, LFC_TITLE, "Версия 2.1", 2, 1995, "н", 1, false, 624, 0, {{40, 10, LFC_WORK}},
         20, 526, 326, {{46, 335, LFC_GOAL}}, 400, "10"},
        {Deliverable::asymptotic_lac_lab, LAC_TITLE, "Версия 2.2", 2, 1996, "к", 10, false, 624, 0, LAC_WORK,
         20, 582, 326, TASKS_GOAL, 286, "5"},
        {Deliverable::asymptotic_lac_lab_v21, LAC_TITLE, "Версия 2.1", 2, 1994, "к", 10, false, 624, 0, LAC_WORK,
         20, 582, 326, TASKS_GOAL, 286, "5"},
        {Deliverable::links_quiz, LINKS_TITLE, "Версия 1.3", 1, 1994, "к", 10, true, 624, 0, {{40, 10, LINKS_WORK}},
         20, 382, 326, {{70, 335, GOAL_QUESTIONS}}, 422, "10"},
        {Deliverable::links_quiz_v12, LINKS_TITLE, "Версия 1.2", 1, 1994, "к", 10, false, 624, 0, {{40, 10, LINKS_WORK}},
         20, 382, 326, {{70, 335, GOAL_QUESTIONS}}, 422, "10"},
    };
    return table;
}

// The title screen as laid out for every deliverable: fixed texts at fixed places, the
// row's title lines, version, authors and year. The institution, department, author and
// place texts are the row's own settings, not given by the tables.
ExpectedScreen title_screen(const ShellRow& r, bool version_shown = true) {
    const LabShellSettings& s = row(r.d);
    ExpectedScreen want(platform::BLUE);
    // The institution is compared with a literal here, while the department comes from the row, so
    // a new institution text has to be entered in this line too.
    want.text(110, 10, 1, 14, "ТОРВЕНСКИЙ ГОСУДАРСТВЕННЫЙ ТЕХНИЧЕСКИЙ УНИВЕРСИТЕТ").text(128, 30, 1, 14, s.department_line);
    want.text(80, 80, 2, 14, "Лабораторная работа по курсу").text(144, 100, 2, 6, "\"Теория управления\"");
    for (const Text& t : r.title_lines) want.text(t.x, t.y, 2, 10, t.text);
    if (version_shown) want.text(80, 250, 1, 14, r.version);
    // Author lines are 20 pixels apart from y 250 down, so the third one of afc_lab stands at 290.
    for (int i = 0; i < r.author_lines; ++i)
        want.text(500, 250 + 20 * i, 1, 14, s.author_lines[static_cast<std::size_t>(i)]);
    want.text(220, 330, 1, 14, std::string(s.place) + "   " + std::to_string(r.year));
    return want;
}

// The work screen of a row, with its goal line and starting count: corner mark, blue title
// strings, 1-pixel underline from x 40, separator three rows thick.
ExpectedScreen work_screen(const ShellRow& r, bool goal_line = true) {
    ExpectedScreen want(platform::CYAN);
    if (r.framed) want.outline(620, 0, 638, 20, r.mark_colour);
    want.text(r.mark_x, r.mark_y, 2, r.mark_colour, r.mark);
    for (const Text& t : r.work_title) want.text(t.x, t.y, 1, 1, t.text);
    want.fill(40, r.underline_y, r.underline_end, r.underline_y, 1);
    // A separator row of 326 gives a bar over rows 325 to 327, and the 327 of stability_lab gives
    // 326 to 328.
    want.fill(0, r.separator - 1, 639, r.separator + 1, 1);
    // Tests that look at the screen after a score update or at completion pass false, because the
    // goal line is gone by then.
    if (goal_line) {
        for (const Text& t : r.goal) want.text(t.x, t.y, 1, 1, t.text);
        want.text(r.count_x, 335, 1, 1, r.count);
    }
    return want;
}

const ShellRow& table_row(Deliverable d) {
    for (const ShellRow& r : shell_table())
        if (r.d == d) return r;
    // input_response_lab has no entry, so asking for it fails the test with an exception.
    throw std::logic_error("no such row");
}

TEST(Shell, TitleScreenShowsTheRowsTextsAndWritesTheStartUpResult) {
    for (Deliverable d : shell_rows()) {
        const LabShellSettings& s = row(d);
        SCOPED_TRACE(s.program);
        HeadlessRun run([&s](Pc& pc) {
            start_graphics(pc, s);
            show_title_screen(pc, s);
            // Keeps the program waiting after the title screen has returned, so that the cleared
            // screen can be looked at before the run ends.
            return pc.con.read_code();
        });
        run.until_idle();
        EXPECT_TRUE(title_screen(table_row(d)).shown_on(run.screen()));
        // The title screen itself writes nothing; the "0" and line end come from start_graphics,
        // and only for rows with result_written set.
        EXPECT_EQ(run.output(), s.result_written ? "0\n" : "");
        run.press('x').until_idle();
        EXPECT_TRUE(testing::region_is(run.screen(), 0, 0, 639, 349, platform::BLUE)) << "cleared";
    }
}

TEST(Shell, TitleLinesStandAtTheirPlaces) {
    // Spot checks of the settings values themselves.
    const LabShellSettings& afc = row(Deliverable::afc_lab);
    // These expected screens leave out the heading and the author lines, so the comparison below
    // is limited to x 0 to 499 from y 140 down.
    ExpectedScreen afc_title(platform::BLUE);
    afc_title.text(80, 160, 2, 10, "ПОСТРОЕНИЕ АМПЛИТУДНО-ФАЗОВЫХ").text(130, 180, 2, 10, "ЧАСТОТНЫХ ХАРАКТЕРИСТИК");
    afc_title.text(80, 250, 1, 14, "Версия 3.2").text(220, 330, 1, 14, "Торвенск   2000");
    EXPECT_EQ(afc.author_line_count, 3);
    const LabShellSettings& lac = row(Deliverable::asymptotic_lac_lab_v21);
    ExpectedScreen lac_title(platform::BLUE);
    lac_title.text(90, 145, 2, 10, "ПОСТРОЕНИЕ АСИМПТОТИЧЕСКИХ").text(85, 170, 2, 10, "ЛОГАРИФМИЧЕСКИХ АМПЛИТУДНЫХ");
    lac_title.text(210, 195, 2, 10, "ХАРАКТЕРИСТИК").text(80, 250, 1, 14, "Версия 2.1");
    lac_title.text(220, 330, 1, 14, "Торвенск   1994");
    struct Case {
        const LabShellSettings& s;
        const ExpectedScreen& want;
    };
    for (const Case& c : {Case{afc, afc_title}, Case{lac, lac_title}}) {
        HeadlessRun run([&c](Pc& pc) {
            show_title_screen(pc, c.s);
            return 0;
        });
        run.until_idle();
        EXPECT_TRUE(c.want.shown_in(run.screen(), 0, 140, 499, 349)) << c.s.program;
    }
}

TEST(Shell, StartUpSeedsTheGeneratorFromTheClock) {
    HeadlessRun::Options options;
    options.seed = 4242;
    HeadlessRun run(
        [](Pc& pc) {
            // Seeds with another value first, so that the number drawn can only match if
            // start_graphics seeds the generator again.
            pc.rng.seed(1);
            start_graphics(pc, row(Deliverable::links_quiz));
            return pc.rng.below(1000);
        },
        options);
    run.until_idle();
    // The same seed gives the same sequence, so the first number drawn here has to equal the one
    // the program returned as its exit code. Drawing another number before it, on either side,
    // would break the match.
    platform::Random expected(4242);
    EXPECT_EQ(run.exit_code(), expected.below(1000));
}

// afc_lab's title prompt: shown in colours 3, 4, ... 15, 2, ... every other second,
// alternating with the version line; a key counts only at the end of a 1000 ms step.
TEST(Shell, BlinkingPromptStepsOncePerSecondThroughItsColours) {
    struct Case {
        int key_at_ms;
        int prompt_colour;  // 0: the prompt is erased and the version line shown
        int ends_at_ms;
    };
    // Prompt steps end at odd seconds and go one colour further each time: 3 at 1000 ms, 4 at
    // 3000, and 15 at 1000 + 12 * 2000 = 25000. After 15 comes 2 at 27000, then 3 again at 29000.
    // A key at exactly 1000 ms still counts for the step ending there, while one at 1001 waits
    // until 2000.
    const Case cases[] = {
        {0, 3, 1000},     {500, 3, 1000},   {1000, 3, 1000}, {1001, 0, 2000},
        {1500, 0, 2000},  {2500, 4, 3000},  {24500, 15, 25000}, {26500, 2, 27000},
        {28500, 3, 29000},
    };
    const LabShellSettings& s = row(Deliverable::afc_lab);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key_at_ms);
        HeadlessRun::Options options;
        options.poll_step_ms = 0;
        HeadlessRun run(
            [&s](Pc& pc) {
                // Draws just the part of the title screen that the prompt works with, a blue
                // background and the yellow version line, and then calls the prompt directly.
                pc.gfx.set_background_colour(platform::BLUE);
                pc.gfx.set_colour(platform::YELLOW);
                pc.gfx.draw_text(80, 250, s.version_line);
                blink_title_prompt(pc, s);
                return pc.con.read_code();
            },
            options);
        run.idle(c.key_at_ms).press('a').until_idle();
        // The read_code after the prompt must still be waiting, which shows that the prompt has
        // used up the key.
        ASSERT_FALSE(run.finished());
        EXPECT_EQ(run.now_ms(), c.ends_at_ms);
        ExpectedScreen want(platform::BLUE);
        if (c.prompt_colour != 0) want.text(80, 279, 1, c.prompt_colour, "нажмите на клавишу...");
        else want.text(80, 250, 1, 14, s.version_line);
        // The whole screen is compared, so the version line must be gone while the prompt shows,
        // and the prompt gone while the version line does.
        EXPECT_TRUE(want.shown_on(run.screen()));
    }
}

TEST(Shell, KeysPressedDuringTheBlinkingPromptAreAllDropped) {
    HeadlessRun run([](Pc& pc) {
        show_title_screen(pc, row(Deliverable::afc_lab));
        return pc.con.read_code();
    });
    // All four keys arrive within the first step, and the extended ones bring two codes each.
    // Since the program returns the 'z' pressed five seconds later, no code was left over for the
    // lab.
    run.idle(300).press('a').press_extended(key::DOWN).press(key::ENTER).press_extended(key::F1);
    run.idle(5000).press('z');
    run.until_idle();
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), 'z');
    EXPECT_EQ(run.output(), "");
}

// The counterpart of the test above: a one-key title reads a single code, so the second code of an
// extended key is still waiting and becomes the first input of the lab.
TEST(Shell, AnExtendedKeyAtAOneKeyTitleLeavesItsSecondCodeForTheWorkScreen) {
    HeadlessRun run([](Pc& pc) {
        const LabShellSettings& s = row(Deliverable::phase_char_lab);
        show_title_screen(pc, s);
        draw_work_screen(pc.gfx, s);
        return pc.con.read_code();
    });
    run.press_extended(key::DOWN).until_idle();
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), key::DOWN);
}

TEST(Shell, WorkScreenAndGoalLineOfEachRow) {
    for (Deliverable d : shell_rows()) {
        const LabShellSettings& s = row(d);
        if (!s.has_work_screen) continue;
        SCOPED_TRACE(s.program);
        HeadlessRun run([&s](Pc& pc) {
            show_title_screen(pc, s);
            draw_work_screen(pc.gfx, s);
            // Read before the goal line is drawn, so it shows the state draw_work_screen itself
            // leaves behind. The result leaves the program as its exit code and is checked after
            // the run.
            const bool state = pc.gfx.text_size() == 1 && pc.gfx.line_width() == 1 &&
                               pc.gfx.line_style() == platform::LineStyle::Solid;
            draw_pass_goal_line(pc.gfx, s, s.score_text.empty() ? 5 : PASS_STREAK);
            pc.con.read_code();
            return state ? 0 : 1;
        });
        // ENTER gets past the title screen, and the program then waits in its own read_code with
        // the work screen showing.
        run.press(key::ENTER).until_idle();
        EXPECT_TRUE(work_screen(table_row(d)).shown_on(run.screen()));
        run.press('x').until_idle();
        EXPECT_EQ(run.exit_code(), 0) << "text size 1 and a solid line of width 1 left";
    }
}

TEST(Shell, CornerMarkUnderlineAndSeparatorOfEachLab) {
    struct Case {
        Deliverable d;
        int mark_x, mark_y, mark_colour;
        bool framed;
        int underline_y, underline_end, separator;
    };
    const Case cases[] = {
        {Deliverable::phase_char_lab, 624, 2, 1, true, 20, 360, 326},
        {Deliverable::afc_lab, 624, 0, 1, false, 20, 462, 326},
        {Deliverable::stability_lab, 624, 0, 10, false, 20, 550, 327},
        {Deliverable::lfc_afc_lab, 624, 0, 10, false, 14, 526, 326},
        {Deliverable::lfc_afc_lab_95, 624, 0, 1, false, 20, 526, 326},
        {Deliverable::asymptotic_lac_lab, 624, 0, 10, false, 20, 582, 326},
        {Deliverable::links_quiz, 624, 0, 10, true, 20, 382, 326},
        {Deliverable::links_quiz_v12, 624, 0, 10, false, 20, 382, 326},
    };
    for (const Case& c : cases) {
        const LabShellSettings& s = row(c.d);
        SCOPED_TRACE(s.program);
        // draw_work_screen needs only a framebuffer, so no simulated run is set up here.
        platform::Framebuffer gfx;
        draw_work_screen(gfx, s);
        ExpectedScreen want(platform::CYAN);
        if (c.framed) want.outline(620, 0, 638, 20, c.mark_colour);
        want.text(c.mark_x, c.mark_y, 2, c.mark_colour, s.corner_mark.letter);
        want.fill(40, c.underline_y, c.underline_end, c.underline_y, 1);
        want.fill(0, c.separator - 1, 639, c.separator + 1, 1);
        // The work titles are missing from the expected screen, so only areas free of them are
        // compared. The longest title ends at x 584, left of the corner at 600, and the underline
        // row lies below the letters.
        EXPECT_TRUE(want.shown_in(gfx, 600, 0, 639, 24));
        EXPECT_TRUE(want.shown_in(gfx, 0, c.underline_y, 639, c.underline_y));
        EXPECT_TRUE(want.shown_in(gfx, 0, 300, 639, 349));
    }
}

// What a lab leaves in its work area before the score update: yellow everywhere below the
// title.
void fill_work_area(platform::Framebuffer& gfx) {
    // Covers the separator and the goal line as well, so whatever is seen there after an update
    // was drawn by that update. Rows 0 to 20, with the title and the underline, are untouched.
    gfx.set_fill(platform::FillStyle::Solid, platform::YELLOW);
    gfx.fill_bar(0, 21, 639, 349);
}

// One entry in results stands for one answered exercise and one score update; line_width is the
// width in force when the sweep starts.
struct ScoreRun {
    Deliverable d;
    std::vector<bool> results;
    int line_width = 1;
};

platform::Program score_program(const ScoreRun& r) {
    // Captures r by value, because callers pass a temporary that is gone before the returned
    // program runs.
    return [r](Pc& pc) {
        const LabShellSettings& s = row(r.d);
        draw_work_screen(pc.gfx, s);
        draw_pass_goal_line(pc.gfx, s, PASS_STREAK);
        QuizScore score;
        for (bool right : r.results) {
            fill_work_area(pc.gfx);
            // Set anew before each update, so that the sweep runs with the width the test asks
            // for, whatever the drawing before it has left.
            pc.gfx.set_line(platform::LineStyle::Solid, r.line_width);
            // The total is raised here, before count_exercise is given the result, and only then
            // is the line drawn from the finished score.
            score.total += 1;
            count_exercise(score, right);
            draw_score_line(pc, s, score);
        }
        pc.con.read_code();
        return 0;
    };
}

TEST(Shell, ScoreLineShowsTheFourNumbersInTheirGaps) {
    struct Case {
        std::vector<bool> results;
        const char *total, *correct, *percent, *remaining;
    };
    const std::vector<bool> many_wrong(1000, false);
    // Percentages are rounded, with halves going up: 2 of 3 gives 67, 1 of 8 is 12.5 and gives 13,
    // 1 of 14 gives 7. The remaining count depends on the current run of right answers only:
    // right, wrong, right leaves 9, and a wrong answer at the end puts it back to 10.
    const Case cases[] = {
        {{true, false, true}, "3", "2", "67", "9"},
        {{false, false, false, false, false, false, false, true}, "8", "1", "13", "9"},
        {{true, false, false, false, false, false, false, false, false, false, false, false, false, false},
         "14", "1", "7", "10"},
        {{true}, "1", "1", "100", "9"},
        {many_wrong, "100", "0", "0", "10"},  // a total of 1000 shows its first three characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        HeadlessRun run(score_program({Deliverable::afc_lab, c.results}));
        run.until_idle();
        // The base is the work screen without its goal line, since the score line takes its place
        // at y 335. The separator is expected too, although fill_work_area painted over it, so the
        // update has to draw it again.
        ExpectedScreen want = work_screen(table_row(Deliverable::afc_lab), false);
        // afc_lab's sweep starts at row 24, so rows 21 to 23 keep the yellow of fill_work_area.
        want.fill(0, 21, 639, 23, 14);  // above the swept rows
        want.text(20, 335, 1, 1, "ВСЕГО ПРИМЕРОВ -      ПРАВИЛЬНЫХ РЕШЕНИЙ -   (   %)  ДО ЗАЧЕТА     ВОПРОСОВ");
        want.text(160, 335, 1, 1, c.total).text(362, 335, 1, 1, c.correct).text(388, 335, 1, 1, c.percent);
        // The remaining count is the one number in colour 10; the other three have the colour of
        // the text.
        want.text(530, 335, 1, 10, c.remaining);
        EXPECT_TRUE(want.shown_on(run.screen()));
        // The time depends on the number of updates alone: three answers take 900 ms, a thousand
        // take 300000.
        EXPECT_EQ(run.now_ms(), 300 * static_cast<std::int64_t>(c.results.size())) << "300 ms per update";
    }
}

TEST(Shell, ScoreUpdateSweepsEachLabsWorkArea) {
    struct Case {
        Deliverable d;
        int first_swept;          // with the rows down to the bottom
        int second_range_end;     // links quizzes: rows first..end, then 331 to the bottom
        bool bar;
    };
    const Case cases[] = {
        {Deliverable::phase_char_lab, 26, 0, false},  {Deliverable::afc_lab, 24, 0, false},
        {Deliverable::afc_lab_v22, 24, 0, false},     {Deliverable::lfc_afc_lab, 21, 0, false},
        {Deliverable::lfc_afc_lab_95, 24, 0, false},  {Deliverable::links_quiz, 31, 60, true},
        {Deliverable::links_quiz_v12, 31, 60, true},
    };
    for (const Case& c : cases) {
        const LabShellSettings& s = row(c.d);
        SCOPED_TRACE(s.program);
        HeadlessRun run(score_program({c.d, {true}}));
        run.until_idle();
        const platform::Framebuffer& screen = run.screen();
        const int sep = s.separator_row;
        // Samples column 5, which lies left of the score text at 20 and the bar at 15, so it shows
        // nothing but sweep, separator and leftover yellow. The separator is tested first because
        // it lies within or between the swept ranges and is drawn again afterwards.
        for (int y = 21; y <= 349; ++y) {
            int want;
            if (y >= sep - 1 && y <= sep + 1) want = platform::BLUE;
            else if (y < c.first_swept) want = platform::YELLOW;
            else if (c.second_range_end == 0 || y <= c.second_range_end || y >= 331) want = platform::CYAN;
            else want = platform::YELLOW;
            EXPECT_EQ(screen.visible_colour(5, y), want) << "row " << y;
        }
        if (c.bar) {
            // The bar is checked apart from the column. Rows 61 to 69, between the first swept
            // range and the bar, must stay yellow.
            EXPECT_TRUE(testing::region_is(screen, 15, 70, 625, 282, platform::BLUE));
            EXPECT_TRUE(testing::region_is(screen, 15, 61, 625, 69, platform::YELLOW));
        }
    }
}

TEST(Shell, ScoreSweepUsesTheLineWidthInForce) {
    // The third value sets a line width of 3 before the sweep; the rows at its upper edge have to
    // come out clear, and the title and underline above them aren't part of the check.
    HeadlessRun run(score_program({Deliverable::lfc_afc_lab, {true}, 3}));
    run.until_idle();
    EXPECT_TRUE(testing::region_is(run.screen(), 0, 20, 639, 24, platform::CYAN));
    EXPECT_EQ(run.screen().visible_colour(5, 19), platform::CYAN);  // below the underline at 14
}

// A lab that reaches its completion screen straight after the work screen, with its work
// area filled; or, for links_match, over a board of its own.
platform::Program completion_program(const LabShellSettings& s) {
    // Captures s by reference, which is fine for the rows of shell_settings(), as they last for
    // the whole run. The lambda has no return statement, so show_completion_screen has to end the
    // program itself and must not come back.
    return [&s](Pc& pc) -> int {
        if (s.has_work_screen) {
            draw_work_screen(pc.gfx, s);
            fill_work_area(pc.gfx);
        } else {
            // A slash pattern stands in for the board: any clearing under the completion text
            // would leave a visible hole in it.
            pc.gfx.set_fill(platform::FillStyle::Slash, platform::WHITE);
            pc.gfx.fill_bar(0, 0, 639, 349);
        }
        show_completion_screen(pc, s);
    };
}

TEST(Shell, PlainCompletionIsLeftOnlyByTheReleaseKey) {
    for (Deliverable d : {Deliverable::phase_char_lab, Deliverable::afc_lab_v22, Deliverable::lfc_afc_lab,
                          Deliverable::lfc_afc_lab_95}) {
        const LabShellSettings& s = row(d);
        SCOPED_TRACE(s.program);
        HeadlessRun run(completion_program(s));
        run.until_idle();
        ExpectedScreen want = work_screen(table_row(d), false);
        // These four rows have no completion sweep, so the yellow is expected over the full work
        // area, separator included, with the text on top.
        want.fill(0, 21, 639, 349, 14).text(120, 140, 3, 10, "РАБОТА ВЫПОЛНЕНА");
        EXPECT_TRUE(want.shown_in(run.screen(), 0, 21, 639, 349));
        // Plain and extended keys alike must leave the program waiting, so neither code of an
        // extended key may be taken for the release key.
        run.press(key::ENTER).press('q').press(key::SPACE).press_extended(key::F1).press_extended(key::UP);
        run.until_idle();
        EXPECT_FALSE(run.finished());
        run.press(key::ESC).until_idle();
        ASSERT_TRUE(run.finished());
        EXPECT_EQ(run.exit_code(), 0);
        EXPECT_TRUE(run.tones().empty());
        // The simulated clock hasn't moved, so there was neither a delay nor a fanfare.
        EXPECT_EQ(run.now_ms(), 0);
    }
}

TEST(Shell, CompletionDelayAndSweepsOfEachLab) {
    struct Case {
        Deliverable d;
        int delay_ms;
        int first, last;  // then 331 to the bottom unless last is 323 with no second range
        bool second;
    };
    const Case cases[] = {
        {Deliverable::stability_lab, 1000, 22, 328, true},
        {Deliverable::asymptotic_lac_lab, 1000, 25, 323, true},
        {Deliverable::asymptotic_lac_lab_v21, 1000, 25, 323, true},
        {Deliverable::links_quiz, 0, 26, 323, false},
        {Deliverable::links_quiz_v12, 0, 26, 323, false},
    };
    for (const Case& c : cases) {
        const LabShellSettings& s = row(c.d);
        SCOPED_TRACE(s.program);
        HeadlessRun run(completion_program(s));
        run.until_idle();
        // The clock shows the delay and nothing more, so the sweeps themselves take no simulated
        // time.
        EXPECT_EQ(run.now_ms(), c.delay_ms);
        for (int y = 21; y <= 349; ++y) {
            // In stability_lab rows 329 and 330 stay yellow, in the asymptotic labs rows 324 to
            // 330, and in the links quizzes everything from 324 down. Unlike a score update,
            // completion doesn't draw the separator again, so its rows follow the same rule.
            const bool swept = (y >= c.first && y <= c.last) || (c.second && y >= 331);
            EXPECT_EQ(run.screen().visible_colour(5, y), swept ? platform::CYAN : platform::YELLOW) << y;
        }
        ExpectedScreen done(platform::CYAN);
        done.text(120, 140, 3, 10, "РАБОТА ВЫПОЛНЕНА");
        // The box is exactly the text's size: 16 characters of 24 pixels from x 120, and 24 rows
        // from y 140. Its background is cyan because the sweep ran before the text was drawn.
        EXPECT_TRUE(done.shown_in(run.screen(), 120, 140, 503, 163));
        run.press('a').press(key::ESC).until_idle();
        ASSERT_TRUE(run.finished());
        EXPECT_EQ(run.exit_code(), 0);
    }
}

TEST(Shell, LinksMatchCompletionIsDrawnOverItsBoard) {
    const LabShellSettings& s = row(Deliverable::links_match);
    HeadlessRun run(completion_program(s));
    run.until_idle();
    // Painted like the board in completion_program and then copied into the expected screen, so
    // the comparison proves that the completion text is the only thing added.
    platform::Framebuffer board;
    board.set_fill(platform::FillStyle::Slash, platform::WHITE);
    board.fill_bar(0, 0, 639, 349);
    ExpectedScreen want(platform::BLACK);
    want.copy_of(board);
    want.text(50, 150, 3, 4, "ЗАДАНИЕ ВЫПОЛНЕНО");
    EXPECT_TRUE(want.shown_on(run.screen()));
    run.screenshot("kit_completion_links_match.png");
    run.press(key::ENTER).until_idle();
    EXPECT_FALSE(run.finished());
    run.press(key::ESC).until_idle();
    EXPECT_EQ(run.exit_code(), 0);
}

TEST(Shell, AfcCompletionPlaysTheFanfareAndEndsThroughTheConfirmation) {
    const LabShellSettings& s = row(Deliverable::afc_lab);
    HeadlessRun run(completion_program(s));
    run.until_idle();
    ExpectedScreen want = work_screen(table_row(Deliverable::afc_lab), false);
    want.fill(0, 21, 639, 349, 14).text(439, 309, 1, 1, "Выход - клавиша \"Еsc\".");
    want.text(120, 140, 3, 10, "РАБОТА ВЫПОЛНЕНА.");
    EXPECT_TRUE(want.shown_on(run.screen()));
    // Each pair is a time in ms and a tone, with 0 for silence: a tone of 1200 ms, a pause of 1500
    // and a tone of 2000, ending at 4700.
    const std::vector<platform::ToneEvent> fanfare{{0, 1000}, {1200, 0}, {2700, 1000}, {4700, 0}};
    EXPECT_EQ(run.tones(), fanfare);
    run.screenshot("kit_completion_afc_lab.png");
    // Kept to check that closing the confirmation brings back the page exactly as it was.
    const std::vector<std::uint8_t> before = testing::page_copy(run.screen());

    // Keys other than Esc do nothing here, not even open the confirmation.
    run.press(key::ENTER).press('x').press_extended(key::LEFT).until_idle();
    EXPECT_FALSE(run.finished());
    run.press(key::ESC).until_idle();
    EXPECT_TRUE(testing::confirmation_shows(run.screen(), "     РАБОТА ВЫПОЛНЕНА.", "  Выйти в Dos?"));
    run.screenshot("kit_completion_afc_lab_confirmation.png");
    // A second Esc closes the confirmation without ending the program, and the wait for Esc goes
    // on.
    run.press(key::ESC).until_idle();
    EXPECT_FALSE(run.finished());
    EXPECT_TRUE(testing::page_unchanged(run.screen(), before));
    run.press(key::ESC).press(key::ENTER).until_idle();  // opens on no
    EXPECT_FALSE(run.finished());
    // LEFT moves the choice from no to yes, and ENTER then ends the program.
    run.press(key::ESC).press_extended(key::LEFT).press(key::ENTER).until_idle();
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), 0);
    EXPECT_EQ(run.tones().size(), 4u) << "the fanfare plays once";
}

TEST(Shell, RoutinesRefuseTheRowsWhoseLabHasItsOwnScreens) {
    const LabShellSettings& own = row(Deliverable::input_response_lab);
    const LabShellSettings& board = row(Deliverable::links_match);
    const LabShellSettings& tasks = row(Deliverable::stability_lab);
    HeadlessRun run([&](Pc& pc) {
        int refused = 0;
        // Calls the routine and counts it if it throws std::logic_error. Another kind of exception
        // isn't caught, so it can't pass for a refusal.
        const auto count = [&refused](auto&& call) {
            try {
                call();
            } catch (const std::logic_error&) {
                ++refused;
            }
        };
        count([&] { start_graphics(pc, own); });
        count([&] { show_title_screen(pc, own); });
        count([&] { draw_work_screen(pc.gfx, own); });
        count([&] { draw_score_line(pc, own, QuizScore{}); });
        count([&] { show_completion_screen(pc, own); });
        count([&] { wait_for_release_key(pc, own); });
        // links_match has no work screen, so the work, goal and score routines refuse it, though
        // its title and completion are drawn by the shell.
        count([&] { draw_work_screen(pc.gfx, board); });
        count([&] { draw_pass_goal_line(pc.gfx, board, 10); });
        count([&] { draw_score_line(pc, board, QuizScore{}); });
        // stability_lab has a work screen but no score text, so it is refused here only for the
        // score line.
        count([&] { draw_score_line(pc, tasks, QuizScore{}); });
        return refused;
    });
    run.until_idle();
    // Six refusals for input_response_lab, three for links_match and one for stability_lab make
    // 10; a new call above has to raise this number.
    EXPECT_EQ(run.exit_code(), 10);
    EXPECT_EQ(own.exit_code, 1);
    EXPECT_EQ(own.completion_text.text, "Работа выполнена !!!");
}

}  // namespace
}  // namespace kit
