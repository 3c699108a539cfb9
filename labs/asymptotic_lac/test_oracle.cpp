/*
 * Works out the right answers to a task from the roots of its transfer function and turns them
 * into the keys that enter them. answer_key builds on the roots from zeros_and_poles, right_entry
 * renders the key as texts, and type_entry types those. AnswerKey::level reads roots, gain and
 * damping together, so it needs a key that answer_key has filled. script_task stands apart: it
 * queues the random values of a chosen task draw.
 */
#include "labs/asymptotic_lac/test_oracle.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "lac/reference_model.hpp"

namespace asymptotic_lac::testing {

namespace key = platform::key;

ZerosAndPoles zeros_and_poles(int form, const lac::TimeConstants& T) {
    const lac::reference::Form f = lac::reference::parse_form(lac::reference::form_text(form));
    ZerosAndPoles roots;
    for (int i = 0; i < std::abs(f.p_power); ++i) (f.p_power < 0 ? roots.poles : roots.zeros).push_back(0.0);
    for (const lac::reference::Factor& factor : f.factors)
        for (int i = 0; i < std::abs(factor.exponent); ++i)
            (factor.exponent < 0 ? roots.poles : roots.zeros).push_back(-1 / T[factor.t]);
    if (f.second_order_t != 0) {
        // Ts² p² + Td p + 1 = 0.
        const double a = T[f.second_order_t] * T[f.second_order_t], b = T[f.damping_t];
        // The complex type keeps a negative discriminant valid: time constants 0.02 and 0.025 give
        // -0.000975 here and poles -31.25 ± 39.03j, of modulus 50. The first pole pushed then has
        // the positive imaginary part that answer_key looks for.
        const std::complex<double> root = std::sqrt(std::complex<double>(b * b - 4 * a));
        roots.poles.push_back((-b + root) / (2 * a));
        roots.poles.push_back((-b - root) / (2 * a));
    }
    return roots;
}

double AnswerKey::level(double w, bool exact_resonance) const {
    // The level of one factor (p - root) in Bode form; each pole of a complex pair takes half
    // of the pair's exact level 20 lg |1 - u² + 2j xi u| when asked for.
    const auto root_level = [&](const std::complex<double>& root) {
        const double r = std::abs(root);
        // A root at 0 has no corner. Its line crosses 0 dB at w = 1, which leaves gain_db as the
        // level of the first asymptote there.
        if (r == 0) return 20 * std::log10(w);
        if (exact_resonance && root.imag() != 0) {
            const double u = w / r;
            // norm is the squared modulus, so 5 lg of it is half of the pair's 20 lg, and the two
            // poles add up to the whole.
            return 5 * std::log10(std::norm(std::complex<double>(1 - u * u, 2 * damping * u)));
        }
        return 20 * std::log10(std::max(1.0, w / r));
    };
    double level = gain_db;
    for (const std::complex<double>& z : roots.zeros) level += root_level(z);
    for (const std::complex<double>& p : roots.poles) level -= root_level(p);
    return level;
}

AnswerKey answer_key(int form, double K, const lac::TimeConstants& T, ResonanceRule rule) {
    AnswerKey key;
    key.roots = zeros_and_poles(form, T);
    key.gain_db = 20 * std::log10(K);
    std::vector<double> moduli;
    for (const auto* list : {&key.roots.zeros, &key.roots.poles})
        for (const std::complex<double>& root : *list)
            if (std::abs(root) > 0) moduli.push_back(std::abs(root));
    std::sort(moduli.begin(), moduli.end());
    // Rounding may part the equal moduli of a complex pair; the tolerance keeps them one corner.
    for (double m : moduli)
        if (key.corners.empty() || m > key.corners.back() * (1 + 1e-9)) key.corners.push_back(m);
    // The slope of a section: 20 dB/decade per zero below a frequency inside it, less 20 per
    // pole, roots at 0 always counted.
    const auto slope_below = [&](double w) {
        int count = 0;
        for (const std::complex<double>& z : key.roots.zeros) count += std::abs(z) < w;
        for (const std::complex<double>& p : key.roots.poles) count -= std::abs(p) < w;
        return 20 * count;
    };
    // Each slope is probed strictly inside its section, so no root lies on the probe. A zero at
    // 0.25 and poles at 2.5 and 25 give 0, 20, 0, -20. At least one nonzero root is required, or
    // front() has no element.
    const std::size_t n = key.corners.size();
    key.slopes.push_back(slope_below(key.corners.front() / 10));
    for (std::size_t i = 1; i < n; ++i) key.slopes.push_back(slope_below(std::sqrt(key.corners[i - 1] * key.corners[i])));
    key.slopes.push_back(slope_below(key.corners.back() * 10));
    for (const std::complex<double>& p : key.roots.poles)
        if (p.imag() > 0) {
            key.resonance_frequency = std::abs(p);
            key.damping = -p.real() / std::abs(p);
            // The peak is searched on a grid of relative frequencies: damping 0.25 gives about 6.3
            // dB and passes the 3 dB rule, 0.5 gives about 1.25 dB and does not.
            double peak_db = 0;
            for (double u = 0.01; u < 2; u += 0.0005)
                peak_db = std::max(peak_db, -10 * std::log10(std::norm(std::complex<double>(1 - u * u, 2 * key.damping * u))));
            key.resonance = rule == ResonanceRule::AnySecondOrder || peak_db > 3;
        }
    return key;
}

std::string field_text(double value, int width) {
    for (int decimals = width; decimals >= 0; --decimals) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        std::string s = text;
        // Zeros are stripped only behind a decimal point, so that 100 printed without decimals
        // does not shrink to 1.
        if (s.find('.') != std::string::npos) {
            while (s.back() == '0') s.pop_back();
            if (s.back() == '.') s.pop_back();
        }
        if (static_cast<int>(s.size()) <= width) return s;
    }
    // Even the whole part is too long, as for 123456 in five characters.
    return "";
}

