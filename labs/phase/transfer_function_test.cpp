// W(p) of the 157 entries read back from the typeset fragments into factors, the fraction
// layout, the conditions, the place in the exercise and code page 866 of every text.
#include "labs/phase/transfer_function.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "labs/phase/test_reading.hpp"
#include "platform/cp866.hpp"

namespace phase {
namespace {

using testing::Band;
using testing::ink_of;
using testing::read_row;

bool one_line(int tf) { return phase_tf(tf).denominator.empty(); }

// The formula's lines (numerator and denominator, or the one line) read back, without the
// condition, which starts at its offset.
std::vector<std::string> read_lines(int tf) {
    const Fragments f = transfer_function_fragments(tf);
    const int condition = condition_offset(tf) == 0 ? 10000 : condition_offset(tf);
    if (one_line(tf)) return {read_row(f, {10, 1, -10, condition - 1})};
    return {read_row(f, {0, 1, -10, condition - 1}), read_row(f, {20, 1, -10, condition - 1})};
}

// The factors a written line names, in order: K, р, р², (T1р+1)³, ...
std::vector<PhaseFactor> factors_named(const std::string& line, std::string& rest) {
    struct Word {
        const char* text;
        PhaseFactor factor;
    };
    static const Word WORDS[] = {
        {"(T1²р²+T2р+1)", FACTOR_QUADRATIC_T1}, {"T1²р²+T2р+1", FACTOR_QUADRATIC_T1},
        {"(T2²р²+T1р+1)", FACTOR_QUADRATIC_T2}, {"T2²р²+T1р+1", FACTOR_QUADRATIC_T2},
        {"(T1р+1)", FACTOR_T1_LAG},  {"T1р+1", FACTOR_T1_LAG},   {"(1+T1р)", FACTOR_T1_LAG},
        {"(T2р+1)", FACTOR_T2_LAG},  {"T2р+1", FACTOR_T2_LAG},   {"(1+T2р)", FACTOR_T2_LAG},
        {"(1-T1р)", FACTOR_T1_NONMINIMUM}, {"(1-T2р)", FACTOR_T2_NONMINIMUM},
        {"(-1+T1р)", FACTOR_T1_UNSTABLE},  {"-1+T1р", FACTOR_T1_UNSTABLE},
        {"K", FACTOR_K},             {"р", FACTOR_P},
    };
    std::vector<PhaseFactor> out;
    std::string s = line;
    while (!s.empty()) {
        bool matched = false;
        for (const Word& w : WORDS) {
            const std::string word = w.text;
            if (s.rfind(word, 0) != 0) continue;
            s.erase(0, word.size());
            int power = 1;
            if (s.rfind("²", 0) == 0) power = 2;
            if (s.rfind("³", 0) == 0) power = 3;
            if (power > 1) s.erase(0, std::string("²").size());
            out.insert(out.end(), static_cast<std::size_t>(power), w.factor);
            matched = true;
            break;
        }
        if (!matched) break;
    }
    rest = s;
    return out;
}

TEST(TypesetTransferFunctions, ReadBackAsTheirFactors) {
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        const std::vector<std::string> lines = read_lines(tf);
        const PhaseTf& e = phase_tf(tf);
        SCOPED_TRACE("tf " + std::to_string(tf) + " reads " + lines[0] + (lines.size() > 1 ? " / " + lines[1] : ""));
        std::string rest;
        std::vector<PhaseFactor> read = factors_named(lines[0], rest);
        EXPECT_EQ(rest, "") << "not a factor";
        read.resize(4, FACTOR_NONE);
        if (lines.size() > 1) {
            std::vector<PhaseFactor> denominator = factors_named(lines[1], rest);
            EXPECT_EQ(rest, "") << "not a factor";
            denominator.resize(4, FACTOR_NONE);
            read.insert(read.end(), denominator.begin(), denominator.end());
        }
        read.resize(SLOT_COUNT, FACTOR_NONE);
        EXPECT_TRUE(std::equal(read.begin(), read.end(), e.factors.begin()));
    }
    EXPECT_EQ(read_lines(28)[0], "K(T1²р²+T2р+1)");
    EXPECT_EQ(read_lines(28)[1], "(T1р+1)²");
    EXPECT_EQ(read_lines(124)[0], "K(1+T1р)");
}

// The condition follows the formula on the row y+10: T1 > T2 at x+138 for entries 52..112,
// the quadratic conditions from x+100 on, clear of the widest line and at most at x+160.
TEST(TypesetTransferFunctions, EndWithTheirCondition) {
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        const PhaseTf& e = phase_tf(tf);
        const Fragments f = transfer_function_fragments(tf);
        const int at = condition_offset(tf);
        const std::string condition = read_row(f, {10, 1, at == 0 ? 10000 : at});
        SCOPED_TRACE("tf " + std::to_string(tf));
        switch (e.condition) {
        case Condition::NONE: EXPECT_EQ(at, 0); break;
        case Condition::T1_ABOVE_T2:
            EXPECT_EQ(condition, ",T1>T2");
            EXPECT_EQ(at, 138);
            break;
        case Condition::T1_BELOW_2T2: EXPECT_EQ(condition, ",T1<2T2"); break;
        case Condition::T2_BELOW_2T1: EXPECT_EQ(condition, ",T2<2T1"); break;
        }
        if (e.condition == Condition::T1_BELOW_2T2 || e.condition == Condition::T2_BELOW_2T1) {
            EXPECT_GE(at, 100);
            EXPECT_LE(at, 160);
            Framebuffer formula;
            Fragments without_condition;
            for (const Fragment& g : f)
                if (g.x < at) without_condition.push_back(g);
            draw_fragments(formula, 200, 100, without_condition);
            EXPECT_LE(ink_of(formula).x2, 200 + at) << "the condition runs into the formula";
            if (at > 100) {
                EXPECT_GE(ink_of(formula).x2, 200 + at - 8) << "the condition stands too far right";
            }
        }
    }
}

