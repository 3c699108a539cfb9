/*
 * Draws the three-page worked example of a phase exercise and runs the menu that offers it after a
 * wrong answer. The menu hands key callbacks to the kit; the example's callback reaches
 * draw_phase_example_content, which looks up the transfer function and picks the page. Page 1
 * measures its factors before drawing, then numbers the filled slots from 1, numerator first, and
 * that numbering ties the products, the list and the sum of arguments together. The pages share
 * the framebuffer's colour, font and line style, so helpers that change one of these put it back
 * for whatever is drawn next.
 */
#include "labs/phase/worked_example.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "kit/glyphs.hpp"
#include "kit/help_book.hpp"
#include "kit/wrong_answer.hpp"
#include "labs/phase/expressions.hpp"
#include "labs/phase/fragments.hpp"
#include "labs/phase/help_pages.hpp"
#include "labs/phase/transfer_function.hpp"
#include "labs/phase/typeset_expression.hpp"

namespace phase {
namespace {

using platform::Font;
using platform::LineStyle;

// Must agree with the switch in draw_phase_example_content, where a page other than 1 and 2 falls
// to the result page.
constexpr int PAGE_COUNT = 3;
constexpr int WHITE = platform::WHITE, YELLOW = platform::YELLOW;

// The digit of a first-order factor's time constant: 1 for T1, 2 for T2.
const char* digit_of(PhaseFactor f) {
    // Other factors fall to "1" as well, K, jw and the quadratic ones included; their cases ignore
    // the value.
    return f == FACTOR_T2_LAG || f == FACTOR_T2_NONMINIMUM || f == FACTOR_T2_UNSTABLE ? "2" : "1";
}

// A factor as page 1 writes it: its fragments at offsets from the cursor and its width.
struct Written {
    // Offsets count from the cursor, so the same fragments serve both the products and the list.
    Fragments fragments;
    // The cursor's advance in pixels: 8 a character plus a small gap, as in 8 * 8 + 2 = 66 for "(T
    // jw+1)". A changed text needs a new width, since the centring and the separators depend on
    // it.
    int width;
};

// In W(jw): K, jw, (Tjw+1), (1-Tjw), (-1+Tjw) and (T²(jw)²+jwT+1).
Written in_frequency_response(PhaseFactor f) {
    const char* d = digit_of(f);
    switch (f) {
    case FACTOR_K: return {{text_at(0, 0, "K")}, 10};
    case FACTOR_P: return {{text_at(3, 0, "jw")}, 20};
    case FACTOR_T1_LAG:
    // The blank after T leaves room for the digit, which goes 4 rows lower and 2 pixels left of
    // the blank: T is character 1, the blank starts at 16, the digit at 14.
    case FACTOR_T2_LAG: return {{text_at(0, 0, "(T jw+1)"), text_at(14, 4, d)}, 66};
    case FACTOR_T1_NONMINIMUM:
    case FACTOR_T2_NONMINIMUM: return {{text_at(0, 0, "(1-T jw)"), text_at(30, 4, d)}, 66};
    case FACTOR_T1_UNSTABLE:
    case FACTOR_T2_UNSTABLE: return {{text_at(0, 0, "(-1+T jw)"), text_at(38, 4, d)}, 74};
    case FACTOR_QUADRATIC_T1:
    case FACTOR_QUADRATIC_T2: {
        const bool t1 = f == FACTOR_QUADRATIC_T1;
        // The blanks at characters 2 and 7 hold the raised exponents (16 and 56), and the
        // subscripts go at 14 and 94. The squared time constant carries the factor's own digit,
        // the linear one the other digit.
        return {{text_at(0, 0, "(T (jw) +jwT +1)"), text_at(16, -5, "2"), text_at(56, -5, "2"),
                 text_at(14, 4, t1 ? "1" : "2"), text_at(94, 4, t1 ? "2" : "1")},
                130};
    }
    case FACTOR_NONE: break;
    }
    // Width 0 lets width_of add up empty slots without testing for them.
    return {{}, 0};
}

// In the list "z1=...": the same, but a quadratic factor as jwT+1-T²w², its real and
// imaginary parts apart.
Written in_list(PhaseFactor f) {
    if (f != FACTOR_QUADRATIC_T1 && f != FACTOR_QUADRATIC_T2) return in_frequency_response(f);
    const bool t1 = f == FACTOR_QUADRATIC_T1;
    return {{text_at(0, 0, "(jwT +1-T w )"), text_at(72, -5, "2"), text_at(88, -5, "2"),
             text_at(32, 4, t1 ? "2" : "1"), text_at(70, 4, t1 ? "1" : "2")},
            106};
}

void draw_written(Framebuffer& gfx, int x, int y, const Fragments& f) { draw_fragments(gfx, x, y, f); }

// Both ends are included. Page 1 asks for slots 1 to 4 as the numerator and 5 to 8 as the
// denominator.
int count_in(const PhaseTf& e, int first, int last) {
    int n = 0;
    for (int slot = first; slot <= last; ++slot) n += e.factor(slot) != FACTOR_NONE;
    return n;
}

// Adds the same widths by which the drawing loop later moves its cursor, so the layout is known
// before anything is drawn.
int width_of(const PhaseTf& e, int first, int last) {
    int w = 0;
    for (int slot = first; slot <= last; ++slot) w += in_frequency_response(e.factor(slot)).width;
    return w;
}

// Page 1: W(p), W(jw) as the fraction of its factors and as z1*z2/(z3*...), the list of the
// z, and the phase as the sum of their arguments.
void draw_substitution_page(Framebuffer& gfx, const PhaseTf& e, int tf) {
    gfx.set_colour(WHITE);
    gfx.draw_text(102, 56, "Исходная передаточная функция (ПФ):");
    gfx.draw_text(138, 84, "W(p)=");
    typeset_phase_transfer_function(gfx, 182, 74, tf, WHITE);
    gfx.draw_text(102, 110, "Заменяя в исходной ПФ оператор р на jw,");
    gfx.draw_text(86, 120, " получаем частотную передаточную функцию (ЧПФ) вида:");

    constexpr int X0 = 155;
    const int wn = width_of(e, 1, 4), wd = width_of(e, 5, 8);
    const int nn = count_in(e, 1, 4), nd = count_in(e, 5, 8);
    const bool fraction = nd > 0;
    const int wmax = std::max(wn, wd);
    // Only the narrower line is indented, by half the difference. K(T1p+1)/p has wn = 10 + 66 = 76
    // and wd = 20, so indent_n is 0 and indent_d is 28.
    const int indent_n = wn < wd ? (wd - wn) / 2 : 0, indent_d = wn < wd ? 0 : (wn - wd) / 2;
    // The longer product starts 15 after the widest line, the shorter 13 further per factor
    // it has fewer, which centres it.
    const int longer = std::max(nn, nd);
    // 13 is half the 26-pixel pitch of the z's. For K(T1p+1)/p, with two factors over one,
    // offset_n is 76 + 15 = 91 and offset_d is 91 + 13 = 104.
    const int offset_n = wmax + 15 + 13 * (longer - nn), offset_d = wmax + 15 + 13 * (longer - nd);
    // Counted from X0 like the offsets: 91 + 15 + 26 * 2 = 158 in the same example. The bar of the
    // z's and the comma after them are placed from it.
    const int end_of_longer = (nn >= nd ? offset_n : offset_d) + 15 + 26 * longer;

    gfx.draw_text(95, 145, "W(jw)=");
    gfx.draw_text(X0 + wmax + 9, 145, "=");
    const int list_top = fraction ? 174 : 162;
    gfx.draw_text(101, list_top, "где:");

    int row = fraction ? 136 : 145;
    int cursor = X0 + indent_n;
    int item_in_product = 0, offset = offset_n;
    bool in_denominator = false;
    // The previous entry's end and row are kept because its separator is drawn late: a comma once
    // another entry follows, a full stop after the last.
    int list_x = 145, list_y = list_top, previous_end = 0, previous_row = 0;
    int n = 0;
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        const PhaseFactor f = e.factor(slot);
        if (f == FACTOR_NONE) continue;
        // Runs once, at the first filled denominator slot, while the cursor still stands at the
        // end of the numerator. The bar must therefore be drawn before the cursor is reset.
        if (slot >= 5 && !in_denominator) {
            in_denominator = true;
            row = 156;
            gfx.draw_line(149, row - 8, cursor + 6, row - 8);
            cursor = X0 + indent_d;
            item_in_product = 0;
            offset = offset_d;
        }
        // Counts filled slots only and runs on from numerator to denominator. The loop over the
        // arguments below must skip the same slots, or its indices would name other factors.
        ++n;
        const std::string index = std::to_string(n);
        const Written w = in_frequency_response(f);
        draw_written(gfx, cursor, row, w.fragments);
        cursor += w.width;

        const int item = X0 + offset + 15 + 26 * item_in_product;
        if (item_in_product > 0) gfx.draw_text(item - 9, row, "*");
        gfx.draw_text(item, row, "z");
        gfx.draw_text(item + 9, row, index);
        ++item_in_product;

        // Uses the saved row, so the comma stays with the previous entry even when this one has
        // begun a new row.
        if (n > 1) gfx.draw_text(previous_end + 2, previous_row + 1, ",");
        gfx.draw_text(list_x, list_y, "z =");
        gfx.draw_text(list_x + 8, list_y, index);
        const Written listed = in_list(f);
        draw_written(gfx, list_x + 26, list_y, listed.fragments);
        previous_end = list_x + 26 + listed.width;
        previous_row = list_y;
        // Three entries to a row: the fourth goes back to 145, 18 rows lower. The wrap also
        // happens after a last entry that fills its row, which is why the code below reads
        // previous_row and not list_y.
        if (n % 3 == 0) {
            list_x = 145;
            list_y += 18;
        } else {
            list_x = previous_end + 18;
        }
    }
    if (fraction) {
        // The second stroke on row 148, now as long as the denominator. Both strokes start at 149,
        // so together they reach past the wider line.
        gfx.draw_line(149, 148, cursor + 6, 148);
        gfx.draw_line(X0 + wmax + 25, 148, X0 + end_of_longer - 4, 148);
        gfx.draw_text(X0 + end_of_longer - 6, 144, " ,");
    } else {
        gfx.draw_text(X0 + end_of_longer - 6, 146, " ,");
    }
    const bool full_row = n % 3 == 0;
    gfx.draw_text(previous_end - (full_row ? 10 : 6), previous_row, " .");

