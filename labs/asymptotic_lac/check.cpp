/*
 * Judges a student's answer against the task in four groups and builds the message that names the
 * wrong ones. The check only sets flags; the layout turns them into positioned pieces of text,
 * which the last function draws, so the layout can be tested without a screen.
 */
#include "labs/asymptotic_lac/check.hpp"

#include <cmath>

namespace asymptotic_lac {

namespace {

bool frequency_off(double student, double task) { return std::abs(student - task) / task > FREQUENCY_TOLERANCE; }

}  // namespace

LacErrorGroups check_student_lac(const StudentLac& student, const ConstructionTask& task) {
    LacErrorGroups errors;
    const int n = task.corner_count;
    // With a different count the frequencies cannot be paired, so they are not compared.
    if (student.corner_count != n) {
        errors.corner_error = true;
    } else {
        for (int i = 1; i <= n; ++i)
            if (frequency_off(student.corner_frequencies[i], task.corner_frequencies[i])) errors.corner_error = true;
    }
    // A section beyond the task's last one is wrong whatever its slope.
    for (int i = 1; i <= student.corner_count + 1; ++i)
        if (i > n + 1 || std::abs(student.slopes[i] - task.section_slopes[i]) > SLOPE_TOLERANCE)
            errors.slope_error = true;
    const int needed = task.resonance_needed ? 1 : 0;
    if (student.resonance_answer != needed)
        errors.resonance_error = true;
    else if (needed == 1 && frequency_off(student.resonance_frequency, task.resonance_frequency))
        errors.resonance_error = true;
    errors.reference_error = std::abs(student.column_20_row - task.true_column_20_row) > REFERENCE_TOLERANCE_ROWS;
    return errors;
}

std::vector<LineFragment> error_line_fragments(const LacErrorGroups& errors) {
    constexpr int START_X = 251;
    std::vector<LineFragment> line{{20, 292, "Вы ошиблись при определении:"}};
    int x = START_X, y = 292;
    const auto name = [&](std::string_view text, int advance, bool wraps) {
        if (x > START_X) {
            line.push_back({x, y, ", "});
            x += 15;
        }
        // Decided after the comma, which therefore stays on the first row.
        if (wraps && x > 520) {
            x = START_X;
            y = 304;
        }
        line.push_back({x, y, text});
        x += advance;
    };
    if (errors.corner_error) name("сопрягающих частот", 143, false);
    if (errors.slope_error) name("наклонов ЛАХ", 95, false);
    if (errors.resonance_error) name("резонанса", 71, false);
    if (errors.reference_error) name("опорной точки", 103, true);
    // After a last name begun at x 519 the line ends at 519 + 103 = 622, and the full stop is
    // dropped.
    if (x < 620) line.push_back({x, y, "."});
    return line;
}

void show_error_groups(Framebuffer& gfx, const LacErrorGroups& errors) {
    gfx.set_colour(platform::RED);
    for (const LineFragment& fragment : error_line_fragments(errors)) gfx.draw_text(fragment.x, fragment.y, fragment.text);
}

}  // namespace asymptotic_lac
