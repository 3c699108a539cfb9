#pragma once
// The check of the student's LAC against the drawn task in four groups (corner
// frequencies, slopes, resonance, reference point), and the error line that names the
// wrong ones. The right LAC itself is never shown.
#include <string_view>
#include <vector>

#include "labs/asymptotic_lac/student_lac.hpp"
#include "labs/asymptotic_lac/task.hpp"

namespace asymptotic_lac {

// Relative deviation of a corner or resonance frequency that is still right.
inline constexpr double FREQUENCY_TOLERANCE = 0.01;
// Absolute deviation of a slope in dB/decade: the catalogue's whole slopes must be exact.
inline constexpr double SLOPE_TOLERANCE = 0.01;
// Rows (dB) by which the first asymptote may pass off the task's at column 20.
inline constexpr double REFERENCE_TOLERANCE_ROWS = 2;

struct LacErrorGroups {
    bool corner_error = false;
    bool slope_error = false;
    bool resonance_error = false;
    bool reference_error = false;
    int count() const { return corner_error + slope_error + resonance_error + reference_error; }
};

LacErrorGroups check_student_lac(const StudentLac& student, const ConstructionTask& task);

struct LineFragment {
    int x, y;
    std::string_view text;
};
// The heading "Вы ошиблись при определении:" and the names of the wrong groups after it,
// separated by commas, the last moved to the second row when the first is full, and the
// full stop where it fits.
std::vector<LineFragment> error_line_fragments(const LacErrorGroups& errors);
// The error line in red in the prompt band.
void show_error_groups(Framebuffer& gfx, const LacErrorGroups& errors);

}  // namespace asymptotic_lac