    // The rest of the page hangs from this row and moves down with the list. Seven factors with a
    // denominator end on row 174 + 2 * 18 = 210, which puts the small sum on row 210 + 44 - 2 =
    // 252.
    const int last = previous_row + (full_row ? 6 : 0);
    gfx.draw_text(102, last + 20, "Тепеpь ФЧХ коppектно и удобно находится как следующая");
    gfx.draw_text(94, last + 28, "алгебраическая сумма:");
    kit::draw_psi_glyph(gfx, 93, last + 46, WHITE);
    gfx.draw_text(93, last + 44, " (w)=");
    gfx.draw_text(101, last + 58, "Ниже рассматриваются неотрицательные частоты.");

    // The sum of the arguments, in the small stroked font, 2 rows higher, when there are more
    // than six. The stroked font's blank is narrower than a digit, so there the index follows
    // "arg(z" and the parenthesis follows the index.
    const bool small = n > 6;
    // At a spacing of 65 a seventh term would start at 135 + 390 = 525 and its 56 pixels would run
    // to 581, beyond the panel. At 53 even an eighth starts at 506.
    const int spacing = small ? 53 : 65, sum_row = last + 44 - (small ? 2 : 0);
    if (small) gfx.set_text_style(Font::SmallStroked, 4);
    int x = 135;
    for (int slot = 1, k = 0; slot <= SLOT_COUNT; ++slot) {
        if (e.factor(slot) == FACTOR_NONE) continue;
        ++k;
        const std::string index = std::to_string(k);
        // The sign follows the slot, not k, because dividing by a factor subtracts its argument.
        if (k > 1) gfx.draw_text(x - 8, sum_row, slot <= 4 ? "+" : "-");
        int end = x + gfx.text_width("arg(z )");
        if (small) {
            gfx.draw_text(x, sum_row, "arg(z" + index + ")");
            end = x + gfx.text_width("arg(z" + index + ")");
        } else {
            gfx.draw_text(x, sum_row, "arg(z )");
            // The blank in "arg(z )" is character 5, hence 5 * 8 = 40.
            gfx.draw_text(x + 40, sum_row, index);
        }
        if (k == n) gfx.draw_text(end, sum_row, ".");
        x += spacing;
    }
    // The font stays selected in the framebuffer, and the other pages count on 8-pixel characters
    // without choosing a font themselves.
    gfx.set_text_style(Font::Bitmap8x8, 1);
}

void dashed(Framebuffer& gfx, int x1, int y1, int x2, int y2) {
    gfx.set_line(LineStyle::Dashed, 1);
    gfx.draw_line(x1, y1, x2, y2);
    // draw_sketch_vector draws its arc and arrow head straight after the projections, and they
    // must be solid.
    gfx.set_line(LineStyle::Solid, 1);
}

// A factor's vector in a sketch with origin (x, y): the vector to tip (dx, dy) with dashed
// projections onto both axes, an "o" on the tip, the angle's arc about the origin and the
// two strokes of its arrow head.
struct SketchVector {
    // Screen rows grow downwards, so a positive imaginary part has a negative dy.
    int dx, dy;
    // Degrees, counter-clockwise from the positive Re axis. Neither these nor the arrow head are
    // computed from dx and dy, so moving the tip means adjusting them by hand.
    int arc_from, arc_to, radius;
    int a1x, a1y, a2x, a2y, a3x, a3y, a4x, a4y;  // the arrow head's strokes a1-a2 and a3-a4
};

void draw_sketch_vector(Framebuffer& gfx, int x, int y, const SketchVector& v) {
    gfx.draw_line(x, y, x + v.dx, y + v.dy);
    // For jw dx is 0, so this projection lies along the Im axis and the next one shrinks to a
    // point at the tip.
    dashed(gfx, x + v.dx, y + v.dy, x + v.dx, y);
    dashed(gfx, x + v.dx, y + v.dy, x, y + v.dy);
    gfx.draw_text(x + v.dx - 3, y + v.dy - 4, "o");
    gfx.draw_arc(x, y, v.arc_from, v.arc_to, v.radius);
    gfx.draw_line(x + v.a1x, y + v.a1y, x + v.a2x, y + v.a2y);
    gfx.draw_line(x + v.a3x, y + v.a3y, x + v.a4x, y + v.a4y);
}

// An argument text in yellow with its subscript digits 4 rows lower.
void argument_text(Framebuffer& gfx, int x, int y, const char* text, std::initializer_list<std::pair<int, const char*>> digits) {
    const int previous = gfx.colour();
    gfx.set_colour(YELLOW);
    gfx.draw_text(x, y, text);
    // Each dx counts from the start of the text and points at the blank left after a T.
    for (const auto& [dx, d] : digits) gfx.draw_text(x + dx, y + 4, d);
    gfx.set_colour(previous);
}

// The sketch of one kind of first-order factor (or K, or jw) with its origin at (x, y).
void draw_factor_sketch(Framebuffer& gfx, int x, int y, PhaseFactor f) {
    const char* d = digit_of(f);
    gfx.set_colour(WHITE);
    switch (f) {
    case FACTOR_K:
        // K is real and positive, so it has no vector or arc, only a mark on the Re axis.
        draw_factor_axes(gfx, x, y, WHITE);
        gfx.draw_text(x + 47, y - 4, "o");
        gfx.draw_text(x + 54, y + 2, "K");
        argument_text(gfx, x - 32, y + 10, "arg(K)=0", {});
        break;
    case FACTOR_P:
        draw_factor_axes(gfx, x, y, WHITE);
        draw_sketch_vector(gfx, x, y, {0, -23, 0, 90, 30, 4, -23, 9, -19, 4, -23, 10, -25});  // along Im
        kit::draw_psi_glyph(gfx, x + 27, y - 20, WHITE);
        gfx.draw_text(x - 12, y - 32, "w");
        argument_text(gfx, x - 48, y + 10, "arg(jw)= /2", {});
        // Fills the blank before "/2" in the text above; pi is drawn as a glyph of its own.
        kit::draw_pi_glyph(gfx, x + 15, y + 10, YELLOW);
        break;
    case FACTOR_T1_LAG:
    case FACTOR_T2_LAG:
        draw_factor_axes(gfx, x, y, WHITE);
        draw_sketch_vector(gfx, x, y, {50, -30, 0, 35, 30, 24, -14, 24, -10, 24, -14, 29, -12});
        kit::draw_psi_glyph(gfx, x + 33, y - 12, WHITE);
        gfx.draw_text(x + 52, y + 2, "1");
        gfx.draw_text(x - 24, y - 33, "wT ");
        gfx.draw_text(x - 10, y - 29, d);
        argument_text(gfx, x - 88, y + 10, "arg(T jw+1)=arctg(wT )", {{38, d}, {158, d}});
        break;
    case FACTOR_T1_NONMINIMUM:
    case FACTOR_T2_NONMINIMUM: {
        // Must equal the Re axis row that draw_factor_axes_lowered uses, or the vector would start
        // off the crossing of the axes.
        const int o = y - 24;  // the origin of the lowered axes
        draw_factor_axes_lowered(gfx, x, y, WHITE);
        // The imaginary part is negative, so the vector points down and the arc covers the last 35
        // degrees of the circle, mirroring the 0 to 35 of the lag factor.
        draw_sketch_vector(gfx, x, o, {50, 30, 325, 360, 30, 24, 14, 24, 10, 24, 14, 29, 12});
        kit::draw_psi_glyph(gfx, x + 34, o + 9, WHITE);
        gfx.draw_text(x + 44, o - 10, "1");
        gfx.draw_text(x - 32, o + 23, "-wT ");
        gfx.draw_text(x - 10, o + 27, d);
        argument_text(gfx, x - 96, o + 37, "arg(1-T jw)=-arctg(wT )", {{54, d}, {166, d}});
        break;
    }
    case FACTOR_T1_UNSTABLE:
    case FACTOR_T2_UNSTABLE:
        draw_factor_axes(gfx, x, y, WHITE);
        // The real part is -1, so the vector lies in the second quadrant and its angle is pi minus
        // the arctangent: at wT = 1 it is pi - pi/4 = 3pi/4.
        draw_sketch_vector(gfx, x, y, {-50, -30, 0, 143, 30, -24, -15, -18, -15, -23, -14, -23, -19});
        kit::draw_psi_glyph(gfx, x + 27, y - 19, WHITE);
        gfx.draw_text(x - 58, y + 2, "-1");
        gfx.draw_text(x + 2, y - 33, "wT ");
        gfx.draw_text(x + 16, y - 29, d);
        argument_text(gfx, x - 104, y + 10, "arg(-1+T jw)=  -arctg(wT )", {{62, d}, {190, d}});
        kit::draw_pi_glyph(gfx, x + 6, y + 10, YELLOW);
        break;
    // Quadratic factors do not come here: draw_sketch_page sets them aside for
    // draw_quadratic_sketch.
    default:
        break;
    }
}

// The quadratic factor's sketch: its vector below and above the corner 1/T, and its phase
// as the braced two-case formula.
void draw_quadratic_sketch(Framebuffer& gfx, int x, int y, PhaseFactor f) {
    const char* d1 = f == FACTOR_QUADRATIC_T1 ? "1" : "2";  // the squared time constant
    const char* d2 = f == FACTOR_QUADRATIC_T1 ? "2" : "1";  // the linear one
    gfx.set_colour(WHITE);
    draw_factor_axes_tall(gfx, x, y, WHITE);
    // The real part 1-w²T² changes sign at the corner, so one factor needs two vectors from the
    // same origin, one to the right and one to the left.
    draw_sketch_vector(gfx, x, y, {40, -23, 0, 35, 30, 24, -14, 24, -10, 24, -14, 29, -12});  // below the corner
    gfx.draw_text(x + 42, y - 50, "w<1/T");
    draw_sketch_vector(gfx, x, y, {-60, -35, 0, 142, 60, -48, -28, -43, -28, -48, -28, -48, -32});  // above it
    gfx.draw_text(x - 85, y - 50, "w>1/T");
    // The real parts 1-w²T² below the axis, the imaginary part wT beside it.
    for (int at : {x + 16, x - 84}) {
        gfx.draw_text(at, y + 7, "1-w T ");
        gfx.draw_text(at + 24, y + 2, "2");
        gfx.draw_text(at + 40, y + 2, "2");
    }
    gfx.draw_text(x + 2, y - 35, "wT ");
    gfx.draw_line(x + 51, y - 44, x + 54, y - 41);  // "<" made <=
    gfx.draw_line(x + 51, y - 45, x + 54, y - 42);
    gfx.draw_text(x + 80, y - 46, d1);
    gfx.draw_text(x - 43, y - 46, d1);
    gfx.draw_text(x + 54, y + 11, d1);
    gfx.draw_text(x - 44, y + 11, d1);
    gfx.draw_text(x + 16, y - 31, d2);

    // Set before the call below, because draw_two_case_quadratic_phase draws in the current
    // colour.
    gfx.set_colour(YELLOW);
    gfx.draw_text(x + 58, y - 30, "arg(jwT +1-T w )=");
    gfx.draw_text(x + 112, y - 26, d2);
    gfx.draw_text(x + 152, y - 26, d1);
    gfx.draw_text(x + 154, y - 35, "2");
    gfx.draw_text(x + 170, y - 35, "2");
    draw_two_case_quadratic_phase(gfx, x, y, d1, d2);
    gfx.set_colour(WHITE);
}

// Page 2: one sketch of each kind of factor, in slot order on a grid of two columns, the
// quadratic factor's sketch below them.
void draw_sketch_page(Framebuffer& gfx, const PhaseTf& e) {
    // Indexed by the factor's enum value, so each value must stay below 12.
    std::array<bool, 12> drawn{};
    int cell = 0;
    PhaseFactor quadratic = FACTOR_NONE;
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        const PhaseFactor f = e.factor(slot);
        if (f == FACTOR_NONE || drawn[static_cast<std::size_t>(f)]) continue;
        drawn[static_cast<std::size_t>(f)] = true;
        if (f == FACTOR_QUADRATIC_T1 || f == FACTOR_QUADRATIC_T2) {
            quadratic = f;
            continue;
        }
        // Cells fill from left to right, 80 rows a line: cell 3 lands at column 445, row 95 + 80 =
        // 175.
        draw_factor_sketch(gfx, cell % 2 == 0 ? 205 : 445, 95 + 80 * (cell / 2), f);
        ++cell;
    }
    if (quadratic != FACTOR_NONE) {
        // The quadratic sketch takes the full width, so it needs a row with no other sketch. With
        // one cell used it skips to the next row, 95 + 95 = 190; with two, row 175 is free and it
        // also lands at 175 + 15 = 190. The extra 15 makes room for its taller Im axis.
        const int row = 95 + 80 * (cell / 2);
        draw_quadratic_sketch(gfx, 175, cell % 2 == 0 ? row + 15 : row + 95, quadratic);
    }
}

