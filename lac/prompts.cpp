/*
 * Runs the prompts of a lab, in which the student moves a frequency ruler over the plot, reads
 * values from boxes below it and types an answer. The ask functions clear the status band, draw an
 * answer box, start the ruler and then read codes until Enter closes a valid answer. Codes that
 * are not answers go to handle_ruler_key, which moves the ruler and refreshes the readouts. The
 * ruler lives in the plot's own pixels, so each prompt erases it before it returns.
 */
#include "lac/prompts.hpp"

#include <algorithm>
#include <cmath>

#include "lac/calculator.hpp"
#include "lac/exact.hpp"
#include "lac/plot.hpp"

namespace lac {

using namespace platform;

namespace {

constexpr int RULER_TOP = 70, RULER_BOTTOM = 283;
// Tested before a move and not after it, so the ruler can pass a limit by up to one step: from 799
// a step of 10 leads to 809, and there it stays.
constexpr int LEFT_LIMIT = -199, RIGHT_LIMIT = 800;
constexpr const char* ANSWER_PROMPT = "Введя нужный ответ, нажмите \"Enter\"";

void solid_bar(Framebuffer& gfx, int x1, int y1, int x2, int y2, int colour) {
    gfx.set_fill(FillStyle::Solid, colour);
    gfx.fill_bar(x1, y1, x2, y2);
}

// Changes only pixels of the one colour, so the ruler runs behind curves, grid and text, and
// erasing it brings the background back without a saved copy. This needs a plot that has no yellow
// of its own.
void recolour_column(Framebuffer& gfx, int column, int from, int to) {
    for (int y = RULER_TOP; y <= RULER_BOTTOM; ++y)
        if (gfx.pixel(column, y) == from) gfx.set_pixel(column, y, to);
}

void draw_readout_boxes(Framebuffer& gfx, int mode) {
    // Characters are 8 pixels wide: five from column 381 end at 420 and seven from 445 end at 500,
    // so the text lengths of the readout functions just fill their boxes.
    solid_bar(gfx, 380, 304, 420, 315, LIGHT_GREY);
    solid_bar(gfx, 444, 304, 500, 315, LIGHT_GREY);
    if (mode != RULER_ASYMPTOTIC) solid_bar(gfx, 582, 304, 622, 315, LIGHT_GREY);
    if (mode != RULER_EXACT) solid_bar(gfx, 582, 290, 622, 301, LIGHT_GREY);
}

void write_readout_values(Framebuffer& gfx, const LacTask& task, int column, int mode) {
    // Computed afresh from the column and not taken from the samples, which exist for columns 20
    // to 620 only, while the ruler goes further.
    const double w = column_to_frequency(column);
    gfx.set_colour(BLUE);
    gfx.draw_text(381, 306, frequency_readout(w));
    if (mode != RULER_ASYMPTOTIC)
        gfx.draw_text(583, 306, level_readout(real_lac_of_form(task.form, w, 20 * std::log10(task.K), task.T)));
    gfx.draw_text(445, 306, phase_readout(phase_of_form(task.form, w, task.T)));
    if (mode != RULER_EXACT) gfx.draw_text(583, 292, level_readout(asymptotic_lac_at_column(task, column)));
}

// The ruler at its start column with its readouts.
void start_ruler(Framebuffer& gfx, FrequencyRuler& ruler, const LacTask& task, int mode) {
    // Puts both column and step back to their defaults.
    ruler = FrequencyRuler{};
    draw_ruler(gfx, ruler.column);
    draw_readouts(gfx, task, ruler.column, mode);
}

// The light grey box of a yes/no or digit answer, with the answer in red.
void draw_answer_box(Framebuffer& gfx, int x, int y) { solid_bar(gfx, x, y, x + 10, y + 11, LIGHT_GREY); }
void show_answer(Framebuffer& gfx, int x, int y, int code) {
    draw_answer_box(gfx, x, y);
    gfx.set_colour(RED);
    gfx.draw_text_cp866(x + 2, y + 2, std::string(1, static_cast<char>(code)));
}

void draw_number_box(Framebuffer& gfx, int x, int y) { solid_bar(gfx, x, y, x + 48, y + 8, LIGHT_GREY); }

// A key code read at a prompt; '?' (F5) opens the calculator first.
int read_prompt_code(Pc& pc) {
    const int code = pc.con.read_code();
    if (code == CALCULATOR_KEY) run_calculator(pc);
    // The code is returned even after the calculator has run, so a number field still stores the
    // '?' as a character, and the student has to clear it.
    return code;
}

// Enter with no answer given: the student is told to answer, then the prompt goes on.
void ask_again(Pc& pc, bool with_calculator) {
    clear_status_band(pc.gfx);
    write_status(pc.gfx, 140, "Нажмите \"Enter\" и отвечайте внимательнее");
    // Other keys are dropped until Enter, so an answer typed at this message does not count.
    while ((with_calculator ? read_prompt_code(pc) : pc.con.read_code()) != key::ENTER) {
    }
    clear_status_band(pc.gfx);
    write_status(pc.gfx, 140, "Вводите ответ");
}

// The start of the yes/no and digit prompts.
void start_key_prompt(Framebuffer& gfx, FrequencyRuler& ruler, const LacTask& task, int x, int y, int mode) {
    clear_status_band(gfx);
    write_status(gfx, 100, ANSWER_PROMPT);
    draw_answer_box(gfx, x, y);
    start_ruler(gfx, ruler, task, mode);
}

}  // namespace

// Leaves cyan as the drawing colour; write_status sets its own.
void clear_status_band(Framebuffer& gfx) {
    gfx.set_colour(CYAN);
    gfx.set_line(LineStyle::Solid, 1);
    for (int y = 331; y <= 360; ++y) gfx.draw_line(0, y, 640, y);
}

void write_status(Framebuffer& gfx, int x, std::string_view text) {
    gfx.set_colour(BLUE);
    gfx.draw_text(x, STATUS_ROW, text);
}

void wait_for_enter(Pc& pc) {
    while (pc.con.read_code() != key::ENTER) {
    }
}

void draw_ruler(Framebuffer& gfx, int column) { recolour_column(gfx, column, BLUE, YELLOW); }
void erase_ruler(Framebuffer& gfx, int column) { recolour_column(gfx, column, YELLOW, BLUE); }

// The last decimal is cut and not rounded: column 500, w = 158.489, reads "158.4".
std::string frequency_readout(double w) { return fixed_text(w, 6, 3, 5); }
std::string phase_readout(double degrees) { return fixed_text(degrees, 7, 2, 7); }
std::string level_readout(double db) { return fixed_text(db, 6, 1, 5); }

void draw_readouts(Framebuffer& gfx, const LacTask& task, int column, int mode) {
    draw_readout_boxes(gfx, mode);
    write_readout_values(gfx, task, column, mode);
}

// Returns true when the code belonged to the ruler, so that callers can treat other codes as
// input.
bool handle_ruler_key(Framebuffer& gfx, FrequencyRuler& ruler, const LacTask& task, int mode, int code) {
    switch (code) {
    case key::UP:
        ruler.step = std::min(ruler.step + 1, FrequencyRuler::MAX_STEP);
        return true;
    case key::DOWN:
        // A step of 0 would leave the ruler unable to move.
        ruler.step = std::max(ruler.step - 1, 1);
        return true;
    case key::LEFT:
    case key::RIGHT:
        // Has to come before the column changes, since the old position is not kept anywhere else.
        erase_ruler(gfx, ruler.column);
        draw_readout_boxes(gfx, mode);
        if (code == key::LEFT && ruler.column >= LEFT_LIMIT) ruler.column -= ruler.step;
        if (code == key::RIGHT && ruler.column < RIGHT_LIMIT) ruler.column += ruler.step;
        draw_ruler(gfx, ruler.column);
        write_readout_values(gfx, task, ruler.column, mode);
        return true;
    default:
        return false;
    }
}

int ask_yes_no_with_ruler(Pc& pc, const LacTask& task, int x, int y, int mode) {
    FrequencyRuler ruler;
    start_key_prompt(pc.gfx, ruler, task, x, y, mode);
    // Kept apart from 0 and 1, which are the returned values for no and yes. A later Y or N
    // replaces an earlier one until Enter is pressed.
    int answer = 2;  // none yet
    for (;;) {
        const int code = read_prompt_code(pc);
        if (code == key::ENTER) {
            if (answer != 2) break;
            ask_again(pc, false);
            // Only the step is reset; the ruler stays on its column.
            ruler.step = 1;
        } else if (code == 'Y' || code == 'y' || code == 'N' || code == 'n') {
            show_answer(pc.gfx, x, y, code);
            answer = code == 'Y' || code == 'y' ? 1 : 0;
        } else {
            handle_ruler_key(pc.gfx, ruler, task, mode, code);
        }
    }
    erase_ruler(pc.gfx, ruler.column);
    return answer;
}

int ask_digit_with_ruler(Pc& pc, const LacTask& task, int x, int y, int mode) {
    FrequencyRuler ruler;
    start_key_prompt(pc.gfx, ruler, task, x, y, mode);
    int digit = -1;  // none yet
    for (;;) {
        const int code = read_prompt_code(pc);
        if (code == key::ENTER) {
            // A 0 is shown in the box but not accepted: Enter then asks again and clears the box.
            if (digit >= 1 && digit <= 9) break;
            ask_again(pc, true);
            draw_answer_box(pc.gfx, x, y);
            digit = -1;
            ruler.step = 1;
        } else if (code >= '0' && code <= '9') {
            show_answer(pc.gfx, x, y, code);
            digit = code - '0';
        } else {
            handle_ruler_key(pc.gfx, ruler, task, mode, code);
        }
    }
    erase_ruler(pc.gfx, ruler.column);
    return digit;
}

// Reads until Enter and leaves the judgement of the text to the caller. Box and field are blanked
// together, so the screen keeps showing what the field holds.
void read_number_field(Pc& pc, NumberField& field, FrequencyRuler& ruler, const LacTask& task, int x, int y,
                       int mode) {
    Framebuffer& gfx = pc.gfx;
    for (int code = read_prompt_code(pc);; code = read_prompt_code(pc)) {
        if (code == key::ESC) {
            draw_number_box(gfx, x, y);
            field.blank();
            code = pc.con.read_code();  // taken as it is, even '?'
        }
        // Checked before typing, so an arrow key also discards the digits typed so far. The 0 that
        // precedes its code has already been dropped by field.type.
        if (handle_ruler_key(gfx, ruler, task, mode, code)) {
            draw_number_box(gfx, x, y);
            field.blank();
            continue;
        }
        if (code == key::ENTER) return;
        if (code == key::ESC) {
            // Typing then starts one place further on; the leading blank does no harm, as
            // parse_number trims it.
            ++field.position;  // a second Esc leaves its position blank
            continue;
        }
        if (const int k = field.type(code); k > 0) {
            gfx.set_colour(RED);
            // Draws just the new character: position 1 starts at x + 1 and position 6 at x + 41,
            // which ends at the box's right edge, x + 48.
            gfx.draw_text_cp866(x + 8 * k - 7, y + 1, field.text.substr(static_cast<std::size_t>(k - 1), 1));
        }
    }
}

double ask_number_with_ruler(Pc& pc, const LacTask& task, int x, int y, int mode) {
    Framebuffer& gfx = pc.gfx;
    // Each pass starts over with an empty field and the ruler at its start column, after an
    // unusable number as well as after a withdrawn answer.
    for (;;) {
        clear_status_band(gfx);
        write_status(gfx, 44, "Введя нужное число, нажмите \"Enter\"");
        write_status(gfx, 322, ". Для изменения числа нажмите \"Esc\"");
        NumberField field(ANSWER_FIELD_WIDTH);
        draw_number_box(gfx, x, y);
        FrequencyRuler ruler;
        start_ruler(gfx, ruler, task, mode);
        read_number_field(pc, field, ruler, task, x, y, mode);
        erase_ruler(gfx, ruler.column);

        const std::optional<double> value = field_value(field);
        // No message is given here; the prompt simply appears again. Both limits are themselves
        // accepted.
        if (!value || *value < MIN_ANSWER || *value > MAX_ANSWER) continue;
        clear_status_band(gfx);
        write_status(gfx, 4, "Для изменения ответа нажмите \"Esc\"");
        write_status(gfx, 274, ". Иначе для продолжения работы нажмите \"Enter\"");
        // The ruler is already erased, so arrow keys do nothing here. Enter confirms the number,
        // and Esc leads back to a fresh prompt.
        for (;;) {
            const int code = read_prompt_code(pc);
            if (code == key::ENTER) return *value;
            if (code == key::ESC) break;
        }
    }
}

}  // namespace lac
