#pragma once
// The fixed-width typed number fields of the LAC labs and the calculators: a text of blanks
// filled from position 1, and its strict conversion to a number.
#include <optional>
#include <string>
#include <string_view>

namespace lac {

// Characters of the answer prompts' number field.
inline constexpr int ANSWER_FIELD_WIDTH = 6;

struct NumberField {
    std::string text;  // width characters
    int position = 1;  // the position the next code goes to, from 1

    explicit NumberField(int width) : text(static_cast<std::size_t>(width), ' ') {}
    int width() const { return static_cast<int>(text.size()); }
    // All blanks, position 1.
    void blank();
    // Takes one typed code: stored at the position while it lies within the field, and the
    // position moves on whether or not it was stored. Returns the position the code was for,
    // or 0 beyond the field. The 0 before the second code of an extended key is no character
    // and is dropped without moving on.
    int type(int code);
};

// A number typed as text: blanks before and after, an optional sign, digits with an
// optional point and fraction (".5" and "5." too), an optional exponent. Anything else,
// also blanks inside, a decimal comma, "inf", "nan" and hexadecimal, is no number; so is a
// value beyond the range of double. Independent of the locale.
std::optional<double> parse_number(std::string_view text);

// The field's text as a number.
std::optional<double> field_value(const NumberField& field);

// A value in fixed notation with `decimals` decimals, right-aligned in `width` characters
// (wider when it needs more), then cut to its first `length` characters.
std::string fixed_text(double value, int width, int decimals, int length);

}  // namespace lac
