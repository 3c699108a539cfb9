#pragma once
// The random draws of a scripted afc_lab_v22 session, for its tests, gallery and benchmark:
// over 4 values the right box of each step; over 22 the transfer function of each exercise
// followed by the distractors of steps 1, 3, 4 and 5; over 15 the transfer functions whose
// curve kinds are the distractors of step 2. The distractors are chosen so that none is
// drawn again, so every value given is the one a box shows.
#include <array>
#include <set>
#include <vector>

#include "labs/afc/catalogue.hpp"
#include "platform/random.hpp"

namespace afc::testing {

// The values a step's boxes other than the right one receive, in box order.
using Distractors = std::array<int, 3>;

// Distractors over tf 1..22 for steps 1, 3, 4 and 5: tf + m, tf + 2m, tf + 3m (cyclically),
// with m = 5, 3, 7, 9 by step, so that they differ from tf and from each other.
inline Distractors uniform_distractors(int step, int tf) {
    constexpr std::array<int, 6> M = {0, 5, 0, 3, 7, 9};
    const int m = M[static_cast<std::size_t>(step)];
    Distractors d{};
    for (int k = 1; k <= 3; ++k) d[static_cast<std::size_t>(k - 1)] = (tf - 1 + m * k) % V22_TF_COUNT + 1;
    return d;
}

// Three of the transfer functions 1..15 whose curve kinds differ from each other and from the
// curve kind of tf: the draws over 15 of step 2.
inline Distractors curve_sources(int tf) {
    std::set<int> kinds = {AMPLITUDE_CURVE_KIND[static_cast<std::size_t>(tf)]};
    Distractors d{};
    std::size_t n = 0;
    for (int i = 0; n < 3; ++i) {
        const int k = (tf + 4 * i) % 15 + 1;
        if (kinds.insert(AMPLITUDE_CURVE_KIND[static_cast<std::size_t>(k)]).second) d[n++] = k;
    }
    return d;
}

// Scripts the draws of exercises of the tfs, right_boxes holding the right box of each step,
// five an exercise. An exercise answered wrong ends at its wrong step: steps_shown gives how
// many steps each exercise shows (5 where it gives none), so that no draw of the steps it
// never reaches is scripted.
inline void script_v22_draws(platform::Random& random, const std::vector<int>& right_boxes,
                             const std::vector<int>& tfs, const std::vector<int>& steps_shown = {}) {
    std::vector<int> positions, over_22, over_15;
    for (std::size_t e = 0; e < tfs.size(); ++e) {
        const int tf = tfs[e];
        const int steps = e < steps_shown.size() ? steps_shown[e] : 5;
        over_22.push_back(tf - 1);
        for (int step = 1; step <= steps; ++step) {
            positions.push_back(right_boxes[5 * e + static_cast<std::size_t>(step - 1)] - 1);
            const Distractors d = step == 2 ? curve_sources(tf) : uniform_distractors(step, tf);
            for (int v : d) (step == 2 ? over_15 : over_22).push_back(v - 1);
        }
    }
    random.script(4, positions);
    random.script(V22_TF_COUNT, over_22);
    random.script(15, over_15);
}

}  // namespace afc::testing
