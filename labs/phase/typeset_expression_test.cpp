// The 360 typeset phase expressions read back into their terms, inside the places the
// exercise draws them, without overlapping fragments; the set renderers' colour and range.
#include "labs/phase/typeset_expression.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "labs/phase/expressions.hpp"
#include "labs/phase/test_reading.hpp"

namespace phase {
namespace {

using testing::Band;
using testing::ink_of;
using testing::read_row;
using testing::Token;

// The stacked constants pi/2 and 3pi/2 (a pi glyph over a bar with "2" under it, "3" before
// the glyph) taken out of the fragments and read as one token on the main row.
std::vector<Token> stacked_constants(Fragments& f) {
    std::vector<Token> tokens;
    std::vector<bool> used(f.size(), false);
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i].piece != Piece::PI || (f[i].y != 8 && f[i].y != 9)) continue;
        const int px = f[i].x, row = f[i].y;
        int three = -1, bar = -1, two = -1;
        for (std::size_t j = 0; j < f.size(); ++j) {
            const Fragment& g = f[j];
            if (g.piece == Piece::TEXT && g.text == "3" && g.y == row && g.x == px - 10) three = static_cast<int>(j);
            if (g.piece == Piece::LINE && g.y == g.y2 && g.y == row + 11 && g.x <= px && g.x2 >= px + 10)
                bar = static_cast<int>(j);
            if (g.piece == Piece::TEXT && g.text == "2" && g.y >= row + 14 && g.y <= row + 16 && g.x >= px - 2 &&
                g.x <= px + 2)
                two = static_cast<int>(j);
        }
        used[i] = true;
        if (bar < 0 || two < 0) {
            tokens.push_back({px, 0, "?"});
            continue;
        }
        used[static_cast<std::size_t>(bar)] = used[static_cast<std::size_t>(two)] = true;
        if (three >= 0) used[static_cast<std::size_t>(three)] = true;
        tokens.push_back(three >= 0 ? Token{px - 10, 0, "3π/2"} : Token{px, 0, "π/2"});
    }
    Fragments rest;
    for (std::size_t i = 0; i < f.size(); ++i)
        if (!used[i]) rest.push_back(f[i]);
    f = rest;
    return tokens;
}

// Expression k as a person reads it: "π/2+2arctgwT1-Q", with Q for the arctangent block.
std::string read_expression(int k) {
    ExpressionLayout layout = phase_expression_layout(k);
    std::vector<Token> extra = stacked_constants(layout.items);
    if (layout.block) extra.push_back({layout.block_x + 95, 0, "Q"});
    std::string s = read_row(layout.items, Band{16, 2}, extra);
    std::erase(s, ' ');
    return s;
}

// The reading in the notation of the expression tables ("π/2 + 2a1 - Q").
std::string in_table_notation(std::string s) {
    for (const auto& [from, to] : {std::pair{"arctgwT1", "a1"}, std::pair{"arctgwT2", "a2"}})
        for (std::size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, std::string(from).size(), to);
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((s[i] == '+' || s[i] == '-') && i > 0) out += std::string(" ") + s[i] + " ";
        else out += s[i];
    }
    return out;
}

// Each typeset expression shows the terms it is evaluated with, pi for the decimals.
TEST(TypesetExpressions, ReadBackAsTheirTerms) {
    for (int k = 1; k <= EXPRESSION_COUNT; ++k) {
        const std::string reading = read_expression(k);
        const ExpressionTerms read = detail::parse_terms(in_table_notation(reading));
        const ExpressionTerms& t = expression_terms(k);
        SCOPED_TRACE("expression " + std::to_string(k) + " reads " + reading);
        ASSERT_NE(read.sign, 0);
        EXPECT_EQ(shown_as(read.constant), shown_as(t.constant));
        if (t.constant != Constant::NONE) {
            EXPECT_EQ(read.sign, t.sign);
        }
        EXPECT_EQ(read.a1, t.a1);
        EXPECT_EQ(read.a2, t.a2);
        EXPECT_EQ(read.q, t.q);
    }
    // Readings in the tables' own words, one of each shape.
    EXPECT_EQ(read_expression(1), "0");
    EXPECT_EQ(read_expression(39), "-π/2+3arctgwT1");
    EXPECT_EQ(read_expression(49), "-3π/2-3arctgwT1");
    EXPECT_EQ(read_expression(106), "-π/2-arctgwT1+2arctgwT2");
    EXPECT_EQ(read_expression(137), "π-arctgwT1-Q");
    EXPECT_EQ(read_expression(243), "-2arctgwT1+Q");
}

struct Place {
    int x, y;
    int left, top, right, bottom;
    const char* what;
};

