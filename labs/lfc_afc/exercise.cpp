/*
 * Runs the lab for both editions, from the title screen to the completion screen. Each exercise
 * draws its panels, picks the right slot and the entries, plots them, waits for a choice and
 * compares slot numbers; a wrong choice marks the right slot before the edition's own follow-up.
 * The LfcAfcLab object carries the score from one exercise to the next, and the loop ends when its
 * remaining count reaches 0. Slots count from 1, with 4 standing for no matching box.
 */
#include "labs/lfc_afc/exercise.hpp"

#include "kit/glyphs.hpp"
#include "kit/shell.hpp"
#include "kit/shell_settings.hpp"
#include "kit/wrong_answer.hpp"
#include "labs/lfc_afc/afc_plot.hpp"
#include "labs/lfc_afc/log_plot.hpp"
#include "labs/lfc_afc/wrong_answer_menu.hpp"

namespace lfc_afc {
namespace {

using platform::Framebuffer;
using platform::LineStyle;
using platform::Pc;
namespace key = platform::key;

// The box frames of the right-answer marking: top and bottom rows of boxes 1..3.
constexpr int MARK_TOP[] = {0, 31, 127, 224};
// Index 0 is a filler so that a slot number indexes directly. NO_MATCH_SLOT would read past the
// end, so mark_correct_answer tests for it before using either table.
constexpr int MARK_BOTTOM[] = {0, 122, 219, 315};

const kit::LabShellSettings& settings_of(Edition edition) {
    return kit::shell_settings(edition == Edition::of_1997 ? kit::Deliverable::lfc_afc_lab
                                                           : kit::Deliverable::lfc_afc_lab_95);
}

void draw_box_digits(Framebuffer& gfx, int choice) {
    constexpr int DIGIT_ROW[] = {0, 32, 128, 225};
    constexpr const char* DIGIT[] = {"", "1", "2", "3"};
    for (int box = 1; box <= 3; ++box) kit::draw_text_in_colour(gfx, 426, DIGIT_ROW[box], platform::LIGHT_GREY, DIGIT[box]);
    // The chosen digit is drawn again over its grey copy, which covers the same pixels.
    // NO_MATCH_SLOT fails the test and leaves all three grey.
    if (choice >= 1 && choice <= 3)
        kit::draw_text_in_colour(gfx, 426, DIGIT_ROW[choice], platform::LIGHT_MAGENTA, DIGIT[choice]);
}

// The task text, the blue panels, the frame of the plot with the hint area under it and the
// column of the three boxes. The edition of 1995 has the left panel 15 rows lower.
void draw_task_and_panels(Framebuffer& gfx, Edition edition) {
    const bool early = edition == Edition::of_1995;
    gfx.set_colour(platform::BLUE);
    gfx.draw_text(10, early ? 30 : 22, "Укажите график АФХ, соответствующий представленным");
    gfx.draw_text(10, early ? 45 : 33, "слева логарифмическим частотным характеристикам");
    const int d = edition_traits(edition).row_offset;
    gfx.set_fill(platform::FillStyle::Solid, platform::BLUE);
    gfx.fill_bar(10, 45 + d, 630, 320);
    gfx.fill_bar(417, 25, 633, 320);
    gfx.set_colour(platform::WHITE);
    gfx.draw_rectangle(14, 48 + d, 416, 269 + d);
    // Shares its top and sides with the previous rectangle, whose bottom edge at 269 + d thus
    // becomes the divider above the hint area.
    gfx.draw_rectangle(14, 48 + d, 416, 317);
    gfx.draw_rectangle(420, 28, 630, 317);
    gfx.draw_line(420, 124, 630, 124);
    gfx.draw_line(420, 221, 630, 221);
}

// An up and a down arrow with double shafts, 8 rows high from row y, in the text's blanks.
void draw_up_down_arrows(Framebuffer& gfx, int up_x, int down_x, int y) {
    // Each arrow spans x - 2 to x + 3, six columns, and so fits into two blanks of 8 pixels: with
    // up_x = 259 it fills 257..262 of the blanks at 252..267.
    gfx.draw_line(up_x, y, up_x, y + 7);
    gfx.draw_line(up_x + 1, y, up_x + 1, y + 7);
    gfx.draw_line(up_x, y, up_x - 2, y + 2);
    gfx.draw_line(up_x + 1, y, up_x + 3, y + 2);
    gfx.draw_line(down_x, y, down_x, y + 7);
    gfx.draw_line(down_x + 1, y, down_x + 1, y + 7);
    gfx.draw_line(down_x, y + 7, down_x - 2, y + 5);
    gfx.draw_line(down_x + 1, y + 7, down_x + 3, y + 5);
}

}  // namespace

kit::AnswerSlots fill_lfc_afc_slots(Pc& pc, Edition edition) {
    const int count = edition_traits(edition).entry_count;
    // Slot and entry are drawn in separate statements because C++ does not fix the order in which
    // function arguments are evaluated; inside the call below the two draws could change places.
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
        // Adding 1 before the modulo steps back without going negative: 1 gives 3, 3 gives 2 and 2
        // gives 1.
        if (code == key::UP) choice = (choice + 1) % 3 + 1;
        const bool no_match = code == key::SPACE && edition == Edition::of_1997;
        // The loop returns in this same pass, so the wrap-around arithmetic above never meets the
        // value 4.
        if (no_match) choice = NO_MATCH_SLOT;
        draw_box_digits(gfx, choice);
        if (code == key::ENTER || no_match) return choice;
    }
}

