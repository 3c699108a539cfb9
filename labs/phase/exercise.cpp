/*
 * Runs the lab as a series of exercises: a transfer function is drawn at random, the student leafs
 * through the expressions in a small window and takes one with Enter, and the choice is plotted
 * and judged. PhaseLab carries the state between the steps: the task, the set and number on show,
 * and the score. The drawing steps share one framebuffer and its current colour, and they rely on
 * exact pixel positions, since a wipe must clear an expression without damaging the picture around
 * it. The main loop repeats this until the score has no exercises remaining.
 */
#include "labs/phase/exercise.hpp"

#include "kit/glyphs.hpp"
#include "kit/shell.hpp"
#include "kit/shell_settings.hpp"
#include "labs/phase/catalogue.hpp"
#include "labs/phase/expressions.hpp"
#include "labs/phase/plot.hpp"
#include "labs/phase/transfer_function.hpp"
#include "labs/phase/typeset_expression.hpp"
#include "labs/phase/worked_example.hpp"
#include "platform/console.hpp"

namespace phase {
namespace {

using platform::Framebuffer;
using platform::Pc;
namespace key = platform::key;

// Where the browser window shows its expression; the chosen answer and the right one.
constexpr int WINDOW_X = 326, WINDOW_Y = 168;
constexpr int ANSWER_X = 41, ANSWER_Y = 168;
constexpr int RIGHT_ANSWER_X = 41, RIGHT_ANSWER_Y = 269;

const kit::LabShellSettings& settings() { return kit::shell_settings(kit::Deliverable::phase_char_lab); }

void draw_task(Pc& pc, PhaseLab& lab) {
    Framebuffer& gfx = pc.gfx;
    gfx.set_colour(platform::BLUE);
    gfx.draw_text(40, 35, "Для заданной передаточной функции");
    gfx.draw_text(40, 95, "подберите выражение ");
    gfx.draw_text(40, 115, "для фазо-частотной характеристики");
    gfx.draw_text(40, 135, "для частот w > 0");

    gfx.set_colour(platform::YELLOW);
    gfx.draw_text(60, 65, "W(р)=");  // the р is Cyrillic, as in the formulas
    // The +1 skips the empty entry 0 of the catalogue. The number stays in lab.tf because the
    // judgement and the wrong-answer menu need it later.
    lab.tf = pc.rng.below(TF_COUNT) + 1;
    typeset_phase_transfer_function(gfx, 102, 55, lab.tf, platform::YELLOW);

    // The answer place: psi(w)= and a dotted placeholder in a red box.
    kit::draw_psi_glyph(gfx, 6, 184, platform::YELLOW);
    gfx.draw_text(13, 184, "(w)=");
    kit::draw_text_in_colour(gfx, 55, 184, platform::DARK_GREY, ". . . . . . . . . . . . . . .");
    gfx.set_colour(platform::RED);
    gfx.draw_rectangle(50, 153, 300, 220);
}

// Draws at a fixed place and clears nothing: another expression needs a wipe first, while the same
// one drawn again merely changes colour.
void show_in_window(Framebuffer& gfx, const PhaseLab& lab, int colour) {
    typeset_phase_expression(gfx, WINDOW_X, WINDOW_Y, lab.browse_number, lab.browse_set, colour);
}

// The wipes of the window: a blue line runs through it and cyan clears behind it.
void wipe_down(Pc& pc) {
    Framebuffer& gfx = pc.gfx;
    for (int i = 1; i <= 97; ++i) {
        gfx.set_colour(platform::BLUE);
        // The blue line runs over rows 154 to 249. The last pass draws none and just clears row
        // 249, so no blue line is left behind.
        if (i < 97) gfx.draw_line(326, 153 + i, 599, 153 + i);
        gfx.set_colour(platform::CYAN);
        // Row 220, reached at i = 68, is the bottom edge of the window frame; clearing it would
        // cut the frame open. Pass 1 clears nothing because row 153 is the top edge.
        if (i > 1 && i < 88 && i != 68) gfx.draw_line(326, 152 + i, 599, 152 + i);  // keeps row 220
        // The keyboard's top is a slanted shape in blue, so a blue line across it leaves no trace,
        // but cyan would. At i = 88 the clearing of row 240 ends at x 349, one pixel before the
        // keyboard's edge at 350; at i = 97 row 249 ends at 331, before 332.
        if (i > 87) gfx.draw_line(326, 152 + i, 525 - 2 * i, 152 + i);  // left of the keyboard's top
        pc.con.delay(1);
    }
}

// The mirror of wipe_down, from row 249 upward. The last blue line falls on row 153, the top edge
// of the frame, and so can stay.
void wipe_up(Pc& pc) {
    Framebuffer& gfx = pc.gfx;
    for (int i = 1; i <= 97; ++i) {
        gfx.set_colour(platform::BLUE);
        gfx.draw_line(326, 250 - i, 599, 250 - i);
        gfx.set_colour(platform::CYAN);
        // Passes 12 to 97 clear rows 239 to 154 in full width; i = 31 is row 220, the frame's
        // bottom edge, which is kept.
        if (i > 11 && i != 31) gfx.draw_line(326, 251 - i, 599, 251 - i);
        // Rows 249 to 240 are cleared up to the slanted edge of the keyboard's top, with the same
        // end points as in wipe_down: x 331 on row 249, x 349 on row 240.
        if (i > 1 && i <= 11) gfx.draw_line(326, 251 - i, 327 + 2 * i, 251 - i);
        pc.con.delay(1);
    }
}

// The sideways wipes stay on rows 154 to 219, inside the frame. The last blue line here lands on x
// 600, the frame's right edge, so it needs no clearing.
void wipe_right(Pc& pc) {
    Framebuffer& gfx = pc.gfx;
    for (int i = 1; i <= 273; ++i) {
        gfx.set_colour(platform::BLUE);
        gfx.draw_line(327 + i, 154, 327 + i, 219);
        gfx.set_colour(platform::CYAN);
        gfx.draw_line(326 + i, 154, 326 + i, 219);
        pc.con.delay(1);
    }
}

// The last blue line lands on x 325, the frame's left edge.
void wipe_left(Pc& pc) {
    Framebuffer& gfx = pc.gfx;
    for (int i = 1; i <= 273; ++i) {
        gfx.set_colour(platform::BLUE);
        gfx.draw_line(598 - i, 154, 598 - i, 219);
        gfx.set_colour(platform::CYAN);
        gfx.draw_line(599 - i, 154, 599 - i, 219);
        pc.con.delay(1);
    }
}

// Enter: a blue line sweeps leftward over the answer box and wipes it; the choice turns blue
// in the window and is written after "(w)=".
void take_the_choice(Pc& pc, const PhaseLab& lab) {
    Framebuffer& gfx = pc.gfx;
    // The columns run from 324, just left of the window frame, down to 50, the left edge of the
    // red box. The box and its dots vanish, while what lies left of 50 stays.
    for (int i = 1; i <= 275; ++i) {
        gfx.set_colour(platform::BLUE);
        gfx.draw_line(325 - i, 153, 325 - i, 220);
        pc.con.delay(1);
        gfx.set_colour(platform::CYAN);
        gfx.draw_line(325 - i, 153, 325 - i, 220);
    }
    show_in_window(gfx, lab, platform::BLUE);
    typeset_phase_expression(gfx, ANSWER_X, ANSWER_Y, lab.browse_number, lab.browse_set, platform::YELLOW);
    pc.con.delay(200);
}

void plot_curve(Framebuffer& gfx, int number, int colour) {
    // The time constants follow from the number: 0.1 and 0.02 up to expression 110, 0.02 and 0.03
    // from 111 on.
    const TimeConstants t = plot_time_constants(number);
    plot_phase_curve(gfx, number, t.t1, t.t2, colour);
}

// After a wrong choice: the key hints give way to the right expression and its curve in red,
// the status band is cleared and the menu opens.
void show_right_answer(Pc& pc, PhaseLab& lab) {
    Framebuffer& gfx = pc.gfx;
    const int right = phase_tf(lab.tf).correct_expression;
    gfx.set_colour(platform::CYAN);
    for (int i = 1; i <= 83; ++i) gfx.draw_line(10, 240 + i, 309, 240 + i);
    gfx.set_colour(platform::RED);
    gfx.draw_text(40, 235, "Правильный ответ:");
    kit::draw_psi_glyph(gfx, 6, 287, platform::RED);
    gfx.draw_text(13, 285, "(w)=");
    lab.answer_set = set_of_correct_expression(right);
    typeset_phase_expression(gfx, RIGHT_ANSWER_X, RIGHT_ANSWER_Y, right, lab.answer_set, platform::RED);
    // The plot frame is not drawn again, so the red curve joins the yellow one of the choice.
    plot_curve(gfx, right, platform::RED);
}

}  // namespace

// The set indexes the tables unchecked and must lie in 1..SET_COUNT, which next_set and the draw
// in run_exercise ensure.
int random_start_of_set(Pc& pc, int set) {
    const int first = SET_FIRST[static_cast<std::size_t>(set)], last = SET_LAST[static_cast<std::size_t>(set)];
    return first + pc.rng.below(last - first);
}

// Stepping past either end wraps to the other: in set 7, which holds 311 to 360, +1 from 360 gives
// 311 and -1 from 311 gives 360.
int next_in_set(int number, int set, int step) {
    const int first = SET_FIRST[static_cast<std::size_t>(set)], last = SET_LAST[static_cast<std::size_t>(set)];
    number += step;
    if (number > last) return first;
    if (number < first) return last;
    return number;
}

// Wraps likewise: from set 7 a step of +1 gives 1, from set 1 a step of -1 gives 7.
int next_set(int set, int step) {
    set += step;
    if (set > SET_COUNT) return 1;
    if (set < 1) return SET_COUNT;
    return set;
}

// Sixteen shifted lines per face give the oblique view. The window frame and the slant of the
// keyboard's top are the edges that the wipes are measured against, so moving either means
// changing the wipe limits too.
void draw_browser_picture(Framebuffer& gfx) {
    gfx.set_colour(platform::BLUE);
    gfx.draw_rectangle(325, 153, 600, 220);
    for (int i = 0; i <= 15; ++i) {
        gfx.draw_line(325 + 4 * i, 153 - 2 * i, 600 + 3 * i, 153 - 2 * i);      // the monitor's top
        gfx.draw_line(600 + 3 * i, 153 - 2 * i, 600 + 3 * i, 220 - 2 * i);      // its right side
        gfx.draw_line(320, 255 + 2 * i, 595, 255 + 2 * i);                      // the keyboard's front
        gfx.draw_line(610, 240 + 2 * i, 595, 255 + 2 * i);                      // its right side
        gfx.draw_line(320 + 2 * i, 255 - i, 595 + i, 255 - i);                  // its top
    }
}

void draw_browser_key_hints(Framebuffer& gfx) {
    // The key caps are filled before the texts and arrows, which are drawn on top of them.
    gfx.set_fill(platform::FillStyle::Solid, platform::LIGHT_GREY);
    for (const kit::Rect& cap : {kit::Rect{152, 251, 173, 267}, kit::Rect{200, 251, 221, 267},
                                 kit::Rect{218, 286, 239, 302}, kit::Rect{266, 286, 287, 302},
                                 kit::Rect{265, 306, 316, 322}})
        gfx.fill_bar(cap.x1, cap.y1, cap.x2, cap.y2);
    gfx.set_colour(platform::BLUE);
    gfx.draw_text(40, 240, "Перебор вариантов");
    gfx.draw_text(70, 255, "клавишами     и    ");
    gfx.draw_text(40, 275, "Переход к другому набору ");
    gfx.draw_text(40, 290, "вариантов - клавишами     и");
    gfx.draw_text(40, 310, "Выбор требуемого - клавишей  Enter");
    // Up and Down on the first two caps.
    gfx.draw_line(162, 254, 162, 264);
    gfx.draw_line(160, 256, 164, 256);
    gfx.draw_line(162, 254, 160, 256);
    gfx.draw_line(162, 254, 164, 256);
    gfx.draw_line(210, 254, 210, 264);
    gfx.draw_line(208, 262, 212, 262);
    gfx.draw_line(210, 264, 208, 262);
    gfx.draw_line(210, 264, 212, 262);
    // Left and Right.
    gfx.draw_line(221, 294, 236, 294);
    gfx.draw_line(222, 293, 222, 295);
    gfx.draw_line(223, 293, 223, 295);
    gfx.draw_line(224, 292, 224, 296);
    gfx.draw_line(269, 294, 284, 294);
    gfx.draw_line(283, 293, 283, 295);
    gfx.draw_line(282, 293, 282, 295);
    gfx.draw_line(281, 292, 281, 296);
}

// Up and Down move within the set; Left and Right change the set and start at a random number in
// it. Each accepted key updates lab first, then wipes the old expression, and the shared last line
// draws the new one. On return lab holds the choice.
void browse_phase_expressions(Pc& pc, PhaseLab& lab) {
    for (;;) {
        const int code = pc.con.read_code();
        if (code == key::ENTER) return;
        if (code == key::DOWN) {
            lab.browse_number = next_in_set(lab.browse_number, lab.browse_set, +1);
            wipe_down(pc);
        } else if (code == key::UP) {
            lab.browse_number = next_in_set(lab.browse_number, lab.browse_set, -1);
            wipe_up(pc);
        } else if (code == key::RIGHT) {
            lab.browse_set = next_set(lab.browse_set, +1);
            lab.browse_number = random_start_of_set(pc, lab.browse_set);
            wipe_right(pc);
        } else if (code == key::LEFT) {
            lab.browse_set = next_set(lab.browse_set, -1);
            lab.browse_number = random_start_of_set(pc, lab.browse_set);
            wipe_left(pc);
        } else {
            // Another key wiped nothing, so the redraw is skipped.
            continue;
        }
        show_in_window(pc.gfx, lab, platform::YELLOW);
    }
}

void run_exercise(Pc& pc, PhaseLab& lab) {
    Framebuffer& gfx = pc.gfx;
    draw_task(pc, lab);
    draw_browser_picture(gfx);
    // The opening set is independent of the task. Sets 4, 6 and 7 can come up as well, although no
    // catalogue entry has its right answer there.
    lab.browse_set = pc.rng.below(SET_COUNT) + 1;
    lab.browse_number = random_start_of_set(pc, lab.browse_set);
    show_in_window(gfx, lab, platform::YELLOW);
    pc.con.delay(100);
    draw_browser_key_hints(gfx);
    browse_phase_expressions(pc, lab);

    take_the_choice(pc, lab);
    // The frame comes after the choice, so no curve helps the student while browsing.
    draw_phase_plot_frame(gfx);
    plot_curve(gfx, lab.browse_number, platform::YELLOW);
    pc.con.delay(500);

    // Judged by the expression's number: a curve 2pi away is another answer.
    const bool right = lab.browse_number == phase_tf(lab.tf).correct_expression;
    lab.score.total += 1;
    kit::count_exercise(lab.score, right);
    if (!right) {
        show_right_answer(pc, lab);
        gfx.set_colour(platform::CYAN);
        // Clears rows 329 to 351 across the screen before the menu opens there.
        for (int i = 1; i <= 23; ++i) gfx.draw_line(0, 328 + i, 640, 328 + i);
        gfx.set_colour(platform::BLUE);
        show_phase_wrong_answer_menu(pc, lab.tf);
    }
    kit::draw_score_line(pc, settings(), lab.score);
}

int phase_char_lab_main(Pc& pc) {
    kit::start_graphics(pc, settings());
    kit::show_title_screen(pc, settings());
    kit::draw_work_screen(pc.gfx, settings());
    kit::draw_pass_goal_line(pc.gfx, settings(), kit::PASS_STREAK);
    // Created once, outside the loop, so the score carries over from one exercise to the next,
    // while each exercise overwrites the task and the browsing position.
    PhaseLab lab;
    while (lab.score.remaining > 0) run_exercise(pc, lab);
    kit::show_completion_screen(pc, settings());
}

}  // namespace phase
