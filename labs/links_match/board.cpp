/*
 * Paints the matching game's board and repaints parts of it as play goes on, taking box
 * coordinates from BOXES and the other places from fixed pixel positions. draw_game_board lays
 * down the whole picture and has to come first, since the later routines restore only what they
 * wipe. An update fills the old place with a bar and draws the new content over it. Colour, fill,
 * line width and text size persist in the Framebuffer between calls, so routines set what they
 * need and return the text size to 1 after large digits. The key waits and beeps go through the
 * console of the same Pc.
 */
#include "labs/links_match/board.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace links_match {
namespace {

using platform::Font;
using platform::LineStyle;
using namespace platform;  // the colours

void bar(Framebuffer& gfx, const Rect& r, int colour) {
    gfx.set_fill(FillStyle::Solid, colour);
    gfx.fill_bar(r.x1, r.y1, r.x2, r.y2);
}
void rectangle(Framebuffer& gfx, const Rect& r) { gfx.draw_rectangle(r.x1, r.y1, r.x2, r.y2); }

// At width 3 the frame covers rows 8 to 10 around its nominal row 9, just inside the bar that
// starts at row 8. Refilling the bar is therefore enough to wipe it before a thinner one is drawn.
void draw_question_frame(Framebuffer& gfx, int width) {
    gfx.set_colour(YELLOW);
    gfx.set_line(LineStyle::Solid, width);
    rectangle(gfx, BOXES[QUESTION].frame);
    gfx.set_line(LineStyle::Solid, 1);
}

void draw_option_frames(Framebuffer& gfx) {
    gfx.set_colour(WHITE);
    gfx.set_line(LineStyle::Solid, 1);
    for (int p = UP; p <= LEFT; ++p) rectangle(gfx, BOXES[static_cast<std::size_t>(p)].frame);
}

// The pointer from the question area towards the options, with its "?".
void draw_pointer(Framebuffer& gfx, int colour) {
    gfx.set_colour(colour);
    gfx.set_line(LineStyle::Solid, 3);
    gfx.draw_line(150, 150, 170, 160);
    gfx.set_pixel(149, 150, colour);
    gfx.set_pixel(149, 151, colour);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.draw_line(171, 161, 162, 161);
    gfx.draw_line(170, 160, 163, 160);
    gfx.draw_line(169, 159, 164, 159);
    gfx.draw_line(169, 159, 167, 155);
    gfx.draw_line(167, 156, 168, 156);
    gfx.draw_line(167, 157, 168, 157);
    gfx.set_text_style(Font::Bitmap8x8, 2);
    gfx.draw_text(180, 160, "?");
    gfx.set_text_style(Font::Bitmap8x8, 1);
}

// A key icon: its rectangle and a two-pixel-wide arrow of five lines.
struct KeyIcon {
    Rect frame;
    // Each Rect here holds the two ends of a line, not a box, so x1 may exceed x2, as in the barb
    // from 321 to 319.
    std::array<Rect, 5> arrow;
};
// The icons stand in the order up, left, down, right, which is not the order of BoxPosition, so a
// position must not be used as an index here.
constexpr std::array<KeyIcon, 4> KEY_ICONS{{
    {{310, 186, 335, 206},
     {{{322, 191, 322, 200}, {321, 191, 321, 200}, {321, 191, 319, 193}, {322, 191, 324, 193}, {320, 193, 323, 193}}}},
    {{280, 209, 305, 229},
     {{{285, 218, 298, 218}, {285, 219, 298, 219}, {285, 218, 288, 217}, {285, 219, 288, 220}, {287, 217, 287, 220}}}},
    {{310, 209, 335, 229},
     {{{322, 215, 322, 224}, {321, 215, 321, 224}, {321, 224, 319, 222}, {322, 224, 324, 222}, {320, 222, 323, 222}}}},
    {{340, 209, 365, 229},
     {{{347, 218, 360, 218}, {347, 219, 360, 219}, {360, 218, 357, 217}, {360, 219, 357, 220}, {358, 217, 358, 220}}}},
}};

struct Label {
    int y;
    const char* text;
};
// The gap before the percent sign leaves room for the five-character value drawn at x 572.
constexpr Label STATS_LABELS[] = {
    {40, "УРОВЕНЬ"},     {60, "ВСЕГО ВОПРОСОВ"}, {80, "ПРАВИЛЬНО           %"}, {105, "РЕЙТИНГ"},
    {130, "НАИБОЛЬШИЙ"}, {142, "   УРОВЕНЬ"},    {162, "НАИБОЛЬШИЙ"},             {174, "   РЕЙТИНГ"},
};

constexpr Rect LEVEL_BOX{586, 30, 614, 48};
constexpr Rect HINT_AREA{450, 320, 640, 350};

// The level number's place, wider for two digits.
Rect level_place(bool wide) { return {587, 31, wide ? 623 : 610, 47}; }
Rect highest_level_place(bool wide) { return {570, 131, wide ? 623 : 610, 147}; }

// A digit at size 2 is 16 pixels wide: one takes x 592 to 607, two reach 623, the right edge of
// the wide place. The caller clears the place first.
void draw_level_number(Framebuffer& gfx, int level) {
    gfx.set_colour(RED);
    gfx.set_text_style(Font::Bitmap8x8, 2);
    gfx.draw_text(592, 32, std::to_string(level));
    gfx.set_text_style(Font::Bitmap8x8, 1);
}

}  // namespace

