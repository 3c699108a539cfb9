/*
 * Works out the reference answers for one stability task and turns them into key presses for a
 * headless run. A TaskModel gives levels, phase and stability at a chosen gain; task_facts scans
 * it for crossovers and stability limits, and asymptotic_verdict judges from those facts whether
 * the asymptote is close enough to use. clear_answers joins these into an Answers, or returns
 * nothing and lists the reasons when a value lies too near a threshold to be certain. The typing
 * functions then replay a finished Answers in a fixed order, with numbers cut to six characters.
 */
#include "labs/stability/test_oracle.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lac/number_field.hpp"

namespace stability::testing {

namespace ref = lac::reference;
namespace key = platform::key;

namespace {

double db(double gain) { return 20 * std::log10(gain); }

// The places in the plot's range where a function of lg w changes `sign_of`, refined by
// bisection; `only` picks the changes kept (from the value before to the value after).
template <typename F, typename Keep>
std::vector<double> changes(F value, Keep only) {
    // Works on a grid of 0.001 decade and compares neighbouring samples, so two changes that
    // cancel within one step go unseen. Results come out in ascending frequency, which callers
    // rely on when they take the first one or compare neighbours.
    std::vector<double> found;
    const double step = 0.001, low = std::log10(PLOT_LOW_W), high = std::log10(PLOT_HIGH_W);
    double a = low;
    int before = value(a);
    // The 1e-9 keeps the last grid point in the scan although b gathers rounding error from the
    // repeated additions.
    for (double b = low + step; b <= high + 1e-9; b += step) {
        const int after = value(b);
        if (after != before) {
            double lo = a, hi = b;
            // lo stays on the side that still has the old value and hi on the side that doesn't;
            // 60 halvings of a 0.001 step go down to the precision of a double.
            for (int i = 0; i < 60; ++i) ((value((lo + hi) / 2) == before) ? lo : hi) = (lo + hi) / 2;
            if (only(before, after)) found.push_back(std::pow(10, (lo + hi) / 2));
        }
        a = b;
        before = after;
    }
    return found;
}

// The gain nearest to K, going up (direction 1) or down (-1), where the closed loop changes
// stability; stepping 0.05 dB up to 150 dB and then bisecting.
std::optional<double> stability_limit(const TaskModel& model, int direction) {
    // A gain whose stability can't be determined counts as unstable here, so the limit may also
    // mark the edge of such a region.
    const double K = model.task.K;
    const auto stable = [&](double shift_db) {
        return model.stable_at(K * std::pow(10, direction * shift_db / 20)).value_or(false);
    };
    const bool at_k = stable(0);
    for (double shift = 0.05; shift <= 150; shift += 0.05) {
        if (stable(shift) == at_k) continue;
        double lo = shift - 0.05, hi = shift;
        for (int i = 0; i < 50; ++i) ((stable((lo + hi) / 2) == at_k) ? lo : hi) = (lo + hi) / 2;
        // The divisor is 40 because lo + hi is twice the midpoint. With both at 6 dB and direction
        // -1 the exponent is -12 / 40 = -0.3, which gives about 0.501 K.
        return K * std::pow(10, direction * (lo + hi) / 40);
    }
    return std::nullopt;
}

// Starts 0.25 dB away from K, so a loop that is stable only at K itself doesn't count. Unlike
// stability_limit it doesn't stop at the first change, but looks for stability anywhere up to 150
// dB in 0.25 dB steps.
bool some_stable_gain(const TaskModel& model, int direction) {
    for (double shift = 0.25; shift <= 150; shift += 0.25)
        if (model.stable_at(model.task.K * std::pow(10, direction * shift / 20)).value_or(false)) return true;
    return false;
}

// 180 degrees plus the phase at the first falling gain crossover, if there is one.
std::optional<double> crossing_margin(const TaskModel& model, const std::vector<double>& crossovers) {
    // The result isn't wrapped into one turn: a phase of -190 gives -10 and one of -540 gives
    // -360.
    if (crossovers.empty()) return std::nullopt;
    return 180 + model.phase(crossovers.front());
}

// The phase margin as the lab takes it: none (-100) without a crossover or when the phase
// there is at or below -180.
double phase_margin_of(const std::optional<double>& margin) { return margin && *margin > 0 ? *margin : -100; }

// Columns between two frequencies.
double columns_between(double a, double b) { return std::abs(100 * std::log10(b / a)); }

// Whether a value lies further than `clearance` from a threshold; notes a doubt if not.
bool clear_of(double value, double threshold, double clearance, const char* what, std::string& doubts) {
    // The comparison is strict, so a value exactly at the clearance is still in doubt. A distance
    // of 5 columns with clearance 6 fails and leaves a note.
    const bool clear = std::abs(value - threshold) > clearance;
    if (!clear)
        doubts += std::string(what) + " " + std::to_string(value) + " is within " + std::to_string(clearance) +
                  " of " + std::to_string(threshold) + "; ";
    return clear;
}

// Callers combine the result with &=, which doesn't short-circuit, so later checks still run and
// add their own reasons after one has failed.
bool holds(bool condition, const char* what, std::string& doubts) {
    if (!condition) doubts += std::string(what) + "; ";
    return condition;
}

}  // namespace

TaskModel::TaskModel(const lac::LacTask& drawn) : task(drawn), form(ref::parse_form(ref::form_text(drawn.form))) {}

double TaskModel::exact_level(double w) const { return ref::open_loop_level(form, task.K, task.T, w); }

double TaskModel::phase(double w) const { return ref::open_loop_phase(form, task.T, w); }

double TaskModel::asymptotic_level(double w) const {
    double level = db(task.K) + 20 * form.p_power * std::log10(w);
    // A first-order factor adds nothing below its corner and a straight slope above it. With T =
    // 0.1 and exponent -1, w = 5 adds 0 dB and w = 100 adds -20 dB.
    for (const ref::Factor& f : form.factors) level += 20 * f.exponent * std::max(0.0, std::log10(w * task.T[f.t]));
    // Index 0 means there is no second-order factor. When there is one, its exact magnitude is
    // used rather than straight lines, so the resonance peak is kept: at w = 1 / ts the term a is
    // 0, and td = 0.2 ts raises the level by about 14 dB.
    if (form.second_order_t != 0) {
        const double ts = task.T[form.second_order_t], td = task.T[form.damping_t];
        const double a = 1 - ts * ts * w * w, b = td * w;
        level -= 10 * std::log10(a * a + b * b);
    }
    return level;
}

std::optional<bool> TaskModel::stable_at(double gain) const { return ref::closed_loop_stable(form, gain, task.T); }

TaskFacts task_facts(const TaskModel& model) {
    TaskFacts facts;
    // Numbers the 360 degree bands bounded by -180, -540 and so on, so a change of band is a phase
    // crossover. A phase of -170 gives band 0, -190 gives -1 and -550 gives -2.
    const auto band = [&](double lg) {
        return static_cast<int>(std::floor((model.phase(std::pow(10, lg)) + 180) / 360));
    };
    const auto any = [](int, int) { return true; };
    const auto falling = [](int before, int after) { return before > after; };
    facts.phase_crossovers = changes(band, any);
    for (double w : facts.phase_crossovers) {
        // Gain shifts the level but not the phase, so scaling K by the inverse of the level here
        // puts the curve through 0 dB at this crossover. A level of -6 dB gives about 2 K.
        // critical_gains and gaps share their index with phase_crossovers, and later code depends
        // on that.
        facts.critical_gains.push_back(model.task.K / std::pow(10, model.exact_level(w) / 20));
        facts.gaps.push_back(std::abs(model.asymptotic_level(w) - model.exact_level(w)));
    }
    // Only passages from above 0 dB to 0 dB or below are kept; a rising crossing is dropped.
    facts.gain_crossovers_exact = changes([&](double lg) { return model.exact_level(std::pow(10, lg)) > 0 ? 1 : 0; }, falling);
    facts.gain_crossovers_asymptotic =
        changes([&](double lg) { return model.asymptotic_level(std::pow(10, lg)) > 0 ? 1 : 0; }, falling);
    facts.crossing_margin_exact = crossing_margin(model, facts.gain_crossovers_exact);
    facts.crossing_margin_asymptotic = crossing_margin(model, facts.gain_crossovers_asymptotic);
    facts.stable = model.stable_at(model.task.K).value_or(false);
    facts.limit_above = stability_limit(model, 1);
    facts.limit_below = stability_limit(model, -1);
    facts.raising_stabilises = some_stable_gain(model, 1);
    facts.lowering_stabilises = some_stable_gain(model, -1);
    return facts;
}

int asymptotic_verdict(const TaskFacts& facts) {
    // The verdict is 0 for the exact LAC only, 1 for the asymptotic one and 2 for either. Margins
    // of 40 and 39 give 1, while 40 and 37 give 2. When just one LAC has a positive margin, the
    // -100 of the other makes d exceed 100 and the verdict 0; when neither has, d is 0.
    const double d = std::abs(phase_margin_of(facts.crossing_margin_exact) -
                              phase_margin_of(facts.crossing_margin_asymptotic));
    int verdict = d > 4.1 ? 0 : d > 1.9 ? 2 : 1;
    for (double gap : facts.gaps) {
        // Gaps can only make the verdict stricter about the asymptote: the test for verdict > 0
        // stops a moderate gap from turning an earlier 0 back into 2.
        if (gap > 3.1) verdict = 0;
        else if (gap > 0.9 && verdict > 0) verdict = 2;
    }
    return verdict;
}

std::optional<Answers> clear_answers(const TaskModel& model, bool prefer_asymptotic, std::string& doubts) {
    const TaskFacts facts = task_facts(model);
    const double K = model.task.K;
    // Starts true and can only fall. The function runs on after a failed check so that doubts ends
    // up with all the reasons.
    bool clear = true;
    // Crossovers well inside the plot and apart from each other.
    std::vector<double> all = facts.phase_crossovers;
    all.insert(all.end(), facts.gain_crossovers_exact.begin(), facts.gain_crossovers_exact.end());
    for (double w : all) {
        // There are 100 columns to a decade, so 6 columns mean a frequency ratio of about 1.15.
        clear &= clear_of(columns_between(PLOT_LOW_W, w), 0, 6, "columns from the plot's left edge", doubts);
        clear &= clear_of(columns_between(w, PLOT_HIGH_W), 0, 6, "columns from the plot's right edge", doubts);
    }
    // The lab's asymptotic LAC has its resonance peak on the column grid, so near the
    // resonance the two models of the asymptote part by up to a few dB.
    const auto near_resonance = [&](double w) {
        return model.task.second_order && columns_between(model.task.resonance_frequency, w) < 8;
    };
    for (std::size_t i = 1; i < facts.phase_crossovers.size(); ++i)
        clear &= clear_of(columns_between(facts.phase_crossovers[i - 1], facts.phase_crossovers[i]), 0, 6,
                          "columns between phase crossovers", doubts);
    clear &= holds(facts.gain_crossovers_exact.size() <= 1 && facts.gain_crossovers_asymptotic.size() <= 1,
                   "more than one gain crossover", doubts);

    // The verdict on the asymptotic LAC, also with the values it is taken from moved by what
    // the sampling and the rounding of the lab's asymptote can move them.
    const int verdict = asymptotic_verdict(facts);
    bool asymptote_near_resonance = false;
    for (double w : facts.gain_crossovers_asymptotic) asymptote_near_resonance |= near_resonance(w);
    // Tries the eight extreme combinations. Margins of 40 and 38.2 give d = 1.8 and, with small
    // gaps, verdict 1; moved to 40.5 and 37.2 they give d = 3.3 and verdict 2, so the task is
    // rejected.
    for (double exact_shift : {-0.5, 0.5})
        for (double asymptotic_shift : {-1.0, 1.0})
            for (double gap_shift : {-1.0, 1.0}) {
                TaskFacts moved = facts;
                // A shift can also carry a small margin past zero, where phase_margin_of replaces
                // it by -100: 0.4 becomes -0.1 and the difference jumps.
                if (moved.crossing_margin_exact) *moved.crossing_margin_exact += exact_shift;
                if (moved.crossing_margin_asymptotic)
                    *moved.crossing_margin_asymptotic += asymptotic_shift * (asymptote_near_resonance ? 5 : 1);
                for (std::size_t i = 0; i < moved.gaps.size(); ++i)
                    moved.gaps[i] += gap_shift * (near_resonance(facts.phase_crossovers[i]) ? 2 : 0.5);
                clear &= holds(asymptotic_verdict(moved) == verdict, "the asymptotic verdict is near a threshold",
                               doubts);
            }

    Answers a;
    // The caller's preference counts only when both LACs are acceptable.
    a.use_asymptotic = verdict == 2 ? prefer_asymptotic : verdict == 1;
    if (a.use_asymptotic)
        for (double w : all) clear &= holds(!near_resonance(w), "the asymptotic LAC is in use near the resonance", doubts);
    const double phase_margin =
        phase_margin_of(a.use_asymptotic ? facts.crossing_margin_asymptotic : facts.crossing_margin_exact);

    // On the boundary when the phase margin is small and a critical gain lies at K, by both
    // LACs; off it when every critical gain lies clear of K by both.
    bool near = false, far = true;
    for (std::size_t i = 0; i < facts.phase_crossovers.size(); ++i) {
        const double w = facts.phase_crossovers[i];
        // Both readings are in dB and positive when the critical gain lies above K. One reading
        // within 1.2 dB sets near, while far needs each of them beyond 3 dB; if all are 2 dB,
        // neither holds and the task is rejected. Without phase crossovers far stays true.
        for (double margin : {db(facts.critical_gains[i] / K), -model.asymptotic_level(w)}) {
            near |= std::abs(margin) < 1.2;
            far &= std::abs(margin) > 3;
        }
    }
    // The check for empty lists is needed because the loop below would leave the flag true with
    // nothing to examine. The raw phase is used, so margins slightly below zero count as small
    // too.
    bool small_margin = !facts.gain_crossovers_exact.empty() && !facts.gain_crossovers_asymptotic.empty();
    for (const auto* crossovers : {&facts.gain_crossovers_exact, &facts.gain_crossovers_asymptotic})
        for (double w : *crossovers) small_margin &= std::abs(180 + model.phase(w)) < 2;
    a.on_boundary = near && small_margin;
    clear &= holds(a.on_boundary || far, "neither clearly on the boundary nor clearly off it", doubts);

    // The critical gains of the LAC in use: the asymptotic one read at the phase crossovers,
    // or the exact ones.
    std::vector<double> gains = facts.critical_gains;
    // The replacement keeps the order of the phase crossovers, so gains[i] and
    // facts.critical_gains[i] still describe the same crossover, as in_use requires.
    if (a.use_asymptotic)
        for (std::size_t i = 0; i < gains.size(); ++i)
            gains[i] = K / std::pow(10, model.asymptotic_level(facts.phase_crossovers[i]) / 20);
    // The gain of the LAC in use at the crossover where the closed loop changes stability at
    // an exact gain.
    const auto in_use = [&](double exact_gain) {
        // The match is made among the exact critical gains, since the argument is exact, and only
        // then is the value of the LAC in use returned. Distances are in dB, so half and double
        // the gain are equally far.
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < gains.size(); ++i)
            if (std::abs(db(facts.critical_gains[i] / exact_gain)) < std::abs(db(facts.critical_gains[nearest] / exact_gain)))
                nearest = i;
        return a.use_asymptotic && !gains.empty() ? gains[nearest] : exact_gain;
    };

