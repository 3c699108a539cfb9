// The arctangent blocks read back line by line, the plus overprint, the colour they leave
// and where their ink lies.
#include "labs/phase/blocks.hpp"

#include <gtest/gtest.h>

#include <string>

#include "kit/screen_check.hpp"
#include "labs/phase/test_reading.hpp"

namespace phase {
namespace {

using testing::Band;
using testing::ink_of;
using testing::read_row;

struct BlockReading {
    Band band;
    std::string t1, t2;  // the t1 and the t2 block
};

// Ts is the squared time constant (T1 in the t1 block) and stands in the break values 1/Ts;
// Tn, the linear one, stands in the numerators.
TEST(ArctgBlocks, ReadAsTheTwoCasePhaseOfTheirFactor) {
    const BlockReading readings[] = {
        {{8, 1, 100, 150}, "arctg", "arctg"},
        {{1, 1, 150, 200}, "wT2", "wT1"},
        {{18, 1, 150, 200}, "1-w²T1²", "1-w²T2²"},
        {{8, 1, 205, 233}, ",w<", ",w<"},
        {{1, 1, 230, 250}, "1", "1"},
        {{16, 1, 230, 250}, "T1", "T2"},
        {{41, 1, 95, 160}, "π-arctg", "π-arctg"},
        {{34, 1, 160, 200}, "wT2", "wT1"},
        {{51, 1, 155, 205}, "w²T1²-1", "w²T2²-1"},
        {{43, 1, 205, 233}, ",w>", ",w>"},
        {{36, 1, 230, 250}, "1", "1"},
        {{51, 1, 230, 250}, "T1", "T2"},
    };
    const Fragments& t1 = arctg_block_fragments(ArctgBlock::QUADRATIC_T1);
    const Fragments& t2 = arctg_block_fragments(ArctgBlock::QUADRATIC_T2);
    for (const BlockReading& r : readings) {
        EXPECT_EQ(read_row(t1, r.band), r.t1) << "row " << r.band.row << " from x " << r.band.x_from;
        EXPECT_EQ(read_row(t2, r.band), r.t2) << "row " << r.band.row << " from x " << r.band.x_from;
    }
    // The plus blocks read pi + arctg on their second line.
    EXPECT_EQ(read_row(arctg_block_fragments(ArctgBlock::QUADRATIC_T1_PLUS), {41, 1, 95, 160}), "π+arctg");
    EXPECT_EQ(read_row(arctg_block_fragments(ArctgBlock::QUADRATIC_T2_PLUS), {41, 1, 95, 160}), "π+arctg");
    // The single line: arctg of wT1 over 1-w²T2².
    const Fragments& single = arctg_block_fragments(ArctgBlock::QUADRATIC_T2_SINGLE_LINE);
    EXPECT_EQ(read_row(single, {30, 1, 90, 130}), "arctg");
    EXPECT_EQ(read_row(single, {23, 1, 140, 175}), "wT1");
    EXPECT_EQ(read_row(single, {40, 1, 130, 185}), "1-w²T2²");
}

using Draw = void (*)(Framebuffer&, int, int, int);

TEST(ArctgBlocks, PlusBlocksDifferFromTheirBaseByThePlusAlone) {
    const std::pair<Draw, Draw> pairs[] = {{draw_arctg_quadratic_t1, draw_arctg_quadratic_t1_plus},
                                           {draw_arctg_quadratic_t2, draw_arctg_quadratic_t2_plus}};
    for (const auto& [base, plus] : pairs) {
        Framebuffer a, b, sign;
        base(a, 200, 100, platform::WHITE);
        plus(b, 200, 100, platform::WHITE);
        sign.draw_text(200 + 110, 100 + 41, "+");
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const int expected = sign.pixel(x, y) != 0 ? platform::WHITE : a.pixel(x, y);
                ASSERT_EQ(b.pixel(x, y), expected) << x << "," << y;
            }
        EXPECT_NE(testing::ink_of(a).x2, -1);
    }
}

TEST(ArctgBlocks, SetTheirColourAndLeaveIt) {
    for (Draw draw : {draw_arctg_quadratic_t1, draw_arctg_quadratic_t2, draw_arctg_quadratic_t1_plus,
                      draw_arctg_quadratic_t2_plus, draw_arctg_quadratic_t2_single_line}) {
        Framebuffer fb;
        fb.set_colour(platform::LIGHT_GREEN);
        draw(fb, 100, 100, platform::LIGHT_RED);
        EXPECT_EQ(fb.colour(), platform::LIGHT_RED);
        EXPECT_EQ(kit::testing::count_colour(fb, 0, 0, fb.max_x(), fb.max_y(), platform::LIGHT_GREEN), 0);
    }
}

// The ink starts 95 pixels right of the reference (93 for the single line, whose "arctg"
// stands there) and the single line sits at the height of the brace's tip, y+34.
TEST(ArctgBlocks, InkLiesRightOfTheReferencePoint) {
    Framebuffer two, one;
    draw_arctg_quadratic_t2(two, 100, 100, platform::WHITE);
    draw_arctg_quadratic_t2_single_line(one, 100, 100, platform::WHITE);
    const testing::Ink a = ink_of(two), b = ink_of(one);
    EXPECT_EQ(a.x1, 195);
    EXPECT_EQ(a.y1, 101);
    EXPECT_EQ(a.y2, 163);  // the subscript of the second denominator
    EXPECT_GE(b.x1, 193);
    EXPECT_LE(b.x1, 195);
    EXPECT_LE(b.y1, 134);
    EXPECT_GE(b.y2, 134);
    // No brace, no pi and no condition in the single line: it ends with its fraction.
    EXPECT_LT(b.x2, 100 + 135 + 8 * 6);
    for (const Fragment& f : arctg_block_fragments(ArctgBlock::QUADRATIC_T2_SINGLE_LINE)) {
        EXPECT_EQ(f.piece, Piece::TEXT);
    }
}

}  // namespace
}  // namespace phase
