/*
 * Runs the lab from the title screen to the completion screen on one state that is passed by
 * reference through the steps. A task is drawn once, then answer passes repeat on it until the
 * check finds no error group. A pass starts from an empty entry and asks its groups in a fixed
 * order. The quota gathers errors over the passes of one task, and its remaining count ends the
 * main loop.
 */
#include "labs/asymptotic_lac/asymptotic_lac_lab.hpp"

#include "kit/shell.hpp"
#include "lac/prompts.hpp"
#include "labs/asymptotic_lac/answers.hpp"

namespace asymptotic_lac {

using namespace platform;

void show_calculator_notice(Pc& pc) {
    Framebuffer& gfx = pc.gfx;
    gfx.set_fill(FillStyle::Solid, BLUE);
    gfx.fill_bar(10, 65, 630, 320);
    constexpr kit::TextAt NOTICE[] = {
        {50, 100, "WARNING!"},
        {50, 120, "Чтобы воспользоваться встроеным в программу калькулятором"},
        {50, 140, "во время действия основной программы нажмите клавишу : F5"},
        {50, 160, "Для возврата в основную программу также нажмите F5"},
        {250, 300, "Нажмите \"Enter\""},
    };
    gfx.set_colour(WHITE);
    for (const kit::TextAt& line : NOTICE) gfx.draw_text(line.x, line.y, line.text);
    pc.con.read_line();
    draw_work_panel_frames(gfx);
}

LacErrorGroups run_answer_pass(Pc& pc, AsymptoticLacLab& lab) {
    draw_lac_plot_grid(pc.gfx);
    // Drops what an earlier pass entered, so a repeated task is checked on fresh answers alone.
    lab.student = StudentLac{};
    ask_digit(pc, lab);
    ask_corner_frequencies(pc, lab);
    ask_section_slopes(pc, lab);
    ask_resonance(pc, lab);
    ask_reference_point(pc, lab);
    return check_student_lac(lab.student, lab.task);
}

void run_task(Pc& pc, AsymptoticLacLab& lab) {
    Framebuffer& gfx = pc.gfx;
    draw_work_panel(gfx);
    draw_construction_task(pc, lab.edition, lab.task);
    show_construction_task_header(gfx, lab.task);
    // Stands outside the loop, so an error in one pass still weighs when the task is finally
    // solved: the count then stays at 5, say, instead of falling to 4.
    lac::start_task(lab.quota);
    for (;;) {
        const LacErrorGroups errors = run_answer_pass(pc, lab);
        if (errors.count() == 0) break;
        lac::count_error(lab.quota);
        clear_prompt_band(gfx);
        show_error_groups(gfx, errors);
        lac::clear_status_band(gfx);
        lac::write_status(gfx, 40, "Придется исправить ошибки. Нажмите \"Enter\"");
        lac::wait_for_enter(pc);
    }
    lac::clear_status_band(gfx);
    lac::write_status(gfx, 60, "РЕШЕНИЕ ПРАВИЛЬНОЕ.");
    lac::finish_task(lab.quota);
    // After the last task this is skipped and the completion screen follows without another Enter.
    if (lab.quota.remaining > 0) {
        lac::write_tasks_left(gfx, lab.quota.remaining);
        lac::wait_for_enter(pc);
        lac::clear_status_band(gfx);
    }
}

int asymptotic_lac_lab_main(Pc& pc, const Edition& edition) {
    const kit::LabShellSettings& settings = kit::shell_settings(edition.deliverable);
    kit::start_graphics(pc, settings);
    kit::show_title_screen(pc, settings);
    kit::draw_work_screen(pc.gfx, settings);
    kit::draw_pass_goal_line(pc.gfx, settings, lac::REQUIRED_TASKS);
    show_calculator_notice(pc);
    AsymptoticLacLab lab{edition, {}, {}, {}};
    while (lab.quota.remaining > 0) run_task(pc, lab);
    kit::show_completion_screen(pc, settings);
}

}  // namespace asymptotic_lac
