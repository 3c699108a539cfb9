#pragma once
// Test tooling: the right answers to a task of the asymptotic LAC lab worked out from the
// zeros and poles of its W(p), with the W(p) text of its form read by the reference model
// and the values of K and T1..T4 the test gives (not the lab's corner, slope or resonance
// fields); and the keys that enter those answers.
#include <complex>
#include <string>
#include <utility>
#include <vector>

#include "lac/exact.hpp"
#include "platform/headless.hpp"

namespace asymptotic_lac::testing {

struct ZerosAndPoles {
    std::vector<std::complex<double>> zeros, poles;  // each as often as its multiplicity
};
ZerosAndPoles zeros_and_poles(int form, const lac::TimeConstants& T);

// Whether the resonance question expects yes: a peak of the second-order factor above
// 3 dB (edition 2.2), or any second-order factor (edition 2.1).
enum class ResonanceRule { PeakAbove3dB, AnySecondOrder };

struct AnswerKey {
    std::vector<double> corners;  // distinct moduli of the nonzero zeros and poles, ascending
    std::vector<int> slopes;      // sections 1..n+1 in dB/decade
    bool resonance = false;
    double resonance_frequency = 0;  // modulus of the complex pole pair
    double damping = 0;              // its damping, -Re p / |p|
    double gain_db = 0;              // 20 lg K: the first asymptote at w = 1
    // The task's asymptotic LAC in dB at w, with the exact level of the second-order
    // factor in place of its asymptote when `exact_resonance`.
    double level(double w, bool exact_resonance) const;
    ZerosAndPoles roots;
};
AnswerKey answer_key(int form, double K, const lac::TimeConstants& T, ResonanceRule rule);

// A number as typed into a field of `width` characters: the shortest fixed form of at most
// that many characters nearest to it.
std::string field_text(double value, int width);

// What the student types in one answer pass.
struct Entry {
    std::vector<std::string> corners, slopes;
    bool resonance = false;
    std::string resonance_frequency;
    std::string reference_frequency = "1", reference_level;
};
// The right entry of a key: the corners and resonance frequency in five characters, the
// reference point at w = 1 on the first asymptote.
Entry right_entry(const AnswerKey& key);

// Scripts the keys of one answer pass (each field ended with Enter, each group confirmed
// with Enter), up to the confirmation of the reference level.
void type_entry(platform::HeadlessRun& run, const Entry& entry);

// One draw attempt's random values, (range, value) each: the time-constant indices, the
// damping draws (edition 2.1 makes none) and the gain index.
struct AttemptDraws {
    std::vector<std::pair<int, int>> indices, damping;
    int gain = 0;  // drawn over 37
};
// Scripts a task number (drawn over 449) and its attempts, in call order.
void script_task(platform::Random& rng, int number_draw, const std::vector<AttemptDraws>& attempts,
                 bool with_damping);

}  // namespace asymptotic_lac::testing