void draw_choice_hints(Framebuffer& gfx, Edition edition) {
    gfx.set_colour(platform::WHITE);
    if (edition == Edition::of_1995) {
        gfx.draw_text(20, 289, "Перебор вариантов клавишами \"  \" и \"  \".");
        gfx.draw_text(20, 305, "Выбор требуемого - клавишей \"Enter\"");
        draw_up_down_arrows(gfx, 256, 313, 289);
        return;
    }
    gfx.draw_text(20, 274, "Перебор вариантов клавишами \"  \" и \"  \"");
    draw_up_down_arrows(gfx, 259, 315, 274);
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
    // Erases the hints row by row. At line width 3 the rows 271..314 cover 270..315, which spares
    // the white divider at 269 and the panel's bottom edge at 317.
    for (int y = 271; y <= 314; ++y) gfx.draw_line(16, y, 414, y);
    gfx.set_colour(platform::LIGHT_RED);
    gfx.draw_rectangle(16, 272, 414, 315);
    gfx.set_colour(platform::BLUE);
    // Cuts the gap for the title, so it must follow the frame and precede the text. The 18
    // characters fill 132..275, leaving about 12 pixels free on either side.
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

    draw_task_and_panels(gfx, edition);
    draw_choice_hints(gfx, edition);
    draw_log_plot_frame(gfx, edition);

    lab.slots = fill_lfc_afc_slots(pc, edition);
    // Also valid for NO_MATCH_SLOT: the left plots then show an entry that stands in none of the
    // boxes.
    lab.exercise_entry = lab.slots.correct_value();
    draw_asymptotic_lac(gfx, edition, lab.exercise_entry);
    draw_log_phase(gfx, edition, lab.exercise_entry);
    for (int box = 1; box <= 3; ++box) draw_afc_plot(gfx, edition, box, lab.slots.value(box));

    const int answer = choose_afc_plot(pc, edition);
    pc.con.delay(500);
    if (answer != lab.slots.correct) {
        lab.answer_right = false;
        mark_correct_answer(gfx, lab.slots.correct);
        if (edition == Edition::of_1997) {
            kit::prompt_review_answer(pc);
        } else {
            gfx.set_colour(platform::CYAN);
            // Clears the status band for the menu. The line width 3 left by mark_correct_answer
            // makes the first line cover row 328 too.
            for (int y = 329; y <= 351; ++y) gfx.draw_line(0, y, 640, y);
            gfx.set_colour(platform::BLUE);
            show_lfc_wrong_answer_menu(pc, lab.exercise_entry);
        }
    }

    // Updates the remaining count that run_lab's loop tests; the total was already raised at the
    // start of the exercise.
    kit::count_exercise(lab.score, lab.answer_right);
    kit::draw_score_line(pc, settings_of(edition), lab.score);
}

namespace {

int run_lab(Pc& pc, Edition edition) {
    const kit::LabShellSettings& settings = settings_of(edition);
    kit::start_graphics(pc, settings);
    kit::show_title_screen(pc, settings);
    kit::draw_work_screen(pc.gfx, settings);
    kit::draw_pass_goal_line(pc.gfx, settings, kit::PASS_STREAK);
    LfcAfcLab lab;
    // The member defaults to 1997, so it must be set before the first exercise reads it.
    lab.edition = edition;
    while (lab.score.remaining > 0) run_exercise(pc, lab);
    kit::show_completion_screen(pc, settings);
}

}  // namespace

int lfc_afc_lab_main(Pc& pc) { return run_lab(pc, Edition::of_1997); }

int lfc_afc_lab_95_main(Pc& pc) { return run_lab(pc, Edition::of_1995); }

}  // namespace lfc_afc
