#pragma once
// Judging of the stability lab's answers against the stability findings of a task, apart
// from the screen: which questions are asked, which answers are right, how a wrong answer is
// explained, and when a typed gain puts the loop on the stability boundary.
#include <string_view>
#include <vector>

#include "lac/plot.hpp"
#include "lac/stability.hpp"

namespace stability {

using lac::LacSamples;
using lac::StabilityFindings;

// A judged answer. A wrong one is shown in the question band with an explanation (kind A)
// or in the status band (kind B).
struct Judgement {
    bool right = true;
    bool in_question_band = false;
    std::string_view explanation{};
    int explanation_x = 20;
};

// Q1, whether the asymptotic LAC may be used (answer 1 yes, 0 no): right when it agrees
// with the verdict, or when either answer is; such a verdict then takes the answer. The
// values of the chosen LAC are then taken for the later questions; where the answer chose
// the asymptotic LAC, so are its critical gains, which were taken from the exact one.
Judgement judge_asymptotic_lac(StabilityFindings& f, const LacSamples& samples, double K, int answer);

// Q2, whether the closed loop is on the stability boundary. A "no" on a boundary task is
// right unless the loop lies close to the boundary by the LAC in use; when it is right,
// the task is no longer taken as a boundary task.
Judgement judge_boundary(StabilityFindings& f, int answer);

// Q3, how many values of K put the loop on the boundary (1..9).
Judgement judge_boundary_count(const StabilityFindings& f, int n);

// Q5, whether the closed loop is stable.
Judgement judge_stable(const StabilityFindings& f, int answer);

// The questions on the margins of a stable loop, Q6..Q14: the numbers of the yes/no ones
// and of the numeric ones in the order they are asked.
bool margin_question_asked(int question, const StabilityFindings& f);
// The answer is 1 or 0 for a yes/no question, the typed value for a numeric one.
bool margin_answer_right(int question, const StabilityFindings& f, double answer);

// Tolerances of the numeric answers.
inline constexpr double AMPLITUDE_MARGIN_TOLERANCE_DB = 3.0;
inline constexpr double PHASE_MARGIN_TOLERANCE_DEGREES = 4.0;
inline constexpr double CRITICAL_GAIN_TOLERANCE_DB = 2.3;
// The other boundary gain must lie further than this from K.
inline constexpr double OTHER_GAIN_DISTANCE_DB = 5;
// The stabilising gain must lie further than this from K, in its direction.
inline constexpr double STABILISING_GAIN_DISTANCE_DB = 0.5;

// Q15 and Q16, whether raising (lowering) K makes the unstable loop stable.
bool raising_answer_right(const StabilityFindings& f, int answer);
bool lowering_answer_right(const StabilityFindings& f, int answer);

// The gain prompts: another gain than K that puts the loop on the boundary (Q4), and one
// that does so in the stabilising direction the student affirmed (Q17).
enum class GainPurpose { Other, Stabilising };

// Q4 is asked on a boundary task with two or more counted phase crossovers when some
// critical gain lies far enough from K that an entry can be both further than
// OTHER_GAIN_DISTANCE_DB from K and within CRITICAL_GAIN_TOLERANCE_DB of it.
bool other_gain_asked(const StabilityFindings& f, double K);
// Q17 is asked when the student rightly affirmed a stabilising direction.
bool stabilising_gain_asked(bool by_raising, bool by_lowering);

struct GainEntry {
    double D = 0;                  // 20 lg K - 20 lg x, dB
    bool too_close = false;        // Q4: x within OTHER_GAIN_DISTANCE_DB of K
    bool direction_holds = true;   // Q17: x lies in an affirmed direction
    bool match = false;            // x within CRITICAL_GAIN_TOLERANCE_DB of a critical gain
};
GainEntry check_gain_entry(GainPurpose purpose, const StabilityFindings& f, double K, double x,
                           bool by_raising, bool by_lowering);

// The plot row of a LAC level shifted by -D (to the gain x).
int shifted_lac_row(double level, double D);
// The plot columns where the LAC in use (asymptotic or exact), shifted to the gain x, meets
// 0 dB (within 2 rows, 3 for a task with a second-order factor) where the phase passes -180
// degrees between the column and the next: the boundary markers.
std::vector<int> boundary_marker_columns(const LacSamples& samples, bool asymptotic, double D,
                                         bool second_order);
// Whether a gain entry ends the prompt: markers are drawn only for a matching entry (in its
// direction), and a stabilising gain needs a marker.
bool gain_entry_accepted(GainPurpose purpose, const GainEntry& entry, const std::vector<int>& markers);

}  // namespace stability
