#pragma once
// An independent model of the catalogue for the tests: a transfer function written as the
// catalogue writes it ("K(1−Tp)/(p(1+Tp))") is parsed into its factors and evaluated at jw
// with std::complex, for given K and time constants.
#include <complex>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "labs/afc/catalogue.hpp"

namespace afc::testing {

struct ParsedTf {
    std::vector<Factor> numerator, denominator;  // after the gain, left to right
};

// Accepts K followed by p, p², (Tp+1), (Tp+1)², (1+Tp), (2Tp+1), (1−Tp), (1−Tp)², (−1+Tp),
// an optional "/" and the same in the denominator, which may be wrapped in parentheses.
inline ParsedTf parse_tf(std::string_view s) {
    struct Token {
        std::string_view text;
        Factor factor;
        int times;
    };
    static const Token TOKENS[] = {
        {"p²", Factor::P, 2},          {"p", Factor::P, 1},
        {"(Tp+1)²", Factor::LAG, 2},   {"(Tp+1)", Factor::LAG, 1},  {"(1+Tp)", Factor::LAG, 1},
        {"(2Tp+1)", Factor::LAG2, 1},  {"(1−Tp)²", Factor::NON_MIN, 2},
        {"(1−Tp)", Factor::NON_MIN, 1}, {"(−1+Tp)", Factor::UNSTABLE, 1},
    };
    if (s.empty() || s.front() != 'K') throw std::invalid_argument("no gain");
    ParsedTf tf;
    std::vector<Factor>* side = &tf.numerator;
    std::size_t i = 1;
    while (i < s.size()) {
        if (s[i] == '/') {
            side = &tf.denominator;
            ++i;
            continue;
        }
        bool matched = false;
        for (const Token& t : TOKENS) {
            if (s.substr(i).starts_with(t.text)) {
                for (int k = 0; k < t.times; ++k) side->push_back(t.factor);
                i += t.text.size();
                matched = true;
                break;
            }
        }
        if (matched) continue;
        if (s[i] == '(' || s[i] == ')') {  // parentheses around a denominator
            ++i;
            continue;
        }
        throw std::invalid_argument("cannot parse " + std::string(s.substr(i)));
    }
    return tf;
}

// Constants of one evaluation: the gain, the time constant of the factors Tp+1, 1−Tp and
// −1+Tp, and the one that stands for 2T in 2Tp+1.
struct Constants {
    double k, t, t2;
};

inline std::complex<double> factor_at(Factor f, double w, const Constants& c) {
    using C = std::complex<double>;
    switch (f) {
    case Factor::P: return {0, w};
    case Factor::LAG: return {1, w * c.t};
    case Factor::LAG2: return {1, w * c.t2};
    case Factor::NON_MIN: return {1, -w * c.t};
    case Factor::UNSTABLE: return {-1, w * c.t};
    case Factor::NONE: break;
    }
    return C{1, 0};
}

inline std::complex<double> response(const ParsedTf& tf, double w, const Constants& c) {
    std::complex<double> v = c.k;
    for (Factor f : tf.numerator) v *= factor_at(f, w, c);
    for (Factor f : tf.denominator) v /= factor_at(f, w, c);
    return v;
}

// The phase as the sum of the numerator factors' arguments less the denominator's, each in
// (-pi, pi]: the branch the derivation of the worked example writes.
inline double factor_sum_phase(const ParsedTf& tf, double w, const Constants& c) {
    double p = 0;
    for (Factor f : tf.numerator) p += std::arg(factor_at(f, w, c));
    for (Factor f : tf.denominator) p -= std::arg(factor_at(f, w, c));
    return p;
}

// W(p) of the catalogue, as the catalogue table writes it.
inline const char* const CATALOGUE_FORMS[TF_COUNT + 1] = {
    "",
    "K", "Kp", "Kp²", "K/p", "K/p²", "K(Tp+1)", "K(Tp+1)²", "K/(Tp+1)", "K/(Tp+1)²", "Kp(Tp+1)",
    "Kp/(Tp+1)", "Kp/(Tp+1)²", "Kp²/(Tp+1)", "Kp²/(Tp+1)²", "K(Tp+1)/p", "K(Tp+1)²/p",
    "K/(p(Tp+1))", "K/(p(Tp+1)²)", "K(Tp+1)/p²", "K(Tp+1)²/p²", "K(Tp+1)/(2Tp+1)",
    "K(2Tp+1)/(Tp+1)", "K/(−1+Tp)", "K(1−Tp)/(1+Tp)", "K(1−Tp)", "K(1−Tp)²", "K(1+Tp)(1−Tp)",
    "K(1+Tp)/(−1+Tp)", "K/((−1+Tp)(1+Tp))", "Kp(1−Tp)", "Kp/(−1+Tp)", "Kp(1+Tp)/(−1+Tp)",
    "Kp/((−1+Tp)(1+Tp))", "Kp²(1−Tp)", "Kp²(1−Tp)/(1+Tp)", "Kp²/(−1+Tp)", "Kp²(1+Tp)/(−1+Tp)",
    "Kp²/((−1+Tp)(1+Tp))", "K/(p(−1+Tp))", "K(1−Tp)/(p(1+Tp))", "K(1−Tp)/p", "K(1−Tp)²/p",
    "K(1+Tp)(1−Tp)/p", "K(1+Tp)/(p(−1+Tp))", "K/(p(−1+Tp)(1+Tp))", "K/(p²(−1+Tp))",
    "K(1−Tp)/(p²(1+Tp))", "K(1−Tp)/p²", "K(1−Tp)²/p²", "K(1+Tp)(1−Tp)/p²",
    "K(1+Tp)/(p²(−1+Tp))", "K(Tp+1)/(p(2Tp+1))", "K(2Tp+1)/(p(Tp+1))", "K(Tp+1)/(p²(2Tp+1))",
    "K(2Tp+1)/(p²(Tp+1))", "Kp(Tp+1)/(2Tp+1)", "Kp(2Tp+1)/(Tp+1)",
};

inline ParsedTf catalogue_tf(int tf) { return parse_tf(CATALOGUE_FORMS[tf]); }

}  // namespace afc::testing
