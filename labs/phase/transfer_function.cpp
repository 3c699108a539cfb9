#include "labs/phase/transfer_function.hpp"

#include <algorithm>
#include <string>

namespace phase {
namespace {

constexpr int CELL = 8;

// One line of W(p) laid out: its text with blanks, and its subscript and exponent digits as
// strings of digits and blanks with the x of their first character.
struct Marks {
    int x = -1;
    std::string digits;
    void add(int at, char digit) {
        if (x < 0) x = at;
        const std::size_t index = static_cast<std::size_t>((at - x) / CELL);
        if (digits.size() <= index) digits.resize(index + 1, ' ');
        digits[index] = digit;
    }
};

struct LineLayout {
    std::string text;
    int cells = 0;  // counting an exponent that stands after the last character
    Marks subscripts, exponents;
    bool quadratic = false;
};

// Reads a written line: "T" and its digit become T and a blank that holds the subscript,
// "p" becomes the Cyrillic р, and ² or ³ after р or ")" takes the blank after it.
LineLayout lay_out_line(std::string_view written) {
    LineLayout line;
    const auto exponent_at = [&](std::size_t i) -> char {
        if (written.substr(i).starts_with("²")) return '2';
        if (written.substr(i).starts_with("³")) return '3';
        return 0;
    };
    std::size_t i = 0;
    while (i < written.size()) {
        const char c = written[i];
        if (c == 'T' && i + 1 < written.size() && (written[i + 1] == '1' || written[i + 1] == '2')) {
            line.subscripts.add(CELL * line.cells + 6, written[i + 1]);
            line.text += "T ";
            line.cells += 2;
            i += 2;
            if (const char e = exponent_at(i)) {  // T2²: the exponent over the subscript's blank
                line.exponents.add(CELL * (line.cells - 1), e);
                line.quadratic = true;
                i += 2;
            }
            continue;
        }
        line.text += c == 'p' ? std::string("р") : std::string(1, c);
        line.cells += 1;
        i += 1;
        if (const char e = exponent_at(i); e != 0 && (c == 'p' || c == ')')) {
            line.exponents.add(CELL * line.cells, e);
            line.text += ' ';
            line.cells += 1;
            i += 2;
        }
    }
    while (!line.text.empty() && line.text.back() == ' ') line.text.pop_back();
    return line;
}

void add_line(Fragments& f, const LineLayout& line, int x, int row, int subscript_row, int exponent_row) {
    f.push_back(text_at(x, row, line.text));
    if (!line.subscripts.digits.empty()) f.push_back(text_at(x + line.subscripts.x, subscript_row, line.subscripts.digits));
    if (!line.exponents.digits.empty()) f.push_back(text_at(x + line.exponents.x, exponent_row, line.exponents.digits));
}

Fragments condition_fragments(Condition condition) {
    switch (condition) {
    case Condition::NONE: return {};
    case Condition::T1_ABOVE_T2: return {text_at(0, 0, ", T >T"), text_at(22, 5, "1  2")};
    case Condition::T1_BELOW_2T2: return {text_at(0, 0, ", T <2T"), text_at(22, 5, "1   2")};
    case Condition::T2_BELOW_2T1: return {text_at(0, 0, ", T <2T"), text_at(22, 5, "2   1")};
    }
    return {};
}

struct Layout {
    Fragments fragments;
    int condition_x = 0;
};

// How far the narrower line of a fraction stands in from the wider one's start: half the
// difference, so that it stands over or under the middle part of the wider line, but no
// less than 8 and no more than 50 pixels. Lines of equal width both start at x.
int indent_of(int width, int widest) {
    if (width == widest) return 0;
    return std::clamp((widest - width) / 2, 8, 50);
}

Layout lay_out(int tf) {
    Layout layout;
    const PhaseTf& entry = phase_tf(tf);
    if (entry.numerator.empty()) return layout;
    Fragments& f = layout.fragments;
    const LineLayout numerator = lay_out_line(entry.numerator);
    int widest = CELL * numerator.cells;
    if (entry.denominator.empty()) {
        add_line(f, numerator, 0, 10, 14 + numerator.quadratic, 5);
    } else {
        const LineLayout denominator = lay_out_line(entry.denominator);
        const int wn = CELL * numerator.cells, wd = CELL * denominator.cells;
        widest = std::max(wn, wd);
        const int shift = numerator.quadratic ? 1 : 0;
        add_line(f, numerator, indent_of(wn, widest), 0, 4 + shift, -5);
        const int underscores = (widest + 2 + CELL / 2) / CELL;
        f.push_back(text_at(-2, 6, std::string(static_cast<std::size_t>(underscores), '_')));
        add_line(f, denominator, indent_of(wd, widest), 20, 24 + shift, 15);
    }
    if (entry.condition == Condition::NONE) return layout;
    layout.condition_x = entry.condition == Condition::T1_ABOVE_T2 ? 138 : std::clamp(widest, 100, 160);
    append_moved(f, condition_fragments(entry.condition), layout.condition_x, 10);
    return layout;
}

void draw_condition(Framebuffer& gfx, int x, int y, Condition condition, int colour) {
    gfx.set_colour(colour);
    draw_fragments(gfx, x, y, condition_fragments(condition));
}

}  // namespace

Fragments transfer_function_fragments(int tf) { return lay_out(tf).fragments; }

int condition_offset(int tf) { return lay_out(tf).condition_x; }

void typeset_phase_transfer_function(Framebuffer& gfx, int x, int y, int tf, int colour) {
    gfx.set_colour(colour);
    draw_fragments(gfx, x, y, transfer_function_fragments(tf));
}

void draw_condition_t1_below_2t2(Framebuffer& gfx, int x, int y, int colour) {
    draw_condition(gfx, x, y, Condition::T1_BELOW_2T2, colour);
}

void draw_condition_t2_below_2t1(Framebuffer& gfx, int x, int y, int colour) {
    draw_condition(gfx, x, y, Condition::T2_BELOW_2T1, colour);
}

}  // namespace phase
