#pragma once
// A scripted session of phase_char_lab for the tests and the benchmark: the draws of each
// exercise (transfer function, start set, start expression, and the expression on arriving
// in a set with Right or Left) are planned first, then scripted into the generator, and the
// keys that browse from the start to an expression are worked out from the set bounds.
#include <map>
#include <vector>

#include "labs/phase/catalogue.hpp"
#include "labs/phase/exercise.hpp"
#include "labs/phase/expressions.hpp"
#include "platform/headless.hpp"

namespace phase::testing {

namespace key = platform::key;

// Expressions in a set, and the values the start of a set is drawn over.
inline int set_size(int set) { return SET_LAST[static_cast<std::size_t>(set)] - SET_FIRST[static_cast<std::size_t>(set)] + 1; }
inline int start_draws(int set) { return set_size(set) - 1; }

// The planned draws, scripted into a run of the lab.
struct Draws {
    std::map<int, std::vector<int>> draws;  // over n values, in the order the lab draws them

    // An exercise of tf whose browser starts in `set` at its expression first + `value`.
    void begin(int tf, int set, int value) {
        draws[TF_COUNT].push_back(tf - 1);
        draws[SET_COUNT].push_back(set - 1);
        draws[start_draws(set)].push_back(value);
    }
    // Right (+1) or Left (-1) into the next set, arriving at its expression first + `value`.
    int change_set(int set, int step, int value, std::vector<int>& keys) {
        const int next = set + step > SET_COUNT ? 1 : set + step < 1 ? SET_COUNT : set + step;
        draws[start_draws(next)].push_back(value);
        keys.push_back(step > 0 ? key::RIGHT : key::LEFT);
        return next;
    }
    // Down or Up, whichever is shorter, from index `from` to index `to` of a set.
    static void step_within(int set, int from, int to, std::vector<int>& keys) {
        const int n = set_size(set), downs = ((to - from) % n + n) % n;
        if (downs <= n / 2) keys.insert(keys.end(), static_cast<std::size_t>(downs), key::DOWN);
        else keys.insert(keys.end(), static_cast<std::size_t>(n - downs), key::UP);
    }

    // Plans the draws of an exercise of tf answered with expression k, reached in one of three
    // ways by `way`: from a start in k's own set, from the set before it with Right, or from
    // the set after it with Left; returns the extended keys to press before Enter.
    std::vector<int> plan_answer(int tf, int k, int way) {
        const int set = set_of_expression(k), index = k - SET_FIRST[static_cast<std::size_t>(set)];
        const int arrival = (index * 7 + way) % start_draws(set);
        std::vector<int> keys;
        if (way % 3 == 0) {
            begin(tf, set, arrival);
        } else {
            const int step = way % 3 == 1 ? 1 : -1;
            const int start = set - step > SET_COUNT ? 1 : set - step < 1 ? SET_COUNT : set - step;
            begin(tf, start, way % start_draws(start));
            change_set(start, step, arrival, keys);
        }
        step_within(set, arrival, index, keys);
        return keys;
    }

    void script(platform::HeadlessRun& run) const {
        for (const auto& [n, values] : draws) run.random().script(n, values);
    }
};

// The planned draws with the run they are scripted into.
struct Session : Draws {
    platform::HeadlessRun run{phase_char_lab_main};

    void script() { Draws::script(run); }
    void press(const std::vector<int>& extended_keys) {
        for (int k : extended_keys) run.press_extended(k);
    }
};

}  // namespace phase::testing
