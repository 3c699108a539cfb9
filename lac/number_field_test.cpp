/*
 * Checks the typed number fields from key code to value and the fixed-width output. The first test
 * feeds parse_number a table of accepted and rejected texts, the second types codes into a
 * NumberField and reads its value, and the third pins down how fixed_text pads and cuts.
 */
#include "lac/number_field.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace lac {
namespace {

TEST(LacNumberField, StrictConversionOfTypedText) {
    struct Case {
        std::string text;
        std::optional<double> value;
    };
    // An empty optional marks a text that must be rejected. The case with a leading null character
    // needs its explicit length, as a plain literal would end there, and its literal is split so
    // that the 5 is not read as part of the octal escape.
    const Case cases[] = {
        {"58.9", 58.9},    {"  12  ", 12},    {"+3", 3},        {"-5", -5},      {".5", 0.5},
        {"5.", 5},         {"1e-12", 1e-12},  {"1E12", 1e12},   {"2e+3", 2000},  {"-.25e1", -2.5},
        {"007", 7},        {"", {}},          {"      ", {}},   {".", {}},       {"-", {}},
        {"+-1", {}},       {"1 2", {}},       {"1,5", {}},      {"12a", {}},     {"e5", {}},
        {"1e", {}},        {"1e+", {}},       {"1.2.3", {}},    {"inf", {}},     {"nan", {}},
        {"0x10", {}},      {"1e999", {}},     {"?", {}},        {std::string("\0" "5", 2), {}}, {"5\t", {}},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = parse_number(c.text);
        // Stops the test on a mismatch, so the dereference below never meets an empty optional.
        ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.value) << '"' << c.text << '"';
        }
    }
}

TEST(LacNumberField, TypingFillsTheFieldFromPositionOne) {
    NumberField field(ANSWER_FIELD_WIDTH);
    EXPECT_EQ(field.text, "      ");
    for (char c : std::string("123.45")) field.type(c);
    EXPECT_EQ(field.text, "123.45");
    EXPECT_EQ(field.type('6'), 0) << "a seventh character is not stored";
    EXPECT_EQ(field.text, "123.45");
    EXPECT_EQ(field_value(field), 123.45);

    // The 0 before an extended key's second code is no character: F5 leaves only its '?'.
    field.blank();
    field.type('4');
    // The position must stay at 2 here, which the next line confirms by the place its '?'
    // receives.
    EXPECT_EQ(field.type(0), 0);
    EXPECT_EQ(field.type('?'), 2);
    EXPECT_EQ(field.text, "4?    ");
    // The trailing blanks would be trimmed; it is the '?' that makes the text no number.
    EXPECT_FALSE(field_value(field));
}

TEST(LacNumberField, FixedTextKeepsItsFieldAndIsCut) {
    EXPECT_EQ(fixed_text(0.01, 6, 3, 5), " 0.01");
    EXPECT_EQ(fixed_text(158.489, 6, 3, 5), "158.4");
    // Padded to "  23.4" and then cut after five characters, which leaves the bare point.
    EXPECT_EQ(fixed_text(23.4, 6, 1, 5), "  23.");
    EXPECT_EQ(fixed_text(-12.3, 6, 1, 5), " -12.");
    EXPECT_EQ(fixed_text(160, 15, 13, 15), "160.00000000000");
    // 1e14 has 15 digits before the point, so the cut removes the point and all 13 decimals.
    EXPECT_EQ(fixed_text(1e14, 15, 13, 15), "100000000000000");
    // Any size is safe: the largest double has 309 digits before the point.
    EXPECT_EQ(fixed_text(1.7e308, 15, 13, 400).size(), 309u + 1 + 13);
    EXPECT_EQ(fixed_text(-1e20, 6, 1, 5), "-1000");
}

}  // namespace
}  // namespace lac