// The browser window's inside, the chosen answer after "(w)=" and the right answer under
// "Правильный ответ:", all left of the plot panel (x 310) and above the separator (y 326).
TEST(TypesetExpressions, StayInsideThePlacesTheExerciseDrawsThem) {
    const Place places[] = {
        {326, 168, 326, 154, 599, 219, "browser window"},
        {41, 168, 41, 154, 309, 232, "chosen answer"},
        {41, 269, 41, 244, 309, 325, "right answer"},
    };
    for (const Place& p : places)
        for (int k = 1; k <= EXPRESSION_COUNT; ++k) {
            Framebuffer fb;
            typeset_phase_expression(fb, p.x, p.y, k, set_of_expression(k), platform::YELLOW);
            const testing::Ink ink = ink_of(fb);
            EXPECT_FALSE(ink.empty()) << k;
            EXPECT_TRUE(ink.inside(p.left, p.top, p.right, p.bottom)) << p.what << ": expression " << k << " at " << describe(ink);
        }
}

// No two fragments share a pixel, the arctangent block's own ones included; the only
// overprint is the "+" of the plus blocks over their "-".
TEST(TypesetExpressions, FragmentsDoNotOverlap) {
    for (int k = 1; k <= EXPRESSION_COUNT; ++k) {
        const ExpressionLayout layout = phase_expression_layout(k);
        Fragments all = layout.items;
        if (layout.block) append_moved(all, arctg_block_fragments(*layout.block), layout.block_x, layout.block_y);
        for (const auto& [a, b] : testing::overlapping_fragments(all, 200, 100)) {
            const bool plus_over_minus = all[a].text == "-" && all[b].text == "+" && all[a].x == all[b].x &&
                                         all[a].y == all[b].y;
            EXPECT_TRUE(plus_over_minus) << "expression " << k << ": fragment " << a << " \"" << all[a].text
                                         << "\" overlaps " << b << " \"" << all[b].text << "\"";
        }
    }
}

// A two-line block alone has its reference 70 pixels left of the caller's x, so its brace
// stands at x+25; the single-line block of set 7 begins its "arctg" at x+23.
TEST(TypesetExpressions, QuadraticPhaseAloneStartsNearTheCallersX) {
    for (int k : {111, 161, 211, 261}) {
        Framebuffer fb;
        typeset_phase_expression(fb, 326, 168, k, set_of_expression(k), platform::YELLOW);
        EXPECT_EQ(ink_of(fb).x1, 326 + 25) << k;
    }
    Framebuffer fb;
    typeset_phase_expression(fb, 326, 168, 311, 7, platform::YELLOW);
    EXPECT_GE(ink_of(fb).x1, 326 + 23);
    EXPECT_LE(ink_of(fb).x1, 326 + 24);
}

TEST(TypesetExpressions, SetRenderersDrawOnlyTheirOwnNumbersButSetTheColour) {
    using Renderer = void (*)(Framebuffer&, int, int, int, int);
    const Renderer renderers[] = {typeset_phase_set_1, typeset_phase_set_2, typeset_phase_set_3, typeset_phase_set_4,
                                  typeset_phase_set_5, typeset_phase_set_6, typeset_phase_set_7};
    for (int set = 1; set <= SET_COUNT; ++set) {
        const Renderer render = renderers[set - 1];
        for (int k : {SET_FIRST[static_cast<std::size_t>(set)] - 1, SET_LAST[static_cast<std::size_t>(set)] + 1,
                      SET_FIRST[static_cast<std::size_t>(set)], SET_LAST[static_cast<std::size_t>(set)]}) {
            Framebuffer fb;
            fb.set_colour(platform::WHITE);
            render(fb, 326, 168, k, platform::LIGHT_RED);
            EXPECT_EQ(fb.colour(), platform::LIGHT_RED);
            const bool own = set_of_expression(k) == set;
            EXPECT_EQ(ink_of(fb).empty(), !own) << "set " << set << " number " << k;
        }
    }
    // The dispatcher draws through the set it is given, and nothing for a set outside 1..7.
    for (int set : {0, 8}) {
        Framebuffer fb;
        fb.set_colour(platform::WHITE);
        typeset_phase_expression(fb, 326, 168, 1, set, platform::LIGHT_RED);
        EXPECT_TRUE(ink_of(fb).empty());
        EXPECT_EQ(fb.colour(), platform::WHITE);
    }
    Framebuffer fb;
    typeset_phase_expression(fb, 326, 168, 111, 2, platform::LIGHT_RED);
    EXPECT_TRUE(ink_of(fb).empty()) << "111 lies in set 3";
}

}  // namespace
}  // namespace phase
