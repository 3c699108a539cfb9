/*
 * Builds one question of the matching game and draws it. A level selects a table of prompt/option
 * pairings; the draw functions take a pairing, a link and a correct position from the generator
 * and fill the other slots with distractors that pass the level's rules. The finished question,
 * which holds no pixels, then goes to the board code, which sends each box to the renderer of its
 * kind. One generator serves both stages, so the order of the draws is part of the behaviour:
 * moving one changes the questions a seeded or scripted run gives.
 */
#include "labs/links_match/questions.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "labs/links_match/board.hpp"
#include "labs/links_match/plot_views.hpp"
#include "labs/links_match/text_views.hpp"

namespace links_match {
namespace {

using platform::Random;
using V = LinkView;

constexpr V NAME = V::LINK_NAME, WS = V::TRANSFER_FUNCTION_WITH_SQUARE, W = V::TRANSFER_FUNCTION,
            DE = V::DIFFERENTIAL_EQUATION, AF = V::AMPLITUDE_FORMULA, PF = V::PHASE_FORMULA,
            PF2 = V::PHASE_FORMULA_TWO_NOTATIONS, AP = V::AMPLITUDE_PLOT, AP2 = V::AMPLITUDE_PLOT_TWO_DAMPINGS,
            PP = V::PHASE_PLOT, LP = V::LOG_AMPLITUDE_PLOT, NY = V::AFC_PLOT, HF = V::STEP_RESPONSE_FORMULA,
            HP = V::STEP_RESPONSE_PLOT, WF = V::IMPULSE_RESPONSE_FORMULA, WP = V::IMPULSE_RESPONSE_PLOT;

// The pairings of levels 1..11 as stored, including level 6's twelfth (AP->LP where the
// pattern suggests PP->LP) and level 8's eighth (WP->HP where it suggests WP->HF).
const std::array<std::vector<Pairing>, 12> PAIRINGS{{
    {},
    {{NAME, WS}, {NAME, DE}, {WS, DE}, {WS, NAME}, {DE, WS}, {DE, NAME}},
    {{W, AF}, {W, PF2}, {AF, W}, {AF, AP2}, {PF2, W}, {PF2, PP}, {AP2, AF}, {PP, PF2}},
    {{AP, LP}, {LP, AP}, {AP, NY}, {NY, AP}, {LP, NY}, {NY, LP}, {PP, NY}, {NY, PP}},
    {{W, AP}, {AP, W}, {W, LP}, {LP, W}, {AF, LP}, {LP, AF}, {AF, NY}, {NY, AF}},
    {{NAME, AP}, {AP, NAME}, {NAME, AF}, {AF, NAME}, {NAME, LP}, {LP, NAME}, {NAME, PF}, {PF, NAME},
     {NAME, PP}, {PP, NAME}, {W, NY}, {NY, W}},
    {{AP, PF}, {PF, AP}, {AP, PP}, {PP, AP}, {AF, PF}, {PF, AF}, {AF, PP}, {PP, AF}, {LP, PF}, {PF, LP},
     {LP, PP}, {AP, LP}},
    {{DE, HF}, {HF, DE}, {HF, HP}, {HP, HF}, {DE, WF}, {WF, DE}, {WF, WP}, {WP, WF}},
    {{DE, HP}, {HP, DE}, {DE, WP}, {WP, DE}, {HF, WF}, {WF, HF}, {HF, WP}, {WP, HP}},
    {{HF, W}, {HF, NAME}, {HP, W}, {HP, NAME}, {W, HF}, {NAME, HF}, {W, HP}, {NAME, HP}, {W, WF}, {NAME, WF},
     {W, WP}, {NAME, WP}, {WF, W}, {WF, NAME}, {WP, W}, {WP, NAME}},
    {{HF, WP}, {WP, HF}, {HP, WF}, {WF, HP}},
    {{AF, DE}, {DE, AF}, {PF, DE}, {DE, PF}, {AP, DE}, {DE, AP}, {PP, DE}, {DE, PP}, {LP, DE}, {DE, LP},
     {NY, DE}, {DE, NY}},
}};

// Level 12's kinds.
constexpr std::array<V, 7> FREQUENCY_KINDS{V::NO_VARIANT, AP, AF, PF, PP, LP, NY};
// The order matters: indices 3 and 4 are the impulse kinds, which level 12 recognises by time >=
// 3. Entry 0 is a filler, since the kinds are drawn from 1.
constexpr std::array<V, 5> TIME_KINDS{V::NO_VARIANT, HF, HP, WF, WP};

// For each link, five differential equations that resemble its own (level 1, pairing 3).
constexpr std::array<std::array<int, 6>, 11> DE_NEAR_MISSES{{
    {},
    {0, 2, 6, 8, 9, 11},   {0, 5, 7, 8, 10, 11},   {0, 4, 16, 17, 19, 21}, {0, 3, 16, 17, 18, 20},
    {0, 2, 7, 12, 13, 14}, {0, 1, 2, 8, 9, 11},    {0, 2, 5, 10, 12, 15},  {0, 7, 11, 12, 14, 15},
    {0, 1, 6, 8, 10, 11},  {0, 2, 7, 8, 11, 12},
}};
// For each differential equation, four links whose transfer functions resemble it (level 1,
// pairing 5).
constexpr std::array<std::array<int, 5>, 22> TF_NEAR_MISSES{{
    {},
    {0, 2, 6, 8, 9},  {0, 5, 7, 8, 10}, {0, 4, 5, 7, 10}, {0, 3, 5, 7, 10}, {0, 2, 3, 4, 7},
    {0, 1, 2, 8, 9},  {0, 2, 5, 8, 10}, {0, 2, 5, 7, 10}, {0, 1, 6, 8, 10}, {0, 2, 5, 7, 8},
    {0, 2, 8, 9, 10}, {0, 2, 7, 8, 10}, {0, 2, 5, 7, 10}, {0, 5, 7, 9, 10}, {0, 2, 7, 8, 10},
    {0, 3, 4, 8, 10}, {0, 3, 4, 8, 10}, {0, 3, 4, 8, 10}, {0, 3, 4, 8, 10}, {0, 3, 4, 8, 10},
    {0, 3, 4, 8, 10},
}};

// Used to keep link 9 away from impulse responses, where its plot has no curve to recognise.
bool impulse_kind(V v) { return v == WF || v == WP; }

// First- and second-order aperiodic links; ideal integrating and integrating with lag.
bool similar_pair(int link, int candidate) {
    // Each pair is written in both directions, so the order of the arguments does not matter; a
    // link is not similar to itself.
    return (link == 2 && candidate == 3) || (link == 3 && candidate == 2) || (link == 6 && candidate == 7) ||
           (link == 7 && candidate == 6);
}

// Both ends are included.
bool in(int pairing, int first, int last) { return pairing >= first && pairing <= last; }

// The link rule of levels 7 to 10: the link is drawn again.
bool link_refused(int level, int pairing, int link) {
    // The ranges below are positions in PAIRINGS where the prompt or the option is an impulse
    // kind, so reordering a row there means changing them too. At level 10 that holds for all four
    // pairings.
    if (link != 9) return false;
    switch (level) {
    case 7: return in(pairing, 5, 8);
    case 8: return in(pairing, 3, 8);
    case 9: return in(pairing, 9, 16);
    case 10: return true;
    default: return false;
    }
}

// The option rules of levels 2 to 11.
bool option_refused(int level, int pairing, int link, int candidate) {
    switch (level) {
    case 2:
        // The similar pairs are kept apart just in pairings 4 and 7, between AF and AP2, while
        // links 3 and 4 exclude each other in every pairing of this level.
        return ((pairing == 4 || pairing == 7) && similar_pair(link, candidate)) || (link == 3 && candidate == 4) ||
               (link == 4 && candidate == 3);
    case 3:
    case 4: return in(pairing, 1, 6) && similar_pair(link, candidate);
    case 5: return in(pairing, 1, 2) && similar_pair(link, candidate);
    case 6: return in(pairing, 1, 4) && similar_pair(link, candidate);
    // Refuses candidate 9 even where the options are not impulse kinds, as in pairing 6 (WF->DE).
    case 7: return in(pairing, 5, 8) && candidate == 9;
    case 8: return in(pairing, 3, 8) && candidate == 9;
    // Pairings 9 to 12 have the impulse kind as the option. In 13 to 16 it is the prompt, so 9 may
    // stand there as a wrong answer.
    case 9: return in(pairing, 9, 12) && candidate == 9;
    // Pairings 1 and 3 are the ones whose options are WP and WF.
    case 10: return (pairing == 1 || pairing == 3) && candidate == 9;
    case 11: return in(pairing, 5, 6) && similar_pair(link, candidate);
    default: return false;
    }
}

// Options: the link at the correct position, candidates drawn again until allowed elsewhere.
kit::AnswerSlots fill_options(int correct_position, int link, const std::function<int()>& draw,
                              const std::function<bool(int)>& refused) {
    // Two filters work here: the inner loop drops candidates the rules refuse, and the slot filler
    // draws again on a repeated value. At level 3, pairing 1, link 2, the candidates 3, 2, 6, 7,
    // 10 leave 6, 7, 10: 3 is similar, 2 is the link itself. The draw must be able to yield three
    // distinct allowed values besides the link, or the filling cannot end.
    return kit::fill_answer_slots(correct_position, link, [&] {
        int candidate = draw();
        while (refused(candidate)) candidate = draw();
        return candidate;
    });
}

MatchQuestion level_one_question(Random& rng) {
    MatchQuestion q;
    // The second draw is made only when the first gives 1, so a question without the box uses one
    // draw fewer.
    q.no_variant_position = rng.below(4) == 1 ? rng.below(4) + 1 : 0;
    q.pairing = rng.below(PAIRING_COUNTS[1]) + 1;
    // Pairings 5 and 6 prompt with a differential equation, of which there are 21; the others
    // prompt with one of the ten links. This also bounds the row index of the near-miss tables
    // below.
    q.link = q.pairing <= 4 ? rng.below(10) + 1 : rng.below(21) + 1;
    q.correct_position = rng.below(4) + 1;
    // An equation of no link: the right answer is the no-variant box.
    if (q.link > 10) q.no_variant_position = q.correct_position;
    // Here the options are equations, so distractors may exceed 10: link 3 can be offered 16, 17,
    // 19 or 21.
    if (q.pairing == 3) {
        const auto& row = DE_NEAR_MISSES[static_cast<std::size_t>(q.link)];
        q.options = fill_options(q.correct_position, q.link, [&] { return row[static_cast<std::size_t>(rng.below(5) + 1)]; },
                                 [](int) { return false; });
    } else if (q.pairing == 5) {
        // The row is chosen by equation, 1 to 21, but holds links. For equation 14 the candidates
        // are 5, 7, 9 and 10, and the correct slot still stores 14 under the no-variant box.
        const auto& row = TF_NEAR_MISSES[static_cast<std::size_t>(q.link)];
        q.options = fill_options(q.correct_position, q.link, [&] { return row[static_cast<std::size_t>(rng.below(4) + 1)]; },
                                 [](int) { return false; });
    } else {
        q.options = fill_options(q.correct_position, q.link, [&] { return rng.below(10) + 1; }, [](int) { return false; });
    }
    const Pairing p = pairing_of(1, q.pairing);
    q.prompt_kind = p.prompt;
    q.option_kind = p.option;
    return q;
}

MatchQuestion level_twelve_question(Random& rng) {
    MatchQuestion q;
    q.no_variant_position = rng.below(4) == 1 ? rng.below(4) + 1 : 0;
    // Draws 0 to 50 prompt with a frequency kind, 51 to 99 with a time kind.
    const bool frequency_prompt = rng.below(100) <= 50;
    int frequency = 0, time = 0;
    // The prompt's kind is drawn first in both branches; merging them would swap two draws for
    // time prompts.
    if (frequency_prompt) {
        frequency = rng.below(6) + 1;
        time = rng.below(4) + 1;
    } else {
        time = rng.below(4) + 1;
        frequency = rng.below(6) + 1;
    }
    // Numbers the combinations 1 to 48 without overlap: a frequency prompt with frequency 1 and
    // time 3 gives 3, a time prompt with frequency 6 and time 4 gives 24 + 20 + 4 = 48.
    q.pairing = (frequency_prompt ? 0 : 24) + (frequency - 1) * 4 + time;
    q.prompt_kind = frequency_prompt ? FREQUENCY_KINDS[static_cast<std::size_t>(frequency)] : TIME_KINDS[static_cast<std::size_t>(time)];
    q.option_kind = frequency_prompt ? TIME_KINDS[static_cast<std::size_t>(time)] : FREQUENCY_KINDS[static_cast<std::size_t>(frequency)];
    const bool impulse = time >= 3;
    // Link 9 is drawn again whichever side shows the impulse response.
    do {
        q.link = rng.below(10) + 1;
    } while (q.link == 9 && impulse);
    q.correct_position = rng.below(4) + 1;
    const bool similar = q.prompt_kind == AP || q.option_kind == AP;
    q.options = fill_options(q.correct_position, q.link, [&] { return rng.below(10) + 1; }, [&](int c) {
        // Candidate 9 is barred just when the options are impulse kinds; against an impulse prompt
        // it remains a possible wrong answer.
        return (c == 9 && impulse_kind(q.option_kind)) || (similar && similar_pair(q.link, c));
    });
    return q;
}

}  // namespace

Pairing pairing_of(int level, int pairing) {
    // The level is tested before it indexes the counts. Level 12 is refused as well, having no
    // stored row. The counts must equal the row lengths of PAIRINGS, because the access below is
    // unchecked.
    if (level < 1 || level > 11 || pairing < 1 || pairing > PAIRING_COUNTS[static_cast<std::size_t>(level)])
        throw std::out_of_range("level " + std::to_string(level) + " pairing " + std::to_string(pairing));
    return PAIRINGS[static_cast<std::size_t>(level)][static_cast<std::size_t>(pairing - 1)];
}

PickedQuestion pick_question(Random& rng, int pairing_count) {
    PickedQuestion p{};
    p.no_variant_position = rng.below(4) == 1 ? rng.below(4) + 1 : 0;
    p.pairing = rng.below(pairing_count) + 1;
    p.link = rng.below(10) + 1;
    p.correct_position = rng.below(4) + 1;
    return p;
}

MatchQuestion draw_match_question(Random& rng, int level) {
    if (level == 1) return level_one_question(rng);
    if (level == 12) return level_twelve_question(rng);
    // Reached before any draw, so a bad level leaves the generator untouched.
    if (level < 1 || level > 12) throw std::out_of_range("level " + std::to_string(level));
    MatchQuestion q;
    // These levels repeat the draws of pick_question because a refused link must be replaced
    // before the correct position is drawn. At level 7, pairing 6, draws 8 and 3 give link 9,
    // refused, then link 4.
    if (level >= 7 && level <= 10) {
        q.no_variant_position = rng.below(4) == 1 ? rng.below(4) + 1 : 0;
        q.pairing = rng.below(PAIRING_COUNTS[static_cast<std::size_t>(level)]) + 1;
        do {
            q.link = rng.below(10) + 1;
        } while (link_refused(level, q.pairing, q.link));
        q.correct_position = rng.below(4) + 1;
    } else {
        const PickedQuestion p = pick_question(rng, PAIRING_COUNTS[static_cast<std::size_t>(level)]);
        q.no_variant_position = p.no_variant_position;
        q.pairing = p.pairing;
        q.link = p.link;
        q.correct_position = p.correct_position;
    }
    q.options = fill_options(q.correct_position, q.link, [&] { return rng.below(10) + 1; },
                             [&](int c) { return option_refused(level, q.pairing, q.link, c); });
    const Pairing p = pairing_of(level, q.pairing);
    q.prompt_kind = p.prompt;
    q.option_kind = p.option;
    return q;
}

void put_question_on_board(platform::Framebuffer& gfx, Random& rng, const MatchQuestion& q) {
    draw_link_view(gfx, rng, q.prompt_kind, q.link, QUESTION, platform::YELLOW);
    for (int p = UP; p <= LEFT; ++p) {
        // Tested before the options are read, so the box hides whatever its slot holds. On the
        // correct position it hides the link and becomes the right answer; elsewhere it replaces a
        // distractor. An equation number above 10 thus never reaches a transfer function or name
        // renderer.
        if (p == q.no_variant_position) {
            draw_link_view(gfx, rng, LinkView::NO_VARIANT, 0, p, platform::WHITE);
        } else {
            draw_link_view(gfx, rng, q.option_kind, q.options.value(p), p, platform::WHITE);
        }
    }
}

MatchQuestion make_question(platform::Pc& pc, int level) {
    clear_question_boxes(pc.gfx);
    // The whole question is drawn before the renderers take their own draws for notations and
    // damping from the same generator.
    const MatchQuestion q = draw_match_question(pc.rng, level);
    put_question_on_board(pc.gfx, pc.rng, q);
    return q;
}

// The item is a link 1 to 10, or up to 21 for a differential equation; NO_VARIANT ignores it.
void draw_link_view(platform::Framebuffer& gfx, Random& rng, LinkView kind, int item, int position, int colour) {
    switch (kind) {
    case V::LINK_NAME: draw_link_name(gfx, item, position, colour); break;
    case V::TRANSFER_FUNCTION_WITH_SQUARE: typeset_transfer_function(gfx, rng, item, position, colour, true); break;
    case V::TRANSFER_FUNCTION: typeset_transfer_function(gfx, rng, item, position, colour, false); break;
    case V::DIFFERENTIAL_EQUATION: typeset_differential_equation(gfx, rng, item, position, colour); break;
    case V::AMPLITUDE_FORMULA: typeset_amplitude_formula(gfx, item, position, colour); break;
    case V::PHASE_FORMULA: typeset_phase_formula(gfx, rng, item, position, colour, false); break;
    case V::PHASE_FORMULA_TWO_NOTATIONS: typeset_phase_formula(gfx, rng, item, position, colour, true); break;
    case V::AMPLITUDE_PLOT: plot_amplitude(gfx, item, position, colour, 0.4); break;
    // One extra draw picks the damping: 0 to 49 gives 0.4, 50 to 99 gives 0.7. The braces confine
    // the initialised local, since later case labels may not jump past it.
    case V::AMPLITUDE_PLOT_TWO_DAMPINGS: {
        const double damping = rng.below(100) < 50 ? 0.4 : 0.7;
        plot_amplitude(gfx, item, position, colour, damping);
        break;
    }
    case V::PHASE_PLOT: plot_phase(gfx, item, position, colour); break;
    case V::LOG_AMPLITUDE_PLOT: plot_log_amplitude(gfx, item, position, colour); break;
    case V::AFC_PLOT: draw_typical_link_afc(gfx, item, position, colour); break;
    case V::STEP_RESPONSE_FORMULA: typeset_step_response(gfx, item, position, colour); break;
    case V::STEP_RESPONSE_PLOT: plot_step_response(gfx, item, position, colour); break;
    case V::IMPULSE_RESPONSE_FORMULA: typeset_impulse_response(gfx, item, position, colour); break;
    case V::IMPULSE_RESPONSE_PLOT: plot_impulse_response(gfx, item, position, colour); break;
    case V::NO_VARIANT: draw_no_variant(gfx, position, colour); break;
    }
}

}  // namespace links_match
