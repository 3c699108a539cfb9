/*
 * Turns a transfer function number and a frequency into a point of its amplitude-phase curve in
 * pixels, and draws the marks that go with such a curve. The point function takes a modulus and a
 * phase from two parallel switches, converts them from polar to rectangular form and limits the
 * result. Direction heads come from a fixed table, so they do not follow by themselves when a
 * constant in the switches changes. The label functions work apart from the curves: the caller
 * picks the wording by kind numbers and gives the anchor points. Nothing is kept between calls
 * except the drawing state of the framebuffer.
 */
#include "labs/afc/hodograph.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>

#include "kit/glyphs.hpp"
#include "labs/afc/catalogue.hpp"

namespace afc {
namespace {

using platform::FillStyle;
using std::atan;
using std::sqrt;

constexpr double PI = std::numbers::pi;

// One stroke of an arrow head. Either end may be the tip, since only a plain line is drawn: most
// rows put the tip first, while tf 37 and 45 have it as the shared second end. For tf 2 both
// strokes start at (0, -15) and run to y -12, so the head points up, the way the curve moves as w
// grows.
struct Segment {
    int x1, y1, x2, y2;
};
using Arrow = std::array<Segment, 4>;  // unused places are left empty: {0, 0, 0, 0}

// Arrow heads of tf 2..57 as segments from the plot origin, y downwards; tf 33 and 43 run
// out and back along one half-axis and carry one head each way.
constexpr std::array<Arrow, TF_COUNT + 1> ARROWS = {{
    {},
    /*  1 */ {},
    /*  2 */ {{{0, -15, 3, -12}, {0, -15, -3, -12}}},
    /*  3 */ {{{-30, 0, -26, 2}, {-30, 0, -26, -2}}},
    /*  4 */ {{{0, 20, 3, 23}, {0, 20, -3, 23}}},
    /*  5 */ {{{-30, 0, -34, 2}, {-30, 0, -34, -2}}},
    /*  6 */ {{{30, -20, 33, -17}, {30, -20, 27, -17}}},
    /*  7 */ {{{-10, -18, -6, -18}, {-11, -17, -11, -15}}},
    /*  8 */ {{{11, 15, 17, 17}, {11, 15, 17, 13}}},
    /*  9 */ {{{12, 26, 18, 28}, {12, 26, 18, 24}}},
    /* 10 */ {{{-19, -20, -16, -20}, {-20, -19, -18, -17}}},
    /* 11 */ {{{18, -15, 14, -17}, {18, -15, 14, -13}}},
    /* 12 */ {{{40, 0, 37, -3}, {40, 0, 43, -3}}},
    /* 13 */ {{{-10, -7, -7, -7}, {-10, -7, -10, -5}}},
    /* 14 */ {{{35, -15, 31, -15}, {36, -15, 36, -18}}},
    /* 15 */ {{{20, 20, 22, 22}, {20, 20, 18, 22}}},
    /* 16 */ {{{20, 10, 22, 12}, {20, 10, 18, 12}}},
    /* 17 */ {{{-15, 10, -19, 10}, {-15, 10, -15, 13}}},
    /* 18 */ {{{-34, 11, -38, 11}, {-34, 11, -34, 14}}},
    /* 19 */ {{{-15, 12, -19, 12}, {-15, 12, -17, 15}}},
    /* 20 */ {{{-30, 26, -34, 26}, {-30, 26, -32, 29}}},
    /* 21 */ {{{42, 15, 46, 17}, {42, 15, 46, 13}}},
    /* 22 */ {{{47, -15, 43, -17}, {47, -15, 43, -13}}},
    /* 23 */ {{{-17, 18, -23, 16}, {-17, 18, -23, 20}}},
    /* 24 */ {{{0, 20, 5, 17}, {0, 20, 5, 23}}},
    /* 25 */ {{{30, 20, 27, 15}, {30, 20, 33, 15}}},
    /* 26 */ {{{-30, 27, -28, 23}, {-30, 27, -25, 27}}},
    /* 27 */ {{{40, 0, 35, 2}, {40, 0, 35, -2}}},
    /* 28 */ {{{1, 20, -4, 23}, {1, 20, -4, 17}}},
    /* 29 */ {{{-20, 0, -25, 2}, {-20, 0, -25, -2}}},
    /* 30 */ {{{30, -25, 24, -25}, {30, -25, 28, -20}}},
    /* 31 */ {{{20, 20, 15, 22}, {20, 20, 15, 17}}},
    /* 32 */ {{{43, -20, 38, -18}, {43, -20, 45, -16}}},
    /* 33 */ {{{0, 15, -3, 20}, {0, 15, 3, 20}, {0, 10, -3, 5}, {0, 10, 3, 5}}},
    /* 34 */ {{{-30, -15, -28, -10}, {-30, -15, -24, -14}}},
    /* 35 */ {{{15, -22, 14, -17}, {15, -22, 9, -21}}},
    /* 36 */ {{{26, -22, 27, -17}, {26, -22, 21, -19}}},
    /* 37 */ {{{-16, -18, -20, -24}, {-12, -23, -20, -24}}},
    /* 38 */ {{{20, 0, 15, -2}, {20, 0, 15, 2}}},
    /* 39 */ {{{-20, -11, -26, -12}, {-20, -11, -20, -16}}},
    /* 40 */ {{{-40, 15, -38, 21}, {-40, 15, -46, 20}}},
    /* 41 */ {{{-20, 15, -23, 20}, {-20, 15, -17, 20}}},
    /* 42 */ {{{-20, 15, -23, 20}, {-20, 15, -17, 20}}},
    /* 43 */ {{{0, 25, -3, 30}, {0, 25, 3, 30}, {0, 15, -3, 10}, {0, 15, 3, 10}}},
    /* 44 */ {{{-34, -15, -40, -17}, {-34, -15, -32, -20}}},
    /* 45 */ {{{-3, -20, 0, -15}, {3, -20, 0, -15}}},
    /* 46 */ {{{20, -20, 23, -25}, {20, -20, 26, -21}}},
    /* 47 */ {{{-13, -20, -16, -26}, {-13, -20, -20, -20}}},
    /* 48 */ {{{-13, -14, -16, -20}, {-13, -14, -20, -14}}},
    /* 49 */ {{{-13, -19, -16, -25}, {-13, -19, -20, -19}}},
    /* 50 */ {{{-25, 0, -30, -3}, {-25, 0, -30, 3}}},
    /* 51 */ {{{20, -23, 23, -28}, {20, -23, 26, -24}}},
    /* 52 */ {{{-19, 15, -25, 19}, {-19, 15, -19, 21}}},
    /* 53 */ {{{19, 15, 25, 19}, {19, 15, 19, 21}}},
    /* 54 */ {{{-19, -15, -25, -16}, {-19, -15, -21, -20}}},
    /* 55 */ {{{-19, 18, -25, 19}, {-19, 18, -21, 23}}},
    /* 56 */ {{{22, -20, 15, -21}, {22, -20, 17, -16}}},
    /* 57 */ {{{-22, -19, -15, -18}, {-22, -19, -18, -13}}},
}};

// The arrow of the labels: "->" in the cell after a four-letter text at (x + 8, y - 16).
void draw_label_arrow(Framebuffer& gfx, int x, int y) {
    // The anchor is that of the whole label: text from x + 8 with four 8-pixel letters ends at x +
    // 40, where the shaft starts. The tip at x + 48 leaves the value free to begin at x + 50.
    gfx.draw_line(x + 40, y - 13, x + 48, y - 13);
    gfx.draw_line(x + 48, y - 13, x + 45, y - 11);
    gfx.draw_line(x + 48, y - 13, x + 45, y - 15);
}

// Two touching circles of radius 3 make the sign. (x, y) is the centre of the left one, so the
// sign covers x - 3 to x + 9. It takes the current drawing colour, which the caller must have set.
void draw_infinity(Framebuffer& gfx, int x, int y) {
    gfx.draw_circle(x, y, 3);
    gfx.draw_circle(x + 6, y, 3);
}

}  // namespace

// The sign of the result matters for w < 0. Where the formula is odd in w it turns negative, and
// the phase of that tf then holds an odd multiple of pi/2; the minus supplies the missing half
// turn, so the point is still the mirror image in the real axis. Tf 2 at w = -15 gives -15 at
// phase pi/2, the point (0, -15). Keep this pairing of odd and even forms when changing a formula.
double afc_modulus(int tf, double w) {
    const double w2 = w * w;
    switch (tf) {
    case 1: return 30;
    case 2: return w;
    case 3: return 0.05 * w2;
    case 4: return 30 * w;
    case 5: return 100 / std::abs(w);  // even in w, so that w < 0 gives the mirror branch
    case 6: return 30 * sqrt(1 + 0.01 * w2);
    case 7: return 5 * (1 + 0.25 * w2);
    case 8: return 30 / sqrt(1 + 0.25 * w2);
    case 9: return 40 / (1 + w2);
    case 10: return 2 * w * sqrt(1 + 0.01 * w2);
    case 11: return 30 * w / sqrt(1 + w2);
    case 12: return 40 * w / (1 + 0.25 * w2);
    case 13: return w2 / sqrt(1 + 0.04 * w2);
    case 14: return 40 * w2 / (1 + w2);
    case 15: return 40 * sqrt(1 + 0.25 * w2) / w;
    case 16: return 100 * (1 + 0.01 * w2) / w;
    case 17: return 100 / (w * sqrt(1 + 0.25 * w2));
    case 18: return 20 / (w * (1 + 4 * w2));
    case 19: return 1000 * sqrt(1 + 0.01 * w2) / w2;
    case 20: return 20 * (1 + 0.25 * w2) / w2;
    case 21: return 60 * sqrt((1 + 0.25 * w2) / (1 + w2));
    // Starts from 30 at small w and tends to 30 * sqrt(1 / 0.25) = 60, twice the initial value.
    case 22: return 30 * sqrt((1 + w2) / (1 + 0.25 * w2));
    case 23: return 40 / sqrt(1 + 0.25 * w2);
    case 24: return 20;
    case 25: return 30 * sqrt(1 + 0.01 * w2);
    case 26: return 5 * (1 + 0.25 * w2);
    case 27: return 10 * (1 + 0.25 * w2);
    case 28: return 20;
    case 29: return 40 / (1 + w2);
    case 30: return 2 * w * sqrt(1 + 0.01 * w2);
    case 31: return 40 * w / sqrt(1 + w2);
    case 32: return 3 * w;
    // Grows from 0 to 20 at w = 2 and falls back to 0; with the constant phase -pi/2 the curve
    // therefore runs down the imaginary half-axis and returns along it.
    case 33: return 20 * w / (1 + 0.25 * w2);
    case 34: return w2 * sqrt(1 + 0.04 * w2);
    case 35: return 7 * w2;
    case 36: return w2 / sqrt(1 + 0.04 * w2);
    case 37: return 7 * w2;
    case 38: return 40 * w2 / (1 + w2);
    case 39: return 100 / (w * sqrt(1 + 0.25 * w2));
    case 40: return 15 / w;
    case 41: return 40 * sqrt(1 + 0.25 * w2) / w;
    case 42: return 100 * (1 + 0.01 * w2) / w;
    // Comes in from large values to its minimum 50 * 2 / 10 = 10 at w = 10, then grows again, so
    // this curve also covers its half-axis twice.
    case 43: return 50 * (1 + 0.01 * w2) / w;
    case 44: return 50 / w;
    case 45: return 20 / (w * (1 + 4 * w2));
    case 46: return 40 / (w2 * sqrt(1 + w2));
    case 47: return 7 / w2;
    case 48: return 1500 * sqrt(1 + 0.01 * w2) / w2;
    case 49: return 20 * (1 + 0.25 * w2) / w2;
    case 50: return 70 * (1 + 0.25 * w2) / w2;
    case 51: return 25 / w2;
    case 52: return 30 * sqrt((1 + w2) / (1 + 0.25 * w2)) / w;
    case 53: return 30 * sqrt((1 + w2) / (1 + 0.25 * w2)) / w;
    case 54: return 30 * sqrt((1 + 0.25 * w2) / (1 + w2)) / w2;
    case 55: return 30 * sqrt((1 + w2) / (1 + 0.25 * w2)) / w2;
    case 56: return 30 * w * sqrt((1 + 0.25 * w2) / (1 + w2));
    case 57: return 10 * w * sqrt((1 + w2) / (1 + 0.25 * w2));
    }
    // A debug build stops here. With assertions off, the 1000 joins the fallback phase 0, and the
    // point becomes (400, 0) after limiting.
    assert(false && "transfer function out of range");
    return 1000;  // clamped far outside every plot
}

// The constant part is the angle at which the curve starts as w nears 0 from above, and each
// arctangent adds up to a quarter turn, twice that with the factor 2. Angles are not wrapped into
// one turn: tf 40 runs from -pi/2 to -3pi/2. The constants under the arctangents need not match
// those of the modulus, as in tf 23 with 0.4 here and 0.25 = 0.5 * 0.5 there, so neither switch
// can be derived from the other.
double afc_phase(int tf, double w) {
    switch (tf) {
    case 1: return 0;
    case 2: return PI / 2;
    case 3: return PI;
    case 4: return -PI / 2;
    case 5: return -PI;
    case 6: return atan(0.1 * w);
    case 7: return 2 * atan(0.5 * w);
    case 8: return -atan(0.5 * w);
    case 9: return -2 * atan(w);
    case 10: return PI / 2 + atan(0.1 * w);
    case 11: return PI / 2 - atan(w);
    // At w = 2 this is pi/2 - pi/2 = 0 while the modulus is 80 / 2 = 40, so the curve crosses the
    // real axis at (40, 0), exactly where its arrow head has the tip.
    case 12: return PI / 2 - 2 * atan(0.5 * w);
    case 13: return PI - atan(0.2 * w);
    case 14: return PI - 2 * atan(w);
    case 15: return atan(0.5 * w) - PI / 2;
    case 16: return 2 * atan(0.1 * w) - PI / 2;
    case 17: return -PI / 2 - atan(0.5 * w);
    case 18: return -PI / 2 - 2 * atan(2 * w);
    case 19: return atan(0.1 * w) - PI;
    case 20: return 2 * atan(0.5 * w) - PI;
    case 21: return atan(0.5 * w) - atan(w);
    case 22: return atan(w) - atan(0.5 * w);
    case 23: return atan(0.4 * w) - PI;
    case 24: return -2 * atan(0.1 * w);
    case 25: return -atan(0.1 * w);
    case 26: return -2 * atan(0.5 * w);
    case 27: return 0;
    // With the constant modulus 20 this traces a half circle from (-20, 0) towards (20, 0),
    // passing (0, -20) at w = 2.
    case 28: return 2 * atan(0.5 * w) - PI;
    case 29: return -PI;
    case 30: return PI / 2 - atan(0.1 * w);
    case 31: return atan(w) - PI / 2;
    case 32: return 2 * atan(0.1 * w) - PI / 2;
    case 33: return -PI / 2;
    case 34: return PI - atan(0.1 * w);
    case 35: return PI - 2 * atan(w);
    case 36: return atan(0.1 * w);
    case 37: return 2 * atan(w);
    case 38: return 0;
    case 39: return atan(0.7 * w) - 3 * PI / 2;
    case 40: return -PI / 2 - 2 * atan(2 * w);
    case 41: return -PI / 2 - atan(0.5 * w);
    case 42: return -PI / 2 - 2 * atan(0.1 * w);
    case 43: return -PI / 2;
    case 44: return 2 * atan(0.5 * w) - 3 * PI / 2;
    case 45: return -3 * PI / 2;
    case 46: return atan(w) - 2 * PI;
    case 47: return -PI - 2 * atan(w);
    case 48: return -PI - atan(0.1 * w);
    case 49: return -PI - 2 * atan(0.5 * w);
    case 50: return -PI;
    case 51: return 2 * atan(0.5 * w) - 2 * PI;
    case 52: return atan(0.1 * w) - PI / 2 - atan(w);
    // Tf 52 and 53 share one modulus and deviate from -pi/2 by equal angles to opposite sides, so
    // their curves are mirror images in the imaginary axis, and so are their rows in the arrow
    // table.
    case 53: return atan(w) - PI / 2 - atan(0.1 * w);
    case 54: return atan(0.1 * w) - PI - atan(w);
    case 55: return atan(w) - PI - atan(0.1 * w);
    case 56: return atan(0.1 * w) + PI / 2 - atan(w);
    case 57: return atan(w) + PI / 2 - atan(0.1 * w);
    }
    assert(false && "transfer function out of range");
    return 0;
}

// Tf 8 at w = 2 has modulus 30 / sqrt(2), about 21.2, and phase -pi/4, which gives (15, -15),
// plotted 15 pixels right of and 15 below the origin.
AfcPoint afc_point_of_tf(int tf, double w) {
    const double m = afc_modulus(tf, w);
    const double p = afc_phase(tf, w);
    // Each coordinate is limited by itself, so a distant point moves to the edge of the box and
    // may lose its direction from the origin. Tf 4 at w = 10 has modulus 300 and yields im = -200.
    // The limits also keep the huge moduli near w = 0 finite for the plotting code.
    return {std::clamp(m * std::cos(p), -400.0, 400.0), std::clamp(m * std::sin(p), -200.0, 200.0)};
}

void draw_afc_direction_arrows(Framebuffer& gfx, int x0, int y0, int tf, int colour) {
    gfx.set_colour(colour);
    if (tf == 1) {
        gfx.set_colour(platform::LIGHT_MAGENTA);
        gfx.set_fill(FillStyle::Solid, platform::LIGHT_MAGENTA);
        // Modulus 30 and phase 0 do not depend on w, so the whole characteristic is the point (30,
        // 0).
        gfx.fill_ellipse(x0 + 30, y0, 1, 1);
        gfx.set_colour(colour);
        return;
    }
    // The table has TF_COUNT + 1 places, so this check also guards the index. The colour has been
    // set by now even when nothing is drawn.
    if (tf < 2 || tf > TF_COUNT) return;
    // Empty places have equal ends and are skipped, which keeps stray marks off the plot origin.
    for (const Segment& s : ARROWS[tf])
        if (s.x1 != s.x2 || s.y1 != s.y2) gfx.draw_line(x0 + s.x1, y0 + s.y1, x0 + s.x2, y0 + s.y2);
}

// The two labels are independent: a kind outside its range leaves out that label alone. Kinds with
// a fixed value use "=", the others an arrow followed by the limit.
void draw_amplitude_end_labels(Framebuffer& gfx, int zero_kind, int x0, int y0, int infinity_kind,
                               int x1, int y1, int colour) {
    // Needed for the arrows and infinity signs, whose line and circle calls take no colour
    // argument.
    gfx.set_colour(colour);
    const int tx0 = x0 + 8, ty0 = y0 - 16;
    switch (zero_kind) {
    case 1: kit::draw_text_in_colour(gfx, tx0, ty0, colour, "A(0)=0"); break;
    case 2: kit::draw_text_in_colour(gfx, tx0, ty0, colour, "A(0)=k"); break;
    case 3:
    case 4:
    case 5:
        kit::draw_text_in_colour(gfx, tx0, ty0, colour, "A(0)");
        draw_label_arrow(gfx, x0, y0);
        if (zero_kind == 3) kit::draw_text_in_colour(gfx, x0 + 50, ty0, colour, "k");
        if (zero_kind == 4) kit::draw_text_in_colour(gfx, x0 + 50, ty0, colour, "0");
        // The left circle reaches 3 pixels back from its centre, so x0 + 53 makes the sign begin
        // at x0 + 50 like the text values.
        if (zero_kind == 5) draw_infinity(gfx, x0 + 53, y0 - 13);
        break;
    default: break;
    }

    if (infinity_kind < 1 || infinity_kind > 11) return;
    const int tx1 = x1 + 8, ty1 = y1 - 16;
    if (infinity_kind == 1) kit::draw_text_in_colour(gfx, tx1, ty1, colour, "A( )=0");
    else if (infinity_kind == 2) kit::draw_text_in_colour(gfx, tx1, ty1, colour, "A( )=k");
    else kit::draw_text_in_colour(gfx, tx1, ty1, colour, "A( )");
    // The blank between the brackets is the cell from x1 + 24 to x1 + 31; the sign goes there for
    // every kind, after the text.
    draw_infinity(gfx, x1 + 25, y1 - 13);
    if (infinity_kind >= 3) draw_label_arrow(gfx, x1, y1);
    const int vx = x1 + 50;
    switch (infinity_kind) {
    case 3: kit::draw_text_in_colour(gfx, vx, ty1, colour, "k"); break;
    case 4: kit::draw_text_in_colour(gfx, vx, ty1, colour, "0"); break;
    case 5: draw_infinity(gfx, x1 + 53, y1 - 13); break;
    case 6:
    case 7:
        kit::draw_text_in_colour(gfx, vx, ty1, colour, "K/T");
        // The exponent follows the three letters, 50 + 3 * 8 = 74, and stands 4 pixels above the
        // text row; after the two letters of "KT" the same sum gives 66.
        if (infinity_kind == 7) kit::draw_text_in_colour(gfx, x1 + 74, y1 - 20, colour, "2");
        break;
    case 8:
    case 9:
        kit::draw_text_in_colour(gfx, vx, ty1, colour, "KT");
        if (infinity_kind == 9) kit::draw_text_in_colour(gfx, x1 + 66, y1 - 20, colour, "2");
        break;
    case 10: kit::draw_text_in_colour(gfx, vx, ty1, colour, "K/2"); break;
    case 11: kit::draw_text_in_colour(gfx, vx, ty1, colour, "2K"); break;
    default: break;
    }
}

// Every helper called here receives the colour as an argument, so no drawing colour has to be set
// first.
void draw_phase_end_label(Framebuffer& gfx, int value_kind, int negative, int x, int y, int colour) {
    kit::draw_psi_glyph_thin(gfx, x, y + 4, colour);
    kit::draw_text_in_colour(gfx, x + 9, y + 2, colour, "=");
    switch (value_kind) {
    case 1: kit::draw_text_in_colour(gfx, x + 19, y + 2, colour, "0"); break;
    case 2:
        // Values that may carry a sign start at x + 25, leaving the cell from x + 17 for the
        // minus. The "0" of kind 1 starts at x + 19, inside that cell, so it is meant to go
        // without one.
        kit::draw_pi_glyph(gfx, x + 25, y + 2, colour);
        kit::draw_text_in_colour(gfx, x + 35, y + 2, colour, "/2");
        break;
    case 3: kit::draw_pi_glyph(gfx, x + 25, y + 2, colour); break;
    case 4:
        kit::draw_text_in_colour(gfx, x + 25, y + 2, colour, "3");
        kit::draw_pi_glyph(gfx, x + 33, y + 2, colour);
        kit::draw_text_in_colour(gfx, x + 44, y + 2, colour, "/2");
        break;
    default: break;
    }
    // Only the exact value 1 draws the minus; -1 or another nonzero number does not. The sign does
    // not depend on the kind, so it appears even when no value was drawn.
    if (negative == 1) kit::draw_text_in_colour(gfx, x + 17, y + 2, colour, "-");
}

}  // namespace afc
