#pragma once
// The questions of the matching game: every level pairs two kinds of representation of the
// ten typical links; a question shows the prompt kind of one link in the question box and the
// option kind of four links in the option boxes. The draws of a question come in a fixed order
// (no-variant box, pairing, link under the level's link rule, correct position, distractors
// under the level's option rules); the renderers draw their notations afterwards.
#include <array>

#include "kit/answer_slots.hpp"
#include "platform/pc.hpp"

namespace links_match {

enum class LinkView {
    LINK_NAME = 1,
    TRANSFER_FUNCTION_WITH_SQUARE,
    TRANSFER_FUNCTION,
    DIFFERENTIAL_EQUATION,
    AMPLITUDE_FORMULA,
    PHASE_FORMULA,
    PHASE_FORMULA_TWO_NOTATIONS,
    AMPLITUDE_PLOT,
    AMPLITUDE_PLOT_TWO_DAMPINGS,
    PHASE_PLOT,
    LOG_AMPLITUDE_PLOT,
    AFC_PLOT,
    STEP_RESPONSE_FORMULA,
    STEP_RESPONSE_PLOT,
    IMPULSE_RESPONSE_FORMULA,
    IMPULSE_RESPONSE_PLOT,
    NO_VARIANT,
};

inline constexpr int LEVEL_COUNT = 12;
// Pairings of each level 1..12 (entry 0 unused); level 12 draws its kinds itself: 6 frequency
// kinds x 4 time kinds x 2 directions.
inline constexpr std::array<int, LEVEL_COUNT + 1> PAIRING_COUNTS{0, 6, 8, 8, 8, 12, 12, 8, 8, 16, 4, 12, 48};

struct Pairing {
    LinkView prompt, option;
};
// Pairing 1..PAIRING_COUNTS[level] of a level 1..11.
Pairing pairing_of(int level, int pairing);

// The question on the board.
struct MatchQuestion {
    int pairing = 0;              // 1..the level's pairing count
    int link = 0;                 // 1..10, or a differential equation 1..21 at level 1
    int correct_position = 0;     // 1..4
    int no_variant_position = 0;  // 0: none, else 1..4
    kit::AnswerSlots options;     // the item of every position; the correct one holds the link
    LinkView prompt_kind = LinkView::LINK_NAME, option_kind = LinkView::LINK_NAME;
};

// Steps 1 to 6 of the draw for the levels without link rules: whether and where the no-variant
// box stands, the pairing, the link and the correct position.
struct PickedQuestion {
    int no_variant_position, pairing, link, correct_position;
};
PickedQuestion pick_question(platform::Random& rng, int pairing_count);

// Every draw of a question of a level, in order; nothing is drawn on the screen.
MatchQuestion draw_match_question(platform::Random& rng, int level);
// The prompt in yellow in the question box, then the four options in white ("НЕТ ВАРИАНТА" in
// the no-variant box).
void put_question_on_board(platform::Framebuffer& gfx, platform::Random& rng, const MatchQuestion& question);
// clear_question_boxes, the draws and the board.
MatchQuestion make_question(platform::Pc& pc, int level);

// Draws an item of a kind into a box (1..4 options, 5 the question box) in a colour.
void draw_link_view(platform::Framebuffer& gfx, platform::Random& rng, LinkView kind, int item, int position,
                    int colour);

}  // namespace links_match
