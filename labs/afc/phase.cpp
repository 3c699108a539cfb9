/*
 * Turns a phase kind number into two separate things: a typeset expression and the height of a
 * curve. The expressions live in one compile-time table, and a shorter table for edition 2.2 is
 * derived from it by swapping the spelling of the arctangents. phase_expression_form picks the
 * table and the slot, and typeset_afc_phase_expression hands the result to draw_formula.
 * phase_curve_value does not read the tables, so the case numbers of its switch and the table
 * positions must be kept in step by hand.
 */
#include "labs/afc/phase.hpp"

#include <array>
#include <cassert>
#include <cmath>
#include <numbers>
#include <string_view>

#include "labs/afc/catalogue.hpp"

namespace afc {
namespace {

// "arсtg" is written with the Cyrillic с. A whole pi is the glyph on the main row; pi/2 is
// stacked over a fraction line with "2" under it, 3pi/2 puts " 3" over and " 2" under the
// line and the glyph after it, in a gap of the text.
constexpr std::array<Formula, PHASE_KINDS + 1> PHASE_EXPRESSION_FORMS = {{
    {},
    /*  1 */ {{text(16, 18, "0")}},
    /*  2 */ {{pi(8, 16), text(24, 18, "2"), line(16, 19, 26, 19)}},
    /*  3 */ {{pi(16, 16)}},
    /*  4 */ {{pi(8, 16), text(16, 6, "-"), text(24, 18, "2"), line(16, 19, 26, 19)}},
    /*  5 */ {{pi(16, 16), text(16, 6, "-")}},
    /*  6 */ {{text(16, 24, "arсtgwT")}},
    /*  7 */ {{text(16, 14, "2"), text(16, 24, "arсtgwT")}},
    /*  8 */ {{text(16, 14, "-"), text(16, 24, "arсtgwT")}},
    /*  9 */ {{text(16, 6, "-"), text(16, 14, "2"), text(16, 24, "arсtgwT")}},
    /* 10 */ {{pi(8, 16), text(16, 30, "+"), text(16, 40, "arсtgwT"), text(22, 18, "2"), line(16, 19, 26, 19)}},
    /* 11 */ {{pi(8, 16), text(16, 30, "-"), text(16, 40, "arсtgwT"), text(24, 18, "2"), line(16, 19, 26, 19)}},
    /* 12 */ {{pi(8, 16), text(16, 30, "-"), text(16, 40, "2"), text(16, 48, "arсtgwT"), text(24, 18, "2"), line(16, 19, 26, 19)}},
    /* 13 */ {{pi(16, 16), text(16, 30, "-"), text(16, 40, "arсtgwT")}},
    /* 14 */ {{pi(16, 16), text(16, 30, "-"), text(16, 40, "2"), text(16, 48, "arсtgwT")}},
    /* 15 */ {{pi(8, 16), text(16, 6, "-"), text(16, 30, "+"), text(16, 40, "arсtgwT"), text(24, 18, "2"), line(16, 19, 26, 19)}},
    /* 16 */ {{pi(8, 16), text(16, 6, "-"), text(16, 30, "+"), text(16, 40, "2"), text(16, 48, "arсtgwT"), text(24, 18, "2"), line(16, 19, 26, 19)}},
    /* 17 */ {{pi(8, 16), text(16, 6, "-"), text(16, 30, "-"), text(16, 40, "arсtgwT"), text(24, 18, "2"), line(16, 19, 26, 19)}},
    /* 18 */ {{pi(8, 16), text(16, 6, "-"), text(16, 30, "-"), text(16, 40, "2"), text(16, 48, "arсtgwT"), text(24, 18, "2"), line(16, 19, 26, 19)}},
    /* 19 */ {{text(16, 6, "-"), pi(16, 16), text(16, 30, "+"), text(16, 40, "arсtgwT")}},
    /* 20 */ {{text(16, 6, "-"), pi(16, 16), text(16, 30, "+"), text(16, 40, "2"), text(16, 48, "arсtgwT")}},
    /* 21 */ {{text(16, 6, "arсtgwT"), text(16, 64, "-"), text(16, 74, "arсtg2wT")}},
    /* 22 */ {{text(16, 6, "arсtg2wT"), text(16, 72, "-"), text(16, 80, "arсtgwT")}},
    /* 23 */ {{text(8, 10, " 3"), text(16, 7, "-    +arсtgwT"), pi(16, 32), text(24, 10, " 2"), line(16, 19, 26, 19)}},
    /* 24 */ {{text(8, 10, " 3"), text(16, 7, "-    +2arсtgwT"), pi(16, 32), text(24, 10, " 2"), line(16, 19, 26, 19)}},
    /* 25 */ {{text(8, 10, " 3"), text(16, 7, "-"), pi(16, 32), text(24, 10, " 2"), line(16, 19, 26, 19)}},
    /* 26 */ {{text(16, 7, "-2  +arсtgwT"), pi(16, 24)}},
    /* 27 */ {{text(16, 7, "-  -2arсtgwT"), pi(16, 16)}},
    /* 28 */ {{text(16, 7, "-  -arсtgwT"), pi(16, 16)}},
    /* 29 */ {{text(16, 7, "-2  +2arсtgwT"), pi(16, 24)}},
    /* 30 */ {{pi(8, 16), text(16, 6, "-"), text(16, 30, "+arсtgwT-"), text(24, 18, "2"), text(36, 30, "    -arсtg2wT"), line(16, 19, 26, 19)}},
    /* 31 */ {{pi(8, 16), text(16, 6, "-"), text(16, 30, "+arсtg2wT-"), text(24, 18, "2"), text(36, 30, "     -arсtgwT"), line(16, 19, 26, 19)}},
    /* 32 */ {{pi(16, 16), text(16, 0, " -  +arсtgwT-"), text(36, 30, "    -arсtg2wT")}},
    /* 33 */ {{pi(16, 16), text(16, 0, " -  +arсtg2wT-"), text(36, 30, "     -arсtgwT")}},
    /* 34 */ {{pi(8, 16), text(16, 30, "+arсtgwT-"), text(24, 18, "2"), text(36, 30, "    -arсtg2wT"), line(16, 19, 26, 19)}},
    /* 35 */ {{pi(8, 16), text(16, 30, "+arсtg2wT-"), text(24, 18, "2"), text(36, 30, "     -arсtgwT"), line(16, 19, 26, 19)}},
}};
static_assert(formulas_well_formed(PHASE_EXPRESSION_FORMS));

// Edition 2.2: kinds 1..22, whose arctangents are the whole texts "arсtgwT" and "arсtg2wT",
// written there with the Latin c.
constexpr std::string_view latin_arctg(std::string_view s) {
    // Whole texts are compared, so an arctangent joined to a sign or a factor in one text comes
    // back unchanged. The left-hand spellings must keep the Cyrillic letter of the table, or
    // nothing matches.
    if (s == "arсtgwT") return "arctgwT";
    if (s == "arсtg2wT") return "arctg2wT";
    return s;
}
// Copies the leading slots of the main table, the empty slot 0 included, so a layout change there
// reaches both editions. The replaced texts are views of string literals, which live as long as
// the program.
constexpr std::array<Formula, V22_TF_COUNT + 1> PHASE_EXPRESSION_FORMS_V22 = [] {
    std::array<Formula, V22_TF_COUNT + 1> forms{};
    for (std::size_t kind = 0; kind < forms.size(); ++kind) {
        forms[kind] = PHASE_EXPRESSION_FORMS[kind];
        for (Fragment& f : forms[kind])
            if (f.piece == Piece::TEXT) f.text = latin_arctg(f.text);
    }
    return forms;
}();
// Searches inside each text, unlike latin_arctg, and so finds a Cyrillic letter that the
// whole-text comparison passed over. The assertion below then stops the build.
constexpr bool all_latin(const std::array<Formula, V22_TF_COUNT + 1>& forms) {
    for (const Formula& form : forms)
        for (const Fragment& f : form)
            if (f.piece == Piece::TEXT && f.text.find("с") != std::string_view::npos) return false;
    return true;
}
static_assert(all_latin(PHASE_EXPRESSION_FORMS_V22));

}  // namespace

// Slot 0 is empty in both tables, so a kind the edition lacks gives an empty formula instead of an
// index past the end. This matters most for the shorter 2.2 table. The reference is to static
// storage and stays valid.
const Formula& phase_expression_form(int kind, Edition edition) {
    const int k = in_edition(kind, PHASE_KINDS, edition) ? kind : 0;
    return edition == Edition::V22 ? PHASE_EXPRESSION_FORMS_V22[k] : PHASE_EXPRESSION_FORMS[k];
}

void typeset_afc_phase_expression(Framebuffer& gfx, int x, int y, int kind, int colour, Edition edition) {
    draw_formula(gfx, x, y, phase_expression_form(kind, edition), colour);
}

// The sum is built from two arctangents and constants. At w = 10, a is pi/4, so kind 12 gives pi/2
// - 2 * pi/4 = 0 and its curve crosses the axis there. A negative w flips the arctangents but not
// the constants, so the mirror branch of a kind with a constant cannot be had by passing -w;
// draw_phase_curve negates the result instead.
double phase_curve_value(int kind, double w) {
    constexpr double PI = std::numbers::pi;
    const double a = std::atan(0.1 * w);   // arctg wT
    const double b = std::atan(0.2 * w);   // arctg 2wT
    switch (kind) {
    case 1: return 0;
    case 2: return PI / 2;
    case 3: return PI;
    case 4: return -PI / 2;
    case 5: return -PI;
    case 6: return a;
    case 7: return 2 * a;
    case 8: return -a;
    case 9: return -2 * a;
    case 10: return PI / 2 + a;
    case 11: return PI / 2 - a;
    case 12: return PI / 2 - 2 * a;
    case 13: return PI - a;
    case 14: return PI - 2 * a;
    case 15: return a - PI / 2;
    case 16: return 2 * a - PI / 2;
    case 17: return -PI / 2 - a;
    case 18: return -PI / 2 - 2 * a;
    case 19: return a - PI;
    case 20: return 2 * a - PI;
    // The plain difference of the arctangents is at most about 0.34 rad, near w = 7.07. At 6.5
    // pixels per unit that is 2 pixels, and doubled it is 4.
    case 21: return 2 * a - 2 * b;
    case 22: return 2 * b - 2 * a;
    case 23: return a - 3 * PI / 2;
    case 24: return 2 * a - 3 * PI / 2;
    // The full value -3pi/2 is halved here, which plots 15 pixels below the axis. Kinds 23 and 24
    // start from the same -3pi/2 unhalved, about 31 pixels down, so heights compare only between
    // kinds of the same scale.
    case 25: return -3 * PI / 4;
    case 26: return (a - 2 * PI) / 2;
    case 27: return (-PI - 2 * a) / 2;
    // Not halved, although its neighbours 27 and 29 are: it runs from -pi towards -3pi/2 at full
    // scale.
    case 28: return -PI - a;
    case 29: return (2 * a - 2 * PI) / 2;
    // Only the arctangents are doubled in kinds 30 to 35, not the constant. Both arctangents tend
    // to 0 at low w and to pi/2 at high w, so the curve still leaves from and returns to the true
    // constant.
    case 30: return 2 * a - PI / 2 - 2 * b;
    case 31: return 2 * b - PI / 2 - 2 * a;
    case 32: return 2 * a - PI - 2 * b;
    case 33: return 2 * b - PI - 2 * a;
    case 34: return 2 * a + PI / 2 - 2 * b;
    case 35: return 2 * b + PI / 2 - 2 * a;
    }
    // Kind 0 ends here too. With assertions compiled out the result is 0, the same flat line as
    // kind 1, so callers should check the kind first, as draw_phase_curve does.
    assert(false && "phase kind out of range");
    return 0;
}

}  // namespace afc
