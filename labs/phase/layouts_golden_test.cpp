// Reviewed pictures of one formula of each layout: the phase expressions of sets 1 and 2
// and of the template of sets 3 to 7, the arctangent blocks, the kinds of W(p), and the
// plot frame with curves that leave it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kit/glyphs.hpp"
#include "kit/golden.hpp"
#include "labs/phase/blocks.hpp"
#include "labs/phase/expressions.hpp"
#include "labs/phase/plot.hpp"
#include "labs/phase/transfer_function.hpp"
#include "labs/phase/typeset_expression.hpp"

namespace phase {
namespace {

using namespace platform;

Framebuffer sheet() {
    Framebuffer fb;
    fb.set_background_colour(CYAN);
    return fb;
}

// Expressions in two columns, `rows` a column, each with its number.
Framebuffer expression_sheet(const std::vector<int>& numbers, int rows, int row_height, int first_row) {
    Framebuffer fb = sheet();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int k = numbers[i];
        const int x = 320 * static_cast<int>(i / static_cast<std::size_t>(rows));
        const int y = first_row + row_height * static_cast<int>(i % static_cast<std::size_t>(rows));
        kit::draw_text_in_colour(fb, x + 2, y + 16, BLUE, std::to_string(k));
        typeset_phase_expression(fb, x + 30, y, k, set_of_expression(k), YELLOW);
    }
    return fb;
}

Framebuffer transfer_function_sheet(const std::vector<int>& entries) {
    Framebuffer fb = sheet();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int y = 8 + 48 * static_cast<int>(i);
        kit::draw_text_in_colour(fb, 4, y + 10, BLUE, std::to_string(entries[i]));
        kit::draw_text_in_colour(fb, 40, y + 10, YELLOW, "W(р)=");
        typeset_phase_transfer_function(fb, 82, y, entries[i], YELLOW);
    }
    return fb;
}

Framebuffer block_sheet() {
    Framebuffer fb = sheet();
    for (int i = 0; i < 5; ++i) draw_arctg_block(fb, i % 2 == 0 ? -90 : 230, 6 + 80 * (i / 2), static_cast<ArctgBlock>(i), BLUE);
    draw_condition_t1_below_2t2(fb, 330, 200, RED);
    draw_condition_t2_below_2t1(fb, 330, 220, RED);
    return fb;
}

Framebuffer plot_sheet() {
    Framebuffer fb = sheet();
    draw_phase_plot_frame(fb);
    for (const auto& [k, colour] : {std::pair{203, YELLOW}, std::pair{210, LIGHT_RED}, std::pair{161, LIGHT_GREEN},
                                    std::pair{311, LIGHT_MAGENTA}, std::pair{44, WHITE}}) {
        const TimeConstants t = plot_time_constants(k);
        plot_phase_curve(fb, k, t.t1, t.t2, colour);
    }
    return fb;
}

struct Golden {
    const char* name;
    std::function<Framebuffer()> draw;
};

TEST(PhaseLayouts, MatchTheirReviewedPictures) {
    const Golden goldens[] = {
        // Constants, lone and multiplied terms, 3pi/2, expression 14's higher "2", the
        // shifted 91..94 and 108..110, both subscript strings of set 2.
        {"phase_expressions_sets_1_2",
         [] { return expression_sheet({1, 3, 7, 9, 11, 14, 20, 37, 44, 50, 53, 63, 91, 96, 99, 108}, 8, 42, 2); }},
        // One slot of each group of the template, in set 3.
        {"phase_expressions_template",
         [] { return expression_sheet({111, 112, 113, 118, 122, 125, 137, 141, 146, 158}, 5, 68, 14); }},
        // The other sets' blocks after a constant, a term and alone.
        {"phase_expressions_sets_4_to_7",
         [] { return expression_sheet({161, 187, 211, 243, 261, 300, 311, 336, 353, 360}, 5, 68, 14); }},
        {"phase_arctg_blocks", block_sheet},
        // One-line forms, the quadratic one-line form, fractions with a quadratic numerator
        // and denominator, the widest lines, T1 > T2, 1+T1р, a lone denominator factor.
        {"phase_transfer_functions_1", [] { return transfer_function_sheet({1, 25, 28, 36, 44, 49, 52}); }},
        {"phase_transfer_functions_2", [] { return transfer_function_sheet({65, 88, 103, 124, 127, 139, 157}); }},
        {"phase_plot_frame_and_curves", plot_sheet},
    };
    for (const Golden& g : goldens) {
        EXPECT_TRUE(kit::testing::matches_golden(g.draw(), g.name));
    }
}

}  // namespace
}  // namespace phase