    a.boundary_count = static_cast<int>(facts.phase_crossovers.size());
    if (a.on_boundary && a.boundary_count >= 2) {
        // Starting from K gives a distance of 0 dB when no gain differs from it.
        double farthest = K;
        for (double g : gains)
            if (std::abs(db(g / K)) > std::abs(db(farthest / K))) farthest = g;
        // A farthest gain beyond 5.5 dB is reported as a second boundary. Otherwise distances from
        // 2.0 to 3.4 dB are doubtful: 1.1 passes without another gain, 3.0 rejects the task.
        if (std::abs(db(farthest / K)) > 5.5) a.other_gain = farthest;
        else clear &= clear_of(std::abs(db(farthest / K)), 2.7, 0.7, "the farthest critical gain's distance", doubts);
    }

    a.stable = facts.stable;
    if (!a.on_boundary) {
        const auto stable_at_db = [&](double shift) {
            // An undetermined result is taken as the opposite of the stability at K, so it fails
            // the check below instead of passing unnoticed.
            return model.stable_at(K * std::pow(10, shift / 20)).value_or(!facts.stable);
        };
        clear &= holds(stable_at_db(1.5) == facts.stable && stable_at_db(-1.5) == facts.stable,
                       "the closed loop changes stability within 1.5 dB of K", doubts);
    }
    for (double g : gains) {
        a.reaches_above |= g > K;
        a.reaches_below |= g < K;
    }
    // Both margins are oriented so that a limit on the expected side is positive: a limit at 2 K
    // and one at K / 2 each give about 6 dB.
    if (facts.limit_above) a.raise_margin = db(in_use(*facts.limit_above) / K);
    if (facts.limit_below) a.lower_margin = db(K / in_use(*facts.limit_below));
    a.phase_margin = phase_margin;
    a.raising_stabilises = facts.raising_stabilises;
    a.lowering_stabilises = facts.lowering_stabilises;
    // Raising is preferred when both directions help. As the loop is unstable at K, the first
    // change found in that direction is where it becomes stable.
    if (!a.stable && a.raising_stabilises && facts.limit_above) a.stabilising_gain = in_use(*facts.limit_above);
    else if (!a.stable && a.lowering_stabilises && facts.limit_below) a.stabilising_gain = in_use(*facts.limit_below);
    if (!clear) return std::nullopt;
    return a;
}

