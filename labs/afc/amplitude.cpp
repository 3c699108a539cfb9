/*
 * Holds the A(w) expressions as tables of placed text, bar and radical fragments, and the A(w)
 * curves as plain height formulas in pixels. An expression is looked up by kind and edition, then
 * handed to draw_formula with the caller's reference point. Curves and asymptotes use a separate
 * numbering of 15 kinds, so an expression kind must not be passed to them. The constants of each
 * dashed asymptote are chosen to go with the curve formula of the same kind, so the two switches
 * have to be changed together.
 */
#include "labs/afc/amplitude.hpp"

#include <array>
#include <cassert>
#include <cmath>

#include "labs/afc/catalogue.hpp"

namespace afc {
namespace {

using platform::LineStyle;

// The squares of w and T are one exponent string "2 2" over "w T".
constexpr std::array<Formula, AMPLITUDE_EXPRESSION_KINDS + 1> AMPLITUDE_EXPRESSION_FORMS = {{
    {},
    /*  1 */ {{text(10, 0, "K")}},
    /*  2 */ {{text(10, 0, "K"), text(10, 10, "w")}},
    /*  3 */ {{text(5, 18, "2"), text(10, 0, "K"), text(10, 10, "w")}},
    /*  4 */ {{text(0, 6, "K"), bar(6, -2, 3), text(20, 6, "w")}},
    /*  5 */ {{text(0, 6, "K"), bar(6, -2, 3), text(15, 12, "2"), text(20, 4, "w")}},
    /*  6 */ {{radical(2, 18), text(5, 48, "2 2"), text(10, 0, "K  1+w T")}},
    /*  7 */ {{text(5, 40, "2 2"), text(10, 0, "K(1+w T )")}},
    /*  8 */ {{text(0, 20, "K"), bar(6, -2, 8), radical(17, 0), text(20, 34, "2 2"), text(25, 10, "1+w T")}},
    /*  9 */ {{text(0, 10, "K"), bar(6, -2, 6), text(15, 24, "2 2"), text(20, 0, "1+w T ")}},
    /* 10 */ {{radical(2, 28), text(5, 58, "2 2"), text(10, 0, "K"), text(10, 10, "w  1+w T")}},
    /* 11 */ {{text(0, 10, "K"), text(0, 20, "w"), bar(6, -2, 8), radical(17, 4), text(20, 34, "2 2"), text(25, 10, "1+w T")}},
    /* 12 */ {{text(0, 10, "K"), text(0, 20, "w"), bar(6, -2, 6), text(15, 24, "2 2"), text(20, 0, "1+w T ")}},
    /* 13 */ {{text(-5, 28, "2"), text(0, 10, "K"), text(0, 20, "w"), bar(6, -2, 8), radical(17, 4), text(20, 34, "2 2"), text(25, 10, "1+w T")}},
    /* 14 */ {{text(-5, 28, "2"), text(0, 10, "K"), text(0, 20, "w"), bar(6, -2, 6), text(15, 24, "2 2"), text(20, 0, "1+w T ")}},
    /* 15 */ {{radical(-8, 18), text(-5, 48, "2 2"), text(0, 0, "K  1+w T"), bar(6, -2, 10), text(20, 30, "w")}},
    /* 16 */ {{text(-5, 40, "2 2"), text(0, 0, "K(1+w T )"), bar(6, -2, 9), text(20, 20, "w")}},
    /* 17 */ {{text(0, 30, "K"), bar(6, -2, 10), radical(17, 18), text(20, 48, "2 2"), text(25, 0, "w  1+w T")}},
    /* 18 */ {{text(0, 30, "K"), bar(6, -2, 9), text(15, 40, "2 2"), text(20, 0, "w(1+w T )")}},
    /* 19 */ {{radical(-8, 18), text(-5, 48, "2 2"), text(0, 0, "K  1+w T"), bar(6, -2, 10), text(15, 28, "2"), text(20, 20, "w")}},
    /* 20 */ {{text(-5, 40, "2 2"), text(0, 0, "K(1+w T )"), bar(6, -2, 9), text(15, 28, "2"), text(20, 20, "w")}},
    /* 21 */ {{radical(-8, 18), text(-5, 48, "2 2"), text(0, 0, "K  1+w T"), bar(6, -2, 10), radical(17, 7), text(20, 44, "2 2"), text(25, 4, " 1+4w T")}},
    /* 22 */ {{radical(-8, 18), text(-5, 54, "2 2"), text(0, -2, "K  1+4w T"), bar(6, -2, 10), radical(17, 8), text(20, 40, "2 2"), text(25, 8, " 1+w T")}},
    /* 23 */ {{radical(2, 32), text(5, 0, "  2     2 2"), text(10, 0, "Kw   1+T w")}},
    /* 24 */ {{text(0, 30, "K"), bar(6, -2, 10), radical(17, 25), text(20, 0, " 2     2 2"), text(25, 0, "w   1+w T")}},
    /* 25 */ {{radical(-8, 26), text(-5, 56, "2 2"), text(0, 8, "K  1+w T"), bar(6, -2, 11), radical(17, 22), text(20, 44, "  2 2"), text(25, 4, "w  1+4w T")}},
    /* 26 */ {{radical(-8, 18), text(-5, 48, " 2 2"), text(0, 0, "K  1+4w T"), bar(6, -2, 11), radical(17, 22), text(20, 44, " 2 2"), text(25, 4, "w  1+w T")}},
    /* 27 */ {{radical(-8, 26), text(-5, 56, "2 2"), text(0, 8, "K  1+w T"), bar(6, -2, 12), radical(17, 30), text(20, 4, " 2      2 2"), text(25, 4, "w   1+4w T")}},
    /* 28 */ {{radical(-8, 26), text(-5, 56, " 2 2"), text(0, 8, "K  1+4w T"), bar(6, -2, 12), radical(17, 30), text(20, 4, " 2     2 2"), text(25, 4, "w   1+w T")}},
    /* 29 */ {{radical(-8, 26), text(-5, 48, " 2 2"), text(0, 0, "Kw  1+w T"), bar(6, -2, 10), radical(17, 14), text(20, 52, "2 2"), text(25, 12, " 1+4w T")}},
    /* 30 */ {{radical(-8, 26), text(-5, 48, "  2 2"), text(0, 0, "Kw  1+4w T"), bar(6, -2, 11), radical(17, 14), text(20, 44, "2 2"), text(25, 12, " 1+w T")}},
}};
static_assert(formulas_well_formed(AMPLITUDE_EXPRESSION_FORMS));

// Edition 2.2: kinds 1..22, with the denominator's radical of kind 21 at x+10.
constexpr int V22_DENOMINATOR_RADICAL = 4;  // its place in the fragments of kind 21
// The edition 2.2 table replaces a fragment by position, so this guards the position. Kind 21 has
// two radicals, the numerator's in row -8 and the denominator's in row 17, and the row tells them
// apart. A fragment inserted before it stops the build here.
static_assert(AMPLITUDE_EXPRESSION_FORMS[21][V22_DENOMINATOR_RADICAL].piece == Piece::RADICAL &&
              AMPLITUDE_EXPRESSION_FORMS[21][V22_DENOMINATOR_RADICAL].row == 17);
// The size also fits the kinds, since tf 1..22 have the expression kinds 1..22. Entry 0 is copied
// too and stays the empty formula.
constexpr std::array<Formula, V22_TF_COUNT + 1> AMPLITUDE_EXPRESSION_FORMS_V22 = [] {
    std::array<Formula, V22_TF_COUNT + 1> forms{};
    for (std::size_t kind = 0; kind < forms.size(); ++kind) forms[kind] = AMPLITUDE_EXPRESSION_FORMS[kind];
    forms[21][V22_DENOMINATOR_RADICAL] = radical(17, 10);
    return forms;
}();

// Offsets from the plot origin. Screen y grows downwards, so a point above the axis has a negative
// y.
struct Segment {
    int x1, y1, x2, y2;
};

}  // namespace

const Formula& amplitude_expression_form(int kind, Edition edition) {
    // The edition 2.2 table ends at entry 22, so the range check has to come before either table
    // is indexed. Kind 25 gives its formula in edition 3.2 and the empty entry 0 in 2.2.
    const int k = in_edition(kind, AMPLITUDE_EXPRESSION_KINDS, edition) ? kind : 0;
    return edition == Edition::V22 ? AMPLITUDE_EXPRESSION_FORMS_V22[k] : AMPLITUDE_EXPRESSION_FORMS[k];
}

void typeset_amplitude_expression(Framebuffer& gfx, int x, int y, int kind, int colour, Edition edition) {
    draw_formula(gfx, x, y, amplitude_expression_form(kind, edition), colour);
}

// The constants already contain the gain and time constant, in pixels. Kind 9, for example, peaks
// at w = 5 with 10 * 5 / (1 + 0.04 * 25) = 25. Kinds 4, 12 and 13 divide by w, hence the need for
// w > 0. Kinds 2, 4, 8, 9 and 13 change sign with w, so a branch left of the axis needs the height
// at |w|.
double amplitude_curve_value(int kind, double w) {
    switch (kind) {
    case 1: return 30;
    case 2: return w;
    case 3: return 0.05 * w * w;
    case 4: return 300 / (w * std::sqrt(1 + 0.0025 * w * w));
    case 5: return 10 * std::sqrt(1 + 0.01 * w * w);
    case 6: return 5 * (1 + 0.0025 * w * w);
    case 7: return 40 / std::sqrt(1 + 0.0025 * w * w);
    case 8: return 1.5 * w / std::sqrt(1 + 0.0025 * w * w);
    case 9: return 10 * w / (1 + 0.04 * w * w);
    case 10: return 0.017 * w * w / std::sqrt(1 + 0.0004 * w * w);
    case 11: return 0.04 * w * w / (1 + 0.0016 * w * w);
    case 12: return 4000 * (1 + 0.0025 * w * w) / (w * w);
    case 13: return 100 * (1 + 0.0049 * w * w) / w;
    case 14: return 40 * std::sqrt((1 + 0.0025 * w * w) / (1 + 0.01 * w * w));
    case 15: return 20 * std::sqrt((1 + 0.01 * w * w) / (1 + 0.0025 * w * w));
    }
    // With NDEBUG the assert is gone and the return below decides what a wrong kind does.
    assert(false && "A(w) curve kind out of range");
    return 1e4;  // above every cut: draws nothing
}

void draw_amplitude_asymptote(Framebuffer& gfx, int x0, int y0, int kind, int colour) {
    gfx.set_colour(colour);
    gfx.set_line(LineStyle::Dashed, 1);
    auto segment = [&](Segment s) { gfx.draw_line(x0 + s.x1, y0 + s.y1, x0 + s.x2, y0 + s.y2); };
    auto level = [&](int height) { segment({-80, -height, 80, -height}); };
    // Level lines stand at the limit of the curve for large w: kind 8 tends to 1.5 / sqrt(0.0025)
    // = 30 and kind 14 to 40 * sqrt(0.0025 / 0.01) = 20. Sloping lines come in mirrored pairs, one
    // for each side of the axis.
    switch (kind) {
    case 5:
        segment({0, 0, 60, -60});
        segment({0, 0, -60, -60});
        break;
    case 8: level(30); break;
    case 10:
        segment({25, 0, 75, -50});
        segment({-25, 0, -75, -50});
        break;
    case 11: level(25); break;
    case 12: level(10); break;
    case 13:
        // The curve tends to 100 * 0.0049 * w = 0.49w, drawn here as a rise of 40 over 80.
        segment({0, 0, 80, -40});
        segment({0, 0, -80, -40});
        break;
    case 14: level(20); break;
    case 15: level(40); break;
    default: break;
    }
    // The style stays with the framebuffer, so without this later lines would come out dashed.
    // Kinds with no asymptote pass here too.
    gfx.set_line(LineStyle::Solid, 1);
}

}  // namespace afc
