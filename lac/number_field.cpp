/*
 * Turns typed key codes into a fixed-width text, that text into a number, and numbers back into
 * fixed-width text. NumberField collects the characters, field_value hands its text to
 * parse_number, and fixed_text serves the opposite direction. A failed conversion is reported as
 * an empty optional, so callers must test it before use.
 */
#include "lac/number_field.hpp"

#include <charconv>
#include <cmath>
#include <cfloat>

namespace lac {

// Refills the text at its present size, because that size is the field's width.
void NumberField::blank() {
    text.assign(text.size(), ' ');
    position = 1;
}

int NumberField::type(int code) {
    if (code == 0) return 0;
    // Moves on before the width is checked, so once the field is full further codes return 0 until
    // blank() resets the position.
    const int at = position++;
    if (at > width()) return 0;
    text[static_cast<std::size_t>(at - 1)] = static_cast<char>(code);
    return at;
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The length of the run of digits at the start of s.
std::size_t digit_run(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && is_digit(s[n])) ++n;
    return n;
}

}  // namespace

std::optional<double> parse_number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Check the grammar here; from_chars would also take "inf", "nan" and more.
    std::size_t i = digit_run(text);
    // Counts digits on both sides of the point, so "5." and ".5" pass while "." alone fails.
    std::size_t digits = i;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = digit_run(text.substr(i + 1));
        digits += fraction;
        i += 1 + fraction;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponent = digit_run(text.substr(j));
        if (exponent == 0) return std::nullopt;
        i = j + exponent;
    }
    // Whatever the grammar did not consume, such as the second point of "1.2.3" or an inner blank,
    // rejects the whole text.
    if (i != text.size()) return std::nullopt;
    // from_chars takes no '+' in the exponent.
    std::string plain(text);
    // Reading plain[e + 1] is within bounds because the check above demanded a digit after the e
    // and its sign. "2e+3" becomes "2e3".
    if (const std::size_t e = plain.find_first_of("eE"); e != std::string::npos && plain[e + 1] == '+')
        plain.erase(e + 1, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    // The sign was stripped before the grammar check, which is why a second sign, as in "+-1",
    // fails there.
    return negative ? -value : value;
}

std::optional<double> field_value(const NumberField& field) { return parse_number(field.text); }

// Pads first and cuts last, so the cut drops digits without rounding: 158.489 with 3 decimals and
// length 5 gives "158.4".
std::string fixed_text(double value, int width, int decimals, int length) {
    // Room for the largest double with its decimals.
    char digits[DBL_MAX_10_EXP + 64];
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    std::string text = error == std::errc() ? std::string(digits, end) : std::string("*");
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text.substr(0, static_cast<std::size_t>(length));
}

}  // namespace lac