// Picks the candidate with the smallest relative error, measured as the logarithm of a ratio. Each
// is parsed back first, so the error is that of the number as it will be read. If no candidate
// qualifies, the result is empty.
std::string six_characters(double value) {
    std::string best;
    double best_error = std::numeric_limits<double>::infinity();
    const auto consider = [&](const std::string& text) {
        if (text.size() > 6) return;
        const std::optional<double> typed = lac::parse_number(text);
        if (!typed || *typed <= 0) return;
        const double error = std::abs(std::log(*typed / value));
        // Strictly smaller, so on a tie the earlier candidate stays and plain decimals win over an
        // exponent form.
        if (error < best_error) {
            best_error = error;
            best = text;
        }
    };
    for (int decimals = 0; decimals <= 5; ++decimals) consider(lac::fixed_text(value, 0, decimals, 99));
    for (int e = -14; e <= 12; ++e) {
        // For 0.00012345 the exponent -6 gives 123e-6, which just fits, while -7 needs seven
        // characters and is refused. Exponents too large for the value round the mantissa to 0 and
        // are skipped.
        const long long mantissa = std::llround(value / std::pow(10, e));
        if (mantissa > 0) consider(std::to_string(mantissa) + "e" + std::to_string(e));
    }
    return best;
}

namespace {

void yes_no(platform::HeadlessRun& run, bool yes) { run.press(yes ? 'y' : 'n').press(key::ENTER); }

// Presses ENTER twice after the number; callers that need a third press add it themselves.
void number(platform::HeadlessRun& run, double value) {
    run.type(six_characters(value)).press(key::ENTER).press(key::ENTER);
}

}  // namespace

