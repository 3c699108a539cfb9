#pragma once
// Test tooling: the right answers to the stability lab's questions on a drawn task, worked
// out from the task's W(p) with the independent reference model (std::complex for the
// frequency response, Routh-Hurwitz for the closed loop), not from the lab's findings; and
// the keys that give those answers.
#include <optional>
#include <string>
#include <vector>

#include "lac/catalogue.hpp"
#include "lac/reference_model.hpp"
#include "platform/headless.hpp"

namespace stability::testing {

// Frequencies the plot shows: columns 20..620.
inline constexpr double PLOT_LOW_W = 0.0025118864315095794;  // 10^-2.6
inline constexpr double PLOT_HIGH_W = 2511.8864315095795;     // 10^3.4

struct TaskModel {
    lac::LacTask task;
    lac::reference::Form form;

    explicit TaskModel(const lac::LacTask& drawn);
    double exact_level(double w) const;  // dB at gain K
    double phase(double w) const;        // degrees
    // The asymptote of the first-order factors and the power of p, with the second-order
    // factor's exact level, at gain K.
    double asymptotic_level(double w) const;
    std::optional<bool> stable_at(double gain) const;
};

// What the questions ask about, worked out from the model.
struct TaskFacts {
    // Frequencies where the phase passes -180 + 360 j inside the plot, ascending, and the
    // gains that put the exact LAC on 0 dB there.
    std::vector<double> phase_crossovers, critical_gains;
    // Falling gain crossovers of the exact and of the asymptotic LAC inside the plot.
    std::vector<double> gain_crossovers_exact, gain_crossovers_asymptotic;
    // 180 degrees plus the phase at the first of them.
    std::optional<double> crossing_margin_exact, crossing_margin_asymptotic;
    // |asymptotic - exact| in dB at each phase crossover.
    std::vector<double> gaps;
    bool stable = false;
    // The nearest gains above and below K where the closed loop changes stability, if any
    // (within 150 dB).
    std::optional<double> limit_above, limit_below;
    bool raising_stabilises = false, lowering_stabilises = false;
};
TaskFacts task_facts(const TaskModel& model);

// The answers an attentive student gives; `use_asymptotic` is the answer to the first
// question, which settles the LAC whose values the later ones take.
struct Answers {
    bool use_asymptotic = false;
    bool on_boundary = false;
    int boundary_count = 0;
    std::optional<double> other_gain;  // asked on a boundary task with a gain far from K
    bool stable = false;
    bool reaches_above = false, reaches_below = false;
    double raise_margin = 0, lower_margin = 0, phase_margin = 0;
    bool raising_stabilises = false, lowering_stabilises = false;
    std::optional<double> stabilising_gain;
};

// The answers to a task that lies clearly on one side of every threshold the lab judges
// by; nothing for a task that does not, with the doubts noted. The verdict on the
// asymptotic LAC: 1 may use, 0 may not, 2 either (`prefer_asymptotic` then answers).
std::optional<Answers> clear_answers(const TaskModel& model, bool prefer_asymptotic, std::string& doubts);
// The asymptotic verdict the task's values give (0, 1 or 2).
int asymptotic_verdict(const TaskFacts& facts);

// A number as the student types it into the six characters of the field: the form of at
// most six characters nearest to it.
std::string six_characters(double value);

// Scripts the keys of the whole question sequence of one attempt answered with `answers`,
// up to and with the Enter of the gain prompts' acknowledgements; the acknowledgement of a
// solved task is left to the caller.
void type_answers(platform::HeadlessRun& run, const Answers& answers);
// The same from the second question on.
void type_later_answers(platform::HeadlessRun& run, const Answers& answers);

// Scripts the random draws of a task, (range, value) in call order.
void script_task(platform::Random& rng, const std::vector<std::pair<int, int>>& draws);

}  // namespace stability::testing
