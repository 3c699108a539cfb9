// Every typeset formula of the lab at the places the exercise and the worked example draw
// it: inside its answer box, its copy area or its panel region, and clear of the label in
// front of it; and every text of the formula tables in code page 866.
#include "labs/afc/formula.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kit/glyphs.hpp"
#include "labs/afc/amplitude.hpp"
#include "labs/afc/catalogue.hpp"
#include "labs/afc/phase.hpp"
#include "labs/afc/test_support.hpp"
#include "platform/cp866.hpp"

namespace afc {
namespace {

using testing::Ink;
using testing::ink_of;

using Typesetter = std::function<void(Framebuffer&, int x, int y, int n, int colour, Edition)>;

// Where a formula is drawn and the region its ink must keep to.
struct Place {
    const char* what;
    int x, y;
    int left, top, right, bottom;
};

void expect_inside(const Typesetter& typeset, int last, const Place& place, Edition edition = Edition::V32) {
    for (int n = 1; n <= last; ++n) {
        Framebuffer fb;
        typeset(fb, place.x, place.y, n, platform::WHITE, edition);
        const Ink ink = ink_of(fb);
        EXPECT_FALSE(ink.empty()) << place.what << " " << n;
        EXPECT_TRUE(ink.inside(place.left, place.top, place.right, place.bottom))
            << place.what << " " << n << " draws " << testing::describe(ink);
    }
}

TEST(AfcFormulas, TransferFunctionsKeepToTheirPlaces) {
    // The exercise: right of "W(р)=" at (40,40), left of the instruction block at x 215,
    // under the title and above the note frame at y 70.
    expect_inside(typeset_afc_transfer_function, TF_COUNT, {"W(p) of the exercise", 90, 30, 81, 22, 214, 69});
    // Edition 2.2's instruction block begins further left, at x 190.
    expect_inside(typeset_afc_transfer_function, V22_TF_COUNT, {"W(p) of edition 2.2", 90, 30, 81, 22, 189, 69},
                  Edition::V22);
    // The worked example: right of "W(p)=" at (103,72), between "Исходная ПФ:" (y 49) and
    // "Частотная ПФ:" (y 99); W(jw) right of "W(jw)=" at (103,122), above "АЧХ" at y 152.
    expect_inside(typeset_afc_transfer_function, TF_COUNT, {"W(p) of the example", 148, 62, 139, 57, 300, 98});
    expect_inside(typeset_afc_frequency_response, TF_COUNT, {"W(jw) of the example", 155, 112, 146, 107, 320, 151});
}

TEST(AfcFormulas, AmplitudeExpressionsKeepToTheirPlaces) {
    // The answer boxes (227,115)-(410,188) and (427,115)-(610,188), right of "A(w)=".
    expect_inside(typeset_amplitude_expression, AMPLITUDE_EXPRESSION_KINDS, {"box 1", 300, 140, 291, 116, 409, 187});
    expect_inside(typeset_amplitude_expression, AMPLITUDE_EXPRESSION_KINDS, {"box 4", 500, 225, 491, 201, 609, 272});
    // The blue copy left of the answer panel (x 210), right of "A(w)=" at (40,85), under
    // W(p) and above the copied A(w) axes (top at y 116).
    expect_inside(typeset_amplitude_expression, AMPLITUDE_EXPRESSION_KINDS, {"copy", 90, 75, 81, 60, 209, 113});
    // The worked example: the grey bar (93,209)-(283,260) of page 1, and page 3 left of
    // "ФЧХ:" at x 343 and above the amplitude axes (top at y 108).
    expect_inside(typeset_amplitude_expression, AMPLITUDE_EXPRESSION_KINDS, {"page 1", 158, 222, 149, 210, 282, 259});
    expect_inside(typeset_amplitude_expression, AMPLITUDE_EXPRESSION_KINDS, {"page 3", 163, 62, 154, 46, 342, 107});
}

TEST(AfcFormulas, PhaseExpressionsKeepToTheirPlaces) {
    // Right of "(w)=" (which ends 6 px right of the formula's origin) in the answer boxes.
    expect_inside(typeset_afc_phase_expression, PHASE_KINDS, {"box 1", 271, 134, 277, 116, 409, 187});
    expect_inside(typeset_afc_phase_expression, PHASE_KINDS, {"box 4", 471, 219, 477, 201, 609, 272});
    // The copy right of "(w)=" at (20,200), between the copied A(w) plot (its axis at y 170)
    // and the copied phase axes (top at y 227).
    expect_inside(typeset_afc_phase_expression, PHASE_KINDS, {"copy", 55, 184, 53, 175, 209, 227});
    expect_inside(typeset_afc_phase_expression, PHASE_KINDS, {"page 2", 143, 216, 149, 210, 282, 259});
    // Page 3: right of "(w)=" at (351,72), above the phase axes (top at y 99).
    expect_inside(typeset_afc_phase_expression, PHASE_KINDS, {"page 3", 378, 56, 384, 46, 562, 105});
}

TEST(AfcFormulas, EveryTextIsInCodePage866) {
    auto check = [](const Formula& f, const std::string& what) {
        for (const Fragment& p : f) {
            if (p.piece != Piece::TEXT) continue;
            std::string bytes;
            ASSERT_NO_THROW(bytes = platform::cp866(p.text)) << what;
            std::string back;
            for (unsigned char b : bytes) back += platform::utf8_of(platform::cp866_to_unicode(b));
            EXPECT_EQ(back, p.text) << what;
        }
    };
    for (int n = 1; n <= TF_COUNT; ++n) {
        check(transfer_function_form(n), "W(p) " + std::to_string(n));
        check(frequency_response_form(n), "W(jw) " + std::to_string(n));
    }
    for (int n = 1; n <= AMPLITUDE_EXPRESSION_KINDS; ++n) check(amplitude_expression_form(n), "A(w) " + std::to_string(n));
    for (int n = 1; n <= PHASE_KINDS; ++n) check(phase_expression_form(n), "phase " + std::to_string(n));
}

// The Laplace variable is the Cyrillic р everywhere in W(p), and every arctangent of the
// phase expressions is written with the Cyrillic с; W(jw) and A(w) have no Cyrillic letter.
TEST(AfcFormulas, CyrillicLettersStandWhereTheyBelong) {
    auto all_text = [](const Formula& f) {
        std::string s;
        for (const Fragment& p : f)
            if (p.piece == Piece::TEXT) s += p.text;
        return s;
    };
    auto ascii = [](const std::string& s) {
        for (unsigned char c : s)
            if (c >= 0x80) return false;
        return true;
    };
    for (int n = 1; n <= TF_COUNT; ++n) {
        const std::string wp = all_text(transfer_function_form(n));
        EXPECT_EQ(wp.find('p'), std::string::npos) << "W(p) " << n;
        EXPECT_TRUE(ascii(all_text(frequency_response_form(n)))) << "W(jw) " << n;
    }
    for (int n = 1; n <= AMPLITUDE_EXPRESSION_KINDS; ++n) EXPECT_TRUE(ascii(all_text(amplitude_expression_form(n))));
    for (int n = 1; n <= PHASE_KINDS; ++n) {
        const std::string s = all_text(phase_expression_form(n));
        EXPECT_EQ(s.find("arctg"), std::string::npos) << "phase " << n;
    }
}

// Kind 1 of the phase is the single "0" at (x+18, y+16); W(p) of tf 1 the single "K" on the
// row y+10; the exponent of W(p) of tf 3 stands one row lower than that of its W(jw).
TEST(AfcFormulas, SmallestFormsDrawOnlyTheirText) {
    struct Case {
        Typesetter typeset;
        int n;
        const char* text;
        int dx, dy;
    };
    const Case cases[] = {
        {typeset_afc_phase_expression, 1, "0", 18, 16},
        {typeset_afc_transfer_function, 1, "K", 0, 10},
        {typeset_afc_frequency_response, 1, "K", 0, 10},
        {typeset_amplitude_expression, 1, "K", 0, 10},
    };
    for (const Case& c : cases) {
        Framebuffer drawn, expected;
        c.typeset(drawn, 200, 100, c.n, platform::YELLOW, Edition::V32);
        kit::draw_text_in_colour(expected, 200 + c.dx, 100 + c.dy, platform::YELLOW, c.text);
        for (int y = 80; y < 140; ++y)
            for (int x = 180; x < 260; ++x) ASSERT_EQ(drawn.pixel(x, y), expected.pixel(x, y)) << c.text;
    }
    Framebuffer wp, wjw;
    typeset_afc_transfer_function(wp, 0, 100, 3, platform::WHITE);
    typeset_afc_frequency_response(wjw, 0, 100, 3, platform::WHITE);
    auto top_of_exponent = [](const Framebuffer& fb, int x1, int x2) {
        for (int y = 90; y < 120; ++y)
            for (int x = x1; x < x2; ++x)
                if (fb.pixel(x, y) != 0) return y;
        return -1;
    };
    EXPECT_EQ(top_of_exponent(wp, 18, 26) - top_of_exponent(wjw, 42, 50), 1);
}

// Edition 2.2 typesets kinds 1..22 only, and only sets the colour for any other.
TEST(AfcFormulas, Edition22HasKindsOneToTwentyTwo) {
    struct Case {
        const char* what;
        Typesetter typeset;
        int last_of_edition_32;
    };
    const Case cases[] = {{"A(w)", typeset_amplitude_expression, AMPLITUDE_EXPRESSION_KINDS},
                          {"phase", typeset_afc_phase_expression, PHASE_KINDS}};
    for (const Case& c : cases) {
        for (int kind : {0, 23, c.last_of_edition_32}) {
            Framebuffer v22, v32;
            c.typeset(v22, 300, 140, kind, platform::LIGHT_RED, Edition::V22);
            c.typeset(v32, 300, 140, kind, platform::LIGHT_RED, Edition::V32);
            EXPECT_TRUE(ink_of(v22).empty()) << c.what << " " << kind;
            EXPECT_EQ(v22.colour(), platform::LIGHT_RED);
            EXPECT_EQ(ink_of(v32).empty(), kind == 0) << c.what << " " << kind;
        }
    }
}

// Whether two screens hold the same palette indices everywhere.
bool same_pixels(const Framebuffer& a, const Framebuffer& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// Edition 2.2 writes every arctg of the phase expressions with the Latin c: on a screen whose
// Cyrillic с (code 0xE1) has the Latin c's glyph, each of its kinds 1..22 is edition 3.2's
// picture; on a plain screen the two differ exactly for the kinds with an arctangent (6..22).
TEST(AfcFormulas, Edition22WritesArctgWithTheLatinC) {
    for (int kind = 1; kind <= V22_TF_COUNT; ++kind) {
        Framebuffer v22, v32, v32_latin;
        v32_latin.set_glyph(0xE1, v32_latin.glyph('c'));
        typeset_afc_phase_expression(v22, 271, 134, kind, platform::WHITE, Edition::V22);
        typeset_afc_phase_expression(v32, 271, 134, kind, platform::WHITE, Edition::V32);
        typeset_afc_phase_expression(v32_latin, 271, 134, kind, platform::WHITE, Edition::V32);
        EXPECT_TRUE(same_pixels(v22, v32_latin)) << "kind " << kind;
        EXPECT_EQ(same_pixels(v22, v32), kind < 6) << "kind " << kind;
    }
    // Kind 6 is "arctgwT" alone on the main row, 24 px right of the origin.
    Framebuffer drawn, expected;
    typeset_afc_phase_expression(drawn, 271, 134, 6, platform::WHITE, Edition::V22);
    kit::draw_text_in_colour(expected, 271 + 24, 134 + 16, platform::WHITE, "arctgwT");
    EXPECT_TRUE(same_pixels(drawn, expected));
}

// Edition 2.2's A(w) expressions are edition 3.2's but for the radical over the denominator of
// kind 21, 3 px further right: its stem runs down from the bar's left end at (x+10, y+17) to
// y+31 where edition 3.2's runs at x+7, and the tick ends at the stem's foot.
TEST(AfcFormulas, Edition22MovesOneRadicalOfAmplitudeKind21) {
    constexpr int X = 300, Y = 140;
    for (int kind = 1; kind <= V22_TF_COUNT; ++kind) {
        Framebuffer v22, v32;
        typeset_amplitude_expression(v22, X, Y, kind, platform::WHITE, Edition::V22);
        typeset_amplitude_expression(v32, X, Y, kind, platform::WHITE, Edition::V32);
        if (kind != 21) {
            EXPECT_TRUE(same_pixels(v22, v32)) << "kind " << kind;
            continue;
        }
        // Apart from the two radicals (ticks from x+1, bars to x+70) the pictures agree.
        for (int y = 0; y < v22.height(); ++y)
            for (int x = 0; x < v22.width(); ++x) {
                if (x < X + 1 || x > X + 70 || y < Y + 17 || y > Y + 31) {
                    ASSERT_EQ(v22.pixel(x, y), v32.pixel(x, y)) << "(" << x << "," << y << ")";
                }
            }
        for (int y = Y + 17; y <= Y + 31; ++y) {
            EXPECT_EQ(v22.pixel(X + 10, y), platform::WHITE) << y;
            EXPECT_EQ(v32.pixel(X + 7, y), platform::WHITE) << y;
        }
        for (int y = Y + 18; y <= Y + 24; ++y) {
            EXPECT_EQ(v22.pixel(X + 7, y), 0) << y;
            EXPECT_EQ(v32.pixel(X + 10, y), 0) << y;
        }
    }
}

}  // namespace
}  // namespace afc