Entry right_entry(const AnswerKey& key) {
    Entry entry;
    for (double w : key.corners) entry.corners.push_back(field_text(w, 5));
    for (int s : key.slopes) entry.slopes.push_back(std::to_string(s));
    entry.resonance = key.resonance;
    if (key.resonance) entry.resonance_frequency = field_text(key.resonance_frequency, 5);
    // The level is rounded to whole decibels: K = 0.5 gives -6.02 and the text -6. The reference
    // frequency keeps its default of 1, where gain_db holds.
    entry.reference_level = std::to_string(static_cast<int>(std::lround(key.gain_db)));
    return entry;
}

void type_entry(platform::HeadlessRun& run, const Entry& entry) {
    const auto field = [&](const std::string& text) { run.type(text).press(key::ENTER); };
    field(std::to_string(entry.corners.size()));
    for (const std::string& w : entry.corners) field(w);
    run.press(key::ENTER);
    for (const std::string& s : entry.slopes) field(s);
    run.press(key::ENTER);
    // The yes or no has no confirming Enter of its own; the extra one follows the frequency, typed
    // only after a yes.
    field(entry.resonance ? "Y" : "N");
    if (entry.resonance) {
        field(entry.resonance_frequency);
        run.press(key::ENTER);
    }
    field(entry.reference_frequency);
    run.press(key::ENTER);
    field(entry.reference_level);
    run.press(key::ENTER);
}

// number_draw is one less than the task number. Without with_damping the attempts' damping values
// are passed over, so one fixture can serve both editions.
void script_task(platform::Random& rng, int number_draw, const std::vector<AttemptDraws>& attempts,
                 bool with_damping) {
    rng.script(449, {number_draw});
    for (const AttemptDraws& attempt : attempts) {
        for (const auto& [n, value] : attempt.indices) rng.script(n, {value});
        if (with_damping)
            for (const auto& [n, value] : attempt.damping) rng.script(n, {value});
        rng.script(37, {attempt.gain});
    }
}

}  // namespace asymptotic_lac::testing
