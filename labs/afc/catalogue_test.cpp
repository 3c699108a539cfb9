#include "labs/afc/catalogue.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "labs/afc/amplitude.hpp"
#include "labs/afc/phase.hpp"
#include "labs/afc/test_model.hpp"
#include "labs/afc/test_support.hpp"
#include "platform/cp866.hpp"

namespace afc {
namespace {

using testing::catalogue_tf;
using testing::Constants;

std::vector<Factor> listed(const std::array<Factor, 3>& factors) {
    std::vector<Factor> v;
    for (Factor f : factors)
        if (f != Factor::NONE) v.push_back(f);
    return v;
}

TEST(AfcCatalogue, FactorListsFollowTheFormsOfTheCatalogue) {
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        const testing::ParsedTf parsed = catalogue_tf(tf);
        EXPECT_EQ(listed(TF_FACTORS[tf].numerator), parsed.numerator) << "tf " << tf;
        EXPECT_EQ(listed(TF_FACTORS[tf].denominator), parsed.denominator) << "tf " << tf;
    }
}

// The 30 A(w) expressions as the expression table reads them.
double amplitude_expression(int kind, double w, double k, double t) {
    const double r1 = std::sqrt(1 + w * w * t * t), r4 = std::sqrt(1 + 4 * w * w * t * t);
    const double s1 = 1 + w * w * t * t;
    switch (kind) {
    case 1: return k;
    case 2: return k * w;
    case 3: return k * w * w;
    case 4: return k / w;
    case 5: return k / (w * w);
    case 6: return k * r1;
    case 7: return k * s1;
    case 8: return k / r1;
    case 9: return k / s1;
    case 10: return k * w * r1;
    case 11: return k * w / r1;
    case 12: return k * w / s1;
    case 13: return k * w * w / r1;
    case 14: return k * w * w / s1;
    case 15: return k * r1 / w;
    case 16: return k * s1 / w;
    case 17: return k / (w * r1);
    case 18: return k / (w * s1);
    case 19: return k * r1 / (w * w);
    case 20: return k * s1 / (w * w);
    case 21: return k * r1 / r4;
    case 22: return k * r4 / r1;
    case 23: return k * w * w * r1;
    case 24: return k / (w * w * r1);
    case 25: return k * r1 / (w * r4);
    case 26: return k * r4 / (w * r1);
    case 27: return k * r1 / (w * w * r4);
    case 28: return k * r4 / (w * w * r1);
    case 29: return k * w * r1 / r4;
    case 30: return k * w * r4 / r1;
    }
    return NAN;
}

TEST(AfcCatalogue, EachAmplitudeExpressionKindIsTheModulusOfItsTransferFunctions) {
    const Constants c{2.5, 0.3, 0.6};
    for (int tf = 1; tf <= TF_COUNT; ++tf)
        for (double w : {0.05, 0.7, 1.0, 3.3, 20.0}) {
            const double modulus = std::abs(testing::response(catalogue_tf(tf), w, c));
            EXPECT_NEAR(amplitude_expression(AMPLITUDE_EXPRESSION_KIND[tf], w, c.k, c.t), modulus, 1e-9 * modulus)
                << "tf " << tf << " w " << w;
        }
}

// How a modulus behaves towards w -> 0 and w -> oo: tends to 0, to a finite level or to
// infinity, and for two finite levels whether it falls, stays or rises between them.
std::string shape_of(const std::function<double(double)>& modulus) {
    // Towards a limit the modulus grows or shrinks a hundredfold per two decades, or levels off.
    auto limit = [&](double near, double nearer) {
        const double ratio = modulus(nearer) / modulus(near);
        return ratio > 10 ? std::string("inf") : ratio < 0.1 ? std::string("0") : std::string("c");
    };
    const std::string low = limit(1e-6, 1e-8), high = limit(1e6, 1e8);
    std::string s = low + "->" + high;
    if (low == "c" && high == "c") {
        const double a = modulus(1e-8), b = modulus(1e8);
        s += b < a * 0.99 ? " falls" : b > a * 1.01 ? " rises" : " flat";
    }
    return s;
}

// Each A(w) curve kind is the modulus of a representative transfer function in pixels.
struct CurveRepresentative {
    const char* form;
    Constants constants;
};
const CurveRepresentative CURVE_REPRESENTATIVES[AMPLITUDE_CURVE_KINDS + 1] = {
    {"K", {0, 0, 0}},
    {"K", {30, 0, 0}},                     // 1
    {"Kp", {1, 0, 0}},                     // 2
    {"Kp²", {0.05, 0, 0}},                 // 3
    {"K/(p(Tp+1))", {300, 0.05, 0}},       // 4
    {"K(Tp+1)", {10, 0.1, 0}},             // 5
    {"K(Tp+1)²", {5, 0.05, 0}},            // 6
    {"K/(Tp+1)", {40, 0.05, 0}},           // 7
    {"Kp/(Tp+1)", {1.5, 0.05, 0}},         // 8
    {"Kp/(Tp+1)²", {10, 0.2, 0}},          // 9
    {"Kp²/(Tp+1)", {0.017, 0.02, 0}},      // 10
    {"Kp²/(Tp+1)²", {0.04, 0.04, 0}},      // 11
    {"K(Tp+1)²/p²", {4000, 0.05, 0}},      // 12
    {"K(Tp+1)²/p", {100, 0.07, 0}},        // 13
    {"K(Tp+1)/(2Tp+1)", {40, 0.05, 0.1}},  // 14
    {"K(2Tp+1)/(Tp+1)", {20, 0.05, 0.1}},  // 15
};

TEST(AfcCatalogue, AmplitudeCurvesAreModuliOfTheirRepresentatives) {
    for (int kind = 1; kind <= AMPLITUDE_CURVE_KINDS; ++kind) {
        const CurveRepresentative& r = CURVE_REPRESENTATIVES[kind];
        for (int w = 1; w <= 82; ++w) {
            const double modulus = std::abs(testing::response(testing::parse_tf(r.form), w, r.constants));
            EXPECT_NEAR(amplitude_curve_value(kind, w), modulus, 1e-12 * modulus) << "kind " << kind << " w " << w;
        }
    }
}

TEST(AfcCatalogue, EachTransferFunctionHasACurveOfItsShape) {
    const Constants c{2.5, 0.3, 0.6};
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        const int kind = AMPLITUDE_CURVE_KIND[tf];
        const std::string own = shape_of([&](double w) { return std::abs(testing::response(catalogue_tf(tf), w, c)); });
        const std::string curve = shape_of([&](double w) { return amplitude_curve_value(kind, w); });
        EXPECT_EQ(own, curve) << "tf " << tf << " curve kind " << kind;
    }
}

