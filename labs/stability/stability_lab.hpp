#pragma once
// stability_lab, "ОЦЕНКА УСТОЙЧИВОСТИ ПО ЛОГАРИФМИЧЕСКИМ ЧАСТОТНЫМ ХАРАКТЕРИСТИКАМ": from
// the plotted open-loop LAC and phase of a drawn task the student answers questions on the
// closed loop's stability, its margins and its critical gains, reading values off the plot
// with the ruler and working them out with the calculator. Five tasks must be solved
// without an error; there is no exit key, the program ends on the completion screen.
#include <string_view>

#include "lac/catalogue.hpp"
#include "lac/plot.hpp"
#include "lac/quota.hpp"
#include "lac/stability.hpp"
#include "labs/stability/judging.hpp"
#include "platform/pc.hpp"

namespace stability {

// The state of the running program.
struct StabilityLab {
    lac::TaskQuota quota;
    lac::LacTask task;
    lac::LacSamples samples;
    StabilityFindings findings;
    bool attempt_without_error = true;
    // The student affirmed, and rightly, that raising (lowering) K stabilises the loop.
    bool stabilise_by_raising = false, stabilise_by_lowering = false;
};

int stability_lab_main(platform::Pc& pc);

// The screens and steps of the program, in the order it runs them.
void show_introduction(platform::Pc& pc);
void run_task(platform::Pc& pc, StabilityLab& lab);
// One attempt at the task: the plot drawn anew, the findings worked out and the questions
// asked that apply; attempt_without_error tells how it went.
void run_attempt(platform::Pc& pc, StabilityLab& lab);
void ask_boundary_gain(platform::Pc& pc, StabilityLab& lab, GainPurpose purpose);
void show_task_solved(platform::Pc& pc, int remaining);

}  // namespace stability
