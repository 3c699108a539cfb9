/*
 * Judges typed answers against the findings of one task and picks the explanation for a wrong one.
 * Nothing is stored here: what carries over between questions lives in the findings, which the
 * first two judgements change, so those must run first and in order. A typed gain is first turned
 * into a shift against K in dB, that shift then places the boundary markers, and both results
 * decide whether the prompt ends.
 */
#include "labs/stability/judging.hpp"

#include <cmath>

namespace stability {

using lac::SAMPLE_COUNT;
using lac::ZERO_DB_ROW;

namespace {

Judgement wrong_a(std::string_view explanation, int x = 20) { return {false, true, explanation, x}; }
Judgement wrong_b() { return {false, false, {}, 20}; }

double db(double gain) { return 20 * std::log10(gain); }

}  // namespace

Judgement judge_asymptotic_lac(StabilityFindings& f, const LacSamples& samples, double K, int answer) {
    Judgement judgement;
    if (f.asymptotic_verdict == 2) {
        // Verdict 2 accepts either answer and is replaced by it, so the choice of LAC is settled
        // from here on.
        f.asymptotic_verdict = answer;
        if (answer == 1) lac::take_critical_gains_of_lac(f, samples, K, true);
    } else if (answer != f.asymptotic_verdict) {
        judgement = wrong_a(f.asymptotic_verdict == 1 ? "Далее будет использоваться асимптотич. ЛАХ"
                                                      : "Далее будет использоваться реальная ЛАХ");
    }
    // Runs after a wrong answer too, and only once the verdict is settled, because the verdict
    // selects which margins are taken.
    lac::take_values_of_chosen_lac(f);
    return judgement;
}

Judgement judge_boundary(StabilityFindings& f, int answer) {
    if (answer == 1 && !f.on_boundary) return wrong_a("Замкнутая система не на границе устойчив.");
    if (answer == 0 && f.on_boundary) {
        // The phase margin is compared with its sign, so -100 counts as close, while the gain
        // margins are compared by size. A "no" is wrong at 1.9 degrees and 0.9 dB, but right at
        // exactly 2 degrees.
        if (f.phase_margin < 2 &&
            (std::abs(f.raise_margin) < 1 || std::abs(f.lower_margin) < 1 || f.boundary_coincidence))
            return wrong_a("Замкнутая система на границе устойчивости");
        f.on_boundary = false;
    }
    return {};
}

Judgement judge_boundary_count(const StabilityFindings& f, int n) {
    // With c = 0 none of the rules below applies, so any n is accepted.
    const int c = f.phase_crossover_count;
    if (n == 1 && c >= 2) return wrong_a("Есть и другие варианты границы устойчивости", 16);
    if (n >= 2 && c == 1) return wrong_a("Других вариантов границы устойчивости нет");
    if (n >= 2 && c >= 2 && n != c) return wrong_b();
    return {};
}

Judgement judge_stable(const StabilityFindings& f, int answer) {
    if ((answer == 1) == f.stable) return {};
    return wrong_a(f.stable ? "Система устойчива" : "Система неустойчива");
}

bool margin_question_asked(int question, const StabilityFindings& f) {
    if (question == 10) return f.raise_reaches_boundary;
    if (question == 12) return f.lower_reaches_boundary;
    return question >= 6 && question <= 14;
}

bool margin_answer_right(int question, const StabilityFindings& f, double answer) {
    const bool yes = answer == 1;
    switch (question) {
    case 6: return yes == !f.lower_reaches_boundary;  // absolutely stable: no critical gain below K
    case 7:
    case 9: return yes == f.raise_reaches_boundary;
    case 8:
    case 11: return yes == f.lower_reaches_boundary;
    case 10: return std::abs(answer - f.critical_raise_margin) <= AMPLITUDE_MARGIN_TOLERANCE_DB;
    case 12: return std::abs(answer - f.critical_lower_margin) <= AMPLITUDE_MARGIN_TOLERANCE_DB;
    case 13: return yes;
    case 14: return std::abs(answer - f.phase_margin) <= PHASE_MARGIN_TOLERANCE_DEGREES;
    default: return false;
    }
}

bool raising_answer_right(const StabilityFindings& f, int answer) { return (answer == 1) == f.raising_stabilises; }
bool lowering_answer_right(const StabilityFindings& f, int answer) { return (answer == 1) == f.lowering_stabilises; }

bool other_gain_asked(const StabilityFindings& f, double K) {
    if (f.phase_crossover_count < 2) return false;
    // The bar is 5 - 2.3 = 2.7 dB: a critical gain 2.6 dB above K does not count, one 2.8 dB below
    // it does.
    for (double k : f.critical_gains)
        if (std::abs(db(k) - db(K)) > OTHER_GAIN_DISTANCE_DB - CRITICAL_GAIN_TOLERANCE_DB) return true;
    return false;
}

bool stabilising_gain_asked(bool by_raising, bool by_lowering) { return by_raising || by_lowering; }

GainEntry check_gain_entry(GainPurpose purpose, const StabilityFindings& f, double K, double x, bool by_raising,
                           bool by_lowering) {
    GainEntry entry;
    // Positive when x lies below K: with K = 10, an x at +7 dB gives D = -7. Both gains must be
    // above zero for the logarithm.
    entry.D = db(K) - db(x);
    if (purpose == GainPurpose::Other) entry.too_close = std::abs(entry.D) <= OTHER_GAIN_DISTANCE_DB;
    if (purpose == GainPurpose::Stabilising)
        entry.direction_holds = (by_raising && entry.D < -STABILISING_GAIN_DISTANCE_DB) ||
                                (by_lowering && entry.D > STABILISING_GAIN_DISTANCE_DB);
    for (double k : f.critical_gains)
        if (std::abs(db(x) - db(k)) < CRITICAL_GAIN_TOLERANCE_DB) entry.match = true;
    return entry;
}

// One dB is one row and rows count downwards. Halves round away from zero: 20 - 17.5 = 2.5 becomes
// 3 rows above the 0 dB row.
int shifted_lac_row(double level, double D) { return ZERO_DB_ROW - static_cast<int>(std::round(level - D)); }

std::vector<int> boundary_marker_columns(const LacSamples& samples, bool asymptotic, double D, bool second_order) {
    std::vector<int> columns;
    const double reach = second_order ? 3.3 : 2.1;
    // Samples count from 1, and the loop stops one short because it reads the phase at k + 1.
    for (int k = 1; k < SAMPLE_COUNT; ++k) {
        const int row = shifted_lac_row(asymptotic ? samples.asymptotic_level[k] : samples.exact_level[k], D);
        // A zero product counts, so a sample exactly at -180 qualifies the pair before it and the
        // pair after it.
        const bool crossing = (samples.phase[k] + 180) * (samples.phase[k + 1] + 180) <= 0;
        if (lac::row_inside_plot(row) && crossing && std::abs(row - ZERO_DB_ROW) < reach)
            columns.push_back(k + lac::FIRST_SAMPLE_COLUMN - 1);
    }
    return columns;
}

bool gain_entry_accepted(GainPurpose purpose, const GainEntry& entry, const std::vector<int>& markers) {
    if (entry.too_close || !entry.match) return false;
    if (purpose == GainPurpose::Stabilising) return entry.direction_holds && !markers.empty();
    return true;
}

}  // namespace stability
