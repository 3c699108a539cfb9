// The question builders: the exclusion rules of every level as properties over thousands of
// seeded questions, the near misses and the no-variant box of level 1, and the order of the
// draws pinned by scripted generators whose questions are worked out by hand.
#include "labs/links_match/questions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace links_match {
namespace {

using platform::Random;
using V = LinkView;

constexpr int QUESTIONS = 4000;

bool similar(int a, int b) { return (a == 2 && b == 3) || (a == 3 && b == 2) || (a == 6 && b == 7) || (a == 7 && b == 6); }
bool impulse(V v) { return v == V::IMPULSE_RESPONSE_FORMULA || v == V::IMPULSE_RESPONSE_PLOT; }

std::vector<int> distractors(const MatchQuestion& q) {
    std::vector<int> d;
    for (int p = 1; p <= 4; ++p)
        if (p != q.correct_position) d.push_back(q.options.value(p));
    return d;
}

// What every question of every level holds.
void expect_well_formed(const MatchQuestion& q, int level) {
    ASSERT_GE(q.correct_position, 1);
    ASSERT_LE(q.correct_position, 4);
    ASSERT_GE(q.no_variant_position, 0);
    ASSERT_LE(q.no_variant_position, 4);
    ASSERT_GE(q.pairing, 1);
    ASSERT_LE(q.pairing, PAIRING_COUNTS[static_cast<std::size_t>(level)]);
    ASSERT_EQ(q.options.correct, q.correct_position);
    ASSERT_EQ(q.options.correct_value(), q.link);
    std::set<int> shown;
    for (int p = 1; p <= 4; ++p) {
        ASSERT_GE(q.options.value(p), 1);
        shown.insert(q.options.value(p));
    }
    ASSERT_EQ(shown.size(), 4u) << "four distinct options at level " << level;
    if (level != 1) {
        ASSERT_LE(q.link, 10);
        for (int d : distractors(q)) ASSERT_LE(d, 10);
    }
    if (level <= 11) {
        const Pairing p = pairing_of(level, q.pairing);
        ASSERT_EQ(p.prompt, q.prompt_kind);
        ASSERT_EQ(p.option, q.option_kind);
    }
}

TEST(MatchQuestions, EveryLevelKeepsItsExclusionRules) {
    for (int level = 1; level <= LEVEL_COUNT; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Random rng(1000 + static_cast<std::uint64_t>(level));
        std::map<int, int> pairings;
        std::map<int, std::set<int>> links_at, options_at;  // per pairing
        int no_variant = 0, drawn = 0;
        std::map<std::pair<int, int>, int> pairs;            // (link, distractor) by pairing set
        for (int i = 0; i < QUESTIONS; ++i) {
            const MatchQuestion q = draw_match_question(rng, level);
            expect_well_formed(q, level);
            pairings[q.pairing] += 1;
            links_at[q.pairing].insert(q.link);
            // Level 1's equations of no link put the box on the right answer; the others draw it.
            if (q.link <= 10) {
                ++drawn;
                no_variant += q.no_variant_position != 0;
            }
            const int p = q.pairing;
            for (int d : distractors(q)) {
                options_at[p].insert(d);
                const bool sim = similar(q.link, d);
                // The rule table: where the similar pairs are kept apart, where 3 and 4 are.
                const bool apart = (level == 2 && (p == 4 || p == 7)) || ((level == 3 || level == 4) && p <= 6) ||
                                   (level == 5 && p <= 2) || (level == 6 && p <= 4) ||
                                   (level == 11 && (p == 5 || p == 6)) ||
                                   (level == 12 && (q.prompt_kind == V::AMPLITUDE_PLOT || q.option_kind == V::AMPLITUDE_PLOT));
                ASSERT_FALSE(apart && sim) << "link " << q.link << " offers " << d << " at pairing " << p;
                ASSERT_FALSE(level == 2 && ((q.link == 3 && d == 4) || (q.link == 4 && d == 3)));
                ASSERT_FALSE(level == 12 && impulse(q.option_kind) && d == 9);
                if (sim) pairs[{level, p}] += 1;
            }
            ASSERT_FALSE(level == 12 && (impulse(q.prompt_kind) || impulse(q.option_kind)) && q.link == 9);
        }
        // Every pairing comes, about equally often; the no-variant box one time in four.
        ASSERT_EQ(static_cast<int>(pairings.size()), PAIRING_COUNTS[static_cast<std::size_t>(level)]);
        const double each = static_cast<double>(QUESTIONS) / PAIRING_COUNTS[static_cast<std::size_t>(level)];
        for (const auto& [p, n] : pairings) EXPECT_NEAR(n, each, 5 * std::sqrt(each)) << "pairing " << p;
        EXPECT_NEAR(no_variant, drawn / 4, 4 * std::sqrt(drawn * 3.0 / 16));

        // The link and candidate rules of the levels with impulse responses.
        const auto never_nine = [&](const std::map<int, std::set<int>>& at, int first, int last) {
            for (int p = first; p <= last; ++p) EXPECT_FALSE(at.at(p).contains(9)) << "pairing " << p;
        };
        const auto nine_comes = [&](const std::map<int, std::set<int>>& at, int first, int last) {
            for (int p = first; p <= last; ++p) EXPECT_TRUE(at.at(p).contains(9)) << "pairing " << p;
        };
        switch (level) {
        case 7: never_nine(links_at, 5, 8), never_nine(options_at, 5, 8), nine_comes(links_at, 1, 4); break;
        case 8: never_nine(links_at, 3, 8), never_nine(options_at, 3, 8), nine_comes(links_at, 1, 2); break;
        case 9:
            never_nine(links_at, 9, 16), never_nine(options_at, 9, 12);
            nine_comes(options_at, 13, 16), nine_comes(links_at, 1, 8);
            break;
        case 10:
            never_nine(links_at, 1, 4), never_nine(options_at, 1, 1), never_nine(options_at, 3, 3);
            nine_comes(options_at, 2, 2), nine_comes(options_at, 4, 4);
            break;
        case 3:
            // The similar pairs stay possible where no rule keeps them apart.
            EXPECT_GT((pairs[{3, 7}]), 0);
            break;
        default: break;
        }
    }
}

TEST(MatchQuestions, LevelOneOffersNearMissesAndTheNoVariantBox) {
    const std::vector<std::vector<int>> DE_ROWS = {{},
        {2, 6, 8, 9, 11}, {5, 7, 8, 10, 11}, {4, 16, 17, 19, 21}, {3, 16, 17, 18, 20}, {2, 7, 12, 13, 14},
        {1, 2, 8, 9, 11}, {2, 5, 10, 12, 15}, {7, 11, 12, 14, 15}, {1, 6, 8, 10, 11}, {2, 7, 8, 11, 12}};
    const std::vector<std::vector<int>> TF_ROWS = {{},
        {2, 6, 8, 9}, {5, 7, 8, 10}, {4, 5, 7, 10}, {3, 5, 7, 10}, {2, 3, 4, 7}, {1, 2, 8, 9}, {2, 5, 8, 10},
        {2, 5, 7, 10}, {1, 6, 8, 10}, {2, 5, 7, 8}, {2, 8, 9, 10}, {2, 7, 8, 10}, {2, 5, 7, 10}, {5, 7, 9, 10},
        {2, 7, 8, 10}, {3, 4, 8, 10}, {3, 4, 8, 10}, {3, 4, 8, 10}, {3, 4, 8, 10}, {3, 4, 8, 10}, {3, 4, 8, 10}};
    Random rng(77);
    std::map<int, int> pairing_links_above_ten;
    std::set<int> equation_three_distractors;
    std::map<int, std::set<int>> near_misses_offered;  // per link, at pairing 3
    for (int i = 0; i < QUESTIONS * 2; ++i) {
        const MatchQuestion q = draw_match_question(rng, 1);
        expect_well_formed(q, 1);
        if (q.link > 10) {
            ASSERT_TRUE(q.pairing == 5 || q.pairing == 6);
            ASSERT_EQ(q.no_variant_position, q.correct_position) << "an equation of no link";
            ++pairing_links_above_ten[q.pairing];
        }
        if (q.pairing == 3) {
            for (int d : distractors(q)) {
                const auto& row = DE_ROWS[static_cast<std::size_t>(q.link)];
                ASSERT_NE(std::find(row.begin(), row.end(), d), row.end()) << "link " << q.link << " offers " << d;
                near_misses_offered[q.link].insert(d);
            }
        }
        if (q.pairing == 5) {
            for (int d : distractors(q)) {
                const auto& row = TF_ROWS[static_cast<std::size_t>(q.link)];
                ASSERT_NE(std::find(row.begin(), row.end(), d), row.end()) << "equation " << q.link << " offers " << d;
            }
            if (q.link == 3)
                for (int d : distractors(q)) equation_three_distractors.insert(d);
        }
    }
    EXPECT_EQ(pairing_links_above_ten.size(), 2u);
    EXPECT_EQ(equation_three_distractors, (std::set<int>{4, 5, 7, 10}));
    // Every entry of a row comes.
    for (int link = 1; link <= 10; ++link) {
        const auto& row = DE_ROWS[static_cast<std::size_t>(link)];
        EXPECT_EQ(near_misses_offered[link], std::set<int>(row.begin(), row.end())) << "link " << link;
    }
}

// The draws of one question in order, for questions worked out by hand from scripted draws.
struct Scripted {
    const char* name;
    int level;
    std::vector<std::pair<int, std::vector<int>>> scripts;  // (n, values)
    MatchQuestion want;
    std::vector<int> options;                            // positions 1..4
    std::vector<std::pair<int, int>> draws;              // (n, value) in the order made
};

TEST(MatchQuestions, TheDrawsComeInTheirFixedOrder) {
    const std::vector<Scripted> cases = {
        // Level 3: the no-variant box at 3; pairing 1 (AP->LP) with link 2; its similar link 3
        // is refused, then 2 (the link itself), so the options are 6, 7, 10.
        {"level 3", 3, {{4, {1, 2, 0}}, {8, {0}}, {10, {1, 2, 1, 5, 6, 9}}},
         {1, 2, 1, 3, {}, V::AMPLITUDE_PLOT, V::LOG_AMPLITUDE_PLOT}, {2, 6, 7, 10},
         {{4, 1}, {4, 2}, {8, 0}, {10, 1}, {4, 0}, {10, 2}, {10, 1}, {10, 5}, {10, 6}, {10, 9}}},
        // Level 1, pairing 5 (DE->WS) with equation 14, which belongs to no link: the right
        // answer is the no-variant box at the correct position 3; the other options are links
        // of equation 14's near misses 5, 7, 9, 10 (index 2 drawn twice).
        {"level 1 equation of no link", 1, {{4, {0, 2}}, {6, {4}}, {21, {13}}, {4, {1, 1, 3, 0}}},
         {5, 14, 3, 3, {}, V::DIFFERENTIAL_EQUATION, V::TRANSFER_FUNCTION_WITH_SQUARE}, {7, 10, 14, 5},
         {{4, 0}, {6, 4}, {21, 13}, {4, 2}, {4, 1}, {4, 1}, {4, 3}, {4, 0}}},
        // Level 7, pairing 6 (WF->DE): link 9 is drawn again, candidate 9 refused.
        {"level 7", 7, {{4, {0, 1}}, {8, {5}}, {10, {8, 3, 8, 0, 1, 2}}},
         {6, 4, 2, 0, {}, V::IMPULSE_RESPONSE_FORMULA, V::DIFFERENTIAL_EQUATION}, {1, 4, 2, 3},
         {{4, 0}, {8, 5}, {10, 8}, {10, 3}, {4, 1}, {10, 8}, {10, 0}, {10, 1}, {10, 2}}},
        // Level 12: direction 50 asks a frequency kind: AP against WF (pairing 3); link 9 is
        // drawn again (an impulse kind), candidate 9 and link 2's similar 3 are refused.
        {"level 12", 12, {{4, {3, 2, 0}}, {100, {50}}, {6, {0}}, {10, {8, 1, 8, 2, 3, 4, 5}}},
         {3, 2, 1, 0, {}, V::AMPLITUDE_PLOT, V::IMPULSE_RESPONSE_FORMULA}, {2, 4, 5, 6},
         {{4, 3}, {100, 50}, {6, 0}, {4, 2}, {10, 8}, {10, 1}, {4, 0}, {10, 8}, {10, 2}, {10, 3}, {10, 4}, {10, 5}}},
        // Level 12, a time prompt (direction 51): the time kind is drawn first.
        {"level 12 time prompt", 12, {{4, {0, 3, 3}}, {100, {51}}, {6, {5}}, {10, {0, 1, 2, 3}}},
         {24 + 5 * 4 + 4, 1, 4, 0, {}, V::IMPULSE_RESPONSE_PLOT, V::AFC_PLOT}, {2, 3, 4, 1},
         {{4, 0}, {100, 51}, {4, 3}, {6, 5}, {10, 0}, {4, 3}, {10, 1}, {10, 2}, {10, 3}}},
    };
    for (const Scripted& c : cases) {
        SCOPED_TRACE(c.name);
        Random rng(5);
        for (const auto& [n, values] : c.scripts) rng.script(n, values);
        const MatchQuestion q = draw_match_question(rng, c.level);
        EXPECT_EQ(q.pairing, c.want.pairing);
        EXPECT_EQ(q.link, c.want.link);
        EXPECT_EQ(q.correct_position, c.want.correct_position);
        EXPECT_EQ(q.no_variant_position, c.want.no_variant_position);
        EXPECT_EQ(q.prompt_kind, c.want.prompt_kind);
        EXPECT_EQ(q.option_kind, c.want.option_kind);
        for (int p = 1; p <= 4; ++p) EXPECT_EQ(q.options.value(p), c.options[static_cast<std::size_t>(p - 1)]) << "position " << p;
        EXPECT_EQ(rng.draws(), c.draws);
    }
}

TEST(MatchQuestions, PairingTablesHaveTheirCounts) {
    // Level 6's twelfth and level 8's eighth pairings are kept as stored.
    EXPECT_EQ(pairing_of(6, 12).prompt, V::AMPLITUDE_PLOT);
    EXPECT_EQ(pairing_of(6, 12).option, V::LOG_AMPLITUDE_PLOT);
    EXPECT_EQ(pairing_of(8, 8).prompt, V::IMPULSE_RESPONSE_PLOT);
    EXPECT_EQ(pairing_of(8, 8).option, V::STEP_RESPONSE_PLOT);
    for (int level = 1; level <= 11; ++level) {
        EXPECT_NO_THROW(pairing_of(level, PAIRING_COUNTS[static_cast<std::size_t>(level)]));
        EXPECT_THROW(pairing_of(level, PAIRING_COUNTS[static_cast<std::size_t>(level)] + 1), std::out_of_range);
    }
}

}  // namespace
}  // namespace links_match
