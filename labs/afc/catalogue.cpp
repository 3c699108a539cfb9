/*
 * Stores the right-hand sides of W(p) and W(jw) for the 57 transfer functions as ready-placed
 * fragments, and looks them up and draws them by tf. Both tables share one index, which is also
 * that of the kind tables and TF_FACTORS, so entries cannot be reordered or inserted in one place
 * alone. A lookup turns a tf outside the edition into entry 0, the empty formula, and a typesetter
 * passes what it gets to draw_formula. Nothing is computed from the factor lists: a changed
 * function has to be changed by hand in both tables and in the header.
 */
#include "labs/afc/catalogue.hpp"

#include "labs/afc/formula.hpp"

namespace afc {
namespace {

// The right-hand sides of W(p); the Laplace variable is the Cyrillic р.
constexpr std::array<Formula, TF_COUNT + 1> TRANSFER_FUNCTION_FORMS = {{
    {},
    /*  1 */ {{text(10, 0, "K")}},
    /*  2 */ {{text(10, 0, "K"), text(10, 10, "р")}},
    /*  3 */ {{text(5, 18, "2"), text(10, 0, "K"), text(10, 10, "р")}},
    /*  4 */ {{text(0, 6, "K"), bar(6, -2, 3), text(20, 6, "р")}},
    /*  5 */ {{text(0, 6, "K"), bar(6, -2, 3), text(15, 12, "2"), text(20, 4, "р")}},
    /*  6 */ {{text(10, 0, "K(T"), text(10, 26, "р+1)")}},
    /*  7 */ {{text(5, 58, "2"), text(10, 0, "K(T"), text(10, 26, "р+1)")}},
    /*  8 */ {{text(0, 10, "K"), bar(6, -2, 5), text(20, 0, "T"), text(20, 10, "р+1")}},
    /*  9 */ {{text(0, 16, "K"), bar(6, 0, 7), text(15, 50, "2"), text(20, 0, "(T"), text(20, 18, "р+1)")}},
    /* 10 */ {{text(10, 0, "K"), text(10, 10, "р(Tр+1)")}},
    /* 11 */ {{text(0, 10, "K"), text(0, 20, "р"), bar(6, -2, 5), text(20, 0, "T"), text(20, 10, "р+1")}},
    /* 12 */ {{text(0, 10, "K"), text(0, 20, "р"), bar(6, 0, 7), text(15, 50, "2"), text(20, 0, "(T"), text(20, 18, "р+1)")}},
    /* 13 */ {{text(-5, 24, "2"), text(0, 6, "K"), text(0, 16, "р"), bar(6, -2, 5), text(20, 0, "T"), text(20, 10, "р+1")}},
    /* 14 */ {{text(-5, 28, "2"), text(0, 10, "K"), text(0, 20, "р"), bar(6, 0, 7), text(15, 50, "2"), text(20, 0, "(T"), text(20, 18, "р+1)")}},
    /* 15 */ {{text(0, 0, "K(T"), text(0, 26, "р+1)"), bar(6, -2, 7), text(20, 20, "р")}},
    /* 16 */ {{text(-5, 58, "2"), text(0, 0, "K(T"), text(0, 26, "р+1)"), bar(6, -2, 8), text(20, 20, "р")}},
    /* 17 */ {{text(0, 10, "K"), bar(6, -2, 7), text(20, 0, "р(T"), text(20, 26, "р+1)")}},
    /* 18 */ {{text(0, 10, "K"), bar(6, 0, 8), text(15, 58, "2"), text(20, 0, "р(T"), text(20, 26, "р+1)")}},
    /* 19 */ {{text(0, 0, "K(T"), text(0, 26, "р+1)"), bar(6, -2, 7), text(15, 28, "2"), text(20, 20, "р")}},
    /* 20 */ {{text(-5, 60, "2"), text(0, 0, "K(T"), text(0, 26, "р+1)"), bar(6, -2, 8), text(15, 28, "2"), text(20, 20, "р")}},
    /* 21 */ {{text(0, 0, "K(T"), text(0, 26, "р+1)"), bar(6, -2, 7), text(20, 4, "2Tр+1")}},
    /* 22 */ {{text(0, 0, "K(2Tр+1)"), bar(6, -2, 8), text(20, 8, "T"), text(20, 18, "р+1")}},
    /* 23 */ {{text(0, 10, " K"), bar(6, -2, 6), text(20, 0, "-1+Tр")}},
    /* 24 */ {{text(0, 0, "K(1-Tр)"), bar(6, -2, 7), text(20, 0, " 1+Tр")}},
    /* 25 */ {{text(10, 0, "K(1-Tр)")}},
    /* 26 */ {{text(5, 0, "       2"), text(10, 0, "K(1-Tр)")}},
    /* 27 */ {{text(10, -8, "K(1+Tр)(1-Tр)")}},
    /* 28 */ {{text(0, 0, "K(1+Tр)"), bar(6, -2, 7), text(20, 0, "-1+Tр")}},
    /* 29 */ {{text(0, 35, "K"), bar(6, -8, 13), text(20, -7, "(-1+Tр)(1+Tр)")}},
    /* 30 */ {{text(10, 0, "Kр(1-Tр)")}},
    /* 31 */ {{text(0, 0, "  Kр"), bar(6, -5, 7), text(20, 0, "-1+Tр")}},
    /* 32 */ {{text(0, 0, "Kр(1+Tр)"), bar(6, -8, 9), text(20, 0, " -1+Tр")}},
    /* 33 */ {{text(0, 0, "    Kр"), bar(6, -8, 13), text(20, -8, "(-1+Tр)(1+Tр)")}},
    /* 34 */ {{text(5, 0, "  2"), text(10, 0, "Kр (1-Tр)")}},
    /* 35 */ {{text(-5, 0, "  2"), text(0, 0, "Kр (1-Tр)"), bar(6, -4, 10), text(20, 0, "  1+Tр")}},
    /* 36 */ {{text(-5, 0, "    2"), text(0, 0, "  Kр"), bar(6, -4, 7), text(20, 0, "-1+Tр")}},
    /* 37 */ {{text(-5, 0, "  2"), text(0, 0, "Kр (1+Tр)"), bar(6, -4, 10), text(20, 0, " -1+Tр")}},
    /* 38 */ {{text(-5, 0, "      2"), text(0, 0, "    Kр"), bar(6, -8, 13), text(20, -6, "(-1+Tр)(1+Tр)")}},
    /* 39 */ {{text(0, 4, "   K"), bar(6, -4, 9), text(20, 0, "р(-1+Tр)")}},
    /* 40 */ {{text(0, 0, "K(1-Tр)"), bar(6, -4, 8), text(20, 0, "р(1+Tр)")}},
    /* 41 */ {{text(0, 4, "K(1-Tр)"), bar(6, -4, 8), text(20, 0, "   р")}},
    /* 42 */ {{text(-5, 4, "       2"), text(0, 4, "K(1-Tр)"), bar(6, -4, 9), text(20, 0, "   р")}},
    /* 43 */ {{text(0, -5, "K(1+Tр)(1-Tр)"), bar(6, -8, 13), text(20, 0, "    р")}},
    /* 44 */ {{text(0, 4, "K(1+Tр)"), bar(6, -4, 9), text(20, 0, "р(-1+Tр)")}},
    /* 45 */ {{text(0, 38, "K"), bar(6, -8, 14), text(20, -6, "р(-1+Tр)(1+Tр)")}},
    /* 46 */ {{text(0, 0, "    K"), bar(6, -4, 10), text(15, 0, " 2"), text(20, 0, "р (-1+Tр)")}},
    /* 47 */ {{text(0, 0, " K(1-Tр)"), bar(6, -4, 9), text(15, 0, " 2"), text(20, 0, "р (1+Tр)")}},
    /* 48 */ {{text(0, 0, "K(1-Tр)"), bar(6, -4, 8), text(15, 0, "   2"), text(20, 0, "  р ")}},
    /* 49 */ {{text(-5, 0, "       2"), text(0, 0, "K(1-Tр)"), bar(6, -4, 8), text(15, 0, "   2"), text(20, 0, "  р ")}},
    /* 50 */ {{text(0, -4, "K(1+Tр)(1-Tр)"), bar(6, -8, 13), text(15, 0, "     2"), text(20, 0, "    р ")}},
    /* 51 */ {{text(0, 0, " K(1+Tр)"), bar(6, -4, 10), text(15, 0, " 2"), text(20, 0, "р (-1+Tр)")}},
    /* 52 */ {{text(0, 0, " K(Tр+1)"), bar(6, -2, 9), text(20, 4, "р(2Tр+1)")}},
    /* 53 */ {{text(0, 0, "K(2Tр+1)"), bar(6, -2, 9), text(20, 4, "р(Tр+1)")}},
    /* 54 */ {{text(0, 0, "  K(Tр+1)"), bar(6, -2, 10), text(15, 4, " 2"), text(20, 4, "р (2Tр+1)")}},
    /* 55 */ {{text(0, 0, " K(2Tр+1)"), bar(6, -2, 9), text(15, 4, " 2"), text(20, 4, "р (Tр+1)")}},
    /* 56 */ {{text(0, 0, "Kр(Tр+1)"), bar(6, -2, 9), text(20, 4, " 2Tр+1")}},
    /* 57 */ {{text(0, 0, "Kр(2Tр+1)"), bar(6, -2, 9), text(20, 4, "  Tр+1")}},
}};
// A text fragment gives its row, its x offset in pixels and its characters, 8 px each. Tf 9 shows
// the sums: "(T" starts at 0 and takes 16 px, a gap of 2 puts "р+1)" at 18, and its four
// characters end at 50, where the exponent stands. That exponent is in row 15, five above the
// denominator's row 20; numerators have theirs in row -5 and single lines in row 5. Fragments of
// one entry may overlap in x as long as their rows differ, so widening a text means moving its
// exponent and lengthening the bar as well.
static_assert(formulas_well_formed(TRANSFER_FUNCTION_FORMS));

// The right-hand sides of W(jw): every р written jw and every р² written (jw)².
constexpr std::array<Formula, TF_COUNT + 1> FREQUENCY_RESPONSE_FORMS = {{
    {},
    /*  1 */ {{text(10, 0, "K")}},
    /*  2 */ {{text(10, 0, "K"), text(10, 10, "jw")}},
    /*  3 */ {{text(4, 42, "2"), text(10, 0, "K"), text(10, 10, "(jw)")}},
    /*  4 */ {{text(0, 6, "K"), bar(6, -2, 4), text(20, 6, "jw")}},
    /*  5 */ {{text(0, 10, "K"), bar(6, -2, 5), text(15, 32, "2"), text(20, 0, "(jw)")}},
    /*  6 */ {{text(10, 0, "K(T"), text(10, 26, "jw+1)")}},
    /*  7 */ {{text(5, 66, "2"), text(10, 0, "K(T"), text(10, 26, "jw+1)")}},
    /*  8 */ {{text(0, 18, "K"), bar(6, -2, 6), text(20, 0, "T"), text(20, 10, "jw+1")}},
    /*  9 */ {{text(0, 33, "K"), bar(6, 0, 8), text(15, 58, "2"), text(20, 0, "(T"), text(20, 18, "jw+1)")}},
    /* 10 */ {{text(10, 0, "K"), text(10, 10, "jw(Tjw+1)")}},
    /* 11 */ {{text(0, 10, "K"), text(0, 20, "jw"), bar(6, -2, 6), text(20, 0, "T"), text(20, 10, "jw+1")}},
    /* 12 */ {{text(0, 15, "K"), text(0, 25, "jw"), bar(6, 0, 8), text(15, 58, "2"), text(20, 0, "(T"), text(20, 18, "jw+1)")}},
    /* 13 */ {{text(-5, 46, "2"), text(0, 6, "K(jw)"), bar(6, -2, 6), text(20, 0, "T"), text(20, 10, "jw+1")}},
    /* 14 */ {{text(-5, 50, "2"), text(0, 10, "K(jw)"), bar(6, 0, 8), text(15, 58, "2"), text(20, 0, "(T"), text(20, 18, "jw+1)")}},
    /* 15 */ {{text(0, 0, "K(T"), text(0, 26, "jw+1)"), bar(6, -2, 8), text(20, 20, "jw")}},
    /* 16 */ {{text(-5, 66, "2"), text(0, 0, "K(T"), text(0, 26, "jw+1)"), bar(6, -2, 9), text(20, 20, "jw")}},
    /* 17 */ {{text(0, 10, "K"), bar(6, -2, 9), text(20, 0, "jw(Tjw+1)")}},
    /* 18 */ {{text(0, 25, "K"), bar(6, 0, 9), text(15, 70, "2"), text(20, 0, "jw(Tjw+1)")}},
    /* 19 */ {{text(0, 0, "K(T"), text(0, 26, "jw+1)"), bar(6, -2, 8), text(15, 52, "2"), text(20, 20, "(jw)")}},
    /* 20 */ {{text(-5, 68, "2"), text(0, 0, "K(T"), text(0, 26, "jw+1)"), bar(6, -2, 9), text(15, 52, "2"), text(20, 20, "(jw)")}},
    /* 21 */ {{text(0, 0, "K(T"), text(0, 26, "jw+1)"), bar(6, -2, 8), text(20, 4, "2Tjw+1")}},
    /* 22 */ {{text(0, 0, "K(2Tjw+1)"), bar(6, -2, 9), text(20, 8, "T"), text(20, 18, "jw+1")}},
    /* 23 */ {{text(0, 10, " K"), bar(6, -2, 6), text(20, 0, "-1+Tjw")}},
    /* 24 */ {{text(0, 0, "K(1-Tjw)"), bar(6, -2, 7), text(20, 0, " 1+Tjw")}},
    /* 25 */ {{text(10, 0, "K(1-Tjw)")}},
    /* 26 */ {{text(5, 0, "        2"), text(10, 0, "K(1-Tjw)")}},
    /* 27 */ {{text(10, -8, "K(1+Tjw)(1-Tjw)")}},
    /* 28 */ {{text(0, 0, "K(1+Tjw)"), bar(6, -2, 7), text(20, 0, "-1+Tjw")}},
    /* 29 */ {{text(0, 35, "K"), bar(6, -8, 13), text(20, -7, "(-1+Tjw)(1+Tjw)")}},
    /* 30 */ {{text(10, 0, "Kjw(1-Tjw)")}},
    /* 31 */ {{text(0, 0, "  Kjw"), bar(6, -5, 7), text(20, 0, "-1+Tjw")}},
    /* 32 */ {{text(0, 0, "Kjw(1+Tjw)"), bar(6, -8, 9), text(20, 0, " -1+Tjw")}},
    /* 33 */ {{text(0, 0, "    Kjw"), bar(6, -8, 13), text(20, -8, "(-1+Tjw)(1+Tjw)")}},
    /* 34 */ {{text(5, 0, "     2"), text(10, 0, "K(jw) (1-Tjw)")}},
    /* 35 */ {{text(-5, 0, "     2"), text(0, 0, "K(jw) (1-Tjw)"), bar(6, -4, 10), text(20, 0, "  1+Tjw")}},
    /* 36 */ {{text(-5, 0, "     2"), text(0, 0, "K(jw)"), bar(6, -4, 7), text(20, 0, "-1+Tjw")}},
    /* 37 */ {{text(-5, 0, "     2"), text(0, 0, "K(jw) (1+Tjw)"), bar(6, -4, 10), text(20, 0, " -1+Tjw")}},
    /* 38 */ {{text(-5, 0, "         2"), text(0, 0, "    K(jw)"), bar(6, -8, 13), text(20, -6, "(-1+Tjw)(1+Tjw)")}},
    /* 39 */ {{text(0, 4, "   K"), bar(6, -4, 9), text(20, 0, "jw(-1+Tjw)")}},
    /* 40 */ {{text(0, 0, "K(1-Tjw)"), bar(6, -4, 8), text(20, 0, "jw(1+Tjw)")}},
    /* 41 */ {{text(0, 4, "K(1-Tjw)"), bar(6, -4, 8), text(20, 0, "   jw")}},
    /* 42 */ {{text(-5, 4, "        2"), text(0, 4, "K(1-Tjw)"), bar(6, -4, 9), text(20, 0, "  jw")}},
    /* 43 */ {{text(0, -5, "K(1+Tjw)(1-Tjw)"), bar(6, -8, 13), text(20, 0, "   jw")}},
    /* 44 */ {{text(0, 4, "K(1+Tjw)"), bar(6, -4, 9), text(20, 0, "jw(-1+Tjw)")}},
    /* 45 */ {{text(0, 38, "K"), bar(6, -8, 14), text(20, -6, "jw(-1+Tjw)(1+Tjw)")}},
    /* 46 */ {{text(0, 0, "    K"), bar(6, -4, 10), text(15, 0, "    2"), text(20, 0, "(jw) (-1+Tjw)")}},
    /* 47 */ {{text(0, 0, "K(1-Tjw)"), bar(6, -4, 9), text(15, 0, "    2"), text(20, 0, "(jw) (1+Tjw)")}},
    /* 48 */ {{text(0, 0, "K(1-Tjw)"), bar(6, -4, 8), text(15, 0, "    2"), text(20, 0, "(jw) ")}},
    /* 49 */ {{text(-5, 0, "        2"), text(0, 0, "K(1-Tjw)"), bar(6, -4, 8), text(15, 0, "     2"), text(20, 0, " (jw)")}},
    /* 50 */ {{text(0, -4, "K(1+Tjw)(1-Tjw)"), bar(6, -8, 13), text(15, 0, "      2"), text(20, 0, "  (jw) ")}},
    /* 51 */ {{text(0, 0, " K(1+Tjw)"), bar(6, -4, 10), text(15, 0, "    2"), text(20, 0, "(jw) (-1+Tjw)")}},
    /* 52 */ {{text(0, 0, " K(Tjw+1)"), bar(6, -2, 9), text(20, 4, "jw(2Tjw+1)")}},
    /* 53 */ {{text(0, 0, "K(2Tjw+1)"), bar(6, -2, 9), text(20, 4, "jw(Tjw+1)")}},
    /* 54 */ {{text(0, 0, "  K(Tjw+1)"), bar(6, -2, 10), text(15, 4, "    2"), text(20, 4, "(jw) (2Tjw+1)")}},
    /* 55 */ {{text(0, 0, " K(2Tjw+1)"), bar(6, -2, 9), text(15, 4, "    2"), text(20, 4, "(jw) (Tjw+1)")}},
    /* 56 */ {{text(0, 0, "Kjw(Tjw+1)"), bar(6, -2, 9), text(20, 4, " 2Tjw+1")}},
    /* 57 */ {{text(0, 0, "Kjw(2Tjw+1)"), bar(6, -2, 9), text(20, 4, "  Tjw+1")}},
}};
// Since jw is one character wider than р, offsets are not shared with the first table. In tf 7 the
// part after "K(T" grows from four characters to five, so the exponent moves from 26 + 32 = 58 to
// 26 + 40 = 66. From tf 26 on, exponents are placed by leading spaces instead: tf 26 has eight
// here and seven above, one for each character of the text it follows. In tf 34 the text itself
// has a blank after "(jw)", and the five spaces before the "2" put it over that blank. Such blanks
// and spaces are part of the layout and must be kept.
static_assert(formulas_well_formed(FREQUENCY_RESPONSE_FORMS));

}  // namespace

// Gives the fragments of W(p) without drawing them, so a caller can inspect or place them itself.
// The reference points into a constant table that lives as long as the program, so it may be kept
// and there is nothing to free.
const Formula& transfer_function_form(int tf, Edition edition) {
    // TF_COUNT is the last number of edition 3.2, while edition 2.2 stops at 22. Tf 30 is
    // therefore K(p)(1-Tp) in the one and the empty formula in the other, and 0, negative numbers
    // and 58 are empty in both. The check must stay ahead of the index, which std::array does not
    // test. Both editions read the same table, as their first 22 entries do not differ.
    return TRANSFER_FUNCTION_FORMS[in_edition(tf, TF_COUNT, edition) ? tf : 0];
}

// The W(jw) counterpart, with the same range rule, so that for a given tf and edition both forms
// are present or both are empty.
const Formula& frequency_response_form(int tf, Edition edition) {
    return FREQUENCY_RESPONSE_FORMS[in_edition(tf, TF_COUNT, edition) ? tf : 0];
}

// The form is chosen first and the colour goes along with it to draw_formula, which is called even
// for the empty formula; that is how an unknown tf still sets the colour. Returning early for such
// a tf would change the colour of whatever the caller draws next. The offsets in the table are
// relative to (x, y), and some are negative: an exponent over a numerator lies 5 px above y and
// many bars begin 2 px left of x, so the caller has to leave room on those sides.
void typeset_afc_transfer_function(Framebuffer& gfx, int x, int y, int tf, int colour, Edition edition) {
    draw_formula(gfx, x, y, transfer_function_form(tf, edition), colour);
}

// Takes the same reference point as the W(p) version, so the two can be swapped in place, but the
// result is often wider: tf 18 has a denominator of nine characters here, 72 px, against 58 px
// there.
void typeset_afc_frequency_response(Framebuffer& gfx, int x, int y, int tf, int colour, Edition edition) {
    draw_formula(gfx, x, y, frequency_response_form(tf, edition), colour);
}

}  // namespace afc
