#pragma once
// The distractor groups of the exercise: for each of the five steps a picker looks up the
// group whose membership set holds the correct value and draws one candidate from that
// group's list of look-alikes (which may be the correct value or an earlier box's value:
// the caller draws again then). One random draw per call.
#include <array>

#include "platform/pc.hpp"

namespace afc {

using platform::Pc;

inline constexpr int GROUP_CAPACITY = 20;

struct DistractorGroup {
    std::array<int, GROUP_CAPACITY> members;     // the correct values the group serves; 0 ends
    std::array<int, GROUP_CAPACITY> candidates;  // the list to draw from, in its stored order
    int n;                                       // the length of the list
    // The k-th candidate, k = 1..n.
    constexpr int candidate(int k) const { return candidates[k - 1]; }
    constexpr bool serves(int value) const {
        for (int m : members)
            if (m != 0 && m == value) return true;
        return false;
    }
};

int pick_amplitude_expression(Pc& pc, int correct);  // A(w) expression kinds 1..30
int pick_amplitude_curve(Pc& pc, int correct);       // A(w) curve kinds 1..15
int pick_phase_expression(Pc& pc, int correct);      // phase kinds 1..35
int pick_phase_curve(Pc& pc, int correct);           // phase kinds 1..35
int pick_transfer_function(Pc& pc, int correct);     // transfer functions 1..57

// The group that serves the correct value in each picker, or nullptr (for tests).
const DistractorGroup* amplitude_expression_group(int correct);
const DistractorGroup* amplitude_curve_group(int correct);
const DistractorGroup* phase_expression_group(int correct);
const DistractorGroup* phase_curve_group(int correct);
const DistractorGroup* transfer_function_group(int correct);

}  // namespace afc
