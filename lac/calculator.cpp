/*
 * Runs a modal five-function calculator on video page 1. run_calculator draws the page, shows it
 * and loops on key codes: a digit picks a function, read_operand collects each operand, and
 * calculator_result and calculator_result_text make the red result line. An operand passes only
 * when field_value can read it and calculator_operand_accepted allows it; otherwise it is asked
 * again. The drawing code shares the Framebuffer's current colour, text size and line style, so
 * the order of calls matters.
 */
#include "lac/calculator.hpp"

#include <cmath>
#include <numbers>

#include "lac/number_field.hpp"

namespace lac {

using namespace platform;

namespace {

constexpr int CALCULATOR_PAGE = 1;
constexpr int HINT_X = 90, HINT_Y = 300;
constexpr const char* CHOOSE_HINT = "Для выбора функции нажмите соответствующую клавишу";
constexpr const char* ENTRY_HINT = "Для ввода нажмите  --Enter. Для исправления   --Esc.";

// Changes the current fill as well as drawing, so a caller that needs another fill must set it
// again afterwards.
void solid_bar(Framebuffer& gfx, int x1, int y1, int x2, int y2, int colour) {
    gfx.set_fill(FillStyle::Solid, colour);
    gfx.fill_bar(x1, y1, x2, y2);
}

void clear_input_field(Framebuffer& gfx) { solid_bar(gfx, 140, 260, 190, 270, LIGHT_GREY); }
void clear_result_field(Framebuffer& gfx) { solid_bar(gfx, 140, 280, 260, 290, LIGHT_GREY); }

// The hint line cleared and written again in the drawing colour.
void write_hint(Framebuffer& gfx, int x, const char* text) {
    solid_bar(gfx, 20, 300, 600, 310, CYAN);
    gfx.draw_text(x, HINT_Y, text);
}

// Function is 1-based here, while the key boxes are drawn from a 0-based i: function 3 gets rows
// 123 to 160, around the label at row 139. Drawing in CYAN, the background colour, erases the
// frame.
void draw_selection_frame(Framebuffer& gfx, int function, int colour) {
    gfx.set_colour(colour);
    gfx.draw_rectangle(210, 40 * function + 3, 300, 40 * function + 40);
}

void draw_function_labels(Framebuffer& gfx) {
    gfx.set_colour(WHITE);
    gfx.draw_text(180, 59, "- 180-X");
    gfx.draw_text(190, 99, "- lg(X)");
    gfx.draw_text(190, 139, "- Y*X");
    gfx.draw_text(190, 179, "-   X");
    gfx.draw_text(190, 219, "- 10 ");
    gfx.draw_text(255, 205, "x ");
    // The radical sign over the blanks of "-   X".
    gfx.draw_line(225, 180, 235, 195);
    gfx.draw_line(228, 180, 235, 192);
    gfx.draw_line(220, 180, 228, 180);
    gfx.draw_line(235, 195, 250, 170);
    gfx.draw_line(250, 170, 300, 170);
}

// One operand of a function typed until it is accepted.
double read_operand(Pc& pc, int function) {
    Framebuffer& gfx = pc.gfx;
    NumberField field(ANSWER_FIELD_WIDTH);
    for (;;) {
        gfx.set_colour(WHITE);
        // The two prompts first appear with the first operand, not when the page is opened.
        gfx.draw_text(20, 280, "Результат     :");
        gfx.draw_text(20, 260, "Введите число :");
        write_hint(gfx, HINT_X, ENTRY_HINT);
        clear_input_field(gfx);
        clear_result_field(gfx);

        field.blank();
        gfx.set_colour(RED);
        for (int code = pc.con.read_code(); code != key::ENTER; code = pc.con.read_code()) {
            if (code == key::ESC) {
                // The Esc takes position 1 itself: the next character lands in position 2.
                field.blank();
                // blank() empties only the stored characters; the echoed ones stay on screen until
                // this bar covers them.
                clear_input_field(gfx);
                field.position = 2;
                continue;
            }
            // A result of 0 or less means there is nothing to echo. Position 1 is drawn at x 140
            // and each further one 8 pixels on, so position 6 starts at 180, inside the bar that
            // ends at 190.
            if (const int at = field.type(code); at > 0)
                gfx.draw_text_cp866(140 + 8 * (at - 1), 260, field.text.substr(static_cast<std::size_t>(at - 1), 1));
        }

        const std::optional<double> typed = field_value(field);
        // Unreadable input is judged as 0. Functions 1, 3 and 5 accept 0, so they ask again
        // without a message, while 2 and 4 refuse it and show the red one.
        const double value = typed.value_or(0);
        if (!calculator_operand_accepted(function, value)) {
            gfx.set_colour(RED);
            write_hint(gfx, 20, "Вряд ли это число имеет отношение к Вашей задаче. Нажмите  --Enter.");
            while (pc.con.read_code() != key::ENTER) {
            }
            write_hint(gfx, HINT_X, "Для ввода нажмите  --Enter.Для исправления   --Esc.");
            continue;
        }
        if (typed) return value;
    }
}

}  // namespace

// The lower bounds of functions 2 and 4 keep std::log away from zero and negative numbers.
// Function 5 takes -7 but not 7. Both operands of function 3 pass through the same range.
bool calculator_operand_accepted(int function, double value) {
    switch (function) {
    case 1: return value >= -360 && value <= 360;
    case 2: return value >= 1e-7 && value <= 1e7;
    case 3: return value >= -1e6 && value <= 1e7;
    case 4: return value > 0 && value <= 1e10;
    case 5: return value >= -7 && value < 7;
    default: return false;
    }
}

double calculator_result(int function, double x, double y) {
    switch (function) {
    case 1: return 180 - x;
    case 2: return std::log(x) / std::numbers::ln10;
    case 3: return y * x == 0 ? 0.0 : y * x;  // a zero product has no sign
    case 4: return std::exp(0.5 * std::log(x));
    case 5: return std::exp(x * std::numbers::ln10);
    default: return 0;
    }
}

// No integer digit is lost in the cut for accepted operands: the largest product, 1e7 * 1e7, has
// exactly 15 digits, and the lowest, -1e6 * 1e7, has 14 and a sign.
std::string calculator_result_text(double result) { return fixed_text(result, 15, 13, 15); }

void draw_calculator_frame(Framebuffer& gfx) {
    gfx.set_colour(WHITE);
    gfx.set_line(LineStyle::Solid, 3);
    gfx.draw_line(0, 0, 639, 0);
    gfx.draw_line(10, 10, 630, 10);
    gfx.draw_line(639, 0, 639, 350);
    gfx.draw_line(639, 349, 0, 349);
    gfx.draw_line(0, 349, 0, 0);
    gfx.draw_line(10, 40, 630, 40);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.draw_line(10, 10, 10, 330);
    gfx.draw_line(10, 330, 630, 330);
    gfx.draw_line(630, 330, 630, 10);
    gfx.set_text_style(Font::Bitmap8x8, 1);
    gfx.draw_text(220, 20, "К А Л Ь К У Л Я Т О Р");
    gfx.draw_text(40, 335, " F5- выход в основную программу");
    for (int i = 0; i <= 4; ++i) {
        gfx.set_colour(RED);
        gfx.draw_rectangle(100, 50 + 40 * i, 140, 80 + 40 * i);
        solid_bar(gfx, 101, 51 + 40 * i, 139, 79 + 40 * i, LIGHT_GREY);
    }
    gfx.set_text_style(Font::Bitmap8x8, 2);
    gfx.set_line(LineStyle::Solid, 3);
    gfx.set_colour(RED);
    for (int i = 0; i <= 4; ++i) gfx.draw_text(113, 59 + 40 * i, std::string(1, static_cast<char>('1' + i)));
}

void run_calculator(Pc& pc) {
    Framebuffer& gfx = pc.gfx;
    gfx.set_drawing_page(CALCULATOR_PAGE);
    gfx.set_background_colour(CYAN);
    draw_calculator_frame(gfx);
    // Must come between the frame and the style reset below, because the labels and the radical
    // use the text size 2 and line width 3 that the frame leaves.
    draw_function_labels(gfx);
    gfx.set_text_style(Font::Bitmap8x8, 1);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.set_colour(WHITE);
    for (int i = 0; i <= 4; ++i) gfx.draw_text(20, 65 + 40 * i, "клавиша :");
    gfx.draw_text(20, HINT_Y, CHOOSE_HINT);
    // Shown only now, so the user does not watch the page being built.
    gfx.set_visible_page(CALCULATOR_PAGE);

    for (;;) {
        const int code = pc.con.read_code();
        // Any code outside '1' to '5' gives 0, which clears both fields and still goes on to the
        // closing test at the end of the loop.
        const int function = code >= '1' && code <= '5' ? code - '0' : 0;
        if (function == 0) {
            clear_input_field(gfx);
            clear_result_field(gfx);
        }
        gfx.set_colour(WHITE);
        write_hint(gfx, 20, CHOOSE_HINT);
        // The last choice is not remembered, so all five frames are erased.
        for (int i = 1; i <= 5; ++i) draw_selection_frame(gfx, i, CYAN);
        if (function != 0) {
            double operands[2] = {0, 0};
            for (int n = 0; n < (function == 3 ? 2 : 1); ++n) {
                draw_selection_frame(gfx, function, BLUE);
                operands[n] = read_operand(pc, function);
            }
            gfx.set_colour(RED);
            gfx.draw_text(140, 280, calculator_result_text(calculator_result(function, operands[0], operands[1])));
        }
        // Only the loop's own read gets here; a '?' typed into an operand is consumed by
        // read_operand. Just the two page settings are put back, not colours or styles.
        if (code == CALCULATOR_KEY) {
            gfx.set_drawing_page(0);
            gfx.set_visible_page(0);
            return;
        }
    }
}

}  // namespace lac