// The first answer is separate so that a caller who has already entered it can go on with
// type_later_answers.
void type_answers(platform::HeadlessRun& run, const Answers& a) {
    yes_no(run, a.use_asymptotic);
    type_later_answers(run, a);
}

void type_later_answers(platform::HeadlessRun& run, const Answers& a) {
    yes_no(run, a.on_boundary);
    if (a.on_boundary) {
        // The count is typed as one digit, so 12 crossovers are entered as 9.
        run.press('0' + std::min(a.boundary_count, 9)).press(key::ENTER);
        if (a.other_gain) {
            number(run, *a.other_gain);
            run.press(key::ENTER);
        }
        // On the boundary the dialogue ends here, without the questions on stability and margins.
        return;
    }
    yes_no(run, a.stable);
    if (a.stable) {
        // The order must match the questions, because the keys are sent blindly. reaches_below is
        // entered three times, the first time inverted, and reaches_above twice; a margin is typed
        // only directly after a yes.
        yes_no(run, !a.reaches_below);
        yes_no(run, a.reaches_above);
        yes_no(run, a.reaches_below);
        yes_no(run, a.reaches_above);
        if (a.reaches_above) number(run, a.raise_margin);
        yes_no(run, a.reaches_below);
        if (a.reaches_below) number(run, a.lower_margin);
        yes_no(run, true);
        number(run, a.phase_margin);
        return;
    }
    yes_no(run, a.raising_stabilises);
    yes_no(run, a.lowering_stabilises);
    // clear_answers fills this only for an unstable loop with a limit in a direction that helps;
    // otherwise the two answers above end the dialogue.
    if (a.stabilising_gain) {
        number(run, *a.stabilising_gain);
        run.press(key::ENTER);
    }
}

void script_task(platform::Random& rng, const std::vector<std::pair<int, int>>& draws) {
    // Each pair scripts a single value for its n, in the order given.
    for (const auto& [n, value] : draws) rng.script(n, {value});
}

}  // namespace stability::testing