// Page 3: the final expression, the right answer, on a grey bar.
void draw_result_page(Framebuffer& gfx, const PhaseTf& e) {
    gfx.set_colour(WHITE);
    gfx.draw_text(102, 56, "Окончательное выражение для ФЧХ имеет вид:");
    gfx.set_fill(platform::FillStyle::Solid, platform::LIGHT_GREY);
    // Filled before the glyph and the formula, which it would otherwise cover.
    gfx.fill_bar(105, 68, 430, 135);
    kit::draw_psi_glyph(gfx, 110, 100, WHITE);
    gfx.draw_text(117, 98, "(w)=");
    const int k = e.correct_expression;
    typeset_phase_expression(gfx, 145, 82, k, set_of_correct_expression(k), WHITE);
}

// The rows are absolute and the origin is (x, re_y). The three public variants differ only in the
// rows they pass.
void axes(Framebuffer& gfx, int x, int colour, int re_y, int im_top, int im_bottom) {
    const int previous = gfx.colour();
    gfx.set_colour(colour);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.draw_line(x - 82, re_y, x + 85, re_y);
    gfx.draw_line(x + 82, re_y - 1, x + 85, re_y);
    gfx.draw_line(x + 85, re_y, x + 82, re_y + 1);
    gfx.draw_line(x, im_top, x, im_bottom);
    gfx.draw_line(x - 2, im_top + 2, x, im_top);
    gfx.draw_line(x + 2, im_top + 2, x, im_top);
    gfx.draw_text(x + 6, im_top - 5, "Im");
    gfx.draw_text(x + 72, re_y - 10, "Re");
    gfx.set_colour(previous);
}

}  // namespace

