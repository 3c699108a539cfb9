#pragma once
// The 360 candidate phase expressions of the phase lab, numbered 1..360 in seven sets, each
// known by its terms: a constant, multiples of a1 = arctg(wT1) and a2 = arctg(wT2), and the
// phase Q of a quadratic factor. The same terms give the value (evaluation.hpp) and the
// typeset form (typeset_expression.hpp).
#include <array>
#include <string_view>

namespace phase {

inline constexpr int EXPRESSION_COUNT = 360;
inline constexpr int SET_COUNT = 7;

// First and last expression of each set 1..7 (entry 0 unused).
inline constexpr std::array<int, SET_COUNT + 1> SET_FIRST = {0, 1, 50, 111, 161, 211, 261, 311};
inline constexpr std::array<int, SET_COUNT + 1> SET_LAST = {0, 49, 110, 160, 210, 260, 310, 360};

// The set that holds expression k, 0 outside 1..360.
constexpr int set_of_expression(int k) {
    for (int set = 1; set <= SET_COUNT; ++set)
        if (k >= SET_FIRST[set] && k <= SET_LAST[set]) return set;
    return 0;
}

// The set of a right answer: the catalogue's right answers lie in sets 1, 2, 3 and 5 only.
constexpr int set_of_correct_expression(int k) {
    if (k < 50) return 1;
    if (k < 111) return 2;
    if (k < 161) return 3;
    return 5;
}

// The constant of an expression. The evaluation uses the decimals where the tables of the
// expressions hold them; the typeset form shows the symbol all the same.
enum class Constant {
    NONE,
    ZERO,                    // "0" (expression 1)
    HALF_PI,                 // pi/2
    PI,                      // pi
    THREE_HALF_PI,           // 3pi/2
    DECIMAL_HALF_PI,         // 1.55, shown as pi/2
    DECIMAL_PI,              // 3.1, shown as pi
    DECIMAL_THREE_HALF_PI,   // 4.65, shown as 3pi/2
    DECIMAL_HALF_PI_1_5,     // 1.5, shown as pi/2 (expression 44)
    SET_CONSTANT,            // C of sets 3..7: 3.1 in sets 3 and 5, pi in 4, 6 and 7; shown as pi
};

// What a constant is shown as.
enum class Shown { NOTHING, ZERO, HALF_PI, PI, THREE_HALF_PI };

constexpr Shown shown_as(Constant c) {
    switch (c) {
    case Constant::NONE: return Shown::NOTHING;
    case Constant::ZERO: return Shown::ZERO;
    case Constant::HALF_PI:
    case Constant::DECIMAL_HALF_PI:
    case Constant::DECIMAL_HALF_PI_1_5: return Shown::HALF_PI;
    case Constant::PI:
    case Constant::DECIMAL_PI:
    case Constant::SET_CONSTANT: return Shown::PI;
    case Constant::THREE_HALF_PI:
    case Constant::DECIMAL_THREE_HALF_PI: return Shown::THREE_HALF_PI;
    }
    return Shown::NOTHING;
}

// sign * constant + a1 * arctg(wT1) + a2 * arctg(wT2) + q * Q.
struct ExpressionTerms {
    Constant constant = Constant::NONE;
    int sign = 1;  // of the constant
    int a1 = 0, a2 = 0, q = 0;
    bool operator==(const ExpressionTerms&) const = default;
};

namespace detail {

// Reads a formula written as the tables of the expressions write it: terms joined by " + "
// or " - ", the first with an optional leading "-"; a term is 0, π/2, π, 3π/2, 3.1, 1.55,
// 4.65, 1.5, C, a1, a2 (with an optional multiplier 2 or 3) or Q. A formula it cannot read
// gives terms with sign 0, which the tables' checks refuse.
constexpr ExpressionTerms parse_terms(std::string_view s) {
    constexpr ExpressionTerms BAD{Constant::NONE, 0};
    ExpressionTerms t;
    int sign = 1;
    bool first = true;
    while (!s.empty()) {
        if (!first) {
            if (s.starts_with(" + ")) sign = 1;
            else if (s.starts_with(" - ")) sign = -1;
            else return BAD;
            s.remove_prefix(3);
        } else if (s.starts_with("-")) {
            sign = -1;
            s.remove_prefix(1);
        }
        first = false;
        struct Word {
            std::string_view text;
            Constant constant;
        };
        constexpr Word CONSTANTS[] = {
            {"3π/2", Constant::THREE_HALF_PI}, {"π/2", Constant::HALF_PI},
            {"π", Constant::PI},               {"3.1", Constant::DECIMAL_PI},
            {"1.55", Constant::DECIMAL_HALF_PI}, {"4.65", Constant::DECIMAL_THREE_HALF_PI},
            {"1.5", Constant::DECIMAL_HALF_PI_1_5}, {"C", Constant::SET_CONSTANT},
            {"0", Constant::ZERO},
        };
        bool read = false;
        for (const Word& w : CONSTANTS) {
            if (s.starts_with(w.text)) {
                if (t.constant != Constant::NONE) return BAD;
                t.constant = w.constant;
                t.sign = sign;
                s.remove_prefix(w.text.size());
                read = true;
                break;
            }
        }
        if (read) continue;
        int multiple = 1;
        if (s.starts_with("2") || s.starts_with("3")) {
            multiple = s[0] - '0';
            s.remove_prefix(1);
        }
        if (s.starts_with("a1") && t.a1 == 0) {
            t.a1 = sign * multiple;
            s.remove_prefix(2);
        } else if (s.starts_with("a2") && t.a2 == 0) {
            t.a2 = sign * multiple;
            s.remove_prefix(2);
        } else if (s.starts_with("Q") && multiple == 1 && t.q == 0) {
            t.q = sign;
            s.remove_prefix(1);
        } else {
            return BAD;
        }
    }
    return t;
}

template <std::size_t N>
constexpr std::array<ExpressionTerms, N> parse_table(const std::array<std::string_view, N>& formulas) {
    std::array<ExpressionTerms, N> terms{};
    for (std::size_t i = 0; i < N; ++i) terms[i] = parse_terms(formulas[i]);
    return terms;
}

}  // namespace detail

// The terms of expression k (1..360); all zero outside that range.
const ExpressionTerms& expression_terms(int k);

}  // namespace phase
