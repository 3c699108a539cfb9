#include "kit/answer_slots.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "kit/screen_check.hpp"
#include "platform/cp866.hpp"

namespace kit {
namespace {

using platform::Framebuffer;
using testing::ExpectedScreen;
using namespace platform;  // the colours

// Candidates served from a list, counting how many were taken.
struct Candidates {
    std::vector<int> values;
    std::size_t taken = 0;
    int operator()() { return values.at(taken++); }
};

TEST(AnswerSlots, CandidatesAreDrawnAgainUntilTheyDiffer) {
    struct Case {
        int position, correct;
        std::vector<int> candidates;
        std::array<int, 5> slots;
        std::size_t taken;
        int shown;
    };
    const Case cases[] = {
        // 5 at position 2: 5 is the correct value, 7 repeats position 1, 5 again.
        {2, 5, {5, 7, 7, 5, 9, 7, 3}, {0, 7, 5, 9, 3}, 7, 4},
        {1, 2, {3, 4, 6}, {0, 2, 3, 4, 6}, 3, 4},
        {4, 8, {8, 8, 1, 1, 2, 2, 1, 3}, {0, 1, 2, 3, 8}, 8, 4},
        // Three boxes and the correct value in position 4, which stands for "none of them":
        // the three shown values all differ from it.
        {4, 10, {10, 11, 11, 10, 12, 13}, {0, 11, 12, 13, 10}, 6, 3},
        // Three boxes, the correct one among them; position 4 is not filled.
        {3, 10, {10, 11, 11, 12}, {0, 11, 12, 10, 0}, 4, 3},
    };
    for (const Case& c : cases) {
        Candidates source{c.candidates};
        const AnswerSlots slots = fill_answer_slots(c.position, c.correct, std::ref(source), c.shown);
        EXPECT_EQ(slots.values, c.slots) << "correct " << c.correct << " at " << c.position;
        EXPECT_EQ(slots.correct, c.position);
        EXPECT_EQ(slots.correct_value(), c.correct);
        EXPECT_EQ(source.taken, c.taken) << "correct " << c.correct << " at " << c.position;
    }
}

// A source without candidates for the value would make the redraws go on for ever.
TEST(AnswerSlots, ASourceWithoutCandidatesIsRefused) {
    Candidates none{{3, 0, 0, 0}};
    EXPECT_THROW(fill_answer_slots(1, 1, std::ref(none), 4), std::logic_error);
}

// A thick frame around box 4 (427,200)-(610,273): each side 3 px across with no corners of
// its own, the top edge cut by a blue line for the label.
TEST(MarkCorrectAnswer, FramesTheBoxAndCutsTheLabelIntoItsTopEdge) {
    struct Case {
        BoxRect frame;
        CorrectAnswerLabel label;
    };
    const Case cases[] = {
        {{427, 200, 610, 273}, {437, 600, 447, 196, "Правильное решение"}},  // the four-box labs
        {{360, 185, 610, 275}, {415, 555, 425, 181, "Правильный ответ"}},    // the links quiz
        {{423, 127, 627, 219}, {448, 607, 458, 125, "Правильное решение"}},  // the column of three
    };
    for (const Case& c : cases) {
        const BoxRect& b = c.frame;
        Framebuffer fb;
        fb.set_background_colour(BLUE);
        fb.set_line(LineStyle::Solid, 3);
        mark_correct_answer(fb, b, c.label);
        ExpectedScreen want(BLUE);
        want.fill(b.x1, b.y1 - 1, b.x2, b.y1 + 1, LIGHT_RED).fill(b.x1, b.y2 - 1, b.x2, b.y2 + 1, LIGHT_RED);
        want.fill(b.x1 - 1, b.y1, b.x1 + 1, b.y2, LIGHT_RED).fill(b.x2 - 1, b.y1, b.x2 + 1, b.y2, LIGHT_RED);
        want.fill(c.label.gap_x1, b.y1 - 1, c.label.gap_x2, b.y1 + 1, BLUE);
        want.text(c.label.x, c.label.y, 1, LIGHT_RED, c.label.text);
        EXPECT_TRUE(want.shown_on(fb)) << c.label.text;
        EXPECT_EQ(fb.colour(), LIGHT_RED);
    }
}

// The arrows fall into the four blank pairs of the hint text, wherever the line stands.
TEST(ArrowKeysHint, ArrowsFillTheBlankPairsOfTheText) {
    const char* const text = "Перебор вариантов клавишами \"  \",\"  \",\"  \" и \"  \"";
    for (const platform::Point at : {platform::Point{230, 290}, platform::Point{130, 290}}) {
        Framebuffer fb;
        fb.set_colour(WHITE);
        fb.set_line(LineStyle::Dashed, 3);
        draw_arrow_keys_hint(fb, at.x, at.y, text);
        EXPECT_EQ(fb.line_style(), LineStyle::Solid);
        EXPECT_EQ(fb.line_width(), 1);

        Framebuffer text_only;
        text_only.set_colour(WHITE);
        text_only.draw_text(at.x, at.y, text);
        const std::string cells = platform::cp866(text);
        int arrow_pixels = 0;
        for (int y = at.y - 2; y <= at.y + 10; ++y)
            for (int x = at.x; x < at.x + 8 * static_cast<int>(cells.size()); ++x) {
                const bool arrow = fb.pixel(x, y) != text_only.pixel(x, y);
                if (!arrow) continue;
                ++arrow_pixels;
                const char c = cells[static_cast<std::size_t>((x - at.x) / 8)];
                EXPECT_EQ(c, ' ') << "arrow pixel (" << x << "," << y << ") over a letter";
            }
        // Shafts of 15 px right and left, double shafts of 8 px up and down, two heads each.
        EXPECT_GT(arrow_pixels, 15 + 15 + 16 + 16);
        for (int dx : {232, 246, 272, 286}) EXPECT_EQ(fb.pixel(at.x + dx, at.y + 4), WHITE) << dx;
        for (int dx : {319, 320, 374, 375})
            for (int dy = 0; dy <= 7; ++dy) EXPECT_EQ(fb.pixel(at.x + dx, at.y + dy), WHITE) << dx;
    }
}

}  // namespace
}  // namespace kit
