/*
 * Draws one multiple-choice question about a link's characteristic and scores the pick. A run
 * draws a random screen type, prints its question and name, and assigns screen types to the four
 * panels. It then plots axes and curves and compares the panel chosen with the correct slot.
 * Positions are written once, for panel 1, and reach the others through an offset, so frames, axes
 * and curves must all agree on that geometry. A screen type is a number from 1 whose meaning
 * depends on the characteristic, and the name tables have to follow the numbering of the links
 * library.
 */
#include "labs/links_quiz/task_screens.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "kit/glyphs.hpp"
#include "kit/wrong_answer.hpp"

namespace links_quiz {
namespace {

using links::TypicalLink;
using platform::Framebuffer;
using platform::LineStyle;
using C = LinkCharacteristic;

// Entry 0 is an empty placeholder, so a panel number indexes the set directly. The four frames
// have the same size, 250 by 90, which lets one set of drawing coordinates serve them all.
constexpr kit::BoxSet PANELS{{
    {},
    {40, 75, 290, 165},
    {360, 75, 610, 165},
    {40, 185, 290, 275},
    {360, 185, 610, 275},
}};

// Everything of a panel is drawn at its place in panel 1 shifted by the panel's offset.
struct Offset {
    int dx, dy;
};
// Even panels are in the right column and panels 3 and 4 in the lower row. Panel 4 gives (320,
// 110), which takes panel 1's corner (40, 75) to (360, 185), the corner in PANELS; a change to
// either place must be made in both.
Offset offset_of(int panel) { return {panel % 2 == 0 ? 320 : 0, panel >= 3 ? 110 : 0}; }

// The screens' own texts; the names of the screen types 1..N, entry 0 unused.
struct TaskScreen {
    std::string_view question;
    // The question and the first line of the name share row 35, so name_x has to lie beyond the
    // end of the question text.
    int question_x;
    int name_x;
    // Eleven entries hold the unused 0 and up to ten types; a screen with fewer types leaves empty
    // names at the end.
    std::array<NameLines, 11> names;
};

// A name has a split form where the room right of the question is too short for it on one line.
// Joined by a space, the two lines must give the library's full name of the link, which the tests
// compare.
constexpr NameLines PROPORTIONAL{"безынерционного звена"};
constexpr NameLines APERIODIC_1{"апериодического звена 1 порядка"};
constexpr NameLines APERIODIC_1_SPLIT{"апериодического звена", "1 порядка"};
constexpr NameLines APERIODIC_2{"апериодического звена 2 порядка"};
constexpr NameLines APERIODIC_2_SPLIT{"апериодического звена", "2 порядка"};
constexpr NameLines OSCILLATORY{"колебательного звена"};
constexpr NameLines CONSERVATIVE{"консервативного звена"};
constexpr NameLines INTEGRATING{"идеального интегрирующего звена"};
constexpr NameLines INTEGRATING_SPLIT{"идеального интегрирующего", "звена"};
constexpr NameLines INTEGRATING_LAG{"интегрирующего звена с замедлением"};
constexpr NameLines INTEGRATING_LAG_SPLIT{"интегрирующего звена", "с замедлением"};
constexpr NameLines ISODROMIC{"изодромного звена"};
constexpr NameLines DIFFERENTIATING_SPLIT{"идеального дифференцирующего", "звена"};
constexpr NameLines DIFFERENTIATING_LAG{"дифференцирующего звена с замедлением"};
constexpr NameLines DIFFERENTIATING_LAG_SPLIT{"дифференцирующего звена", "с замедлением"};

// The position in the list is the screen type, so the order matters and differs between screens:
// type 2 is the first-order aperiodic link here but the second-order one on the impulse screen,
// which has no proportional link.
constexpr TaskScreen STEP_SCREEN{
    "Укажите переходную характеристику", 60, 332,
    {{{}, PROPORTIONAL, APERIODIC_1, APERIODIC_2, OSCILLATORY, CONSERVATIVE, INTEGRATING,
      INTEGRATING_LAG, ISODROMIC, DIFFERENTIATING_LAG}}};
constexpr TaskScreen IMPULSE_SCREEN{
    "Укажите весовую характеристику", 60, 308,
    {{{}, APERIODIC_1, APERIODIC_2, OSCILLATORY, CONSERVATIVE, INTEGRATING, INTEGRATING_LAG,
      DIFFERENTIATING_LAG}}};
constexpr TaskScreen AMPLITUDE_SCREEN{
    "Укажите амплитудно-частотную характеристику", 52, 400,
    {{{}, PROPORTIONAL, APERIODIC_1_SPLIT, OSCILLATORY, CONSERVATIVE, INTEGRATING_SPLIT, ISODROMIC,
      DIFFERENTIATING_SPLIT, DIFFERENTIATING_LAG_SPLIT}}};
constexpr TaskScreen PHASE_SCREEN{
    "Укажите фазо-частотную характеристику", 60, 360,
    {{{}, PROPORTIONAL, APERIODIC_1_SPLIT, APERIODIC_2_SPLIT, CONSERVATIVE, INTEGRATING_SPLIT,
      INTEGRATING_LAG_SPLIT, ISODROMIC, DIFFERENTIATING_SPLIT, DIFFERENTIATING_LAG_SPLIT}}};
// The log-amplitude and amplitude-phase screens offer all ten links, so they share this list, and
// their curves turn the screen type straight into a link with links::typical_link.
constexpr std::array<NameLines, 11> ALL_LINKS{
    {{}, PROPORTIONAL, APERIODIC_1_SPLIT, APERIODIC_2_SPLIT, OSCILLATORY, CONSERVATIVE,
     INTEGRATING_SPLIT, INTEGRATING_LAG_SPLIT, ISODROMIC, DIFFERENTIATING_SPLIT,
     DIFFERENTIATING_LAG_SPLIT}};
constexpr TaskScreen LOG_AMPLITUDE_SCREEN{"Укажите логарифмическую амплитудную характеристику", 10, 416,
                                          ALL_LINKS};
constexpr TaskScreen AMPLITUDE_PHASE_SCREEN{"Укажите амплитудно-фазовую частотную характеристику", 2, 416,
                                            ALL_LINKS};

const TaskScreen& screen_of(LinkCharacteristic characteristic) {
    switch (characteristic) {
    case C::STEP_RESPONSE: return STEP_SCREEN;
    case C::AMPLITUDE_RESPONSE: return AMPLITUDE_SCREEN;
    case C::PHASE_RESPONSE: return PHASE_SCREEN;
    case C::LOG_AMPLITUDE_RESPONSE: return LOG_AMPLITUDE_SCREEN;
    case C::AMPLITUDE_PHASE_RESPONSE: return AMPLITUDE_PHASE_SCREEN;
    case C::IMPULSE_RESPONSE: return IMPULSE_SCREEN;
    }
    // Reached only by a value that is none of the enumerators, such as a bad cast from int.
    throw std::out_of_range("characteristic " + std::to_string(static_cast<int>(characteristic)));
}

// Halves go away from zero on both sides: 24.5 becomes 25 and -6.5 becomes -7. The rows expected
// by the tests depend on this.
int rounded(double v) { return static_cast<int>(std::lround(v)); }

void line(Framebuffer& gfx, Offset o, int x1, int y1, int x2, int y2) {
    gfx.draw_line(x1 + o.dx, y1 + o.dy, x2 + o.dx, y2 + o.dy);
}
void text(Framebuffer& gfx, Offset o, int x, int y, std::string_view s) { gfx.draw_text(x + o.dx, y + o.dy, s); }

// A horizontal axis on row y from x1 to 280 with its arrow strokes.
void horizontal_axis(Framebuffer& gfx, Offset o, int x1, int y) {
    line(gfx, o, x1, y, 280, y);
    line(gfx, o, 280, y, 276, y - 2);
    line(gfx, o, 280, y, 276, y + 2);
}
// A vertical axis in column x from row 80 down to y2 with its arrow strokes.
void vertical_axis(Framebuffer& gfx, Offset o, int x, int y2) {
    line(gfx, o, x, 80, x, y2);
    line(gfx, o, x, 80, x - 3, 83);
    line(gfx, o, x, 80, x + 3, 83);
}

// The marks of pi/2 (row 85), -pi/2 (row 135) and -pi (row 160) left of the phase axis.
void draw_phase_marks(Framebuffer& gfx, Offset o) {
    // The marks follow the phase scale of 50 rows per pi around the axis on row 110, so pi/2 is 25
    // rows up. The short strokes from column 44 to 47 are minus signs, and those ending at column
    // 58 are fraction bars.
    kit::draw_pi_glyph_no_restore(gfx, 48 + o.dx, 78 + o.dy, platform::LIGHT_GREY);
    line(gfx, o, 48, 86, 58, 86);
    text(gfx, o, 50, 88, "2");
    kit::draw_pi_glyph_no_restore(gfx, 48 + o.dx, 128 + o.dy, platform::LIGHT_GREY);
    line(gfx, o, 44, 136, 47, 136);
    line(gfx, o, 50, 136, 58, 136);
    text(gfx, o, 50, 138, "2");
    kit::draw_pi_glyph_no_restore(gfx, 48 + o.dx, 156 + o.dy, platform::LIGHT_GREY);
    line(gfx, o, 44, 159, 47, 159);
}

// The row of panel 1 a curve's value v is plotted at, or none where the panel skips it.
std::optional<int> plotted_row(LinkCharacteristic characteristic, int screen_type, int t) {
    // Rows grow downwards, so the value is subtracted from the row of the axis that
    // draw_panel_axes draws for the same characteristic; the two must change together.
    switch (characteristic) {
    case C::STEP_RESPONSE: return 150 - rounded(links::step_response_px(screen_type, t));
    case C::IMPULSE_RESPONSE: return 120 - rounded(links::impulse_response_px(screen_type, t));
    case C::AMPLITUDE_RESPONSE: {
        const int row = 150 - rounded(links::amplitude_px(screen_type, t));
        // Row 80 is the top of the vertical axis. An amplitude of 200/w gives row -50 at w = 1 and
        // is skipped, while 66.7 at w = 3 rounds to 67 and is plotted on row 83.
        if (row > 80) return row;
        return std::nullopt;
    }
    case C::PHASE_RESPONSE: return 110 - rounded(links::phase_px(screen_type, t));
    case C::LOG_AMPLITUDE_RESPONSE: {
        const int row = 150 - rounded(links::log_amplitude_px(links::typical_link(screen_type), t));
        // A logarithmic curve can also fall below its axis, so this panel cuts at the bottom too.
        if (row > 80 && row < 160) return row;
        return std::nullopt;
    }
    // This curve is traced by frequency in both coordinates and has no single row for a column;
    // draw_panel_curve handles it before getting here.
    case C::AMPLITUDE_PHASE_RESPONSE: break;
    }
    throw std::logic_error("no curve over t for this characteristic");
}

void draw_amplitude_phase_curve(Framebuffer& gfx, int screen_type, Offset o) {
    const int x0 = 160 + o.dx, y0 = 120 + o.dy;
    // The frequency runs from 0.02 to 26 in steps of 0.02. Points are not joined, so the fine step
    // is what makes the curve look continuous where it moves quickly.
    for (int i = 1; i <= 1300; ++i) {
        const links::AfcPoint p = links::typical_link_afc_point(links::typical_link(screen_type), i / 50.0);
        const int r = rounded(p.re), m = rounded(p.im);
        // The limits keep panel 1's points within columns 77 to 243 and rows 86 to 154, inside its
        // frame. The imaginary part is subtracted because it points up.
        if (std::abs(r) < 84 && std::abs(m) < 35) gfx.set_pixel(x0 + r, y0 - m, platform::LIGHT_MAGENTA);
    }
}

}  // namespace

const kit::BoxRect& answer_panel(int n) { return PANELS.at(static_cast<std::size_t>(n)); }

NameLines link_name_lines(LinkCharacteristic characteristic, int screen_type) {
    // The check is against the characteristic's own count, not the array size, since the unused
    // tail of a shorter table would otherwise give an empty name.
    if (screen_type < 1 || screen_type > links::screen_type_count(characteristic))
        throw std::out_of_range("screen type " + std::to_string(screen_type));
    return screen_of(characteristic).names[static_cast<std::size_t>(screen_type)];
}

void draw_task_question(Framebuffer& gfx, LinkCharacteristic characteristic, int screen_type) {
    const TaskScreen& screen = screen_of(characteristic);
    // Looking the name up before drawing means a bad screen type throws with the screen and the
    // colour still untouched.
    const NameLines name = link_name_lines(characteristic, screen_type);
    gfx.set_colour(platform::BLUE);
    gfx.draw_text(screen.question_x, 35, screen.question);
    gfx.draw_text(screen.name_x, 35, name.first);
    if (!name.second.empty()) gfx.draw_text(200, 50, name.second);
}

void draw_panel_axes(Framebuffer& gfx, LinkCharacteristic characteristic, int panel) {
    const Offset o = offset_of(panel);
    gfx.set_colour(platform::LIGHT_GREY);
    gfx.set_line(LineStyle::Solid, 1);
    switch (characteristic) {
    case C::STEP_RESPONSE:
        horizontal_axis(gfx, o, 50, 150);
        vertical_axis(gfx, o, 60, 160);
        text(gfx, o, 70, 80, "h");
        text(gfx, o, 270, 140, "t");
        text(gfx, o, 50, 140, "0");
        break;
    case C::IMPULSE_RESPONSE:
        // The axis sits at mid-height because a weight function can be negative: -24.5 at t = 1
        // for the differentiating link with lag lands on row 145.
        horizontal_axis(gfx, o, 50, 120);
        vertical_axis(gfx, o, 60, 160);
        text(gfx, o, 70, 80, "w");
        line(gfx, o, 77, 82, 79, 82);
        text(gfx, o, 270, 110, "t");
        text(gfx, o, 50, 110, "0");
        break;
    case C::AMPLITUDE_RESPONSE:
        horizontal_axis(gfx, o, 60, 150);
        vertical_axis(gfx, o, 60, 150);
        text(gfx, o, 70, 80, "A");
        text(gfx, o, 270, 140, "w");
        text(gfx, o, 60, 153, "0");
        break;
    case C::PHASE_RESPONSE:
        horizontal_axis(gfx, o, 60, 110);
        vertical_axis(gfx, o, 60, 160);
        // Dashed guides run at pi/2, -pi/2 and -pi. The solid style has to come back before the
        // marks, whose strokes use the current line style.
        gfx.set_line(LineStyle::Dashed, 1);
        for (int row : {85, 135, 160}) line(gfx, o, 60, row, 260, row);
        gfx.set_line(LineStyle::Solid, 1);
        draw_phase_marks(gfx, o);
        kit::draw_psi_glyph_no_restore(gfx, 66 + o.dx, 78 + o.dy, platform::LIGHT_GREY);
        text(gfx, o, 270, 100, "w");
        text(gfx, o, 50, 106, "0");
        break;
    case C::LOG_AMPLITUDE_RESPONSE:
        horizontal_axis(gfx, o, 60, 150);
        vertical_axis(gfx, o, 80, 160);
        text(gfx, o, 90, 80, "L");
        text(gfx, o, 270, 140, "w");
        break;
    case C::AMPLITUDE_PHASE_RESPONSE:
        // The origin (160, 120) is repeated in draw_amplitude_phase_curve and must stay the same
        // there.
        kit::draw_re_im_axes(gfx, 160 + o.dx, 120 + o.dy, platform::LIGHT_GREY);
        break;
    }
}

void draw_panel_curve(Framebuffer& gfx, LinkCharacteristic characteristic, int screen_type, int panel) {
    const Offset o = offset_of(panel);
    if (characteristic == C::AMPLITUDE_PHASE_RESPONSE) {
        draw_amplitude_phase_curve(gfx, screen_type, o);
        return;
    }
    // Each t has its own column, 61 to 270 in panel 1, just right of the axis position at column
    // 60. A point without a row leaves a gap, as neighbours are not connected.
    for (int t = 1; t <= 210; ++t) {
        if (const std::optional<int> row = plotted_row(characteristic, screen_type, t))
            gfx.set_pixel(60 + t + o.dx, *row + o.dy, platform::WHITE);
    }
}

int choose_answer_panel(platform::Pc& pc) { return kit::choose_box_without_esc(pc, PANELS); }

kit::AnswerSlots fill_panel_slots(platform::Pc& pc, LinkCharacteristic characteristic, int screen_type) {
    const int n = links::screen_type_count(characteristic);
    // The position is drawn before the other slots are filled. With a scripted position draw of 2
    // and asked type 5, panel 3 gets type 5, and a first filler draw of 0 puts type 1 in panel 1.
    // Four distinct types need n to be at least 4; the smallest table has seven.
    const int correct = kit::draw_answer_position(pc);
    return kit::fill_answer_slots(correct, screen_type, [&] { return pc.rng.below(n) + 1; });
}

int run_link_task(platform::Pc& pc, LinkCharacteristic characteristic) {
    Framebuffer& gfx = pc.gfx;
    // The type counts run from seven to ten, so the draw over four is the position alone, and a
    // script for that bound fixes the right panel without touching the choice of link.
    const int screen_type = pc.rng.below(links::screen_type_count(characteristic)) + 1;
    draw_task_question(gfx, characteristic, screen_type);
    const kit::AnswerSlots slots = fill_panel_slots(pc, characteristic, screen_type);

    // Axes go first so that they cannot cover curve pixels, some of which lie on an axis row.
    for (int panel = 1; panel <= 4; ++panel) draw_panel_axes(gfx, characteristic, panel);
    for (int panel = 1; panel <= 4; ++panel) draw_panel_curve(gfx, characteristic, slots.value(panel), panel);

    // A right pick returns at once, with no mark and no wait.
    if (choose_answer_panel(pc) == slots.correct) return 1;
    const kit::BoxRect& right = answer_panel(slots.correct);
    // The mark is placed from the panel's own left and top edges, so it looks the same in all four
    // panels.
    kit::mark_correct_answer(gfx, right, {right.x1 + 55, right.x1 + 195, right.x1 + 65, right.y1 - 4, "Правильный ответ"});
    kit::prompt_review_answer(pc);
    return 0;
}

// These wrappers bind the characteristic, leaving functions that share one signature and need only
// the Pc.
int ask_step_response(platform::Pc& pc) { return run_link_task(pc, C::STEP_RESPONSE); }
int ask_amplitude_response(platform::Pc& pc) { return run_link_task(pc, C::AMPLITUDE_RESPONSE); }
int ask_phase_response(platform::Pc& pc) { return run_link_task(pc, C::PHASE_RESPONSE); }
int ask_log_amplitude_response(platform::Pc& pc) { return run_link_task(pc, C::LOG_AMPLITUDE_RESPONSE); }
int ask_amplitude_phase_response(platform::Pc& pc) { return run_link_task(pc, C::AMPLITUDE_PHASE_RESPONSE); }
int ask_impulse_response(platform::Pc& pc) { return run_link_task(pc, C::IMPULSE_RESPONSE); }

}  // namespace links_quiz
