/*
 * Runs the lab as an endless round of questions: four different tasks are drawn at random, their
 * curves plotted, and the window picked with the arrow keys is judged on Enter.
 * input_response_lab_main builds the tables and the geometry once and passes one InputResponseLab
 * through the steps, so the streak and total carry over between rounds. The viewport is shared
 * state: curves are drawn in window coordinates, while frames, dialogs and panels use screen
 * coordinates and need it reset first. The loop has no exit of its own; the program ends through
 * pc.exit in the exit dialog.
 */
#include "labs/input_response/input_response_lab.hpp"

#include <algorithm>
#include <cmath>

#include "labs/input_response/widgets.hpp"

namespace input_response {

using namespace platform;

namespace {

// This lab rounds halves to the even neighbour.
int round_half_to_even(double v) { return static_cast<int>(std::nearbyint(v)); }

// k counts from 1, like lab.chosen and lab.correct, so it must be 1 to 4; there is no range check.
const PlotWindow& window_of(const InputResponseLab& lab, int k) {
    return lab.geometry.windows[static_cast<std::size_t>(k - 1)];
}

void draw_window_frame(Framebuffer& gfx, const PlotWindow& w, bool pressed) {
    draw_3d_frame(gfx, w.x1 - 8, w.y1 - 8, w.x2 + 8, w.y2 + 8, pressed, false, 2);
}

void use_window(Framebuffer& gfx, const PlotWindow& w) { gfx.set_viewport(w.x1, w.y1, w.x2, w.y2, w.clip); }

// The bar over the status panel with a prompt in red.
void draw_bottom_prompt(Framebuffer& gfx, const char* prompt) {
    gfx.reset_viewport();
    draw_3d_frame(gfx, 0, gfx.max_y() - 20, gfx.max_x(), gfx.max_y(), false, true, 1);
    set_default_text_style(gfx);
    gfx.set_colour(RED);
    gfx.draw_text(235, gfx.max_y() - 14, prompt);
}

// Exactly one button is pressed, "Да" if yes, else "Нет". A redraw after a key passes filled =
// false, so the labels already drawn inside the buttons are not painted over.
void draw_dialog_buttons(Framebuffer& gfx, int y2, bool yes, bool filled) {
    draw_3d_frame(gfx, 205, y2 - 25, 315, y2 - 5, yes, filled, 0);
    draw_3d_frame(gfx, 325, y2 - 25, 435, y2 - 5, !yes, filled, 0);
}

void draw_curves(Framebuffer& gfx, const InputResponseLab& lab) {
    const CurveGeometry geometry{CURVE_X0, lab.geometry.baseline, lab.geometry.height};
    for (int k = 1; k <= WINDOW_COUNT; ++k) {
        use_window(gfx, window_of(lab, k));
        gfx.set_colour(RED);
        gfx.set_line(LineStyle::Solid, 3);
        const auto points = sample_response_curve(lab.curves, lab.slot_tasks[static_cast<std::size_t>(k - 1)], geometry);
        // Joins the zero row to sample 1, which need not be 0. Task 14 starts at -60, so with the
        // baseline at 90 this line runs down from 90 to 150.
        gfx.draw_line(CURVE_X0, geometry.baseline, CURVE_X0, points[0].y);
        gfx.draw_polyline(std::span(points).first(DRAWN_SAMPLES));
        // The line width stays set in gfx, so it goes back to 1 before anything else is drawn.
        gfx.set_line(LineStyle::Solid, 1);
    }
}

}  // namespace

// At 640x480 (max 639 and 479) cx is 319.5, rounded to 320, cy is 259.5, rounded to 260, and
// baseline is 90. At 640x350 cy is 194.5, which goes to the even 194, and baseline is 58.
WindowGeometry window_geometry(int max_x, int max_y) {
    WindowGeometry g{};
    g.cx = round_half_to_even((max_x - 40) / 2.0 + 20);
    g.cy = round_half_to_even((max_y - 80) / 2.0 + 60);
    g.baseline = round_half_to_even((max_y - g.cy - 39) / 2.0);
    g.windows = {{
        {15, 64, g.cx - 10, g.cy - 16},
        {g.cx + 10, 64, max_x - 14, g.cy - 16},
        {15, g.cy + 5, g.cx - 10, max_y - 34},
        {g.cx + 10, g.cy + 5, max_x - 14, max_y - 34},
    }};
    // Taken from an upper window and used for all four. At 640x480 every window gives 180, so
    // samples are drawn unscaled; at 640x350 the upper ones give 114 and the lower ones 116.
    g.height = g.windows[0].y2 - g.windows[0].y1;
    return g;
}

void draw_status_panel(Framebuffer& gfx, const InputResponseLab& lab) {
    const int y = gfx.max_y();
    draw_3d_frame(gfx, 0, y - 20, gfx.max_x(), y, false, true, 1);
    set_default_text_style(gfx);
    // The panels go down before the texts, which would otherwise be covered. The spaces ending
    // each label carry its number into the panel: at 8 pixels a character, 23 characters from x =
    // 20 end at 204, inside 200 to 240.
    draw_sunken_panel(gfx, 200, y - 17, 240, y - 5);
    draw_sunken_panel(gfx, 390, y - 17, 430, y - 5);
    draw_sunken_panel(gfx, 560, y - 17, 600, y - 5);
    gfx.set_colour(BLACK);
    gfx.draw_text(20, y - 14, "Правильных ответов :   " + int_to_text(lab.streak));
    gfx.draw_text(250, y - 14, "Всего ответов :   " + int_to_text(lab.total));
    gfx.draw_text(450, y - 14, "До зачета :   " + int_to_text(PASS_STREAK - lab.streak));
}

void run_exit_dialog(Pc& pc) {
    Framebuffer& gfx = pc.gfx;
    // Callers test this flag after reading a key; clearing it here keeps one Ctrl-Break from
    // opening the dialog twice.
    pc.con.clear_break_flag();
    bool yes = false;
    const int x1 = 200, y1 = gfx.max_y() / 2 - 40, x2 = 440, y2 = gfx.max_y() / 2 + 40;
    set_default_text_style(gfx);
    gfx.reset_viewport();
    const SavedArea under = gfx.save_area(x1, y1, x2, y2);

    draw_3d_frame(gfx, x1, y1, x2, y2, false, true, 1);
    draw_filled_box(gfx, 205, y1 + 3, 435, y1 + 15, BLUE, BLACK);
    gfx.set_colour(WHITE);
    gfx.set_justification(HJust::Centre, VJust::Top);
    gfx.draw_text(320, y1 + 5, "Выход в DOS");
    gfx.set_colour(BLACK);
    set_default_text_style(gfx);
    gfx.draw_text(220, y1 + 35, "Хотите завершить работу ?");
    draw_dialog_buttons(gfx, y2, yes, true);
    gfx.set_colour(BLACK);
    gfx.draw_text(255, y2 - 17, "Да");
    gfx.draw_text(370, y2 - 17, "Нет");

    for (;;) {
        const Key key = read_key_code(pc);
        const bool before = yes;
        if (key == LEFT_KEY) yes = true;
        if (key == RIGHT_KEY) yes = false;
        // Esc means no even when "Да" was selected, because yes is cleared before the loop ends.
        if (key == ESC_KEY) yes = false;
        if (yes != before) draw_dialog_buttons(gfx, y2, yes, false);
        if (key == ENTER_KEY || key == ESC_KEY) break;
    }
    if (yes) pc.exit(1);
    gfx.put_back(x1, y1, under);
}

// Leaves the choice in lab.chosen. An Enter that closes the exit dialog is read inside it, so
// after Esc and a "no" the choosing goes on.
void choose_answer_window(Pc& pc, InputResponseLab& lab) {
    Framebuffer& gfx = pc.gfx;
    int row = 1, column = 1;
    lab.chosen = 1;
    gfx.reset_viewport();
    draw_window_frame(gfx, window_of(lab, 1), true);
    Key key;
    do {
        key = read_key_code(pc);
        if (key == LEFT_KEY) column = 1;
        if (key == RIGHT_KEY) column = 2;
        if (key == UP_KEY) row = 1;
        if (key == DOWN_KEY) row = 2;
        if (key == ESC_KEY) run_exit_dialog(pc);
        if (pc.con.break_flag()) run_exit_dialog(pc);
        // Numbers the windows row by row: row 2, column 1 gives 3. A key pointing where the frame
        // already is leaves s unchanged and nothing is redrawn.
        const int s = (row - 1) * 2 + column;
        if (s != lab.chosen) {
            draw_window_frame(gfx, window_of(lab, lab.chosen), false);
            draw_window_frame(gfx, window_of(lab, s), true);
            lab.chosen = s;
        }
    } while (key != ENTER_KEY);
}

void show_answer_feedback(Framebuffer& gfx, InputResponseLab& lab) {
    gfx.reset_viewport();
    set_default_text_style(gfx);
    const auto box = [&gfx](const PlotWindow& w, int fill, int text_colour, int text_x, const char* text) {
        draw_filled_box(gfx, w.x1 + 32, w.y2 - 10, w.x2 - 32, w.y2 + 3, fill, BLACK);
        gfx.set_colour(text_colour);
        gfx.draw_text(w.x1 + text_x, w.y2 - 7, text);
    };
    if (lab.chosen == lab.correct) {
        box(window_of(lab, lab.chosen), LIGHT_GREY, BLACK, 77, "Совершенно верно");
        ++lab.streak;
    } else {
        box(window_of(lab, lab.chosen), RED, YELLOW, 112, "Неверно");
        box(window_of(lab, lab.correct), BLUE, YELLOW, 97, "А это верно");
        // One wrong answer loses the whole streak. The new counts appear only when the next
        // question draws the status panel.
        lab.streak = 0;
    }
}

void run_question(Pc& pc, InputResponseLab& lab) {
    Framebuffer& gfx = pc.gfx;
    for (std::size_t k = 0; k < lab.slot_tasks.size(); ++k) {
        int task;
        do task = pc.rng.below(TASK_COUNT) + 1;
        // Draws again while the task is already in slots 0 to k - 1. Later slots still hold the
        // previous question's tasks and are left out of the search. With 29 tasks for 4 windows a
        // free one always remains.
        while (std::find(lab.slot_tasks.begin(), lab.slot_tasks.begin() + static_cast<std::ptrdiff_t>(k), task) !=
               lab.slot_tasks.begin() + static_cast<std::ptrdiff_t>(k));
        lab.slot_tasks[k] = task;
    }
    lab.correct = pc.rng.below(WINDOW_COUNT) + 1;
    // The header takes its task from the slot of the correct window, so the slots and lab.correct
    // must be settled first.
    draw_task_header(pc, lab.tasks, lab.slot_tasks[static_cast<std::size_t>(lab.correct - 1)]);
    draw_status_panel(gfx, lab);

    for (const PlotWindow& w : lab.geometry.windows) {
        gfx.set_viewport(w.x1 - 8, w.y1 - 8, w.x2 + 8, w.y2 + 8, true);
        draw_plot_frame(gfx, w.x2 - w.x1 + 16, w.y2 - w.y1 + 16, CURVE_X0, lab.geometry.baseline);
        use_window(gfx, w);
    }
    if (pc.con.key_waiting()) read_key_code(pc);  // a key typed ahead is dropped
    draw_curves(gfx, lab);

    choose_answer_window(pc, lab);
    show_answer_feedback(gfx, lab);
    ++lab.total;

    // Covers the status panel, which occupies the same 20 rows; the next question draws it again.
    draw_bottom_prompt(gfx, "Нажмите любую клавишу");
    if (pc.con.key_waiting() && read_key_code(pc) == ESC_KEY) run_exit_dialog(pc);
    if (pc.con.break_flag()) run_exit_dialog(pc);
}

void show_result(Pc& pc) {
    Framebuffer& gfx = pc.gfx;
    const int max_x = gfx.max_x(), max_y = gfx.max_y();
    // Comes first because it resets the viewport and text style; the drawing below uses screen
    // coordinates and sets its own style.
    draw_bottom_prompt(gfx, "Нажмите клавишу Enter");
    draw_3d_frame(gfx, 50, 100, max_x - 50, max_y - 100, false, true, 1);
    draw_filled_box(gfx, 53, 103, max_x - 53, 115, BLUE, BLACK);
    gfx.set_text_style(Font::Bitmap8x8, 1);
    gfx.set_justification(HJust::Centre, VJust::Centre);
    gfx.set_colour(WHITE);
    gfx.draw_text(max_x / 2, 109, "Результат");
    gfx.set_colour(BLACK);
    gfx.set_text_style(Font::Bitmap8x8, 2);
    gfx.draw_text(max_x / 2, max_y / 2, "Работа выполнена !!!");
    for (;;) {
        wait_for_enter(pc);
        // Returns only on "no", with the result window restored, and then Enter is awaited again.
        run_exit_dialog(pc);
    }
}

int input_response_lab_main(Pc& pc) {
    InputResponseLab lab{build_response_task_table(), build_response_curve_table()};
    pc.con.clear_break_flag();
    install_custom_glyphs(pc.gfx);
    start_graphics_checked(pc);
    show_response_title(pc);
    lab.geometry = window_geometry(pc.gfx.max_x(), pc.gfx.max_y());
    pc.rng.seed(pc.con.clock_seed());
    for (;;) {
        run_question(pc, lab);
        // show_result never returns, so the lines below run only while the streak is under
        // PASS_STREAK.
        if (lab.streak >= PASS_STREAK) show_result(pc);
        read_key_code(pc);
        // Wipes the verdict boxes and the pressed frame before the next question is drawn.
        fill_screen_grey(pc.gfx);
    }
}

}  // namespace input_response
