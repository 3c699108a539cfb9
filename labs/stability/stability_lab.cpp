/*
 * Runs the whole session: the title, the introduction, tasks until the quota is used up, and the
 * completion screen. A task is drawn once and then asked in attempts until one passes without an
 * error. Each attempt plots the task, works out its findings and asks the questions that these
 * findings call for, whatever the student answered before. The functions here draw and prompt,
 * while the judging functions decide what is right; both work on the one StabilityLab passed
 * along. Question 1 must come first, because its verdict fixes the LAC that is drawn, read and
 * judged afterwards.
 */
#include "labs/stability/stability_lab.hpp"

#include <algorithm>

#include "kit/glyphs.hpp"
#include "kit/score.hpp"
#include "kit/shell.hpp"
#include "lac/prompts.hpp"
#include "lac/typeset.hpp"

namespace stability {

using namespace platform;
using lac::LacTask;

namespace {

constexpr const char* GO_ON_PROMPT = "Для продолжения работы нажмите \"Enter\"";
constexpr const char* WRONG_ANSWER = "ОТВЕТ НЕВЕРНЫЙ.";

// The blank pairs between quotes at y 185 are places for arrows that `show_introduction` draws at
// fixed coordinates. Characters are 8 pixels wide, so the first pair, after 35 characters, starts
// at 20 + 35 * 8 = 300, where the right arrow begins. Rewording that line means moving the arrows
// too.
constexpr kit::TextAt INTRODUCTION[] = {
    {44, 80, "Ошибками считаются:"},
    {20, 95, "- неверные ответы на вопросы типа \"да-нет\";"},
    {20, 110, "- погрешности определения запасов устойчивости по амплитуде или критических"},
    {20, 125, "значений коэффициента передачи более 2 дБ;"},
    {20, 140, "- погрешности определения запасов устойчивости по фазе более 3 град."},
    {44, 170, "Для получения значений характеристик пользуйтесь \"линейкой\"."},
    {20, 185, "Управление \"линейкой\" - клавишами \"  \",\"  \",\"  \" и \"  \"."},
    {44, 215, "Для вызова встроенного в программу калькулятора нажмите клавишу F5. Для"},
    {20, 230, "возврата в основную программу после работы с калькулятором также нажмите F5."},
};

// The questions on the margins of a stable loop, in the order they are asked. Their two
// lines stand at y 292 and 306; a yes/no answer box at (answer_x, 304), a number at
// (260, 304).
struct MarginQuestion {
    // The key by which the judging functions tell whether the question applies and whether its
    // answer is right; the position in the table plays no part in that.
    int number;
    int text_x;
    const char* first_line;
    const char* second_line;
    // Read for yes/no questions only.
    int answer_x;
    bool numeric;
};

constexpr MarginQuestion MARGIN_QUESTIONS[] = {
    {6, 20, "Система абсолютно (Y) или условно (N)", "устойчива?", 260, false},
    {7, 20, "Можно ли достичь границы устойчивости", "увеличением коэффициента передачи? (Y/N)", 343, false},
    {8, 20, "Можно ли достичь границы устойчивости", "уменьшением коэффициента передачи? (Y/N)", 343, false},
    {9, 18, "Можно ли определить конечный запас устойчи-", "вости по амплитуде для увеличения К?(Y/N)", 345,
     false},
    {10, 20, "Определите запас устойчивости по амплитуде", "для увеличения К (дБ)", 260, true},
    {11, 18, "Можно ли определить конечный запас устойчи-", "вости по амплитуде для уменьшения К?(Y/N)", 345,
     false},
    {12, 20, "Определите запас устойчивости по амплитуде", "для уменьшения К (дБ)", 260, true},
    {13, 20, "Можно ли определить запас устойчивости", "по фазе?   (Y/N)", 260, false},
    {14, 20, "Определите запас устойчивости", "по фазе (град.)", 260, true},
};

void solid_bar(Framebuffer& gfx, int x1, int y1, int x2, int y2, int colour) {
    gfx.set_fill(FillStyle::Solid, colour);
    gfx.fill_bar(x1, y1, x2, y2);
}

// The two frames share their top and sides, so the bottom edge of the shorter one, at y 288,
// divides the plot from the question band.
void draw_work_panel(Framebuffer& gfx) {
    solid_bar(gfx, 10, 62, 630, 324, BLUE);
    gfx.set_colour(WHITE);
    gfx.draw_rectangle(14, 65, 626, 288);
    gfx.draw_rectangle(14, 65, 626, 321);
}

// The question band below the plot, rows 289..320 from x 15 to x_end.
void clear_question_band(Framebuffer& gfx, int x_end) {
    gfx.set_colour(BLUE);
    gfx.set_line(LineStyle::Solid, 1);
    // Rows 289 to 320 and columns from 15 lie just inside the frame lines at y 288, y 321 and x
    // 14, so clearing leaves the frame whole as long as `x_end` stays below 626.
    for (int y = 289; y <= 320; ++y) gfx.draw_line(15, y, x_end, y);
}

// A later question clears the band up to the ruler panel, whose readouts stay.
void start_later_question(Framebuffer& gfx) { clear_question_band(gfx, 360); }

void write_question(Framebuffer& gfx, int x, const char* first_line, const char* second_line) {
    gfx.set_colour(YELLOW);
    gfx.draw_text(x, 292, first_line);
    // A question of one line passes null for the second.
    if (second_line != nullptr) gfx.draw_text(x, 306, second_line);
}

void show_status_prompt(Framebuffer& gfx, const char* text, int x) {
    lac::clear_status_band(gfx);
    lac::write_status(gfx, x, text);
}

// Shows an error that comes with an explanation. It takes the place of the question, stops short
// of the ruler panel and waits for Enter before the attempt goes on.
void show_wrong_answer_a(Pc& pc, StabilityLab& lab, std::string_view explanation, int x) {
    Framebuffer& gfx = pc.gfx;
    clear_question_band(gfx, 360);
    gfx.set_colour(LIGHT_RED);
    gfx.draw_text(40, 292, WRONG_ANSWER);
    gfx.set_colour(YELLOW);
    gfx.draw_text(x, 304, explanation);
    // Nothing sets this back to true before the next attempt starts, so one wrong answer is enough
    // to have the task asked again, although the remaining questions still follow.
    lab.attempt_without_error = false;
    show_status_prompt(gfx, GO_ON_PROMPT, 60);
    lac::wait_for_enter(pc);
}

// Shows an error without an explanation. Only the status band changes, so the question stays
// readable above it.
void show_wrong_answer_b(Pc& pc, StabilityLab& lab) {
    Framebuffer& gfx = pc.gfx;
    lac::clear_status_band(gfx);
    gfx.set_colour(LIGHT_RED);
    gfx.draw_text(40, lac::STATUS_ROW, WRONG_ANSWER);
    lac::write_status(gfx, 170, GO_ON_PROMPT);
    lab.attempt_without_error = false;
    lac::wait_for_enter(pc);
}

// A right answer shows nothing and costs no key press; the next question simply follows.
void show_feedback(Pc& pc, StabilityLab& lab, const Judgement& judgement) {
    if (judgement.right) return;
    if (judgement.in_question_band)
        show_wrong_answer_a(pc, lab, judgement.explanation, judgement.explanation_x);
    else
        show_wrong_answer_b(pc, lab);
}

// The ruler panel right of the question: labels of the readouts of both LACs.
void draw_ruler_panel(Framebuffer& gfx) {
    solid_bar(gfx, 360, 290, 625, 319, CYAN);
    gfx.set_colour(BLUE);
    gfx.draw_text(370, 292, "\"ЛИНЕЙКА\":       асимп.L =");
    gfx.draw_text(362, 306, "w=       =         реал.L =");
    // The glyph goes into the blank before the second equals sign, which stands at 362 + 9 * 8 =
    // 434.
    kit::draw_psi_glyph_no_restore(gfx, 424, 306, BLUE);
}

// The verdict doubles as the ruler's mode: 1 for the asymptotic LAC, 0 for the exact one. It can
// serve so only after question 1 has been judged, which is why that question passes its own mode.
int ruler_mode(const StabilityLab& lab) { return lab.findings.asymptotic_verdict; }

// A yes/no question in the ruler mode of the chosen LAC; the prompt writes the answer prompt
// on the status band and draws the answer box.
int ask_yes_no(Pc& pc, const StabilityLab& lab, int x, int y) {
    return lac::ask_yes_no_with_ruler(pc, lab.task, x, y, ruler_mode(lab));
}

void ask_asymptotic_lac(Pc& pc, StabilityLab& lab) {
    Framebuffer& gfx = pc.gfx;
    write_question(gfx, 20, "Допустимо ли в данной задаче использовать", "асимптотическую ЛАХ?  (Y/N)");
    draw_ruler_panel(gfx);
    // No LAC is chosen yet, so the ruler reads both.
    const int answer = lac::ask_yes_no_with_ruler(pc, lab.task, 260, 304, lac::RULER_BOTH);
    show_feedback(pc, lab, judge_asymptotic_lac(lab.findings, lab.samples, lab.task.K, answer));

    // Read after the judging, because on a task that allows either LAC the student's answer
    // decides the verdict.
    const int v = lab.findings.asymptotic_verdict;
    lac::replot_chosen_lac(gfx, lab.task, lab.samples, v == 1);
    // Each readout is a row of 14 pixels. Verdict 1 covers y 304 to 315, the exact level; verdict
    // 0 covers y 290 to 301, the asymptotic one.
    solid_bar(gfx, 494, 290 + 14 * v, 622, 301 + 14 * v, CYAN);  // the readout of the other LAC
}

void ask_boundary(Pc& pc, StabilityLab& lab) {
    start_later_question(pc.gfx);
    write_question(pc.gfx, 20, "Находится ли замкнутая система на границе", "устойчивости?  (Y/N)");
    show_feedback(pc, lab, judge_boundary(lab.findings, ask_yes_no(pc, lab, 260, 304)));
}

// Asked only of a loop on the boundary. A wrong count is explained and recorded, but does not
// decide whether the question on another gain follows.
void ask_boundary_count(Pc& pc, StabilityLab& lab) {
    start_later_question(pc.gfx);
    write_question(pc.gfx, 20, "Сколько различных значений К обеспечивают", "границу устойчивости?");
    const int n = lac::ask_digit_with_ruler(pc, lab.task, 260, 304, ruler_mode(lab));
    show_feedback(pc, lab, judge_boundary_count(lab.findings, n));
}

void ask_stable(Pc& pc, StabilityLab& lab) {
    start_later_question(pc.gfx);
    write_question(pc.gfx, 20, "Устойчива ли замкнутая система? (Y/N)", nullptr);
    // The question has a single line, so the answer box stands beside it in the upper row and not
    // at y 304.
    show_feedback(pc, lab, judge_stable(lab.findings, ask_yes_no(pc, lab, 340, 290)));
}

// Walks the table in order and skips what does not apply. The choice rests on the findings, so a
// wrong yes to question 9 does not bring up question 10, and a wrong no does not suppress it.
void ask_margins(Pc& pc, StabilityLab& lab) {
    for (const MarginQuestion& q : MARGIN_QUESTIONS) {
        if (!margin_question_asked(q.number, lab.findings)) continue;
        start_later_question(pc.gfx);
        write_question(pc.gfx, q.text_x, q.first_line, q.second_line);
        // Both kinds of answer travel as a double, a yes arriving as 1, so that one judging
        // function can take them.
        const double answer = q.numeric ? lac::ask_number_with_ruler(pc, lab.task, 260, 304, ruler_mode(lab))
                                        : ask_yes_no(pc, lab, q.answer_x, 304);
        if (!margin_answer_right(q.number, lab.findings, answer)) show_wrong_answer_b(pc, lab);
    }
}

// Asks whether raising and then lowering K can stabilise an unstable loop, and goes on to the
// critical gain when a direction was rightly affirmed.
void ask_stabilising_directions(Pc& pc, StabilityLab& lab) {
    // The lab state outlives attempts and tasks, so directions affirmed earlier must be dropped
    // here.
    lab.stabilise_by_raising = lab.stabilise_by_lowering = false;
    const char* first_line = "Можно ли добиться устойчивости системы";

    start_later_question(pc.gfx);
    write_question(pc.gfx, 20, first_line, "увеличением К? (Y/N)");
    int answer = ask_yes_no(pc, lab, 260, 304);
    // The flag needs an answer that is both right and yes. A wrong yes is reported and leaves it
    // false, so it cannot open the question on the gain.
    if (!raising_answer_right(lab.findings, answer)) show_wrong_answer_b(pc, lab);
    else if (answer == 1) lab.stabilise_by_raising = true;

    start_later_question(pc.gfx);
    write_question(pc.gfx, 20, first_line, "уменьшением К? (Y/N)");
    answer = ask_yes_no(pc, lab, 260, 304);
    if (!lowering_answer_right(lab.findings, answer)) show_wrong_answer_b(pc, lab);
    else if (answer == 1) lab.stabilise_by_lowering = true;

    // A loop that no gain stabilises ends its attempt here, after two right answers of no.
    if (!stabilising_gain_asked(lab.stabilise_by_raising, lab.stabilise_by_lowering)) return;
    start_later_question(pc.gfx);
    write_question(pc.gfx, 20, "Укажите значение К, обеспечивающее границу", "устойчивости");
    ask_boundary_gain(pc, lab, GainPurpose::Stabilising);
}

// The LAC in use drawn shifted to the gain of an entry, growing from left to right, with
// the boundary markers where it meets 0 dB at a phase crossover.
void draw_shifted_lac(Pc& pc, const StabilityLab& lab, double D, const std::vector<int>& markers) {
    Framebuffer& gfx = pc.gfx;
    const bool asymptotic = lab.findings.asymptotic_verdict == 1;
    for (int k = 1; k <= lac::SAMPLE_COUNT; ++k) {
        // Samples count from 1 and the plot starts at column 20, so sample 1 falls on column 20
        // and sample 601 on column 620.
        const int x = k + lac::FIRST_SAMPLE_COLUMN - 1;
        const double level = asymptotic ? lab.samples.asymptotic_level[k] : lab.samples.exact_level[k];
        const int row = shifted_lac_row(level, D);
        // A shifted curve may leave the plot. Its pixel is then skipped but the delay below still
        // runs, so the drawing takes 601 ms for any gain.
        if (lac::row_inside_plot(row)) gfx.set_pixel(x, row, LIGHT_GREY);
        pc.con.delay(1);
        // The marker is a square of 7 by 7 pixels centred on row 150. The next three columns are
        // drawn after it, so the curve may cross its right half.
        if (std::find(markers.begin(), markers.end(), x) != markers.end())
            solid_bar(gfx, x - 3, 147, x + 3, 153, WHITE);
    }
}

}  // namespace

void show_introduction(Pc& pc) {
    Framebuffer& gfx = pc.gfx;
    const kit::LabShellSettings& settings = kit::shell_settings(kit::Deliverable::stability_lab);
    kit::draw_work_screen(gfx, settings);
    kit::draw_pass_goal_line(gfx, settings, lac::REQUIRED_TASKS);
    solid_bar(gfx, 10, 62, 630, 324, BLUE);
    gfx.set_colour(WHITE);
    for (const kit::TextAt& t : INTRODUCTION) gfx.draw_text(t.x, t.y, t.text);
    // The four arrow keys, drawn into the blank pairs of the ruler line.
    gfx.draw_line(300, 189, 312, 189);
    gfx.draw_line(312, 189, 307, 187);
    gfx.draw_line(312, 189, 307, 191);
    gfx.draw_line(340, 189, 352, 189);
    gfx.draw_line(340, 189, 345, 187);
    gfx.draw_line(340, 189, 345, 191);
    // The vertical arrows have shafts two pixels wide. The up arrow spreads its head from the top
    // end at y 185, the down arrow from the bottom end at y 193.
    gfx.draw_line(387, 185, 387, 193);
    gfx.draw_line(388, 185, 388, 193);
    gfx.draw_line(387, 185, 385, 187);
    gfx.draw_line(388, 185, 390, 187);
    gfx.draw_line(443, 185, 443, 193);
    gfx.draw_line(444, 185, 444, 193);
    gfx.draw_line(443, 193, 441, 191);
    gfx.draw_line(444, 193, 446, 191);
    // Other keys do not leave the introduction.
    lac::wait_for_enter(pc);
    gfx.draw_rectangle(14, 65, 626, 288);
    gfx.draw_rectangle(14, 65, 626, 321);
}

// Repeats the prompt until an entry is accepted; there is no other way out. Refused entries leave
// `attempt_without_error` alone, so trying again does not cost the attempt. For a stabilising gain
// the caller must have written the question and set the two direction flags.
void ask_boundary_gain(Pc& pc, StabilityLab& lab, GainPurpose purpose) {
    Framebuffer& gfx = pc.gfx;
    for (;;) {
        if (purpose == GainPurpose::Other) {
            write_question(gfx, 20, "Укажите другое, существенно отличающееся", "от заданного значение К");
            // Sets a subscript to the K that ends the second line: 23 characters from x 20 end at
            // 20 + 23 * 8 = 204, and y 310 is 4 pixels below that line.
            gfx.draw_text(204, 310, "кр.");
        }
        const double x = lac::ask_number_with_ruler(pc, lab.task, 260, 304, ruler_mode(lab));
        const GainEntry entry = check_gain_entry(purpose, lab.findings, lab.task.K, x, lab.stabilise_by_raising,
                                                 lab.stabilise_by_lowering);
        // An entry too near the given K is turned down before anything is drawn on the plot.
        if (entry.too_close) {
            lac::clear_status_band(gfx);
            lac::write_status(gfx, 4, "Внимательнее читайте вопрос.Для продолжения нажмите \"Enter\"");
            lac::wait_for_enter(pc);
            continue;
        }
        // Stays empty unless the entry matches a critical gain and lies in an affirmed direction.
        // The curve is drawn in either case, so a missing marker shows the student that the gain
        // is off.
        std::vector<int> markers;
        if (entry.match && entry.direction_holds)
            markers = boundary_marker_columns(lab.samples, lab.findings.asymptotic_verdict == 1, entry.D,
                                              lab.task.second_order);
        draw_shifted_lac(pc, lab, entry.D, markers);
        lac::clear_status_band(gfx);
        if (gain_entry_accepted(purpose, entry, markers)) {
            lac::write_status(gfx, 40, "ГРАНИЦА УСТОЙЧИВОСТИ. Для продолжения нажмите \"Enter\"");
            lac::wait_for_enter(pc);
            return;
        }
        lac::write_status(gfx, 60, "Нажмите \"Enter\" и ответьте точнее");
        lac::wait_for_enter(pc);
    }
}

// The order matters: sampling fills the levels, the analysis reads them, and the questions are
// then chosen and judged by its findings.
void run_attempt(Pc& pc, StabilityLab& lab) {
    Framebuffer& gfx = pc.gfx;
    lac::sample_task_characteristics(gfx, lab.task, lab.samples);
    // Replaces the findings as a whole, and with them the LAC chosen in the previous attempt, so
    // question 1 is open again.
    lab.findings = lac::analyse_stability(lab.samples, lab.task.K);
    lab.attempt_without_error = true;

    // Clears up to x 625, over the ruler panel as well, because question 1 draws the panel anew
    // with both readouts.
    clear_question_band(gfx, 625);
    ask_asymptotic_lac(pc, lab);
    ask_boundary(pc, lab);
    // Branches on the finding and not on the answer just given, so a student who was wrong still
    // gets the questions that fit the task.
    if (lab.findings.on_boundary) {
        ask_boundary_count(pc, lab);
        if (other_gain_asked(lab.findings, lab.task.K)) {
            start_later_question(gfx);
            ask_boundary_gain(pc, lab, GainPurpose::Other);
        }
        // For a loop on the boundary, neither the question on stability nor those on margins and
        // directions apply.
        return;
    }
    ask_stable(pc, lab);
    if (lab.findings.stable)
        ask_margins(pc, lab);
    else
        ask_stabilising_directions(pc, lab);
}

// Expects at least one task to be left; after the last one the completion screen takes its place.
void show_task_solved(Pc& pc, int remaining) {
    Framebuffer& gfx = pc.gfx;
    lac::clear_status_band(gfx);
    lac::write_status(gfx, 40, "Решение правильное.");
    lac::write_tasks_left(gfx, remaining);
    lac::wait_for_enter(pc);
    lac::clear_status_band(gfx);
}

void run_task(Pc& pc, StabilityLab& lab) {
    Framebuffer& gfx = pc.gfx;
    draw_work_panel(gfx);
    // The task is drawn outside the loop, so a repeated attempt asks about the same one.
    lac::draw_stability_task(pc, lab.task);
    lac::show_lac_task_header(gfx, lab.task);
    // The quota needs this order: start once per task, one error for each failed attempt, then
    // finish. A task that had an error does not lower the remaining count, so after a failed first
    // attempt at the first task it still stands at 5.
    lac::start_task(lab.quota);
    do {
        run_attempt(pc, lab);
        if (!lab.attempt_without_error) {
            lac::count_error(lab.quota);
            show_status_prompt(gfx, "Придется исправить ошибки.", 40);
            // The next attempt's first prompt clears the status band at once; hold the
            // message long enough to be read.
            pc.con.delay(2000);
        }
    } while (!lab.attempt_without_error);
    lac::finish_task(lab.quota);
    // The count under the corner mark.
    gfx.set_colour(CYAN);
    // Wipes the old digit, which would otherwise show through the new one.
    for (int y = 24; y <= 35; ++y) gfx.draw_line(630, y, 640, y);
    gfx.set_colour(BLUE);
    gfx.draw_text(630, 25, kit::number_text(lab.quota.remaining));
    // With nothing left the message is skipped and the main loop ends.
    if (lab.quota.remaining >= 1) show_task_solved(pc, lab.quota.remaining);
}

int stability_lab_main(Pc& pc) {
    const kit::LabShellSettings& settings = kit::shell_settings(kit::Deliverable::stability_lab);
    kit::start_graphics(pc, settings);
    kit::show_title_screen(pc, settings);
    show_introduction(pc);
    // One state serves the whole session, since the quota has to carry over from task to task. The
    // task, samples and findings in it are filled again as each task and attempt begins.
    StabilityLab lab;
    while (lab.quota.remaining > 0) run_task(pc, lab);
    kit::show_completion_screen(pc, settings);
}

}  // namespace stability
