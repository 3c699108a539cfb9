/*
 * Runs a five-function calculator on its own video page, over the work screen of the lab. The key
 * loop turns a digit into a function number, read_operand collects the operands through the shared
 * number field, and construction_result computes the value. That one function also decides whether
 * an operand is accepted, so what the loop finally shows has already passed the same test. Colour,
 * fill and text style are state of the framebuffer, shared by all the drawing helpers, which is
 * why callers set the colour again before they write.
 */
#include "labs/asymptotic_lac/calculator.hpp"

#include <cmath>
#include <limits>
#include <numbers>

#include "lac/calculator.hpp"
#include "lac/number_field.hpp"

namespace asymptotic_lac {

using namespace platform;

namespace {

constexpr int CALCULATOR_PAGE = 1;
// Six characters of 8 pixels take x 140 to 187, inside the entry bar that ends at 190.
constexpr int OPERAND_WIDTH = 6;
constexpr const char* CHOOSE_HINT = "Для выбора функции нажмите соответствующую клавишу";

void solid_bar(Framebuffer& gfx, int x1, int y1, int x2, int y2, int colour) {
    gfx.set_fill(FillStyle::Solid, colour);
    gfx.fill_bar(x1, y1, x2, y2);
}

// The hint row cleared to x_end and a white text written on it.
void write_hint(Framebuffer& gfx, int x_end, int x, const char* text) {
    solid_bar(gfx, 20, 300, x_end, 310, CYAN);
    gfx.set_colour(WHITE);
    gfx.draw_text(x, 300, text);
}

void clear_entry_and_result(Framebuffer& gfx) {
    solid_bar(gfx, 140, 260, 190, 270, LIGHT_GREY);
    solid_bar(gfx, 140, 280, 210, 290, LIGHT_GREY);
}

// The radical sign over the blanks of "-   X" in the row of function 4 (down 0) or 5.
void draw_radical(Framebuffer& gfx, int down) {
    gfx.draw_line(225, 180 + down, 235, 195 + down);
    gfx.draw_line(228, 180 + down, 235, 192 + down);
    gfx.draw_line(220, 180 + down, 228, 180 + down);
    gfx.draw_line(235, 195 + down, 250, 170 + down);
    gfx.draw_line(250, 170 + down, 300, 170 + down);
}

void draw_calculator(Framebuffer& gfx) {
    lac::draw_calculator_frame(gfx);  // leaves text size 2 and line width 3
    gfx.set_colour(WHITE);
    constexpr const char* LABELS[] = {"- 1/X", "- lg(X)", "- Y*X", "-   X", "-   X"};
    // Rows are 40 pixels apart, so function m has its label at y 40 * m + 19, inside its selection
    // frame.
    for (int i = 0; i <= 4; ++i) gfx.draw_text(190, 59 + 40 * i, LABELS[i]);
    draw_radical(gfx, 0);
    draw_radical(gfx, 40);
    // Back to size 1 and thin lines: the hints, the operand and the selection frames are drawn
    // with these settings later.
    gfx.set_text_style(Font::Bitmap8x8, 1);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.draw_text(220, 210, "3");
    for (int i = 0; i <= 4; ++i) gfx.draw_text(20, 65 + 40 * i, "Клавиша :");
    gfx.draw_text(20, 300, CHOOSE_HINT);
}

// Drawing in CYAN, the page background, erases a frame.
void draw_selection_frame(Framebuffer& gfx, int function, int colour) {
    gfx.set_colour(colour);
    gfx.draw_rectangle(210, 40 * function + 3, 300, 40 * function + 40);
}

// An operand typed until it is taken: a number whose result with the operand before it
// (of function 3) can be shown.
double read_operand(Pc& pc, const Edition& edition, int function, std::optional<double> first) {
    Framebuffer& gfx = pc.gfx;
    const int bar_end = edition.calculator_entry_bar_end;
    lac::NumberField field(OPERAND_WIDTH);
    // Each pass starts with clean prompts and a blank field; a text that is no number and a
    // refused operand both come back here.
    for (;;) {
        gfx.set_colour(WHITE);
        gfx.draw_text(20, 280, "Результат     :");
        gfx.draw_text(20, 260, "Введите число :");
        write_hint(gfx, bar_end, 90, "Для ввода нажмите    --ENTER.Для исправления   --Esc.");
        clear_entry_and_result(gfx);

        field.blank();
        gfx.set_colour(RED);
        for (int code = pc.con.read_code(); code != key::ENTER; code = pc.con.read_code()) {
            if (code == key::ESC) {
                // The Esc takes position 1 itself: the next character lands in position 2.
                field.blank();
                solid_bar(gfx, 140, 260, 190, 270, LIGHT_GREY);
                solid_bar(gfx, 140, 280, 190, 290, LIGHT_GREY);
                field.position = 2;
                gfx.set_colour(RED);
                continue;
            }
            // The field answers with the position taken, counted from 1, and only that character
            // is drawn: position 3 goes to x 156. Nothing is drawn for a code it does not take.
            if (const int at = field.type(code); at > 0)
                gfx.draw_text_cp866(140 + 8 * (at - 1), 260, field.text.substr(static_cast<std::size_t>(at - 1), 1));
        }

        const std::optional<double> value = lac::field_value(field);
        if (!value) continue;
        // The result serves only as a test here. For a product the first operand is tried with y =
        // 1, so 1e300 passes; a second 1e300 overflows and only that one is asked again.
        const std::optional<double> result =
            first ? construction_result(function, *first, *value) : construction_result(function, *value);
        if (result) return *value;
        write_hint(gfx, bar_end, 21,
                   "Этот калькулятор работает только с положительными числами. Нажмите \"ENTER\".");
        while (pc.con.read_code() != key::ENTER) {
        }
    }
}

}  // namespace

std::optional<double> construction_result(int function, double x, double y) {
    // Written as a negated "greater than" so that NaN is refused too. The default y = 1 lets the
    // one-operand functions through.
    if (!(x > 0 && y > 0)) return std::nullopt;
    double result = 0;
    switch (function) {
    case 1: result = 1 / x; break;
    case 2: result = std::log(x) / std::numbers::ln10; break;
    case 3: result = y * x; break;
    // Roots go through the logarithm, which needs the x > 0 checked above: for 8 in function 5,
    // exp(2.0794 / 3) = 2.
    case 4: result = std::exp(std::log(x) / 2); break;
    case 5: result = std::exp(std::log(x) / 3); break;
    default: return std::nullopt;
    }
    // A tiny positive operand can still overflow: 1 / 1e-310 is infinite.
    if (!std::isfinite(result)) return std::nullopt;
    return result;
}

std::string construction_result_text(double result) {
    return lac::fixed_text(result, 6, 4, std::numeric_limits<int>::max());
}

int run_construction_calculator(Pc& pc, const Edition& edition) {
    Framebuffer& gfx = pc.gfx;
    // The page is drawn while hidden and shown only when complete.
    gfx.set_drawing_page(CALCULATOR_PAGE);
    gfx.set_background_colour(CYAN);
    draw_calculator(gfx);
    gfx.set_visible_page(CALCULATOR_PAGE);

    for (;;) {
        const int code = pc.con.read_code();
        const int function = code >= '1' && code <= '5' ? code - '0' : 0;
        // Also reached by the code 0 that F5 sends first, so closing with F5 wipes the entry and
        // the result.
        if (function == 0) clear_entry_and_result(gfx);
        write_hint(gfx, 600, 20, "Для выбора функции нажмите соответствующую клавишу.");
        for (int m = 1; m <= 5; ++m) draw_selection_frame(gfx, m, CYAN);
        if (function != 0) {
            draw_selection_frame(gfx, function, BLUE);
            const double x = read_operand(pc, edition, function, std::nullopt);
            double y = 1;
            if (function == 3) {
                draw_selection_frame(gfx, function, BLUE);
                y = read_operand(pc, edition, function, x);
            }
            gfx.set_colour(RED);
            // The fallback 0 is not reached: read_operand has accepted this same combination of
            // operands.
            gfx.draw_text(140, 280, construction_result_text(construction_result(function, x, y).value_or(0)));
        }
        // Tested only here, between calculations; inside an operand the same code is just a
        // character for the field.
        if (code == lac::CALCULATOR_KEY) {
            gfx.set_drawing_page(0);
            gfx.set_visible_page(0);
            return pc.con.read_code();
        }
    }
}

}  // namespace asymptotic_lac
