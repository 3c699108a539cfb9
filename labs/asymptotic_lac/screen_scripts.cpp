/*
 * Drives the lab by scripted keys and random draws to each screen worth capturing, and through a
 * whole session of five tasks. The step functions build on one another: each replays the path from
 * the program's start and stops where the next goes on, so a change in an early step moves all the
 * later ones. The table pairs a screen name with an edition and such a driver. Draws have to be
 * scripted before the keys that make the program use them.
 */
#include "labs/asymptotic_lac/screen_scripts.hpp"

#include "labs/asymptotic_lac/asymptotic_lac_lab.hpp"
#include "labs/asymptotic_lac/test_fixtures.hpp"

namespace asymptotic_lac::testing {

namespace {

using platform::HeadlessRun;
namespace key = platform::key;

bool is_2_2(const Edition& edition) { return edition.deliverable == kit::Deliverable::asymptotic_lac_lab; }

// Types a whole answer and takes it with Enter; a screen that should show a half-typed field calls
// run.type alone.
void field(HeadlessRun& run, const std::string& text) { run.type(text).press(key::ENTER); }

// Steps from the start of the program; each goes on from where the one before it ends.
void to_notice(HeadlessRun& run, const Edition&) { run.press(key::ENTER); }

// Task 234, its LAC placed at row 110 at column 20.
void to_first_task(HeadlessRun& run, const Edition& edition) {
    // The task's values are queued first, then the draw that places its LAC; both must be there
    // before the first key starts the program on its way.
    script_fixture(run.random(), TASK_234, is_2_2(edition));
    run.random().script(260, {100});
    to_notice(run, edition);
    field(run, "go");
}
// The count, then that many frequencies in rising order; ends at the question that confirms them.
void to_corners(HeadlessRun& run, const Edition& edition) {
    to_first_task(run, edition);
    field(run, "3");
    field(run, "0.5");
    field(run, "4");
    field(run, "25");
}
void to_slopes(HeadlessRun& run, const Edition& edition) {
    to_corners(run, edition);
    // This Enter confirms the corners. Three corners have four sections, hence four slopes.
    run.press(key::ENTER);
    for (const char* s : {"0", "20", "0", "-40"}) field(run, s);
}
void to_resonance_frequency(HeadlessRun& run, const Edition& edition) {
    to_slopes(run, edition);
    run.press(key::ENTER);
    field(run, "Y");
    field(run, "25");
}
// A right point for this task: K = 0.5 is -6.02 dB, and the first section is flat up to 0.5, so at
// the frequency 1 its extension still has that level. The typed -6 is within the tolerance.
void to_reference_point(HeadlessRun& run, const Edition& edition) {
    to_resonance_frequency(run, edition);
    run.press(key::ENTER);
    field(run, "1");
    run.press(key::ENTER);
    field(run, "-6");
}
void to_calculator(HeadlessRun& run, const Edition& edition) {
    to_first_task(run, edition);
    run.press_extended(key::F5);
}

// Built once during static initialisation. Each entry keeps a pointer to its edition, so the
// editions must be objects that live as long as the table.
const std::vector<ScreenScript> SCREENS = [] {
    std::vector<ScreenScript> screens;
    // The driver is a plain function pointer: the lambdas passed in cannot capture and get the run
    // and the edition as arguments.
    const auto add = [&](const Edition& e, const char* screen, void (*drive)(HeadlessRun&, const Edition&)) {
        screens.push_back({std::string(kit::shell_settings(e.deliverable).program) + "_" + screen, &e, drive});
    };
    // These screens are scripted for both editions, the ones after the loop for 2.2 alone.
    for (const Edition* e : {&EDITION_2_2, &EDITION_2_1}) {
        add(*e, "title", [](HeadlessRun&, const Edition&) {});
        add(*e, "corner_count_warning", [](HeadlessRun& run, const Edition& edition) {
            to_first_task(run, edition);
            field(run, "0");
        });
        add(*e, "resonance_question", [](HeadlessRun& run, const Edition& edition) {
            to_slopes(run, edition);
            run.press(key::ENTER);
        });
        // Enter without Y or N: the warning on a cleared status row.
        add(*e, "resonance_warning", [](HeadlessRun& run, const Edition& edition) {
            to_slopes(run, edition);
            run.press(key::ENTER);
            field(run, "");
        });
        add(*e, "resonance_frequency", [](HeadlessRun& run, const Edition& edition) {
            to_slopes(run, edition);
            run.press(key::ENTER);
            field(run, "Y");
            run.type("25");
        });
        add(*e, "reference_frequency", [](HeadlessRun& run, const Edition& edition) {
            to_resonance_frequency(run, edition);
            run.press(key::ENTER);
            run.type("1");
        });
        // Edition-dependent, because the hint row is cleared to calculator_entry_bar_end after a
        // refusal.
        add(*e, "calculator_refusal_answered", [](HeadlessRun& run, const Edition& edition) {
            to_calculator(run, edition);
            run.press('1');
            field(run, "0");
            run.press(key::ENTER);
        });
    }
    const Edition& e = EDITION_2_2;
    add(e, "notice", to_notice);
    add(e, "corner_count", to_first_task);
    add(e, "corner_frequencies", [](HeadlessRun& run, const Edition& edition) {
        to_first_task(run, edition);
        field(run, "3");
        field(run, "0.5");
        run.type("4");
    });
    add(e, "corner_confirmation", to_corners);
    add(e, "slopes", [](HeadlessRun& run, const Edition& edition) {
        to_corners(run, edition);
        run.press(key::ENTER);
        field(run, "0");
        run.type("2");
    });
    add(e, "slope_confirmation", to_slopes);
    add(e, "reference_level", [](HeadlessRun& run, const Edition& edition) {
        to_resonance_frequency(run, edition);
        run.press(key::ENTER);
        field(run, "1");
        run.press(key::ENTER);
        run.type("-6");
    });
    add(e, "reference_confirmation", to_reference_point);
    add(e, "solved", [](HeadlessRun& run, const Edition& edition) {
        to_reference_point(run, edition);
        run.press(key::ENTER);
    });
    // Every group wrong: the third corner 4 % high, the last slope, no resonance, the level.
    add(e, "errors", [](HeadlessRun& run, const Edition& edition) {
        to_first_task(run, edition);
        // 26 against 25 is 0.04 off, beyond the tolerance of 0.01; the count is right, so the
        // frequencies do get compared.
        for (const char* w : {"3", "0.5", "4", "26"}) field(run, w);
        run.press(key::ENTER);
        for (const char* s : {"0", "20", "0", "-20"}) field(run, s);
        run.press(key::ENTER);
        // After N no resonance frequency is asked, so the next field is already the reference
        // frequency.
        field(run, "N");
        field(run, "1");
        run.press(key::ENTER);
        // 26 dB above the right level of about -6, far more than the two rows allowed.
        field(run, "20");
        run.press(key::ENTER);
    });
    add(e, "calculator", to_calculator);
    add(e, "calculator_result", [](HeadlessRun& run, const Edition& edition) {
        to_calculator(run, edition);
        run.press('3');
        field(run, "2.5");
        field(run, "4");
    });
    add(e, "calculator_refusal", [](HeadlessRun& run, const Edition& edition) {
        to_calculator(run, edition);
        run.press('1');
        field(run, "0");
    });
    // Wrapped in a lambda because drive_five_tasks has a third parameter and does not fit the
    // driver's pointer type.
    add(e, "completion", [](HeadlessRun& run, const Edition& edition) { drive_five_tasks(run, edition); });
    return screens;
}();

}  // namespace

platform::Program program_of(const Edition& edition) {
    // Holds the edition by reference: it must outlive the returned program.
    return [&edition](platform::Pc& pc) { return asymptotic_lac_lab_main(pc, edition); };
}

const std::vector<ScreenScript>& distinct_screens() { return SCREENS; }

void drive_five_tasks(HeadlessRun& run, const Edition& edition, const std::function<void(int task)>& solved) {
    // The draws of all five tasks are queued up front, in the order in which the tasks will use
    // them.
    for (const TaskFixture& f : FIVE_TASKS) script_fixture(run.random(), f, is_2_2(edition));
    run.press(key::ENTER);
    field(run, "go");
    for (std::size_t i = 0; i < FIVE_TASKS.size(); ++i) {
        type_entry(run, right_entry(answer_key(FIVE_TASKS[i], is_2_2(edition))));
        // No Enter after the last task, and no callback either: the run rests on what follows its
        // answer.
        if (i + 1 == FIVE_TASKS.size()) break;
        if (solved) {
            // The program has to come to rest first, so that the callback sees the finished screen
            // of the task. Its argument counts from 0.
            run.until_idle();
            solved(static_cast<int>(i));
        }
        run.press(key::ENTER);
    }
    run.until_idle();
}

}  // namespace asymptotic_lac::testing
