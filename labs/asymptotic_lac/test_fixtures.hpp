#pragma once
// Test tooling: tasks of the asymptotic LAC lab fixed by their random draws, with the values
// the draws give worked out by hand from the draw rules and the gain and time-constant
// tables (index 22 of the time constants is 1 s, index 13 of the gains is 1).
#include <array>
#include <string>
#include <vector>

#include "lac/exact.hpp"
#include "labs/asymptotic_lac/test_oracle.hpp"

namespace asymptotic_lac::testing {

struct TaskFixture {
    const char* name;
    int number;       // the task
    int form;         // of its W(p)
    AttemptDraws draws;
    double K;
    // T1..T4 of W(p) in editions 2.2 and 2.1 (they differ in the damping term only).
    lac::TimeConstants T_22, T_21;
    double damping_22;
    // The header's texts of K and T1..T4 ("" where not shown), in both editions.
    std::array<const char*, 5> header_22, header_21;
};

// Task 1, K(T1p+1)/((T2p+1)(T3p+1)): A = 26, B = 19, C = 12; g = 12.
inline const TaskFixture TASK_1{
    "task_1", 1, 1, {{{16, 4}, {18, 11}, {18, 11}}, {{14, 7}}, 18}, 10, {0, 4, 0.4, 0.04, 0}, {0, 4, 0.4, 0.04, 0},
    0.5, {"10.000", "4.0000", "0.4000", "0.0400", ""}, {"10.000", "4.0000", "0.4000", "0.0400", ""}};
// Task 234, K(T1p+1)/((T2p+1)(T3²p²+T4p+1)): A = 24, B = 18, C = 12; g = 10, xi 0.25.
inline const TaskFixture TASK_234{
    "task_234", 234, 56, {{{16, 2}, {16, 10}, {17, 11}}, {{14, 5}}, 10}, 0.5, {0, 2, 0.25, 0.04, 0.02},
    {0, 2, 0.25, 0.04, 0.004}, 0.25, {"0.5000", "2.0000", "0.2500", "0.0400", "0.0200"},
    {"0.5000", "2.0000", "0.2500", "0.0400", "0.0040"}};
// Task 94, K(T1p+1)/(p(T2p+1)(T3p+1)(T4p+1)), arrangement ABCD: A = 30, B = 20, C = 12,
// D = 5; g = 12.
inline const TaskFixture TASK_94{
    "task_94", 94, 20, {{{16, 8}, {15, 5}, {12, 4}, {11, 4}}, {{14, 7}}, 12}, 1, {0, 12.5, 0.5, 0.04, 0.004},
    {0, 12.5, 0.5, 0.04, 0.004}, 0.5, {"1.0000", "12.500", "0.5000", "0.0400", "0.0040"},
    {"1.0000", "12.500", "0.5000", "0.0400", "0.0040"}};
// Task 342, K(T1p+1)/((T4p+1)(T2²p²+T3p+1)): A = 25, B = 19, C = 15 give T1, T4, T2;
// g = 13, xi 0.25.
inline const TaskFixture TASK_342{
    "task_342", 342, 75, {{{16, 3}, {17, 11}, {18, 14}}, {{14, 5}}, 24}, 100, {0, 2.5, 0.1, 0.05, 0.4},
    {0, 2.5, 0.1, 0.01, 0.4}, 0.25, {"100.00", "2.5000", "0.1000", "0.0500", "0.4000"},
    {"100.00", "2.5000", "0.1000", "0.0100", "0.4000"}};
// Task 262, K(T1p+1)/(p(T2p+1)(T3²p²+T4p+1)): A = 28, B = 18, C = 10; g = 11, xi 0.625.
inline const TaskFixture TASK_262{
    "task_262", 262, 61, {{{16, 6}, {20, 10}, {17, 9}}, {{14, 8}}, 16}, 5, {0, 8, 0.25, 0.02, 0.025},
    {0, 8, 0.25, 0.02, 0.002}, 0.625, {"5.0000", "8.0000", "0.2500", "0.0200", "0.0250"},
    {"5.0000", "8.0000", "0.2500", "0.0200", "0.0020"}};

inline const std::vector<TaskFixture> FIVE_TASKS{TASK_1, TASK_234, TASK_94, TASK_342, TASK_262};

inline const lac::TimeConstants& time_constants(const TaskFixture& f, bool edition_2_2) {
    return edition_2_2 ? f.T_22 : f.T_21;
}

inline AnswerKey answer_key(const TaskFixture& f, bool edition_2_2) {
    return answer_key(f.form, f.K, time_constants(f, edition_2_2),
                      edition_2_2 ? ResonanceRule::PeakAbove3dB : ResonanceRule::AnySecondOrder);
}

inline void script_fixture(platform::Random& rng, const TaskFixture& f, bool edition_2_2) {
    script_task(rng, f.number - 1, {f.draws}, edition_2_2);
}

}  // namespace asymptotic_lac::testing
