// The four-group check at the edges of its tolerances, and the layouts of the error line.
#include "labs/asymptotic_lac/check.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lac/number_field.hpp"
#include "lac/reference_model.hpp"
#include "labs/asymptotic_lac/answers.hpp"
#include "labs/asymptotic_lac/test_oracle.hpp"

namespace asymptotic_lac {
namespace {

// Task 234 with the values of its worked example: corners 0.5, 4 and 25 (the second-order
// one), slopes 0, 20, 0, -40, damping 0.25 (a resonance), K = 0.5: row 200 + 6.02 at column 20.
ConstructionTask task_234() {
    ConstructionTask task{lac::lac_task_of_number(234)};
    // Corners count from 1; index 0 is a filler, and so is index 4, as this task has three
    // corners.
    task.corner_frequencies = {lac::NO_CORNER, 0.5, 4, 25, lac::NO_CORNER};
    // Section i ends at corner i, so three corners give the four slopes at indices 1 to 4. The -8
    // after them marks places with no section.
    task.section_slopes = {0, 0, 20, 0, -40, -8, -8, -8, -8, -8, -8};
    task.resonance_needed = true;
    task.resonance_frequency = 25;
    // Rows grow downwards, one per dB: 200 - 20 lg 0.5 = 206.02.
    task.true_column_20_row = 206.02;
    return task;
}

// Agrees with task_234 in every value the check reads, so a flag in a test case comes from that
// case's change alone.
StudentLac right_answer() {
    StudentLac s;
    s.corner_count = 3;
    s.corner_frequencies = {0, 0.5, 4, 25};
    s.slopes = {0, 0, 20, 0, -40};
    s.resonance_answer = 1;
    s.resonance_frequency = 25;
    s.column_20_row = 206.02;
    return s;
}

// Each case changes the right answer or the task a little and states all four flags. The values
// lie on both sides of a tolerance, close to it but not on it, where rounding could decide either
// way.
TEST(AsymptoticLacCheck, GroupsAreWrongBeyondTheirTolerances) {
    struct Case {
        const char* what;
        std::function<void(StudentLac&, ConstructionTask&)> change;
        bool corner, slope, resonance, reference;
    };
    const Case cases[] = {
        {"the right answer", [](StudentLac&, ConstructionTask&) {}, false, false, false, false},
        {"a corner 0.5 % high", [](StudentLac& s, ConstructionTask&) { s.corner_frequencies[2] = 4.02; }, false, false,
         false, false},
        {"a corner 2 % high", [](StudentLac& s, ConstructionTask&) { s.corner_frequencies[2] = 4.08; }, true, false,
         false, false},
        {"a corner 0.5 % low", [](StudentLac& s, ConstructionTask&) { s.corner_frequencies[1] = 0.4975; }, false,
         false, false, false},
        {"a corner 2 % low", [](StudentLac& s, ConstructionTask&) { s.corner_frequencies[1] = 0.49; }, true, false,
         false, false},
        {"a slope 0.005 off", [](StudentLac& s, ConstructionTask&) { s.slopes[2] = 20.005; }, false, false, false,
         false},
        {"a slope 0.02 off", [](StudentLac& s, ConstructionTask&) { s.slopes[2] = 20.02; }, false, true, false, false},
        {"no resonance named", [](StudentLac& s, ConstructionTask&) { s.resonance_answer = 0; }, false, false, true,
         false},
        {"the resonance 0.5 % off", [](StudentLac& s, ConstructionTask&) { s.resonance_frequency = 25.125; }, false,
         false, false, false},
        {"the resonance 2 % off", [](StudentLac& s, ConstructionTask&) { s.resonance_frequency = 25.5; }, false, false,
         true, false},
        {"a resonance where none is needed",
         [](StudentLac&, ConstructionTask& t) { t.resonance_needed = false; }, false, false, true, false},
        {"none needed, none named, its frequency not looked at",
         [](StudentLac& s, ConstructionTask& t) {
             // A frequency of 1 against 25 would be far off, but with no resonance needed and none
             // named the check does not compare it.
             t.resonance_needed = false;
             s.resonance_answer = 0;
             s.resonance_frequency = 1;
         },
         false, false, false, false},
        {"the first asymptote 1.99 rows low", [](StudentLac& s, ConstructionTask&) { s.column_20_row += 1.99; },
         false, false, false, false},
        {"2.01 rows low", [](StudentLac& s, ConstructionTask&) { s.column_20_row += 2.01; }, false, false, false,
         true},
        {"2.01 rows high", [](StudentLac& s, ConstructionTask&) { s.column_20_row -= 2.01; }, false, false, false,
         true},
        {"two corners: the slopes of the sections named are right",
         [](StudentLac& s, ConstructionTask&) {
             // Two corners make three sections, and 0, 20, 0 agree with the task's first three.
             // The wrong slope at index 4 is not read, so only the corner group fails.
             s.corner_count = 2;
             s.slopes[4] = 0;
         },
         true, false, false, false},
        {"four corners: a fifth section is wrong, even with the marker's -8",
         [](StudentLac& s, ConstructionTask&) {
             // Four corners make five sections, while the task has n + 1 = 4. Section 5 is refused
             // by its index before its slope is compared; otherwise -8 would match the marker in
             // the task and pass.
             s.corner_count = 4;
             s.corner_frequencies[4] = 100;
             s.slopes[5] = -8;
         },
         true, true, false, false},
    };
    for (const Case& c : cases) {
        // Both are built anew for each case, since the change writes into them.
        StudentLac student = right_answer();
        ConstructionTask task = task_234();
        c.change(student, task);
        const LacErrorGroups e = check_student_lac(student, task);
        // All four flags are compared, so an error that spills into another group fails the case
        // as well.
        EXPECT_EQ(e.corner_error, c.corner) << c.what;
        EXPECT_EQ(e.slope_error, c.slope) << c.what;
        EXPECT_EQ(e.resonance_error, c.resonance) << c.what;
        EXPECT_EQ(e.reference_error, c.reference) << c.what;
    }
}

// Every task the draw can give, in both editions, has a right answer that fits the fields:
// its corners (0.005 .. 1250), resonance frequency, slopes (-80 .. 40) and a point of the
// first asymptote typed in 5 and 3 characters, taken by the fields' ranges and judged right.
// The answer comes from the zeros and poles of the drawn W(p), not from the lab's fields.
TEST(AsymptoticLacCheck, EveryTaskCanBeAnsweredRightWithinItsFields) {
    // The editions differ in the rule for a resonance, so each needs its own pass and its own
    // answer key.
    for (const Edition* edition : {&EDITION_2_2, &EDITION_2_1}) {
        SCOPED_TRACE(edition->damping_drawn ? "2.2" : "2.1");
        lac::reference::TestPc t(12);
        int failures = 0;
        // The limit keeps a general fault from flooding the log. It is tested between tasks only,
        // so the ten draws of the current task still run to their end.
        for (int number = 1; number <= lac::TASK_COUNT && failures < 5; ++number)
            for (int draw = 0; draw < 10; ++draw) {
                ConstructionTask task{lac::lac_task_of_number(number)};
                draw_task_values(t.pc, *edition, task);
                show_construction_task_header(t.gfx, task);
                // Worked out from the form, K and T alone. Were it read from the task's slopes or
                // corners, an error in those fields would confirm itself.
                const testing::AnswerKey key =
                    testing::answer_key(task.form, task.K, task.T,
                                        edition->damping_drawn ? testing::ResonanceRule::PeakAbove3dB
                                                               : testing::ResonanceRule::AnySecondOrder);
                const testing::Entry entry = testing::right_entry(key);
                std::string trouble;
                // Stands in for typing into a field: the text must fit the width and parse as a
                // number. A failure is noted and 0 returned, so that the rest of the answer is
                // still examined.
                const auto typed = [&](const std::string& text, int width) {
                    const std::optional<double> value = lac::parse_number(text);
                    if (static_cast<int>(text.size()) > width || !value) trouble += " \"" + text + "\"";
                    return value.value_or(0);
                };
                StudentLac s;
                s.corner_count = static_cast<int>(entry.corners.size());
                for (int i = 1; i <= s.corner_count; ++i) {
                    const double w = typed(entry.corners[i - 1], FREQUENCY_WIDTH);
                    // Besides the range, each corner must be strictly above the one before. Two
                    // corners that become equal when shortened to the field's width would show up
                    // here. The first has no predecessor, hence i > 1.
                    if (w < MIN_FREQUENCY || w > MAX_FREQUENCY || (i > 1 && w <= s.corner_frequencies[i - 1]))
                        trouble += " corner " + entry.corners[i - 1];
                    s.corner_frequencies[i] = w;
                }
                // One section more than corners. The entry's texts count from 0, the student's
                // slopes from 1.
                for (int i = 1; i <= s.corner_count + 1; ++i) s.slopes[i] = typed(entry.slopes[i - 1], SLOPE_WIDTH);
                s.resonance_answer = entry.resonance ? 1 : 0;
                // Without a resonance the frequency stays unset, which the check allows as long as
                // none is needed.
                if (entry.resonance) {
                    s.resonance_frequency = typed(entry.resonance_frequency, FREQUENCY_WIDTH);
                    if (s.resonance_frequency < MIN_FREQUENCY || s.resonance_frequency > MAX_FREQUENCY)
                        trouble += " resonance " + entry.resonance_frequency;
                }
                s.reference_frequency = typed(entry.reference_frequency, FREQUENCY_WIDTH);
                s.reference_level = typed(entry.reference_level, SLOPE_WIDTH);
                // The reference point has the narrower demand of lying on the plot, not just
                // within the range of a corner frequency.
                if (s.reference_frequency < PLOT_LOW_FREQUENCY || s.reference_frequency > PLOT_HIGH_FREQUENCY)
                    trouble += " reference off the plot";
                // The check compares column_20_row, which nothing above fills in. These calls
                // carry the typed values over to the plot and must come before the judging.
                set_corner_columns(s);
                place_at_reference_point(s);
                if (check_student_lac(s, task).count() != 0) trouble += " judged wrong";
                // All complaints about one draw are gathered into a single failure, with the task
                // number and K to find it again.
                if (!trouble.empty()) {
                    ADD_FAILURE() << "task " << number << " K " << task.K << ":" << trouble;
                    ++failures;
                }
            }
    }
}

// Flattens the pieces to "x,y text|", so that one string comparison covers positions, texts and
// their order.
std::string layout(const std::vector<LineFragment>& line) {
    std::string text;
    for (const LineFragment& f : line) text += std::to_string(f.x) + "," + std::to_string(f.y) + " " + std::string(f.text) + "|";
    return text;
}

TEST(AsymptoticLacCheck, ErrorLineNamesTheWrongGroupsInItsLayouts) {
    const std::string heading = "20,292 Вы ошиблись при определении:|";
    struct Case {
        LacErrorGroups errors;
        std::string rest;
    };
    // With all four groups wrong x runs 251 + 143 = 394 for the comma, + 15 = 409, + 95 = 504, +
    // 15 = 519, + 71 = 590, + 15 = 605. That is past 520, so the last name starts at 251 on row
    // 304 and the full stop follows at 354.
    const Case cases[] = {
        {{true, false, false, false}, "251,292 сопрягающих частот|394,292 .|"},
        {{false, true, false, false}, "251,292 наклонов ЛАХ|346,292 .|"},
        {{false, false, true, false}, "251,292 резонанса|322,292 .|"},
        {{false, false, false, true}, "251,292 опорной точки|354,292 .|"},
        // The last name moves to the second row once the first is past x 520.
        {{true, true, true, true},
         "251,292 сопрягающих частот|394,292 , |409,292 наклонов ЛАХ|504,292 , |519,292 резонанса|590,292 , |"
         "251,304 опорной точки|354,304 .|"},
        // At x 519 it still fits the first row, and then no full stop does.
        {{true, true, false, true},
         "251,292 сопрягающих частот|394,292 , |409,292 наклонов ЛАХ|504,292 , |519,292 опорной точки|"},
        {{false, true, true, true},
         "251,292 наклонов ЛАХ|346,292 , |361,292 резонанса|432,292 , |447,292 опорной точки|550,292 .|"},
    };
    for (const Case& c : cases) EXPECT_EQ(layout(error_line_fragments(c.errors)), heading + c.rest);
}

}  // namespace
}  // namespace asymptotic_lac