// QUESTION passes the check, but its chosen frame and label are empty, so frame_chosen_box and
// mark_correct_box are meant for positions 1 to 4.
const BoxGeometry& box_geometry(int position) {
    if (position < UP || position > QUESTION) throw std::out_of_range("box position " + std::to_string(position));
    return BOXES[static_cast<std::size_t>(position)];
}

void draw_game_board(Framebuffer& gfx) {
    gfx.set_background_colour(CYAN);
    gfx.set_text_style(Font::Bitmap8x8, 1);
    for (int p = UP; p <= QUESTION; ++p) bar(gfx, BOXES[static_cast<std::size_t>(p)].bar, BLUE);
    draw_question_frame(gfx, 3);
    draw_pointer(gfx, YELLOW);
    draw_option_frames(gfx);

    gfx.set_colour(YELLOW);
    gfx.draw_text(20, 130, "УСТАНОВИТЕ СООТВЕТСТВИЕ");
    gfx.set_colour(BLUE);
    gfx.draw_text(20, 180, "Работайте клавишами");

    gfx.set_colour(DARK_GREY);
    for (const KeyIcon& icon : KEY_ICONS) {
        rectangle(gfx, icon.frame);
        for (const Rect& l : icon.arrow) gfx.draw_line(l.x1, l.y1, l.x2, l.y2);
    }

    gfx.set_colour(BLUE);
    gfx.draw_rectangle(440, 20, 630, 190);
    for (const Label& l : STATS_LABELS) gfx.draw_text(452, l.y, l.text);
    rectangle(gfx, LEVEL_BOX);
    gfx.draw_rectangle(564, 100, 614, 115);
}

void show_ready_prompt(platform::Pc& pc) {
    Framebuffer& gfx = pc.gfx;
    gfx.set_colour(BLUE);
    gfx.draw_text(50, 324, "ВРЕМЯ НА ОТВЕТ");
    // The scale labels stand 50 pixels apart because 150 pixels cover 6000 hundredths: 20 seconds
    // is 2000 * 150 / 6000 = 50. "20" starts at x 72 so that its middle falls on 30 + 50 = 80.
    gfx.draw_text(28, 338, "0");
    gfx.draw_text(72, 338, "20");
    gfx.draw_text(122, 338, "40");
    gfx.draw_text(172, 338, "60");
    gfx.set_colour(RED);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.draw_rectangle(30, 320, 180, 335);
    gfx.set_colour(BLUE);
    gfx.draw_text(452, 324, "По готовности нажмите");
    gfx.draw_text(500, 336, "\"Enter\"");

    while (pc.con.read_code() != key::ENTER) {
    }

    // This bar wipes the pointer along with the instructions, so the pointer has to be drawn again
    // afterwards. The question box is refilled to remove its thick frame before the thin one is
    // drawn.
    bar(gfx, {10, 120, 215, 200}, CYAN);
    bar(gfx, HINT_AREA, CYAN);
    bar(gfx, BOXES[QUESTION].bar, BLUE);
    draw_pointer(gfx, BLUE);
    draw_question_frame(gfx, 1);
}

int start_level(platform::Pc& pc, int level, int highest_level) {
    const int questions_left = highest_level > level ? REVIEW_QUESTIONS : QUESTIONS_PER_LEVEL;
    pc.con.tone_on(1000);
    pc.con.delay(100);
    pc.con.tone_off();
    pc.con.delay(500);
    pc.con.tone_on(1000);
    pc.con.delay(100);
    pc.con.tone_off();
    // The highest level counts too: after a fall from level 12 to level 1, only the wide clearing
    // removes the old second digit.
    bar(pc.gfx, level_place(level > 9 || highest_level > 9), CYAN);
    draw_level_number(pc.gfx, level);
    return questions_left;
}

