#pragma once
// The board of the matching game, drawn once after the title and kept for the whole run: the
// question box and the four option boxes, the pointer between them, the key icons, the stats
// panel, the answer-time bar with its scale and the hint area; the frame of a chosen box, the
// marking of the correct one, the key prompts and the level start signal.
//
// Every routine that draws frames sets the solid line style itself.
#include <array>
#include <string>

#include "platform/pc.hpp"

namespace links_match {

using platform::Framebuffer;

inline constexpr int QUESTIONS_PER_LEVEL = 10;  // at a level at or above the highest level
inline constexpr int REVIEW_QUESTIONS = 5;      // at a level below the highest level
inline constexpr int TIMER_SCALE_HUNDREDTHS = 6000;
inline constexpr int TIMER_SCALE_PIXELS = 150;

// The boxes: the four options around the pointer and the question box.
enum BoxPosition : int { UP = 1, RIGHT = 2, DOWN = 3, LEFT = 4, QUESTION = 5 };

struct Rect {
    int x1, y1, x2, y2;
};

struct BoxGeometry {
    Rect bar;      // the solid blue bar
    Rect frame;    // white (options, width 1) or yellow (question, width 3)
    Rect chosen;   // the yellow width-3 frame of a chosen option
    platform::Point origin;  // BOX_ORIGIN: what every renderer measures from
    platform::Point label;   // where "Правильный ответ" stands
};

// Positions 1..5; entry 0 unused.
inline constexpr std::array<BoxGeometry, 6> BOXES{{
    {},
    {{225, 70, 425, 180}, {227, 72, 423, 178}, {226, 71, 424, 179}, {228, 73}, {268, 72}},
    {{430, 200, 630, 310}, {432, 202, 628, 308}, {431, 201, 629, 309}, {433, 203}, {473, 202}},
    {{225, 235, 425, 345}, {227, 237, 423, 343}, {226, 236, 424, 344}, {228, 238}, {268, 237}},
    {{20, 200, 220, 310}, {22, 202, 218, 308}, {21, 201, 219, 309}, {23, 203}, {63, 202}},
    {{10, 8, 215, 118}, {11, 9, 214, 117}, {}, {12, 10}, {}},
}};
inline constexpr std::array<platform::Point, 6> BOX_ORIGIN{
    {{}, BOXES[1].origin, BOXES[2].origin, BOXES[3].origin, BOXES[4].origin, BOXES[5].origin}};
const BoxGeometry& box_geometry(int position);

// The whole board on cyan, with the instructions and the pointer of the start.
void draw_game_board(Framebuffer& gfx);

// The timer scale and "По готовности нажмите "Enter"", then key codes until Enter; the
// instructions and the prompt go, the pointer stays in blue.
void show_ready_prompt(platform::Pc& pc);

// questions_left for a level: REVIEW_QUESTIONS below the highest level, else
// QUESTIONS_PER_LEVEL; sounds the two 1000 Hz beeps and writes the level number.
int start_level(platform::Pc& pc, int level, int highest_level);

// The five boxes blank again and the hint area cleared.
void clear_question_boxes(Framebuffer& gfx);

// The red answer-time bar from the scale's left end, `length` pixels long.
void draw_answer_bar(Framebuffer& gfx, int length);
// Clears the bar right of `length` in cyan; a negative length clears from left of x 30.
void erase_answer_bar_right_of(Framebuffer& gfx, int length);

// The yellow width-3 frame of a chosen option box 1..4.
void frame_chosen_box(Framebuffer& gfx, int position);
// "Правильный ответ" in light magenta over the top frame line of the box, with a 200 ms tone.
// Leaves the colour light magenta.
void mark_correct_box(platform::Pc& pc, int position);
// "Продолжение - клавиша" and the space bar icon in the hint area.
void show_continue_hint(Framebuffer& gfx);

// The values of the stats panel.
struct GameStats {
    double right = 0, total = 0, rating = 0, best_rating = 0;
    int level = 1, highest_level = 1;
};
// Percent of right answers (0 while nothing has been asked); draws every value of the panel
// and returns the percent.
double draw_game_stats(Framebuffer& gfx, const GameStats& stats);
// A value as the panel writes it: the nearest whole number, halves away from zero, right-
// aligned in five character positions.
std::string five_positions(double value);

// Reads key codes until Space.
void wait_for_space(platform::Pc& pc);
// Makes the level box wide enough for two digits; it stays wide.
void widen_level_box(Framebuffer& gfx);

}  // namespace links_match
