// The worked example of every transfer function inside its panel, and its layouts checked
// at positions worked out by hand from the factor widths: no denominator, a centred
// denominator, more than six factors, the sketch grid and the quadratic factor's sketch.
#include "labs/phase/worked_example.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "kit/golden.hpp"
#include "kit/screen_check.hpp"
#include "labs/phase/expressions.hpp"
#include "labs/phase/typeset_expression.hpp"

namespace phase {
namespace {

using kit::testing::ExpectedScreen;
using kit::testing::ink_of;
using platform::Framebuffer;
using namespace platform;  // the colours

Framebuffer content(int tf, int page) {
    Framebuffer fb;
    draw_phase_example_content(fb, tf, page);
    return fb;
}

// Whatever the pages draw keeps inside the panel's frame, above its footer.
TEST(PhaseWorkedExample, EveryPageOfEveryEntryStaysInsideThePanel) {
    for (int tf = 1; tf <= TF_COUNT; ++tf)
        for (int page = 1; page <= 3; ++page) {
            const kit::testing::Ink ink = ink_of(content(tf, page));
            EXPECT_TRUE(ink.inside(87, 47, 563, 293)) << "tf " << tf << " page " << page << " at " << describe(ink);
        }
}

// Texts of a page where the hand-worked layout puts them: every pixel of their glyphs is
// drawn in white there (the blanks of a text hold the subscripts and indices drawn apart).
::testing::AssertionResult texts_at(const Framebuffer& page, std::initializer_list<std::tuple<int, int, const char*>> texts) {
    for (const auto& [x, y, text] : texts) {
        Framebuffer alone;
        alone.set_colour(WHITE);
        alone.draw_text(x, y, text);
        for (int py = y; py < y + 8; ++py)
            for (int px = x; px < x + alone.text_width(text); ++px)
                if (alone.pixel(px, py) == WHITE && page.pixel(px, py) != WHITE)
                    return ::testing::AssertionFailure() << "\"" << text << "\" not at " << x << "," << y;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult white_line(const Framebuffer& page, int x1, int x2, int y) {
    for (int x = x1; x <= x2; ++x)
        if (page.pixel(x, y) != WHITE) return ::testing::AssertionFailure() << "no line at " << x << "," << y;
    if (page.pixel(x1 - 1, y) == WHITE || page.pixel(x2 + 1, y) == WHITE)
        return ::testing::AssertionFailure() << "the line at row " << y << " runs past " << x1 << ".." << x2;
    return ::testing::AssertionSuccess();
}

// Entry 1, K(T1p+1): no denominator. The widths K 10 and (Tjw+1) 66 make the line 76 long,
// written on row 145 with "=" at 155+76+9 and the product z1*z2 from 155+76+15+15 at 26 a
// factor; the list starts on the row of "где:", 162.
TEST(PhaseWorkedExample, OneLineFormWithoutDenominator) {
    const Framebuffer page = content(1, 1);
    EXPECT_TRUE(texts_at(page, {{155, 145, "K"}, {165, 145, "(T jw+1)"}, {179, 149, "1"}, {240, 145, "="},
                                {261, 145, "z"}, {270, 145, "1"}, {278, 145, "*"}, {287, 145, "z"}, {296, 145, "2"},
                                {307, 146, " ,"}, {101, 162, "где:"}, {145, 162, "z ="}, {153, 162, "1"},
                                {171, 162, "K"}, {183, 163, ","}, {199, 162, "z ="}, {207, 162, "2"},
                                {225, 162, "(T jw+1)"}, {285, 162, " ."}}));
    for (int y = 130; y <= 160; ++y) EXPECT_NE(page.pixel(150, y), WHITE) << "a fraction bar at row " << y;
    // The sum of the two arguments below the list's row 162.
    EXPECT_TRUE(texts_at(page, {{135, 206, "arg(z )"}, {175, 206, "1"}, {192, 206, "+"}, {200, 206, "arg(z )"},
                                {240, 206, "2"}, {256, 206, "."}, {101, 220, "Ниже рассматриваются неотрицательные частоты."}}));
}

// Entry 36, K(T1²p²+T2p+1)/(p²(T1p+1)): the numerator (10+130 = 140) is wider than the
// denominator (20+20+66 = 106), which is indented by 17 and starts at 172 (jw 3 further);
// the bar runs from 149 to 155+140+6; the longer product (three factors) starts at 140+15,
// the shorter one 13 further, and its bar from 155+140+25 to 4 before its end 140+15+15+78.
TEST(PhaseWorkedExample, CentresTheShorterLineUnderTheLongerOne) {
    const Framebuffer page = content(36, 1);
    EXPECT_TRUE(texts_at(page, {{155, 136, "K"}, {165, 136, "(T (jw) +jwT +1)"}, {175, 156, "jw"}, {195, 156, "jw"},
                                {212, 156, "(T jw+1)"}, {304, 145, "="}, {338, 136, "z"}, {347, 136, "1"},
                                {355, 136, "*"}, {364, 136, "z"}, {325, 156, "z"}, {334, 156, "3"}, {377, 156, "z"},
                                {386, 156, "5"}, {397, 144, " ,"}, {101, 174, "где:"}}));
    EXPECT_TRUE(white_line(page, 149, 301, 148));
    EXPECT_TRUE(white_line(page, 320, 399, 148));
}

// Entry 65, Kp²/((T1p+1)²(T2p+1)²), has seven factors: its list takes three rows (174, 192,
// 210) and the sum of arguments is written in the small font, 53 pixels apart, 2 rows higher,
// each index after its "arg(z".
TEST(PhaseWorkedExample, MoreThanSixFactorsWriteTheSumSmall) {
    const Framebuffer page = content(65, 1);
    Framebuffer small;
    small.set_text_style(Font::SmallStroked, 4);
    small.set_colour(WHITE);
    for (int k = 0; k < 7; ++k) {
        if (k > 0) small.draw_text(135 + 53 * k - 8, 252, k <= 2 ? "+" : "-");  // p, p above; the rest below
        small.draw_text(135 + 53 * k, 252, "arg(z" + std::to_string(k + 1) + ")");
    }
    ExpectedScreen want(BLACK);
    want.copy_of(small);
    EXPECT_TRUE(want.shown_in(page, 135, 246, 135 + 53 * 6 + 38, 262));
    EXPECT_TRUE(texts_at(page, {{145, 210, "z ="}, {153, 210, "7"}}));
}

// The quadratic factor's sketch on its tall axes at x 175: 15 rows below the row of the next
// free grid cell when that is on the left, 95 rows below it when it is on the right.
TEST(PhaseWorkedExample, QuadraticSketchFollowsTheGrid) {
    const struct {
        int tf, y;
        const char* kinds;
    } cases[] = {
        {25, 190, "K: the next cell is the right one of row 95"},
        {30, 190, "K, p: the left one of row 175"},
        {139, 270, "K, 1-T1p, T1p+1: the right one of row 175"},
        {145, 270, "K, 1-T1p, T1p+1, p: the left one of row 255"},
    };
    for (const auto& c : cases) {
        const Framebuffer page = content(c.tf, 2);
        SCOPED_TRACE(std::string("tf ") + std::to_string(c.tf) + ", " + c.kinds);
        for (int y = c.y - 55; y <= c.y + 6; ++y) ASSERT_EQ(page.pixel(175, y), WHITE) << "the Im axis at row " << y;
        EXPECT_NE(page.pixel(175, c.y - 57), WHITE);
        for (int x = 175 - 82; x <= 175 + 85; ++x) ASSERT_EQ(page.pixel(x, c.y), WHITE) << "the Re axis at " << x;
    }
}

// Each kind of factor is sketched once, in slot order on the grid: entry 65's K, p, p,
// T1p+1, T1p+1, T2p+1, T2p+1 give four sketches, the second row's right cell its last.
TEST(PhaseWorkedExample, EachKindIsSketchedOnce) {
    const Framebuffer page = content(65, 2);
    const auto re_axis_at = [&](int x, int y) { return page.pixel(x - 82, y) == WHITE && page.pixel(x + 85, y) == WHITE; };
    EXPECT_TRUE(re_axis_at(205, 95));
    EXPECT_TRUE(re_axis_at(445, 95));
    EXPECT_TRUE(re_axis_at(205, 175));
    EXPECT_TRUE(re_axis_at(445, 175));
    EXPECT_FALSE(re_axis_at(205, 255));
    // jw in the right cell of the first row, T1p+1 in the left of the second, T2p+1 beside it.
    EXPECT_TRUE(texts_at(page, {{445 - 12, 95 - 32, "w"}, {205 + 52, 175 + 2, "1"}, {445 - 10, 175 - 29, "2"}}));
}

// Page 3 shows the right answer, as the exercise typesets it, on its grey bar.
TEST(PhaseWorkedExample, LastPageShowsTheRightExpression) {
    for (int tf : {1, 36, 88, 157}) {
        const Framebuffer page = content(tf, 3);
        Framebuffer fb;
        fb.set_background_colour(LIGHT_GREY);
        const int k = phase_tf(tf).correct_expression;
        typeset_phase_expression(fb, 145, 82, k, set_of_expression(k), WHITE);
        ExpectedScreen want(LIGHT_GREY);
        want.copy_of(fb);
        EXPECT_TRUE(want.shown_in(page, 150, 69, 430, 135)) << "tf " << tf;
        EXPECT_EQ(page.pixel(105, 68), LIGHT_GREY);
    }
}

// Reviewed pictures of the layouts: no denominator (1), the quadratic factor on one line with
// its sketch beside K (25), seven factors (65), five kinds of factor (88), the quadratic
// sketch under three others (139), the unstable factor with a quadratic one (157).
TEST(PhaseWorkedExample, LayoutsMatchTheirReviewedPictures) {
    for (int tf : {1, 25, 65, 88, 139, 157})
        for (int page = 1; page <= 2; ++page) {
            Framebuffer fb;
            fb.set_background_colour(CYAN);
            draw_phase_example_page(fb, tf, page);
            EXPECT_TRUE(kit::testing::matches_golden(fb, "phase_example_" + std::to_string(tf) + "_page_" + std::to_string(page)));
        }
}

}  // namespace
}  // namespace phase