struct LineInk {
    testing::Ink numerator, bar, denominator;
};

LineInk ink_of_lines(int tf) {
    LineInk ink;
    Framebuffer num, bar, den;
    for (const Fragment& f : transfer_function_fragments(tf)) {
        if (f.x >= condition_offset(tf) && condition_offset(tf) > 0) continue;
        Framebuffer& target = f.text.find('_') != std::string::npos ? bar : f.y < 10 ? num : den;
        draw_fragments(target, 200, 100, {f});
    }
    return {ink_of(num), ink_of(bar), ink_of(den)};
}

// A fraction's bar lies between its lines and is about as long as the wider line: its end
// within one cell of the wider line's last glyph.
TEST(TypesetTransferFunctions, FractionsHaveABarOfTheWiderLinesLength) {
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        if (one_line(tf)) continue;
        const LineInk ink = ink_of_lines(tf);
        SCOPED_TRACE("tf " + std::to_string(tf));
        ASSERT_FALSE(ink.bar.empty());
        EXPECT_EQ(ink.bar.y1, 100 + 13);  // the underscores' row of the cell at y+6
        EXPECT_EQ(ink.bar.x1, 200 - 2);
        EXPECT_LT(ink.numerator.y2, ink.bar.y1);
        EXPECT_GT(ink.denominator.y1, ink.bar.y1);
        const int wider_end = std::max(ink.numerator.x2, ink.denominator.x2);
        EXPECT_LE(std::abs(ink.bar.x2 - wider_end), 8);
        // The wider line starts at x: its first glyph's ink lies within its cell's first columns.
        EXPECT_GE(std::min(ink.numerator.x1, ink.denominator.x1), 200);
        EXPECT_LE(std::min(ink.numerator.x1, ink.denominator.x1), 203);
        const Fragments f = transfer_function_fragments(tf);
        const auto bar = std::ranges::find_if(f, [](const Fragment& g) { return g.text.starts_with("_"); });
        const int underscores = static_cast<int>(std::ranges::count(bar->text, '_'));
        EXPECT_GE(underscores, 6);
        EXPECT_LE(underscores, 20);
    }
}

// The cells a line of a fraction takes, counting an exponent after its last character: the
// numerator's fragments stand on the rows y-5..y+5, the denominator's on y+15..y+25.
struct Cells {
    int from = 10000, to = -10000;
    int width() const { return to - from; }
};

Cells cells_of_line(int tf, bool numerator) {
    Cells c;
    for (const Fragment& f : transfer_function_fragments(tf)) {
        if (f.x >= condition_offset(tf) && condition_offset(tf) > 0) continue;
        if (f.text.starts_with("_") || (f.y < 10) != numerator) continue;
        std::string text = f.text;
        text.erase(text.find_last_not_of(' ') + 1);
        c.from = std::min(c.from, f.x);
        c.to = std::max(c.to, f.x + 8 * static_cast<int>(testing::characters_of(text).size()));
    }
    return c;
}