void draw_factor_axes(Framebuffer& gfx, int x, int y, int colour) { axes(gfx, x, colour, y, y - 40, y + 6); }
void draw_factor_axes_lowered(Framebuffer& gfx, int x, int y, int colour) {
    // Leaves 36 rows below the Re axis and 16 above it, enough for a vector that drops 30 rows.
    axes(gfx, x, colour, y - 24, y - 40, y + 12);
}
void draw_factor_axes_tall(Framebuffer& gfx, int x, int y, int colour) { axes(gfx, x, colour, y, y - 55, y + 6); }

void draw_two_case_quadratic_phase(Framebuffer& gfx, int x, int y, const char* a, const char* b) {
    // The brace: quarter arcs at its ends and at the notch, drawn twice one pixel apart.
    for (int dx : {0, 1}) {
        // The arcs must meet the straight parts in column bx + 201: the end arcs give 205 - 4, the
        // notch arcs 196 + 5.
        const int bx = x + dx;
        gfx.draw_arc(bx + 205, y - 47, 90, 180, 4);
        gfx.draw_line(bx + 201, y - 47, bx + 201, y - 31);
        gfx.draw_arc(bx + 196, y - 31, 270, 360, 5);
        gfx.draw_arc(bx + 196, y - 23, 0, 90, 5);
        gfx.draw_line(bx + 201, y - 23, bx + 201, y - 5);
        gfx.draw_arc(bx + 205, y - 5, 180, 270, 4);
    }
    // The dashes in the text are the fraction bar; the numerator and denominator are drawn above
    // and below it.
    gfx.draw_text(x + 216, y - 50, "arctg ────── ,w<1/T");
    gfx.draw_text(x + 274, y - 58, "wT");
    gfx.draw_text(x + 265, y - 39, "1-w T");
    gfx.draw_text(x + 289, y - 44, "2");
    gfx.draw_text(x + 305, y - 44, "2");
    gfx.draw_line(x + 337, y - 45, x + 340, y - 42);  // "<" made <=
    gfx.draw_line(x + 337, y - 44, x + 340, y - 41);
    // Above the corner the real part is negative, so the denominator is written with its sign
    // turned and the arctangent is taken from pi. With wTa = 2 and wTb = 3 the factor is -3+3j,
    // and pi - arctg(3/3) = 3pi/4.
    gfx.draw_text(x + 216, y - 15, " -arctg ────── ,w>1/T");
    kit::draw_pi_glyph(gfx, x + 208, y - 15, gfx.colour());
    gfx.draw_text(x + 290, y - 24, "wT");
    gfx.draw_text(x + 281, y - 4, "w T -1");
    gfx.draw_text(x + 289, y - 9, "2");
    gfx.draw_text(x + 305, y - 9, "2");
    // The digit a goes to both corner frequencies and both denominators, b to the two numerators.
    for (const auto& [dx, dy] : {std::pair{366, -46}, std::pair{303, -35}, std::pair{382, -11}, std::pair{303, 0}})
        gfx.draw_text(x + dx, y + dy, a);
    for (const auto& [dx, dy] : {std::pair{288, -54}, std::pair{304, -20}}) gfx.draw_text(x + dx, y + dy, b);
}

