#include "labs/lfc_afc/exercise.hpp"

#include "kit/glyphs.hpp"
#include "kit/shell.hpp"
#include "kit/shell_settings.hpp"
#include "kit/wrong_answer.hpp"
#include "labs/lfc_afc/afc_plot.hpp"
#include "labs/lfc_afc/log_plot.hpp"

namespace lfc_afc {
namespace {

using platform::Framebuffer;
using platform::LineStyle;
using platform::Pc;
namespace key = platform::key;

// The box frames of the right-answer marking: top and bottom rows of boxes 1..3.
constexpr int MARK_TOP[] = {0, 31, 127, 224};
constexpr int MARK_BOTTOM[] = {0, 122, 219, 315};

const kit::LabShellSettings& settings_of(Edition edition) {
    return kit::shell_settings(edition == Edition::of_1997 ? kit::Deliverable::lfc_afc_lab
                                                           : kit::Deliverable::lfc_afc_lab_95);
}

void draw_box_digits(Framebuffer& gfx, int choice) {
    constexpr int DIGIT_ROW[] = {0, 32, 128, 225};
    constexpr const char* DIGIT[] = {"", "1", "2", "3"};
    for (int box = 1; box <= 3; ++box) kit::draw_text_in_colour(gfx, 426, DIGIT_ROW[box], platform::LIGHT_GREY, DIGIT[box]);
    if (choice >= 1 && choice <= 3)
        kit::draw_text_in_colour(gfx, 426, DIGIT_ROW[choice], platform::LIGHT_MAGENTA, DIGIT[choice]);
}

void draw_panels(Framebuffer& gfx) {
    gfx.set_fill(platform::FillStyle::Solid, platform::BLUE);
    gfx.fill_bar(10, 45, 630, 320);
    gfx.fill_bar(417, 25, 633, 320);
    gfx.set_colour(platform::WHITE);
    gfx.draw_rectangle(14, 48, 416, 269);
    gfx.draw_rectangle(14, 48, 416, 317);
    gfx.draw_rectangle(420, 28, 630, 317);
    gfx.draw_line(420, 124, 630, 124);
    gfx.draw_line(420, 221, 630, 221);
}

}  // namespace

kit::AnswerSlots fill_lfc_afc_slots(Pc& pc, Edition edition) {
    const int count = edition_traits(edition).entry_count;
    const int correct_slot = pc.rng.below(edition == Edition::of_1997 ? 4 : 3) + 1;
    const int entry = pc.rng.below(count) + 1;
    return kit::fill_answer_slots(correct_slot, entry, [&pc, count] { return pc.rng.below(count) + 1; }, 3);
}

int choose_afc_plot(Pc& pc, Edition edition) {
    Framebuffer& gfx = pc.gfx;
    int choice = 1;
    draw_box_digits(gfx, choice);
    for (;;) {
        const int code = pc.con.read_code();
        if (code == key::DOWN) choice = choice % 3 + 1;
        if (code == key::UP) choice = (choice + 1) % 3 + 1;
        const bool no_match = code == key::SPACE && edition == Edition::of_1997;
        if (no_match) choice = NO_MATCH_SLOT;
        draw_box_digits(gfx, choice);
        if (code == key::ENTER || no_match) return choice;
    }
}

void draw_choice_hints(Framebuffer& gfx, Edition /*edition*/) {
    gfx.set_colour(platform::WHITE);
    gfx.draw_text(20, 274, "Перебор вариантов клавишами \"  \" и \"  \"");
    gfx.draw_line(259, 274, 259, 281);
    gfx.draw_line(260, 274, 260, 281);
    gfx.draw_line(259, 274, 257, 276);
    gfx.draw_line(260, 274, 262, 276);
    gfx.draw_line(315, 274, 315, 281);
    gfx.draw_line(316, 274, 316, 281);
    gfx.draw_line(315, 281, 313, 279);
    gfx.draw_line(316, 281, 318, 279);
    gfx.draw_text(20, 288, "Выбор требуемого - клавишей \"Enter\"");
    gfx.draw_text(20, 302, "При отсутствии подходящей АФХ нажмите");
    gfx.draw_line(330, 303, 400, 303);
    gfx.draw_line(400, 303, 400, 309);
    gfx.draw_line(400, 309, 330, 309);
    gfx.draw_line(330, 309, 330, 303);
}

void mark_correct_answer(Framebuffer& gfx, int slot) {
    gfx.set_colour(platform::LIGHT_RED);
    gfx.set_line(LineStyle::Solid, 3);
    if (slot != NO_MATCH_SLOT) {
        const int top = MARK_TOP[slot];
        kit::mark_correct_answer(gfx, {423, top, 627, MARK_BOTTOM[slot]}, {448, 607, 458, top - 2, "Правильное решение"});
        return;
    }
    gfx.set_colour(platform::BLUE);
    for (int y = 271; y <= 314; ++y) gfx.draw_line(16, y, 414, y);
    gfx.set_colour(platform::LIGHT_RED);
    gfx.draw_rectangle(16, 272, 414, 315);
    gfx.set_colour(platform::BLUE);
    gfx.draw_line(120, 272, 288, 272);
    gfx.set_colour(platform::LIGHT_RED);
    gfx.draw_text(132, 270, "Правильное решение");
    gfx.draw_text(156, 290, "НЕТ ВАРИАНТА");
}

void run_exercise(Pc& pc, LfcAfcLab& lab) {
    Framebuffer& gfx = pc.gfx;
    const Edition edition = lab.edition;
    lab.score.total += 1;
    lab.answer_right = true;

    gfx.set_colour(platform::BLUE);
    gfx.draw_text(10, 22, "Укажите график АФХ, соответствующий представленным");
    gfx.draw_text(10, 33, "слева логарифмическим частотным характеристикам");
    draw_panels(gfx);
    draw_choice_hints(gfx, edition);
    draw_log_plot_frame(gfx, edition);

    lab.slots = fill_lfc_afc_slots(pc, edition);
    lab.exercise_entry = lab.slots.correct_value();
    draw_asymptotic_lac(gfx, edition, lab.exercise_entry);
    draw_log_phase(gfx, edition, lab.exercise_entry);
    for (int box = 1; box <= 3; ++box) draw_afc_plot(gfx, edition, box, lab.slots.value(box));

    const int answer = choose_afc_plot(pc, edition);
    pc.con.delay(500);
    if (answer != lab.slots.correct) {
        lab.answer_right = false;
        mark_correct_answer(gfx, lab.slots.correct);
        kit::prompt_review_answer(pc);
    }

    kit::count_exercise(lab.score, lab.answer_right);
    kit::draw_score_line(pc, settings_of(edition), lab.score);
}

int lfc_afc_lab_main(Pc& pc) {
    const kit::LabShellSettings& settings = settings_of(Edition::of_1997);
    kit::start_graphics(pc, settings);
    kit::show_title_screen(pc, settings);
    kit::draw_work_screen(pc.gfx, settings);
    kit::draw_pass_goal_line(pc.gfx, settings, kit::PASS_STREAK);
    LfcAfcLab lab;
    while (lab.score.remaining > 0) run_exercise(pc, lab);
    kit::show_completion_screen(pc, settings);
}

}  // namespace lfc_afc