// The narrower line of a fraction is indented by 8 to 50 pixels and stands over or under
// the middle part (the middle third) of the wider one; lines of equal width both start at x.
TEST(TypesetTransferFunctions, FractionsIndentTheNarrowerLineBy8To50Pixels) {
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        if (one_line(tf)) continue;
        SCOPED_TRACE("tf " + std::to_string(tf));
        const Cells num = cells_of_line(tf, true), den = cells_of_line(tf, false);
        const Cells& wider = num.width() >= den.width() ? num : den;
        const Cells& narrower = num.width() >= den.width() ? den : num;
        EXPECT_EQ(wider.from, 0);
        if (num.width() == den.width()) {
            EXPECT_EQ(narrower.from, 0);
            continue;
        }
        EXPECT_GE(narrower.from, 8);
        EXPECT_LE(narrower.from, 50);
        EXPECT_LE(narrower.to, wider.to);
        const int middle = (narrower.from + narrower.to) / 2;
        EXPECT_GE(3 * middle, wider.width());
        EXPECT_LE(3 * middle, 2 * wider.width());
    }
    // Worked out from the cells of the lines: K over (T1p+1), 8 and 56 pixels, takes half the
    // difference, 24; p²(T1p+1), 72, under the 104 of K(T1²p²+T2p+1), 16; K over the 160 of
    // (T1p+1)²(T2²p²+T1p+1) stops at 50, not 76; K(T2p+1), 64, over p(T1p+1)², 72, keeps 8,
    // not 4; K(T2p+1) over (T1p+1)², both 64 with its exponent, starts at x.
    const struct {
        int tf;
        bool numerator_indented;
        int indent;
    } cases[] = {{3, true, 24}, {36, false, 16}, {51, true, 50}, {67, true, 8}, {58, false, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(cells_of_line(c.tf, c.numerator_indented).from, c.indent) << "tf " << c.tf;
        EXPECT_EQ(cells_of_line(c.tf, !c.numerator_indented).from, 0) << "tf " << c.tf;
    }
}

// In the exercise W(p) stands at (102,55) after "W(р)=" at (60,65): one-line forms on its
// row, fractions with the bar across it. Everything stays between the task's first line
// (y 35..42) and its next one (y 95), and left of the plot panel (x 310) but for the end of
// some quadratic conditions, which the panel covers once it is drawn.
TEST(TypesetTransferFunctions, FitTheExercisesPlaceWithoutOverlaps) {
    std::vector<int> past_the_panel;
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        Framebuffer fb;
        typeset_phase_transfer_function(fb, 102, 55, tf, platform::YELLOW);
        const testing::Ink ink = ink_of(fb);
        EXPECT_TRUE(ink.inside(100, 44, 330, 94)) << "tf " << tf << " at " << describe(ink);
        if (ink.x2 >= 310) past_the_panel.push_back(tf);
        const Fragments f = transfer_function_fragments(tf);
        EXPECT_TRUE(testing::overlapping_fragments(f, 102, 55).empty()) << "tf " << tf;
    }
    for (int tf : past_the_panel) {
        EXPECT_NE(phase_tf(tf).condition, Condition::NONE) << tf;
        EXPECT_NE(phase_tf(tf).condition, Condition::T1_ABOVE_T2) << tf;
    }
}

TEST(TypesetTransferFunctions, TextsAreCodePage866WithTheCyrillicLaplaceVariable) {
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        bool has_p = false;
        for (const Fragment& f : transfer_function_fragments(tf)) {
            ASSERT_NO_THROW(static_cast<void>(platform::cp866(f.text))) << "tf " << tf << " " << f.text;
            EXPECT_EQ(f.text.find('p'), std::string::npos) << "a Latin p in tf " << tf;
            const std::string bytes = platform::cp866(f.text);
            has_p = has_p || bytes.find('\xE0') != std::string::npos;
        }
        // Every factor but K holds the Laplace variable.
        EXPECT_EQ(has_p, std::ranges::any_of(phase_tf(tf).factors, [](PhaseFactor f) { return f >= FACTOR_P; }))
            << "tf " << tf;
    }
}

TEST(TypesetTransferFunctions, NumberOutsideTheCatalogueOnlySetsTheColour) {
    for (int tf : {0, 158}) {
        Framebuffer fb;
        typeset_phase_transfer_function(fb, 102, 55, tf, platform::LIGHT_RED);
        EXPECT_TRUE(ink_of(fb).empty());
        EXPECT_EQ(fb.colour(), platform::LIGHT_RED);
    }
    Framebuffer fb;
    fb.set_colour(platform::WHITE);
    draw_condition_t2_below_2t1(fb, 100, 100, platform::YELLOW);
    EXPECT_EQ(fb.colour(), platform::YELLOW);
}

}  // namespace
}  // namespace phase