// Refilling the bars also removes a chosen frame and the label of the correct answer, as both lie
// inside them. The frames must follow the bars or they would be covered.
void clear_question_boxes(Framebuffer& gfx) {
    bar(gfx, HINT_AREA, CYAN);
    for (int p = UP; p <= QUESTION; ++p) bar(gfx, BOXES[static_cast<std::size_t>(p)].bar, BLUE);
    draw_question_frame(gfx, 3);
    draw_option_frames(gfx);
}

void draw_answer_bar(Framebuffer& gfx, int length) {
    gfx.set_colour(RED);
    gfx.set_fill(FillStyle::Solid, RED);
    gfx.fill_bar(30, 320, 30 + length, 335);
}

// The column at 30 + length is itself cleared, so `length` red columns remain. draw_answer_bar
// paints one more than that, and drawing then erasing with the same length trims it; 0 leaves no
// red at all.
void erase_answer_bar_right_of(Framebuffer& gfx, int length) {
    gfx.set_colour(CYAN);
    gfx.set_fill(FillStyle::Solid, CYAN);
    gfx.fill_bar(30 + length, 320, 180, 335);
}

void frame_chosen_box(Framebuffer& gfx, int position) {
    gfx.set_colour(YELLOW);
    gfx.set_line(LineStyle::Solid, 3);
    rectangle(gfx, box_geometry(position).chosen);
}

void mark_correct_box(platform::Pc& pc, int position) {
    pc.gfx.set_colour(LIGHT_MAGENTA);
    pc.con.tone_on(1000);
    pc.con.delay(200);
    pc.con.tone_off();
    const platform::Point at = box_geometry(position).label;
    pc.gfx.draw_text(at.x, at.y, "Правильный ответ");
}

// Nothing is cleared here, so the hint area must already be blank.
void show_continue_hint(Framebuffer& gfx) {
    gfx.set_colour(BLUE);
    gfx.draw_text(452, 324, "Продолжение - клавиша");
    gfx.set_colour(DARK_GREY);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.draw_line(500, 336, 580, 336);
    gfx.draw_line(500, 342, 580, 342);
    gfx.draw_line(500, 336, 500, 342);
    gfx.draw_line(580, 336, 580, 342);
}

// Padding is guarded because 5 - s.size() is unsigned and would wrap for longer numbers; those
// come out whole, not cut. 66.666 rounds to 67 and gets three leading spaces.
std::string five_positions(double value) {
    std::string s = std::to_string(std::lround(value));
    if (s.size() < 5) s.insert(0, 5 - s.size(), ' ');
    return s;
}

double draw_game_stats(Framebuffer& gfx, const GameStats& stats) {
    // The total is a count kept as a double, so the test against 0.5 means "none asked" and keeps
    // the division away from zero.
    const double percent = stats.total < 0.5 ? 0 : stats.right / stats.total * 100;
    bar(gfx, level_place(stats.level > 9 || stats.highest_level > 9), CYAN);
    bar(gfx, {570, 60, 610, 68}, CYAN);
    bar(gfx, {570, 80, 610, 88}, CYAN);
    bar(gfx, {570, 105, 610, 113}, CYAN);
    bar(gfx, highest_level_place(stats.highest_level > 9), CYAN);
    bar(gfx, {570, 174, 610, 182}, CYAN);

    gfx.set_colour(RED);
    gfx.draw_text(572, 105, five_positions(stats.rating));
    draw_level_number(gfx, stats.level);
    gfx.set_colour(BLUE);
    gfx.set_text_style(Font::Bitmap8x8, 2);
    gfx.draw_text(592, 134, std::to_string(stats.highest_level));
    gfx.set_text_style(Font::Bitmap8x8, 1);
    gfx.draw_text(572, 174, five_positions(stats.best_rating));
    gfx.draw_text(572, 60, five_positions(stats.total));
    gfx.draw_text(572, 80, five_positions(percent));
    return percent;
}

void wait_for_space(platform::Pc& pc) {
    while (pc.con.read_code() != key::SPACE) {
    }
}

// Clearing the old box takes its right edge at x 614 and the level number with it; the number
// returns with the next start_level or draw_game_stats. Widening must come before the first
// two-digit number, whose cleared place runs to x 623 and would cut through the narrow edge.
void widen_level_box(Framebuffer& gfx) {
    bar(gfx, LEVEL_BOX, CYAN);
    gfx.set_colour(BLUE);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.draw_rectangle(586, 30, 624, 48);
}

}  // namespace links_match
