/*
 * Turns the formula text of the phase expressions into terms while compiling and looks them up by
 * number at run time. Static assertions stop the build if a formula cannot be read or has the
 * wrong kind of terms for its set. A lookup first finds the set of the number, then indexes either
 * the direct table of sets 1 and 2 or the template shared by the later sets. The parsed tables are
 * constants, so a lookup parses nothing and cannot fail.
 */
#include "labs/phase/expressions.hpp"

namespace phase {
namespace {

// Sets 1 and 2, as their tables write them (entry 0 unused).
constexpr std::array<std::string_view, 111> SETS_1_AND_2 = {
    "",
    "0", "π/2", "-π/2", "3.1",  // 1..4
    "-3.1", "4.65", "-4.65", "a1",  // 5..8
    "-a1", "2a1", "-2a1", "3a1",  // 9..12
    "-3a1", "π/2 + a1", "-π/2 + a1", "π + a1",  // 13..16
    "-π + a1", "4.65 + a1", "-4.65 + a1", "π/2 - a1",  // 17..20
    "-π/2 - a1", "π - a1", "-π - a1", "4.65 - a1",  // 21..24
    "-4.65 - a1", "π/2 + 2a1", "-π/2 + 2a1", "π + 2a1",  // 25..28
    "-3.1 + 2a1", "3π/2 + 2a1", "-4.65 + 2a1", "π/2 - 2a1",  // 29..32
    "-π/2 - 2a1", "3.1 - 2a1", "-3.1 - 2a1", "4.65 - 2a1",  // 33..36
    "-3π/2 - 2a1", "π/2 + 3a1", "-1.55 + 3a1", "π + 3a1",  // 37..40
    "-3.1 + 3a1", "3π/2 + 3a1", "-4.65 + 3a1", "1.5 - 3a1",  // 41..44
    "-π/2 - 3a1", "3.1 - 3a1", "-π - 3a1", "4.65 - 3a1",  // 45..48
    "-3π/2 - 3a1",  // 49..49
    "a1 + a2", "a1 - a2", "-a1 + a2", "-a1 - a2",  // 50..53
    "2a1 + a2", "2a1 - a2", "-2a1 + a2", "-2a1 - a2",  // 54..57
    "3a1 + a2", "3a1 - a2", "-3a1 + a2", "-3a1 - a2",  // 58..61
    "π/2 + a1 + a2", "1.55 + a1 - a2", "π/2 - a1 + a2", "-π/2 + a1 + a2",  // 62..65
    "π/2 - a1 - a2", "-π/2 + a1 - a2", "-1.55 - a1 + a2", "-π/2 - a1 - a2",  // 66..69
    "π + a1 + a2", "3.1 + a1 - a2", "-3.1 + a1 + a2", "3.1 - a1 - a2",  // 70..73
    "-π + a1 - a2", "-3.1 - a1 + a2", "-π - a1 - a2", "4.65 + a1 - a2",  // 74..77
    "4.65 - a1 + a2", "-4.65 + a1 + a2", "4.65 - a1 - a2", "-4.65 + a1 - a2",  // 78..81
    "-4.65 - a1 + a2", "π/2 + 2a1 + a2", "1.55 + 2a1 - a2", "π/2 - 2a1 + a2",  // 82..85
    "-π/2 + 2a1 + a2", "π/2 - 2a1 - a2", "-π/2 + 2a1 - a2", "-1.55 - 2a1 + a2",  // 86..89
    "-π/2 - 2a1 - a2", "π - 2a1 + a2", "-π + 2a1 + a2", "π - 2a1 - a2",  // 90..93
    "-π + 2a1 - a2", "3π/2 - 2a1 + a2", "-3π/2 + 2a1 + a2", "3π/2 - 2a1 - a2",  // 94..97
    "-3π/2 + 2a1 - a2", "a1 + 2a2", "a1 - 2a2", "-a1 + 2a2",  // 98..101
    "-a1 - 2a2", "π/2 + a1 + 2a2", "1.55 + a1 - 2a2", "-π/2 + a1 - 2a2",  // 102..105
    "-1.55 - a1 + 2a2", "-π/2 - a1 - 2a2", "-π + 2a1 + 2a2", "π - 2a1 - 2a2",  // 106..109
    "-π - 2a1 - 2a2",  // 110..110
};

// Sets 3 to 7 share one template of 50 slots: slot j of the set that starts at s is
// expression s + j. Q is the quadratic-factor phase of the set and C its constant.
constexpr std::array<std::string_view, 50> TEMPLATE = {
    "Q", "-Q", "π/2 + Q", "π/2 - Q", "-π/2 + Q",  // 0..4
    "-π/2 - Q", "π + Q", "π - Q", "-π + Q", "-π - Q",  // 5..9
    "a1 + Q", "a1 - Q", "-a1 + Q", "-a1 - Q", "π/2 + a1 + Q",  // 10..14
    "π/2 + a1 - Q", "π/2 - a1 + Q", "-π/2 + a1 + Q", "π/2 - a1 - Q", "-π/2 + a1 - Q",  // 15..19
    "-π/2 - a1 + Q", "-π/2 - a1 - Q", "C + a1 + Q", "C + a1 - Q", "C - a1 + Q",  // 20..24
    "-C + a1 + Q", "C - a1 - Q", "-C + a1 - Q", "-C - a1 + Q", "-C - a1 - Q",  // 25..29
    "2a1 + Q", "2a1 - Q", "-2a1 + Q", "-2a1 - Q", "π/2 + 2a1 + Q",  // 30..34
    "π/2 + 2a1 - Q", "π/2 - 2a1 + Q", "-π/2 + 2a1 + Q", "π/2 - 2a1 - Q", "-π/2 + 2a1 - Q",  // 35..39
    "-π/2 - 2a1 + Q", "-π/2 - 2a1 - Q", "π + 2a1 + Q", "π + 2a1 - Q", "π - 2a1 + Q",  // 40..44
    "-π + 2a1 + Q", "π - 2a1 - Q", "-π + 2a1 - Q", "-π - 2a1 + Q", "-π - 2a1 - Q",  // 45..49
};

constexpr auto TERMS_OF_SETS_1_AND_2 = detail::parse_table(SETS_1_AND_2);
constexpr auto TERMS_OF_TEMPLATE = detail::parse_table(TEMPLATE);

// Sign 0 is the parser's mark for failure. A readable formula has 1 or -1 there even without a
// constant: "-a1" gives a1 = -1 and leaves sign at its default 1.
template <std::size_t N>
constexpr bool all_read(const std::array<ExpressionTerms, N>& terms, std::size_t from) {
    for (std::size_t i = from; i < N; ++i)
        if (terms[i].sign == 0) return false;
    return true;
}
static_assert(all_read(TERMS_OF_SETS_1_AND_2, 1));
static_assert(all_read(TERMS_OF_TEMPLATE, 0));
// Sets 1 and 2 hold no quadratic phase, the template always one.
static_assert([] {
    // The second test ties the set boundary to the content: a2 must be absent below 50 and present
    // from 50 on, so a formula moved across that boundary stops the build.
    for (std::size_t k = 1; k < TERMS_OF_SETS_1_AND_2.size(); ++k)
        if (TERMS_OF_SETS_1_AND_2[k].q != 0 || (k < 50) != (TERMS_OF_SETS_1_AND_2[k].a2 == 0)) return false;
    for (const ExpressionTerms& t : TERMS_OF_TEMPLATE)
        if (t.q == 0 || t.a2 != 0) return false;
    return true;
}());

// Sign 0 sets this apart from every entry that passed the checks above.
constexpr ExpressionTerms NO_TERMS{Constant::NONE, 0};

}  // namespace

// The reference is to static storage and stays valid. Expressions in the same slot of sets 3 to 7
// share one object: 111 and 161 both give slot 0, "Q". The terms alone therefore don't tell the
// set, which a caller needs to resolve Q and C.
const ExpressionTerms& expression_terms(int k) {
    const int set = set_of_expression(k);
    // Must precede the indexing: 0 or 361 belongs to no set and would have no valid slot.
    if (set == 0) return NO_TERMS;
    if (set <= 2) return TERMS_OF_SETS_1_AND_2[static_cast<std::size_t>(k)];
    // For example, 239 lies in set 5, which starts at 211, so slot 28 gives "-C - a1 + Q". The
    // last slot is 49, as in 360 - 311.
    return TERMS_OF_TEMPLATE[static_cast<std::size_t>(k - SET_FIRST[static_cast<std::size_t>(set)])];
}

}  // namespace phase