void draw_phase_example_content(Framebuffer& gfx, int tf, int page) {
    const PhaseTf& entry = phase_tf(tf);
    switch (page) {
    case 1: draw_substitution_page(gfx, entry, tf); break;
    case 2: draw_sketch_page(gfx, entry); break;
    default: draw_result_page(gfx, entry); break;
    }
    gfx.set_line(LineStyle::Solid, 1);
}

void draw_phase_example_page(Framebuffer& gfx, int tf, int page) {
    kit::draw_worked_example_frame(gfx);
    // Kept apart from the frame so that the content can also be drawn alone, as the tests do.
    draw_phase_example_content(gfx, tf, page);
}

void show_phase_worked_example(platform::Pc& pc, int tf) {
    kit::show_help_pages(pc, PAGE_COUNT, 1, [tf](Framebuffer& gfx, int page) { draw_phase_example_page(gfx, tf, page); });
}

void show_phase_wrong_answer_menu(platform::Pc& pc, int tf) {
    Framebuffer& gfx = pc.gfx;
    gfx.set_text_style(Font::SmallStroked, 4);
    kit::draw_text_in_colour(gfx, 22, 329, platform::BLUE, kit::MENU_HELP_LINE);
    kit::draw_text_in_colour(gfx, 22, 339, platform::BLUE, PHASE_MENU_EXAMPLE_LINE);
    // Must come before the wait: the first page of the worked example starts drawing without
    // choosing a font.
    gfx.set_text_style(Font::Bitmap8x8, 1);
    // The callbacks hold pc by reference, which is sound as long as they run only during this
    // call; tf is copied.
    kit::wait_in_wrong_answer_menu(pc, [&pc] { show_phase_help_pages(pc); }, [&pc, tf] { show_phase_worked_example(pc, tf); });
}

}  // namespace phase
