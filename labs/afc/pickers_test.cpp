#include "labs/afc/pickers.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "labs/afc/catalogue.hpp"
#include "platform/headless.hpp"

namespace afc {
namespace {

using platform::HeadlessRun;
using Picker = std::function<int(Pc&, int)>;

// Runs the picker on the correct value once per scripted draw, in a program of its own, and
// returns the candidates and the number of random draws made.
struct Picks {
    std::vector<int> candidates;
    std::size_t draws = 0;
};

Picks run_picker(const Picker& pick, int correct, int list_length) {
    Picks picks;
    std::vector<int> draws(static_cast<std::size_t>(list_length));
    for (int i = 0; i < list_length; ++i) draws[static_cast<std::size_t>(i)] = i;
    HeadlessRun run([&](platform::Pc& pc) {
        for (int i = 0; i < list_length; ++i) picks.candidates.push_back(pick(pc, correct));
        return 0;
    });
    run.random().script(list_length, draws);
    run.until_idle();
    picks.draws = run.random().draws().size();
    return picks;
}

struct Step {
    const char* name;
    Picker pick;
    const DistractorGroup* (*group)(int);
    int last;
};

const Step STEPS[] = {
    {"A(w) expression", pick_amplitude_expression, amplitude_expression_group, AMPLITUDE_EXPRESSION_KINDS},
    {"A(w) curve", pick_amplitude_curve, amplitude_curve_group, AMPLITUDE_CURVE_KINDS},
    {"phase expression", pick_phase_expression, phase_expression_group, PHASE_KINDS},
    {"phase curve", pick_phase_curve, phase_curve_group, PHASE_KINDS},
    {"transfer function", pick_transfer_function, transfer_function_group, TF_COUNT},
};

// For every correct value each draw gives one candidate of its group's list, in the list's
// order; the list holds the correct value and six values or more.
TEST(AfcPickers, OneDrawPerCallFromTheGroupOfTheCorrectValue) {
    for (const Step& step : STEPS) {
        for (int correct = 1; correct <= step.last; ++correct) {
            const DistractorGroup* g = step.group(correct);
            ASSERT_NE(g, nullptr) << step.name << " " << correct;
            const Picks picks = run_picker(step.pick, correct, g->n);
            EXPECT_EQ(picks.draws, static_cast<std::size_t>(g->n)) << step.name << " " << correct;
            const std::set<int> distinct(picks.candidates.begin(), picks.candidates.end());
            EXPECT_TRUE(distinct.contains(correct)) << step.name << " " << correct;
            EXPECT_GE(distinct.size(), 6u) << step.name << " " << correct;
            for (int k = 1; k <= g->n; ++k) EXPECT_EQ(picks.candidates[static_cast<std::size_t>(k - 1)], g->candidate(k));
        }
    }
}

// Look-alikes from outside the group reach the boxes.
TEST(AfcPickers, LookAlikesFromOtherGroups) {
    struct Case {
        Picker pick;
        int correct, list_length;
        std::set<int> expected;
    };
    const Case cases[] = {
        {pick_amplitude_curve, 4, 6, {4, 12, 13, 10, 5, 8}},
        {pick_amplitude_curve, 13, 6, {4, 12, 13, 10, 5, 8}},
        {pick_phase_curve, 11, 12, {11, 12, 13, 14, 15, 16, 19, 20, 23, 24, 26, 29}},
        {pick_phase_expression, 7, 6, {6, 7, 8, 9, 13, 14}},
        {pick_transfer_function, 42, 18, {1, 2, 3, 4, 5, 6, 15, 16, 25, 27, 29, 33, 38, 41, 42, 43, 45, 50}},
    };
    for (const Case& c : cases) {
        const Picks picks = run_picker(c.pick, c.correct, c.list_length);
        EXPECT_EQ(std::set<int>(picks.candidates.begin(), picks.candidates.end()), c.expected) << c.correct;
    }
    // The stored order decides which value a draw gives: the third of "10, 16, 15, ...".
    EXPECT_EQ(run_picker(pick_phase_curve, 10, 12).candidates[2], 15);
}

}  // namespace
}  // namespace afc
