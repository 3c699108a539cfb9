/*
 * Chooses the wrong answers offered beside a correct one, from five constant tables of look-alike
 * groups, one for each step of the exercise. A picker finds the group that serves the correct
 * value and lets one random number choose an entry of its list; the *_group functions do the same
 * lookup without drawing. The tables are checked at compile time, so an edit that leaves a value
 * unserved or a list too short stops the build. The only state touched at run time is the random
 * generator of the Pc.
 */
#include "labs/afc/pickers.hpp"

#include <cassert>
#include <span>

#include "labs/afc/catalogue.hpp"

namespace afc {
namespace {

// In each entry the first list decides which correct values lead to the group, and the second is
// what gets drawn. They may differ: 6 to 9 can be drawn for a correct value of 1 to 5, but as
// correct values they lead to other groups. The last number must equal the length of the second
// list, because unused slots are 0: one too many would make candidate() return 0, which
// groups_sound rejects.
constexpr DistractorGroup AMPLITUDE_EXPRESSION_GROUPS[] = {
    {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 9},
    {{6, 8, 10, 11, 13, 15, 17, 19, 23, 24}, {6, 8, 10, 11, 13, 15, 17, 19, 23, 24}, 10},
    {{7, 9, 12, 14, 16, 18, 20}, {7, 9, 12, 14, 16, 18, 20}, 7},
    {{21, 22, 25, 26, 27, 28, 29, 30}, {21, 22, 25, 26, 27, 28, 29, 30}, 8},
};

// The set {4, 12, 13} is too small to fill the boxes, so its list borrows 10, 5 and 8 from the
// other two groups.
constexpr DistractorGroup AMPLITUDE_CURVE_GROUPS[] = {
    {{1, 2, 3, 5, 6, 10}, {1, 2, 3, 5, 6, 10}, 6},
    {{4, 12, 13}, {4, 12, 13, 10, 5, 8}, 6},
    {{7, 8, 9, 11, 14, 15}, {7, 8, 9, 11, 14, 15}, 6},
};

constexpr DistractorGroup PHASE_EXPRESSION_GROUPS[] = {
    {{1, 2, 3, 4, 5, 25}, {1, 2, 3, 4, 5, 25}, 6},
    {{6, 7, 8, 9}, {6, 7, 8, 9, 13, 14}, 6},
    {{10, 11, 12, 15, 16, 17, 18, 23, 24}, {10, 11, 12, 15, 16, 17, 18, 23, 24}, 9},
    {{13, 14, 19, 20, 26, 27, 28, 29}, {13, 14, 19, 20, 26, 27, 28, 29}, 8},
    {{21, 22, 30, 31, 32, 33, 34, 35}, {21, 22, 30, 31, 32, 33, 34, 35}, 8},
};

// The order within a list matters, since the random number is a position in it: in the third list
// position 3 is 15, a value borrowed from the fourth group. Sorting a list would change what a
// given random sequence shows.
constexpr DistractorGroup PHASE_CURVE_GROUPS[] = {
    {{1, 2, 3, 4, 5, 25}, {1, 2, 3, 4, 5, 25}, 6},
    {{6, 7, 8, 9}, {6, 7, 8, 9, 10, 15}, 6},
    {{10, 16, 17, 18, 19, 20, 24, 26, 27, 28, 29}, {10, 16, 15, 17, 18, 19, 20, 24, 26, 27, 28, 29}, 12},
    {{11, 12, 13, 14, 15, 23}, {11, 12, 13, 14, 15, 16, 19, 20, 23, 24, 26, 29}, 12},
    {{21, 22, 30, 31, 32, 33, 34, 35}, {21, 22, 30, 31, 32, 33, 34, 35}, 8},
};

// Each list equals its set, in ascending order.
constexpr DistractorGroup TRANSFER_FUNCTION_GROUPS[] = {
    {{1, 2, 3, 4, 5, 6, 15, 16, 25, 27, 29, 33, 38, 41, 42, 43, 45, 50},
     {1, 2, 3, 4, 5, 6, 15, 16, 25, 27, 29, 33, 38, 41, 42, 43, 45, 50}, 18},
    {{7, 10, 13, 17, 19, 20, 26, 30, 34, 36, 39, 46, 48, 49, 52, 53, 54, 55, 56, 57},
     {7, 10, 13, 17, 19, 20, 26, 30, 34, 36, 39, 46, 48, 49, 52, 53, 54, 55, 56, 57}, 20},
    {{8, 9, 11, 12, 14, 21, 22, 23, 24, 28, 31}, {8, 9, 11, 12, 14, 21, 22, 23, 24, 28, 31}, 11},
    {{18, 32, 35, 37, 40, 44, 47, 51}, {18, 32, 35, 37, 40, 44, 47, 51}, 8},
};

// Returns a pointer into the static tables. The first match wins, which is unambiguous only
// because groups_sound allows one group per value. Zero is never found, as serves() skips the
// empty slots.
constexpr const DistractorGroup* group_of(std::span<const DistractorGroup> groups, int value) {
    for (const DistractorGroup& g : groups)
        if (g.serves(value)) return &g;
    return nullptr;
}

// The groups partition 1..last, and each list holds its own set and at least six distinct
// values, so that the caller's redraws until four distinct values always end.
constexpr bool groups_sound(std::span<const DistractorGroup> groups, int last) {
    for (int v = 1; v <= last; ++v) {
        int serving = 0;
        for (const DistractorGroup& g : groups) serving += g.serves(v) ? 1 : 0;
        if (serving != 1) return false;
    }
    for (const DistractorGroup& g : groups) {
        // Checked before the list is read, so that candidate(k) below stays inside the array.
        if (g.n < 1 || g.n > GROUP_CAPACITY) return false;
        int distinct = 0;
        for (int k = 1; k <= g.n; ++k) {
            const int c = g.candidate(k);
            if (c < 1 || c > last) return false;
            bool repeated = false;
            // A value counts only at its first position, so repeats in a list do not help it reach
            // six.
            for (int j = 1; j < k; ++j) repeated = repeated || g.candidate(j) == c;
            distinct += repeated ? 0 : 1;
        }
        if (distinct < 6) return false;
        // Zeros are unused slots, not values. Each real member must stand in its own list, so that
        // the correct answer itself can be drawn.
        for (int m : g.members) {
            if (m == 0) continue;
            bool listed = false;
            for (int k = 1; k <= g.n; ++k) listed = listed || g.candidate(k) == m;
            if (!listed) return false;
        }
    }
    return true;
}

// Every value a kind table gives has a group.
constexpr bool table_served(std::span<const DistractorGroup> groups, const KindTable& table) {
    // Slot 0 of a kind table belongs to no transfer function and is not checked. A value of 0 or
    // one beyond the last kind in any other slot fails here.
    for (int tf = 1; tf <= TF_COUNT; ++tf)
        if (group_of(groups, table[tf]) == nullptr) return false;
    return true;
}

// In the last step the correct value is the transfer function number itself, so this table lets
// that step pass through the same check as the others.
constexpr KindTable identity_table() {
    KindTable t{};
    for (int tf = 1; tf <= TF_COUNT; ++tf) t[tf] = tf;
    return t;
}

static_assert(groups_sound(AMPLITUDE_EXPRESSION_GROUPS, AMPLITUDE_EXPRESSION_KINDS));
static_assert(groups_sound(AMPLITUDE_CURVE_GROUPS, AMPLITUDE_CURVE_KINDS));
static_assert(groups_sound(PHASE_EXPRESSION_GROUPS, PHASE_KINDS));
static_assert(groups_sound(PHASE_CURVE_GROUPS, PHASE_KINDS));
static_assert(groups_sound(TRANSFER_FUNCTION_GROUPS, TF_COUNT));
static_assert(table_served(AMPLITUDE_EXPRESSION_GROUPS, AMPLITUDE_EXPRESSION_KIND));
static_assert(table_served(AMPLITUDE_CURVE_GROUPS, AMPLITUDE_CURVE_KIND));
static_assert(table_served(PHASE_EXPRESSION_GROUPS, PHASE_KIND));
static_assert(table_served(PHASE_CURVE_GROUPS, PHASE_KIND));
static_assert(table_served(TRANSFER_FUNCTION_GROUPS, identity_table()));

// One draw from the group serving the correct value; 0 (no draw) for a value no group serves.
int pick(Pc& pc, std::span<const DistractorGroup> groups, int correct) {
    // The random number starts at 0 while candidates count from 1, hence the + 1. For phase curve
    // 10 the list has 12 entries, and a draw of 2 gives candidate(3) = 15. With assertions
    // compiled out, an unserved value returns 0 and leaves the random sequence where it was.
    const DistractorGroup* g = group_of(groups, correct);
    assert(g != nullptr && "correct value outside the picker's range");
    if (g == nullptr) return 0;
    return g->candidate(pc.rng.below(g->n) + 1);
}

}  // namespace

int pick_amplitude_expression(Pc& pc, int correct) { return pick(pc, AMPLITUDE_EXPRESSION_GROUPS, correct); }
int pick_amplitude_curve(Pc& pc, int correct) { return pick(pc, AMPLITUDE_CURVE_GROUPS, correct); }
int pick_phase_expression(Pc& pc, int correct) { return pick(pc, PHASE_EXPRESSION_GROUPS, correct); }
int pick_phase_curve(Pc& pc, int correct) { return pick(pc, PHASE_CURVE_GROUPS, correct); }
int pick_transfer_function(Pc& pc, int correct) { return pick(pc, TRANSFER_FUNCTION_GROUPS, correct); }

const DistractorGroup* amplitude_expression_group(int correct) { return group_of(AMPLITUDE_EXPRESSION_GROUPS, correct); }
const DistractorGroup* amplitude_curve_group(int correct) { return group_of(AMPLITUDE_CURVE_GROUPS, correct); }
const DistractorGroup* phase_expression_group(int correct) { return group_of(PHASE_EXPRESSION_GROUPS, correct); }
const DistractorGroup* phase_curve_group(int correct) { return group_of(PHASE_CURVE_GROUPS, correct); }
const DistractorGroup* transfer_function_group(int correct) { return group_of(TRANSFER_FUNCTION_GROUPS, correct); }

}  // namespace afc
