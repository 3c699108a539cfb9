/*
 * Holds one compile-time LabShellSettings row per program and hands out the row that a Deliverable
 * stands for. Texts that recur are named constants, base rows are written out field by field, and
 * other editions are made by copying a base row and overwriting the fields that differ. A pointer
 * table then lists the rows in the order of the Deliverable values, and shell_settings() indexes
 * it, so the enum, ALL_DELIVERABLES and the table have to change together. An edition takes over
 * each field it doesn't set, so an edit to a base row reaches its editions as well.
 */
#include "kit/shell_settings.hpp"

#include "platform/console.hpp"

namespace kit {
namespace {

using platform::key::ESC;

// Texts every deliverable shares.
constexpr std::string_view INSTITUTION = "ТОРВЕНСКИЙ ГОСУДАРСТВЕННЫЙ ТЕХНИЧЕСКИЙ УНИВЕРСИТЕТ";
constexpr std::string_view DEPARTMENT = "КАФЕДРА АВТОМАТИКИ И ПРОЦЕССОВ УПРАВЛЕНИЯ";
// At (500,250) in text size 1 a line has room for 17 characters.
constexpr std::array<std::string_view, 4> AUTHORS{"Кафедра АПУ", "Курс ТУ", "Уч. лаборатория",
                                                  "Методкабинет"};
// The title screen joins this with three blanks and the year, which gives "Торвенск   1995" for a
// row of 1995.
constexpr std::string_view PLACE = "Торвенск";
constexpr std::string_view DRIVER_DIR = "C:\\LABS\\DRV";            // most deliverables
constexpr std::string_view STABILITY_DRIVER_DIR = "C:\\LABS\\LAC";  // stability_lab

// Shared by links_match and links_quiz. The third entry stays empty and so counts as no text. In
// text size 2 a character is 16 pixels wide: the first line has 35 characters, so it ends at 40 +
// 35 * 16 = 600, inside the 640 pixels of the screen.
constexpr std::array<TextAt, 3> LINKS_TITLE{{{40, 160, "ХАРАКТЕРИСТИКИ ТИПОВЫХ ДИНАМИЧЕСКИХ"},
                     {250, 180, "ЗВЕНЬЕВ"}}};

// Goal lines: the runs of blanks are the gaps the count is written into.
constexpr std::array<TextAt, 2> QUESTIONS_GOAL{
    {{70, 335, "ДЛЯ ЗАЧЕТА НЕОБХОДИМО ПРАВИЛЬНО ОТВЕТИТЬ НА    ВОПРОСОВ ПОДРЯД"}}};
// The sentence is cut in two because its second part doesn't sit on the 8-pixel grid of the first:
// 39 characters from x 30 end at 342, and the full stop starts at 347. The count at x 286 falls on
// character (286 - 30) / 8 = 32, the middle one of the three blanks, so rewording the text before
// the gap means moving goal_count_x.
constexpr std::array<TextAt, 2> TASKS_GOAL{{{30, 335, "ВАМ НЕОБХОДИМО ПРАВИЛЬНО РЕШИТЬ   ЗАДАЧ"},
                     {347, 335, ". ПРИ ОШИБКЕ ДОБАВЛЯЕТСЯ ЗАДАЧА"}}};

// Score lines: the gaps take total, correct, percent and remaining.
constexpr std::string_view QUESTIONS_SCORE =
    "ВСЕГО ВОПРОСОВ -      ПРАВИЛЬНЫХ ОТВЕТОВ -   (   %)  ДО ЗАЧЕТА     ВОПРОСОВ";
// Has its gaps in the same columns as QUESTIONS_SCORE, because the words that differ are equally
// long (8 and 7 letters). One set of x positions for the numbers therefore serves both texts, and
// a new wording has to keep that.
constexpr std::string_view EXAMPLES_SCORE =
    "ВСЕГО ПРИМЕРОВ -      ПРАВИЛЬНЫХ РЕШЕНИЙ -   (   %)  ДО ЗАЧЕТА     ВОПРОСОВ";

// Text size 3 makes a character 24 pixels wide, so the 16 characters cover x 120 to 503.
constexpr TextAt WORK_DONE{120, 140, "РАБОТА ВЫПОЛНЕНА"};

// The underline ends exactly under the title: 40 characters of 8 pixels from x 40 reach 360. The
// score sweep starts at 26, below the underline at 20, and its end of 350 lies past the last
// screen row, 349, so it clears down to the bottom edge. No completion sweep is set, so the
// completion text goes over whatever the lab has left on the screen.
constexpr LabShellSettings phase_char_lab{
    .program = "phase_char_lab",
    .graphics_driver_dir = DRIVER_DIR,
    .result_written = true,
    .institution_line = INSTITUTION,
    .department_line = DEPARTMENT,
    .title_lines = {{{100, 160, "ОПРЕДЕЛЕНИЕ ФАЗО-ЧАСТОТНЫХ"}, {180, 180, "ХАРАКТЕРИСТИК"}}},
    .version_line = "Версия 2.1",
    .author_lines = AUTHORS,
    .author_line_count = 2,
    .place = PLACE,
    .year = 1995,
    .title_wait = TitleWait::OneKey,
    .has_work_screen = true,
    .corner_mark = {"н", 1, true, 624, 2},
    .work_title = {{{40, 10, "ОПРЕДЕЛЕНИЕ ФАЗО-ЧАСТОТНЫХ ХАРАКТЕРИСТИК"}}},
    .underline_y = 20,
    .underline_end_x = 360,
    .separator_row = 326,
    .goal_texts = QUESTIONS_GOAL,
    .goal_count_x = 422,
    .score_text = QUESTIONS_SCORE,
    .score_sweep = {{{26, 350}}},
    .completion_form = CompletionForm::ReleaseKey,
    .completion_text = WORK_DONE,
    .completion_colour = 10,
    .release_key = ESC,
    .graphics_end = GraphicsEnd::Closed,
};

// Unlike the other rows with a work screen, this one waits at the title with the blinking prompt
// and ends through the exit confirmation. Its completion text has a full stop at the end, so it
// isn't WORK_DONE. The count at x 400 lies 330 pixels into the goal text, which is off the 8-pixel
// grid, so the two digits of "10" touch three characters, 41 to 43, of a gap that runs from 40 to
// 44.
constexpr LabShellSettings afc_lab{
    .program = "afc_lab",
    .graphics_driver_dir = "",
    .result_written = false,
    .institution_line = INSTITUTION,
    .department_line = DEPARTMENT,
    .title_lines = {{{80, 160, "ПОСТРОЕНИЕ АМПЛИТУДНО-ФАЗОВЫХ"},
                     {130, 180, "ЧАСТОТНЫХ ХАРАКТЕРИСТИК"}}},
    .version_line = "Версия 3.2",
    .author_lines = AUTHORS,
    .author_line_count = 3,
    .place = PLACE,
    .year = 2000,
    .title_wait = TitleWait::BlinkingPrompt,
    .has_work_screen = true,
    .corner_mark = {"н", 1, false, 624, 0},
    .work_title = {{{40, 10, "ПОСТРОЕНИЕ АМПЛИТУДНО-ФАЗОВЫХ ЧАСТОТНЫХ ХАРАКТЕРИСТИК"}}},
    .underline_y = 20,
    .underline_end_x = 462,
    .separator_row = 326,
    .goal_texts = {{{70, 335, "ДЛЯ ЗАЧЕТА НЕОБХОДИМО ПРАВИЛЬНО ПОЛУЧИТЬ     ХАРАКТЕРИСТИК ПОДРЯД"}}},
    .goal_count_x = 400,
    .score_text = EXAMPLES_SCORE,
    .score_sweep = {{{24, 350}}},
    .completion_form = CompletionForm::ExitConfirmation,
    .completion_text = {120, 140, "РАБОТА ВЫПОЛНЕНА."},
    .completion_colour = 10,
    .release_key = ESC,
    .graphics_end = GraphicsEnd::ClosedTextModeRestored,
};

// Edition 2.2 of afc_lab: one key at the title, the plain completion.
constexpr LabShellSettings afc_lab_v22 = [] {
    // The copy brings along the texts, positions, score sweep and graphics end of afc_lab; the
    // lines below set what differs.
    LabShellSettings s = afc_lab;
    s.program = "afc_lab_v22";
    s.version_line = "Версия 2.2";
    s.author_line_count = 2;
    s.year = 1996;
    s.title_wait = TitleWait::OneKey;
    // Form and text change together: the release-key form goes with the text without a full stop.
    s.completion_form = CompletionForm::ReleaseKey;
    s.completion_text = WORK_DONE;
    return s;
}();

// The only separator at row 327; it covers rows 326 to 328. The first completion sweep, 22 to 328,
// therefore wipes the separator too, and rows 329 and 330 stay as they were between the two
// sweeps. No score text is set, which marks a lab without a score line. The second title part
// starts at 350 and has 25 characters, so the underline ends at 350 + 25 * 8 = 550.
constexpr LabShellSettings stability_lab{
    .program = "stability_lab",
    .graphics_driver_dir = STABILITY_DRIVER_DIR,
    .result_written = true,
    .institution_line = INSTITUTION,
    .department_line = DEPARTMENT,
    .title_lines = {{{20, 160, "ОЦЕНКА УСТОЙЧИВОСТИ ПО ЛОГАРИФМИЧЕСКИМ"},
                     {110, 180, "ЧАСТОТНЫМ ХАРАКТЕРИСТИКАМ"}}},
    .version_line = "Версия 2.1",
    .author_lines = AUTHORS,
    .author_line_count = 2,
    .place = PLACE,
    .year = 1995,
    .title_wait = TitleWait::OneKey,
    .has_work_screen = true,
    .corner_mark = {"к", 10, false, 624, 0},
    .work_title = {{{40, 10, "ОЦЕНКА УСТОЙЧИВОСТИ ПО ЛОГАРИФМИЧЕСКИМ"},
                    {350, 10, "ЧАСТОТНЫМ ХАРАКТЕРИСТИКАМ"}}},
    .underline_y = 20,
    .underline_end_x = 550,
    .separator_row = 327,
    .goal_texts = TASKS_GOAL,
    .goal_count_x = 286,
    .completion_form = CompletionForm::ReleaseKey,
    .completion_delay_ms = 1000,
    .completion_sweeps = {{{22, 328}, {331, 360}}},
    .completion_text = WORK_DONE,
    .completion_colour = 10,
    .release_key = ESC,
    .graphics_end = GraphicsEnd::TextModeRestored,
};

// With has_work_screen false, the corner mark, work title, goal and score fields keep their
// defaults and mustn't be drawn from. The completion text is written over the lab's own board, so
// no sweep is set here.
constexpr LabShellSettings links_match{
    .program = "links_match",
    .graphics_driver_dir = DRIVER_DIR,
    .result_written = true,
    .institution_line = INSTITUTION,
    .department_line = DEPARTMENT,
    .title_lines = LINKS_TITLE,
    .version_line = "Версия 1.1",
    .author_lines = AUTHORS,
    .author_line_count = 2,
    .place = PLACE,
    .year = 1995,
    .title_wait = TitleWait::OneKey,
    .has_work_screen = false,
    .completion_form = CompletionForm::ReleaseKey,
    .completion_text = {50, 150, "ЗАДАНИЕ ВЫПОЛНЕНО"},
    .completion_colour = 4,
    .release_key = ESC,
    .graphics_end = GraphicsEnd::Closed,
};

// Title and underline sit higher than in the other rows: text at y 6 is 8 pixels high, so row 14
// is the first one below it. That is why the score sweep can start as early as row 21.
constexpr LabShellSettings lfc_afc_lab{
    .program = "lfc_afc_lab",
    .graphics_driver_dir = DRIVER_DIR,
    .result_written = true,
    .institution_line = INSTITUTION,
    .department_line = DEPARTMENT,
    .title_lines = {{{40, 160, "ЛОГАРИФМИЧЕСКИЕ И АМПЛИТУДНО-ФАЗОВЫЕ"},
                     {130, 180, "ЧАСТОТНЫЕ ХАРАКТЕРИСТИКИ"}}},
    .version_line = "Версия 2.1",
    .author_lines = AUTHORS,
    .author_line_count = 1,
    .place = PLACE,
    .year = 1997,
    .title_wait = TitleWait::OneKey,
    .has_work_screen = true,
    .corner_mark = {"у", 10, false, 624, 0},
    .work_title = {{{40, 6, "ЛОГАРИФМИЧЕСКИЕ И АМПЛИТУДНО-ФАЗОВЫЕ ЧАСТОТНЫЕ ХАРАКТЕРИСТИКИ"}}},
    .underline_y = 14,
    .underline_end_x = 526,
    .separator_row = 326,
    .goal_texts = {{{46, 335, "ДЛЯ ЗАЧЕТА НЕОБХОДИМО ПРАВИЛЬНО ОТВЕТИТЬ НА     ВОПРОСОВ ПОДРЯД"}}},
    .goal_count_x = 400,
    .score_text = EXAMPLES_SCORE,
    .score_sweep = {{{21, 350}}},
    .completion_form = CompletionForm::ReleaseKey,
    .completion_text = WORK_DONE,
    .completion_colour = 10,
    .release_key = ESC,
    .graphics_end = GraphicsEnd::Closed,
};

// The edition of 1995 of lfc_afc_lab.
constexpr LabShellSettings lfc_afc_lab_95 = [] {
    LabShellSettings s = lfc_afc_lab;
    s.program = "lfc_afc_lab_95";
    s.graphics_driver_dir = "";
    s.author_line_count = 2;
    s.year = 1995;
    s.corner_mark = {"н", 1, false, 624, 0};
    // Title and underline have to move together. Text at y 10 fills rows 10 to 17, so the
    // underline at 14 taken over from the base row would cut through the letters; the next line
    // puts it at 20.
    s.work_title[0].y = 10;
    s.underline_y = 20;
    s.score_sweep = {{{24, 350}}};
    return s;
}();

// This row and its edition 2.1 fill all three title lines. The first completion sweep stops at 323
// and the second starts at 331, so the separator on rows 325 to 327 isn't swept, unlike in
// stability_lab. The first title part ends at 40 + 42 * 8 = 376, and the second starts one blank
// later, at 384.
constexpr LabShellSettings asymptotic_lac_lab{
    .program = "asymptotic_lac_lab",
    .graphics_driver_dir = DRIVER_DIR,
    .result_written = true,
    .institution_line = INSTITUTION,
    .department_line = DEPARTMENT,
    .title_lines = {{{90, 145, "ПОСТРОЕНИЕ АСИМПТОТИЧЕСКИХ"},
                     {85, 170, "ЛОГАРИФМИЧЕСКИХ АМПЛИТУДНЫХ"},
                     {210, 195, "ХАРАКТЕРИСТИК"}}},
    .version_line = "Версия 2.2",
    .author_lines = AUTHORS,
    .author_line_count = 2,
    .place = PLACE,
    .year = 1996,
    .title_wait = TitleWait::OneKey,
    .has_work_screen = true,
    .corner_mark = {"к", 10, false, 624, 0},
    .work_title = {{{40, 10, "ПОСТРОЕНИЕ АСИМПТОТИЧЕСКИХ ЛОГАРИФМИЧЕСКИХ"},
                    {384, 10, "АМПЛИТУДНЫХ ХАРАКТЕРИСТИК"}}},
    .underline_y = 20,
    .underline_end_x = 582,
    .separator_row = 326,
    .goal_texts = TASKS_GOAL,
    .goal_count_x = 286,
    .completion_form = CompletionForm::ReleaseKey,
    .completion_delay_ms = 1000,
    .completion_sweeps = {{{25, 323}, {331, 360}}},
    .completion_text = WORK_DONE,
    .completion_colour = 10,
    .release_key = ESC,
    .graphics_end = GraphicsEnd::TextModeRestored,
};

// Edition 2.1 of asymptotic_lac_lab.
constexpr LabShellSettings asymptotic_lac_lab_v21 = [] {
    // Only the name, version and year differ; the screens and the ending are those of the base
    // row.
    LabShellSettings s = asymptotic_lac_lab;
    s.program = "asymptotic_lac_lab_v21";
    s.version_line = "Версия 2.1";
    s.year = 1994;
    return s;
}();

// This lab has its own start-up, title screen, panels, result window and exit dialog; the
// row holds what they take from the shell's settings.
constexpr LabShellSettings input_response_lab{
    .program = "input_response_lab",
    .graphics_driver_dir = "",
    .result_written = false,
    .institution_line = INSTITUTION,
    .department_line = DEPARTMENT,
    .version_line = "Версия 4.1",
    .author_lines = AUTHORS,
    .author_line_count = 4,
    .place = PLACE,
    .year = 1997,
    .title_wait = TitleWait::OwnScreen,
    .has_work_screen = false,
    .completion_form = CompletionForm::OwnWindow,
    .completion_text = {0, 0, "Работа выполнена !!!"},
    .release_key = 0,
    .graphics_end = GraphicsEnd::Closed,
    .exit_code = 1,
};

// The two score sweep ranges are cleared side by side, so both have 30 rows: 31 to 60 and 331 to
// 360. The rows between are left alone except for the solid bar from y 70 to 282. The single
// completion sweep ends at 323, above the separator and the score line; the second range keeps its
// empty default.
constexpr LabShellSettings links_quiz{
    .program = "links_quiz",
    .graphics_driver_dir = DRIVER_DIR,
    .result_written = true,
    .institution_line = INSTITUTION,
    .department_line = DEPARTMENT,
    .title_lines = LINKS_TITLE,
    .version_line = "Версия 1.3",
    .author_lines = AUTHORS,
    .author_line_count = 1,
    .place = PLACE,
    .year = 1994,
    .title_wait = TitleWait::OneKey,
    .has_work_screen = true,
    .corner_mark = {"к", 10, true, 624, 0},
    .work_title = {{{40, 10, "ХАРАКТЕРИСТИКИ ТИПОВЫХ ДИНАМИЧЕСКИХ ЗВЕНЬЕВ"}}},
    .underline_y = 20,
    .underline_end_x = 382,
    .separator_row = 326,
    .goal_texts = QUESTIONS_GOAL,
    .goal_count_x = 422,
    .score_text = QUESTIONS_SCORE,
    .score_sweep = {{{31, 60}, {331, 360}}},
    .score_bar = Rect{15, 70, 625, 282},
    .completion_form = CompletionForm::ReleaseKey,
    .completion_sweeps = {{{26, 323}}},
    .completion_text = WORK_DONE,
    .completion_colour = 10,
    .release_key = ESC,
    .graphics_end = GraphicsEnd::Closed,
};

// Edition 1.2 of links_quiz: the corner mark has no frame.
constexpr LabShellSettings links_quiz_v12 = [] {
    LabShellSettings s = links_quiz;
    s.program = "links_quiz_v12";
    s.version_line = "Версия 1.2";
    // Sets one member only, so the letter, colour and position of the mark still come from
    // links_quiz.
    s.corner_mark.framed = false;
    return s;
}();

// Numbered as Deliverable; entry 0 unused.
constexpr std::array<const LabShellSettings*, 13> SHELL_SETTINGS{
    nullptr,          &phase_char_lab,     &afc_lab,        &stability_lab,
    &afc_lab_v22,     &links_match,        &lfc_afc_lab,    &lfc_afc_lab_95,
    &asymptotic_lac_lab, &asymptotic_lac_lab_v21, &input_response_lab, &links_quiz,
    &links_quiz_v12,
};

}  // namespace

// Takes a named Deliverable, numbered 1 to 12. A value past the table makes at() throw
// std::out_of_range, while 0 passes that check and meets the null entry, so it must not be passed.
// The reference is to a constant with static storage and stays valid for the whole run, so callers
// may keep it.
const LabShellSettings& shell_settings(Deliverable deliverable) {
    return *SHELL_SETTINGS.at(static_cast<std::size_t>(deliverable));
}

}  // namespace kit