// The phase curve of a transfer function's kind is the factor-by-factor phase of that
// transfer function with T = 0.1 (2T = 0.2), each arctangent doubled where two different
// ones make a small difference, and halved for the kinds plotted at half scale.
TEST(AfcCatalogue, PhaseCurvesAreTheFactorSumPhasesOfTheirTransferFunctions) {
    const Constants c{1, 0.1, 0.2};
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        const testing::ParsedTf own = catalogue_tf(tf);
        testing::ParsedTf curve = own;
        const auto has = [&](Factor f) {
            for (const auto* side : {&own.numerator, &own.denominator})
                for (Factor x : *side)
                    if (x == f) return true;
            return false;
        };
        if (has(Factor::LAG) && has(Factor::LAG2)) {
            for (auto* side : {&curve.numerator, &curve.denominator}) {
                std::vector<Factor> doubled;
                for (Factor f : *side) {
                    doubled.push_back(f);
                    if (f == Factor::LAG || f == Factor::LAG2) doubled.push_back(f);
                }
                *side = doubled;
            }
        }
        const int kind = PHASE_KIND[tf];
        const bool halved = kind == 25 || kind == 26 || kind == 27 || kind == 29;
        const double scale = halved ? 0.5 : 1.0;
        for (int w = 1; w <= 70; ++w)
            EXPECT_NEAR(phase_curve_value(kind, w), scale * testing::factor_sum_phase(curve, w, c), 1e-12)
                << "tf " << tf << " kind " << kind << " w " << w;
    }
}

// W(jw) is W(p) with р written jw: the texts of both forms agree once blanks are dropped,
// "(jw)" is read as "jw" and р as jw; they have as many exponents, and the bar of W(jw) is as
// long as that of W(p) or up to two underscores longer.
TEST(AfcCatalogue, FrequencyResponsesTranscribeTheirTransferFunctions) {
    auto texts = [](const Formula& f, bool frequency) {
        std::string s;
        for (const Fragment& p : f)
            if (p.piece == Piece::TEXT) s += p.text;
        std::string out;
        for (std::size_t i = 0; i < s.size();) {
            if (s.compare(i, 1, " ") == 0) { ++i; continue; }
            if (!frequency && s.compare(i, 2, "р") == 0) { out += "jw"; i += 2; continue; }
            if (frequency && s.compare(i, 4, "(jw)") == 0) { out += "jw"; i += 4; continue; }
            out += s[i++];
        }
        return out;
    };
    auto bar = [](const Formula& f) {
        for (const Fragment& p : f)
            if (p.piece == Piece::BAR) return p.count;
        return 0;
    };
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        const Formula& wp = transfer_function_form(tf);
        const Formula& wjw = frequency_response_form(tf);
        std::string a = texts(wp, false), b = texts(wjw, true);
        // A squared р is written р with the exponent, a squared jw as (jw) with it.
        EXPECT_EQ(a, b) << "tf " << tf;
        EXPECT_GE(bar(wjw), bar(wp)) << "tf " << tf;
        EXPECT_LE(bar(wjw), bar(wp) + 2) << "tf " << tf;
    }
}

TEST(AfcCatalogue, TypesettersLeaveTheirColourSetAndDrawNothingOutOfRange) {
    // Edition 2.2 has tf 1..22 only.
    struct Case {
        Edition edition;
        std::vector<int> outside;
    };
    const Case cases[] = {{Edition::V32, {0, 58, -1}}, {Edition::V22, {0, 23, 57}}};
    for (const Case& c : cases) {
        for (auto typeset : {typeset_afc_transfer_function, typeset_afc_frequency_response}) {
            for (int tf : c.outside) {
                Framebuffer fb;
                fb.set_colour(platform::WHITE);
                typeset(fb, 100, 100, tf, platform::YELLOW, c.edition);
                EXPECT_EQ(fb.colour(), platform::YELLOW);
                for (int y = 0; y < fb.height(); ++y)
                    for (int x = 0; x < fb.width(); ++x) ASSERT_EQ(fb.pixel(x, y), 0) << "tf " << tf;
            }
            Framebuffer fb;
            typeset(fb, 100, 100, 22, platform::LIGHT_RED, c.edition);
            EXPECT_EQ(fb.colour(), platform::LIGHT_RED);
            EXPECT_FALSE(testing::ink_of(fb).empty()) << "tf 22";
        }
    }
}

}  // namespace
}  // namespace afc
