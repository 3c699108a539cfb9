#pragma once
// asymptotic_lac_lab (edition 2.2) and asymptotic_lac_lab_v21 (edition 2.1), "ПОСТРОЕНИЕ
// АСИМПТОТИЧЕСКИХ ЛОГАРИФМИЧЕСКИХ АМПЛИТУДНЫХ ХАРАКТЕРИСТИК": for a drawn W(p) the student
// enters the corner frequencies, the slopes, the resonance and a reference point of the
// asymptotic LAC; the program draws what was entered and checks it in four groups. Five
// tasks must be solved without an error; there is no exit key, the program ends on the
// completion screen.
#include "lac/quota.hpp"
#include "labs/asymptotic_lac/check.hpp"
#include "labs/asymptotic_lac/student_lac.hpp"
#include "labs/asymptotic_lac/task.hpp"
#include "platform/pc.hpp"

namespace asymptotic_lac {

// The state of the running program.
struct AsymptoticLacLab {
    const Edition& edition;
    ConstructionTask task;
    StudentLac student;
    lac::TaskQuota quota;
};

int asymptotic_lac_lab_main(platform::Pc& pc, const Edition& edition);

// The screens and steps of the program, in the order it runs them.
// The notice on the calculator, left with a typed line.
void show_calculator_notice(platform::Pc& pc);
// A task drawn and answered until a pass has no error; then the quota is counted.
void run_task(platform::Pc& pc, AsymptoticLacLab& lab);
// One answer pass: the plot grid anew, the five groups asked, the entry checked.
LacErrorGroups run_answer_pass(platform::Pc& pc, AsymptoticLacLab& lab);

}  // namespace asymptotic_lac
