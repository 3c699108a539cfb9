/*
 * Runs the lab as a series of exercises, each on one randomly drawn transfer function. An exercise
 * asks in turn for the expression and graph of A(w), the expression and graph of the phase, and
 * the hodograph; the first wrong answer ends it with the help menu. A step works on four values in
 * lab.slots: it draws them, stores the chosen box in lab.chosen and compares it with the correct
 * one. Drawing is cumulative, as a new step replaces only the instruction lines and the panel's
 * contents, so earlier answers stay visible at the left. The editions share this code and differ
 * through EditionFlow and the edition argument.
 */
#include "labs/afc/exercise.hpp"

#include <string_view>

#include "kit/glyphs.hpp"
#include "kit/selector.hpp"
#include "kit/shell.hpp"
#include "kit/shell_settings.hpp"
#include "labs/afc/amplitude.hpp"
#include "labs/afc/catalogue.hpp"
#include "labs/afc/hodograph.hpp"
#include "labs/afc/phase.hpp"
#include "labs/afc/pickers.hpp"
#include "labs/afc/plots.hpp"
#include "labs/afc/worked_example.hpp"

namespace afc {
namespace {

using platform::Framebuffer;
using platform::LineStyle;
using platform::Pc;

constexpr std::string_view CORRECT_ANSWER_MESSAGE = "Ознакомьтесь с правильным ответом:";

// Where the flows of the two editions differ.
struct EditionFlow {
    kit::Deliverable deliverable;
    int tf_count;
    int rule_x;                     // the vertical line left of the instruction block
    int text_x;                     // the instruction lines and the note
    int note_x1, note_x2;           // the frame of the note
    std::string_view choice_hint;   // the second hint line
    int wipe_x1;                    // the first column of the panel wipe
    int graph_wipe_row_pause_ms;    // after each wiped row of the A(w) graph step
    bool esc_offers_exit;           // Esc at the answer boxes asks whether to leave
};

// The initialisers go by position and five neighbouring members are ints, so a swapped pair would
// still compile and only show as a misplaced drawing or a wrong count.
constexpr EditionFlow FLOW_V32{kit::Deliverable::afc_lab, TF_COUNT, 215, 220, 215, 615,
                               "Выбор требуемого - клавишей \"Enter\". Выход \"Esc\".", 220, 2, true};
constexpr EditionFlow FLOW_V22{kit::Deliverable::afc_lab_v22, V22_TF_COUNT, 190, 200, 195, 595,
                               "Выбор требуемого - клавишей \"Enter\"", 215, 0, false};

const EditionFlow& flow_of(Edition edition) { return edition == Edition::V22 ? FLOW_V22 : FLOW_V32; }

// Edition 2.2 draws the distractors of its A(w) graph step as the curve kinds of the
// transfer functions 1..15.
constexpr int V22_CURVE_DISTRACTOR_TFS = 15;

// The point each box of a step is drawn around: boxes 1 and 3 at x, boxes 2 and 4 200 pixels
// right; the top row at y, the bottom row at y2.
struct BoxPoints {
    // For {250, 150, 235}, box 3 gives (250, 235) and box 4 gives (450, 235). Boxes are numbered
    // from 1.
    int x, y, y2;
    platform::Point of(int box) const { return {box % 2 == 0 ? x + 200 : x, box <= 2 ? y : y2}; }
};

constexpr BoxPoints AMPLITUDE_EXPRESSION_BOXES{250, 150, 235};
constexpr BoxPoints AMPLITUDE_GRAPH_BOXES{317, 177, 262};
constexpr BoxPoints PHASE_EXPRESSION_BOXES{235, 150, 235};
constexpr BoxPoints PHASE_GRAPH_BOXES{317, 152, 236};
constexpr BoxPoints AFC_BOXES{317, 152, 237};

void draw_instruction_lines(Framebuffer& gfx, const EditionFlow& flow, std::string_view first,
                            std::string_view second) {
    // Blue stays set on return, and start_exercise draws the note and its frame in it.
    gfx.set_colour(platform::BLUE);
    gfx.draw_text(flow.text_x, 35, first);
    gfx.draw_text(flow.text_x, 55, second);
}

// A later step replaces the instruction lines above the panel, one row at a time.
void begin_step(Framebuffer& gfx, const EditionFlow& flow, std::string_view first, std::string_view second) {
    // Rows 35 to 64 cover both lines of text, at 35 and 55. The wipe starts at text_x, to the
    // right of rule_x, so the vertical line survives, and it ends above the note's frame at 70.
    gfx.set_colour(platform::CYAN);
    for (int y = 35; y <= 64; ++y) gfx.draw_line(flow.text_x, y, 625, y);
    draw_instruction_lines(gfx, flow, first, second);
}

// Clears the inside of the answer panel row by row, top first, in the drawing colour (the
// panel's blue, left by the copy of the chosen answer), after an optional pause and with an
// optional pause after each row.
void wipe_panel(Pc& pc, const EditionFlow& flow, int pause_ms, int row_pause_ms) {
    // Rows from 104 and columns up to 625 lie just inside the white frame, and the dividing edge
    // at 284 is not reached. The 173 rows at 2 ms each make the slow wipe of edition 3.2 last
    // about a third of a second.
    if (pause_ms > 0) pc.con.delay(pause_ms);
    for (int y = 104; y <= 276; ++y) {
        pc.gfx.draw_line(flow.wipe_x1, y, 625, y);
        if (row_pause_ms > 0) pc.con.delay(row_pause_ms);
    }
}

void show_correct_answer_message(Framebuffer& gfx) {
    kit::draw_text_in_colour(gfx, 250, 140, platform::LIGHT_RED, CORRECT_ANSWER_MESSAGE);
}

bool choose(Pc& pc, AfcLab& lab) {
    // The box is stored whether right or wrong, because the steps draw their copy of the answer
    // from lab.slots.value(lab.chosen).
    lab.chosen = flow_of(lab.edition).esc_offers_exit ? kit::choose_answer_box(pc)
                                                      : kit::choose_answer_box_without_esc(pc);
    return lab.chosen == lab.slots.correct;
}

void start_exercise(Pc& pc, AfcLab& lab) {
    Framebuffer& gfx = pc.gfx;
    const EditionFlow& flow = flow_of(lab.edition);
    lab.score.total += 1;
    lab.all_right = true;

    gfx.set_colour(platform::BLUE);
    gfx.draw_line(flow.rule_x, 30, flow.rule_x, 65);
    draw_instruction_lines(gfx, flow, "Для  заданной   передаточной   функции  подберите",
                           "выражение для амплитудно-частотной характеристики");
    gfx.draw_text(flow.text_x, 74, "Выражения  для  всех  характеристик соответствуют ");
    gfx.draw_text(flow.text_x, 84, "          неотрицательным частотам");
    gfx.draw_rectangle(flow.note_x1, 70, flow.note_x2, 96);

    // The random draws come in a fixed order: position, transfer function, then the other answers.
    // Changing it changes the exercises that a given random sequence produces. Step 1 gets its
    // slots here, which is why run_step does not fill them.
    const int position = kit::draw_answer_position(pc);
    lab.tf = pc.rng.below(flow.tf_count) + 1;
    lab.slots = fill_step_slots(pc, 1, lab.tf, position, lab.edition);

    gfx.set_colour(platform::YELLOW);
    gfx.draw_text(40, 40, "W(р)=");  // the р is Cyrillic, as in the formulas
    typeset_afc_transfer_function(gfx, 90, 30, lab.tf, platform::YELLOW, lab.edition);

    gfx.set_fill(platform::FillStyle::Solid, platform::BLUE);
    gfx.fill_bar(210, 100, 630, 320);
    gfx.set_colour(platform::WHITE);
    gfx.draw_rectangle(214, 103, 626, 284);
    // The two frames share the top and the sides. The bottom edge of the first, at 284, divides
    // the answers from the strip with the key hints, which the wipes leave alone.
    gfx.draw_rectangle(214, 103, 626, 317);
    draw_choice_hints(gfx, lab.edition);
}

// Steps 1 to 4 follow one pattern: draw the four candidates, wait for the choice, copy the chosen
// one in blue left of the panel, wipe the panel and, after a wrong choice, show the correct one in
// the emptied space. The result tells whether the choice was right.
bool amplitude_expression_step(Pc& pc, AfcLab& lab) {
    Framebuffer& gfx = pc.gfx;
    for (int box = 1; box <= 4; ++box) {
        const platform::Point p = AMPLITUDE_EXPRESSION_BOXES.of(box);
        gfx.set_colour(platform::WHITE);
        gfx.draw_text(p.x, p.y, "A(w)=");
        typeset_amplitude_expression(gfx, p.x + 50, p.y - 10, lab.slots.value(box), platform::WHITE, lab.edition);
    }
    const bool right = choose(pc, lab);

    gfx.set_colour(platform::BLUE);
    // wipe_panel draws its rows in the current line style and colour. A solid style fills them
    // without gaps, and blue must still be the drawing colour once the copy is done, or the panel
    // would be wiped in another one.
    gfx.set_line(LineStyle::Solid, 1);
    gfx.draw_text(40, 85, "A(w)=");
    typeset_amplitude_expression(gfx, 90, 75, lab.slots.value(lab.chosen), platform::BLUE, lab.edition);
    wipe_panel(pc, flow_of(lab.edition), 50, 0);
    if (!right) {
        show_correct_answer_message(gfx);
        kit::draw_text_in_colour(gfx, 310, 180, platform::LIGHT_RED, "A(w)=");
        typeset_amplitude_expression(gfx, 360, 170, lab.slots.correct_value(), platform::LIGHT_RED, lab.edition);
    }
    return right;
}

bool amplitude_graph_step(Pc& pc, AfcLab& lab) {
    Framebuffer& gfx = pc.gfx;
    for (int box = 1; box <= 4; ++box) {
        const platform::Point p = AMPLITUDE_GRAPH_BOXES.of(box);
        // All axes come before the first curve, so no curve is overdrawn by the axes of another
        // box.
        kit::draw_amplitude_axes(gfx, p.x, p.y, platform::WHITE);
    }
    for (int box = 1; box <= 4; ++box) {
        const platform::Point p = AMPLITUDE_GRAPH_BOXES.of(box);
        draw_amplitude_curve(gfx, p.x, p.y, lab.slots.value(box), EXERCISE_AMPLITUDE_CUT,
                             platform::LIGHT_GREY, platform::YELLOW, platform::YELLOW);
    }
    const bool right = choose(pc, lab);

    gfx.set_line(LineStyle::Solid, 1);
    kit::draw_amplitude_axes(gfx, 100, 170, platform::BLUE);
    // All three colours are blue here, unlike in the boxes: whichever is used last, the wipe that
    // follows runs in the panel's blue.
    draw_amplitude_curve(gfx, 100, 170, lab.slots.value(lab.chosen), EXERCISE_AMPLITUDE_CUT,
                         platform::BLUE, platform::BLUE, platform::BLUE);
    const EditionFlow& flow = flow_of(lab.edition);
    wipe_panel(pc, flow, 50, flow.graph_wipe_row_pause_ms);
    if (!right) {
        show_correct_answer_message(gfx);
        kit::draw_amplitude_axes(gfx, 370, 230, platform::LIGHT_GREY);
        draw_amplitude_curve(gfx, 370, 230, lab.slots.correct_value(), EXERCISE_AMPLITUDE_CUT,
                             platform::LIGHT_RED, platform::YELLOW, platform::YELLOW);
    }
    return right;
}

// psi(w)= and the phase expression of the kind, the psi sign at (x, y).
void draw_phase_expression(Framebuffer& gfx, int x, int y, int kind, int colour, Edition edition) {
    gfx.set_colour(colour);
    kit::draw_psi_glyph(gfx, x, y, colour);
    gfx.draw_text(x + 10, y, "(w)=");
    typeset_afc_phase_expression(gfx, x + 36, y - 16, kind, colour, edition);
}

bool phase_expression_step(Pc& pc, AfcLab& lab) {
    Framebuffer& gfx = pc.gfx;
    for (int box = 1; box <= 4; ++box) {
        const platform::Point p = PHASE_EXPRESSION_BOXES.of(box);
        draw_phase_expression(gfx, p.x, p.y, lab.slots.value(box), platform::WHITE, lab.edition);
    }
    const bool right = choose(pc, lab);

    gfx.set_line(LineStyle::Solid, 1);
    gfx.set_colour(platform::BLUE);
    // The gaps differ from those of draw_phase_expression, so it cannot be used here as it is: the
    // expression starts 45 px after the psi sign in this copy and 50 px in the correct answer
    // below, against 36 in the boxes. The rise of 16 px is the same.
    kit::draw_psi_glyph(gfx, 10, 200, platform::BLUE);
    gfx.draw_text(20, 200, "(w)=");
    typeset_afc_phase_expression(gfx, 55, 184, lab.slots.value(lab.chosen), platform::BLUE, lab.edition);
    wipe_panel(pc, flow_of(lab.edition), 0, 0);
    if (!right) {
        show_correct_answer_message(gfx);
        kit::draw_psi_glyph(gfx, 310, 180, platform::LIGHT_RED);
        kit::draw_text_in_colour(gfx, 320, 180, platform::LIGHT_RED, "(w)=");
        typeset_afc_phase_expression(gfx, 360, 164, lab.slots.correct_value(), platform::LIGHT_RED, lab.edition);
    }
    return right;
}

bool phase_graph_step(Pc& pc, AfcLab& lab) {
    Framebuffer& gfx = pc.gfx;
    for (int box = 1; box <= 4; ++box) {
        const platform::Point p = PHASE_GRAPH_BOXES.of(box);
        draw_phase_axes_for(gfx, p.x, p.y, platform::WHITE, platform::LIGHT_GREY, lab.slots.value(box),
                            lab.edition);
    }
    gfx.set_line(LineStyle::Solid, 1);
    for (int box = 1; box <= 4; ++box) {
        const platform::Point p = PHASE_GRAPH_BOXES.of(box);
        draw_phase_curve(gfx, p.x, p.y, lab.slots.value(box), platform::YELLOW, platform::LIGHT_RED, lab.edition);
    }
    const bool right = choose(pc, lab);

    gfx.set_colour(platform::BLUE);
    gfx.set_line(LineStyle::Solid, 1);
    draw_phase_plot(gfx, 100, 260, lab.slots.value(lab.chosen), platform::BLUE, platform::BLUE,
                    platform::BLUE, platform::BLUE, lab.edition);
    wipe_panel(pc, flow_of(lab.edition), 0, 0);
    if (!right) {
        show_correct_answer_message(gfx);
        draw_phase_plot(gfx, 370, 200, lab.slots.correct_value(), platform::WHITE, platform::LIGHT_GREY,
                        platform::LIGHT_RED, platform::LIGHT_RED, lab.edition);
    }
    return right;
}

bool afc_step(Pc& pc, AfcLab& lab) {
    Framebuffer& gfx = pc.gfx;
    for (int box = 1; box <= 4; ++box) {
        const platform::Point p = AFC_BOXES.of(box);
        kit::draw_re_im_axes(gfx, p.x, p.y, platform::WHITE);
    }
    for (int box = 1; box <= 4; ++box) {
        const platform::Point p = AFC_BOXES.of(box);
        draw_hodograph(gfx, p.x, p.y, lab.slots.value(box), HodographSweep::EXERCISE,
                       platform::LIGHT_MAGENTA, platform::LIGHT_GREY, lab.edition);
    }
    for (int box = 1; box <= 4; ++box) {
        const platform::Point p = AFC_BOXES.of(box);
        draw_afc_direction_arrows(gfx, p.x, p.y, lab.slots.value(box), platform::YELLOW);
    }
    // The beep tells that the drawing is complete.
    pc.con.tone_on(1000);
    // The delay is the length of the beep; without it the tone would stop as soon as it began. The
    // choice starts only afterwards.
    pc.con.delay(100);
    pc.con.tone_off();
    const bool right = choose(pc, lab);

    // This step makes no copy and no wipe. The four boxes are still on the screen, so the right
    // one is marked where it stands.
    if (!right) {
        const kit::BoxRect& b = kit::answer_box(lab.slots.correct);
        kit::mark_correct_answer(gfx, b, {b.x1 + 10, b.x2 - 10, b.x1 + 20, b.y1 - 4, "Правильное решение"});
    }
    return right;
}

// The step's own instruction lines, the boxes, the choice and the feedback.
bool run_step(Pc& pc, AfcLab& lab, int step) {
    Framebuffer& gfx = pc.gfx;
    const EditionFlow& flow = flow_of(lab.edition);
    // The position is an argument, so it is drawn before fill_step_slots draws the other answers,
    // as in start_exercise. The call overwrites the slots of the step before, whose values are
    // then gone.
    const auto fill = [&] { lab.slots = fill_step_slots(pc, step, lab.tf, kit::draw_answer_position(pc), lab.edition); };
    switch (step) {
    case 1:
        return amplitude_expression_step(pc, lab);
    case 2:
        begin_step(gfx, flow, "Укажите график, соответствующий полученному",
                   "выражению для амплитудно-частотной характеристики");
        fill();
        return amplitude_graph_step(pc, lab);
    case 3:
        begin_step(gfx, flow, "Для заданной передаточной функции подберите",
                   "выражение для фазо-частотной характеристики");
        fill();
        return phase_expression_step(pc, lab);
    case 4:
        begin_step(gfx, flow, "Укажите график, соответствующий полученному",
                   "выражению для фазо-частотной характеристики");
        fill();
        return phase_graph_step(pc, lab);
    default:
        begin_step(gfx, flow, "Выберите правильную АФХ", "( цвет годографа:     - для w>0 и     - для w<0 )");
        // Samples of the two hodograph colours in the blanks of the legend.
        gfx.set_line(LineStyle::Solid, 3);
        // With 8 px characters the blanks of the line cover 136 to 175 and 264 to 303 from text_x,
        // and the samples at 146 to 170 and 274 to 298 lie inside them. Their colours must stay
        // those that afc_step passes to draw_hodograph.
        gfx.set_colour(platform::LIGHT_MAGENTA);
        gfx.draw_line(flow.text_x + 146, 58, flow.text_x + 170, 58);
        gfx.set_colour(platform::LIGHT_GREY);
        gfx.draw_line(flow.text_x + 274, 58, flow.text_x + 298, 58);
        fill();
        return afc_step(pc, lab);
    }
}

}  // namespace

int step_correct_value(int step, int tf, Edition edition) {
    // Step 2 is tested before the edition because the curve kind is looked up in both. For tf 7 in
    // edition 2.2, steps 1, 3, 4 and 5 give 7 and step 2 gives AMPLITUDE_CURVE_KIND[7]. tf indexes
    // the tables directly, so it must be a number of the catalogue.
    if (step == 2) return AMPLITUDE_CURVE_KIND[tf];
    if (edition == Edition::V22) return tf;
    switch (step) {
    case 1: return AMPLITUDE_EXPRESSION_KIND[tf];
    case 3:
    case 4: return PHASE_KIND[tf];
    default: return tf;
    }
}

int step_help_page(int step) {
    // The expression and the graph of a characteristic share a page: steps 1 and 2 give page 1,
    // steps 3 and 4 page 3, and the hodograph page 6.
    if (step <= 2) return 1;
    return step <= 4 ? 3 : 6;
}

kit::AnswerSlots fill_step_slots(Pc& pc, int step, int tf, int correct_position, Edition edition) {
    const int correct = step_correct_value(step, tf, edition);
    if (edition == Edition::V22) {
        if (step == 2)
            return kit::fill_answer_slots(correct_position, correct, [&pc] {
                return AMPLITUDE_CURVE_KIND[pc.rng.below(V22_CURVE_DISTRACTOR_TFS) + 1];
            });
        return kit::fill_answer_slots(correct_position, correct, [&pc] { return pc.rng.below(V22_TF_COUNT) + 1; });
    }
    using Picker = int (*)(Pc&, int);
    // Indexed by the step number, so entry 0 is only a filler and the order must be that of the
    // cases in run_step. A further step needs an entry here, or its picker is null.
    constexpr Picker PICKERS[STEP_COUNT + 1] = {nullptr, pick_amplitude_expression, pick_amplitude_curve,
                                                pick_phase_expression, pick_phase_curve,
                                                pick_transfer_function};
    const Picker pick = PICKERS[step];
    return kit::fill_answer_slots(correct_position, correct, [&pc, pick, correct] { return pick(pc, correct); });
}

void draw_choice_hints(Framebuffer& gfx, Edition edition) {
    gfx.set_colour(platform::WHITE);
    kit::draw_arrow_keys_hint(gfx, 230, 290, "Перебор вариантов клавишами \"  \",\"  \",\"  \" и \"  \"");
    gfx.draw_text(230, 305, flow_of(edition).choice_hint);
}

void run_exercise(Pc& pc, AfcLab& lab) {
    start_exercise(pc, lab);
    // start_exercise sets all_right and the first wrong answer clears it, which ends the loop once
    // the help menu returns. The exercise is then counted once, as a whole, however many steps
    // were right.
    for (int step = 1; step <= STEP_COUNT && lab.all_right; ++step) {
        if (!run_step(pc, lab, step)) {
            lab.all_right = false;
            show_wrong_answer_menu(pc, step_help_page(step), lab.tf, lab.edition);
        }
    }
    kit::count_exercise(lab.score, lab.all_right);
    kit::draw_score_line(pc, kit::shell_settings(flow_of(lab.edition).deliverable), lab.score);
}

namespace {

int run_lab(Pc& pc, Edition edition) {
    const kit::LabShellSettings& settings = kit::shell_settings(flow_of(edition).deliverable);
    kit::start_graphics(pc, settings);
    kit::show_title_screen(pc, settings);
    kit::draw_work_screen(pc.gfx, settings);
    kit::draw_pass_goal_line(pc.gfx, settings, kit::PASS_STREAK);
    // One AfcLab lives through all exercises, so that the score carries over. The edition has to
    // be set before the first exercise, as the steps read it from here.
    AfcLab lab;
    lab.edition = edition;
    while (lab.score.remaining > 0) run_exercise(pc, lab);
    kit::show_completion_screen(pc, settings);
}

}  // namespace

int afc_lab_main(Pc& pc) { return run_lab(pc, Edition::V32); }

int afc_lab_v22_main(Pc& pc) { return run_lab(pc, Edition::V22); }

}  // namespace afc
