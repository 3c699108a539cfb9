#pragma once
// Test tooling: the distinct screens of stability_lab, each reached by a session with its
// task draws and keys scripted. The golden test compares them with their reviewed pictures;
// the gallery writes them for a person to look at.
#include <string>
#include <utility>
#include <vector>

#include "kit/lab_screens.hpp"
#include "platform/headless.hpp"

namespace stability::testing {

// Task draws, (range, value) in call order; each fits the screen at its first try.
using Draws = std::vector<std::pair<int, int>>;
inline const Draws PLAIN_STABLE{{339, 69}, {16, 5}, {19, 12}, {19, 12}, {37, 13}};  // task 72, K 2
inline const Draws CONDITIONALLY_STABLE{{339, 272}, {16, 1}, {15, 12}, {19, 6}, {37, 24}};  // task 275, K 100
inline const Draws NEVER_STABLE{{339, 291}, {16, 4}, {18, 9}, {16, 13}, {37, 20}};  // task 294, K 25
inline const Draws ON_BOUNDARY{{339, 9}, {16, 7}, {21, 8}, {15, 9}, {37, 24}};  // task 12, K 100
inline const Draws ON_BOUNDARY_TWICE{{339, 191}, {16, 8}, {22, 8}, {15, 10}, {37, 5}};  // task 194, K 0.08
inline const Draws RAISING_STABILISES{{339, 281}, {16, 1}, {15, 6}, {13, 3}, {37, 24}};  // task 284, K 100
inline const Draws EITHER_LAC{{339, 114}, {16, 12}, {19, 16}, {23, 21}, {28, 26}, {37, 24}};  // task 117, K 100
inline const Draws STABLE_BOTH_WAYS{{339, 185}, {16, 5}, {19, 4}, {11, 1}, {37, 12}};  // task 188, K 1
inline const Draws STABLE_EITHER_LAC{{339, 104}, {16, 0}, {7, 2}, {9, 5}, {12, 10}, {37, 18}};  // task 107, K 10

using kit::testing::LabScreen;

// Every distinct screen, named "stability_lab_<screen>".
const std::vector<LabScreen>& lab_screens();

}  // namespace stability::testing
