#pragma once
// The answer prompts of the stability lab. Each carries the frequency ruler, a vertical line
// the arrow keys move across the plot, with readouts of the frequency, the phase and the
// exact and asymptotic LAC at its column; F5 opens the calculator from every prompt. The
// status band and the key waits are shared with the asymptotic LAC lab.
//
// Keys are read one code at a time; the arrows are known by their second codes, so the
// letters H, P, K and M act as arrows too.
#include <string>
#include <string_view>

#include "lac/catalogue.hpp"
#include "lac/number_field.hpp"
#include "platform/pc.hpp"

namespace lac {

using platform::Framebuffer;

// The status band, rows 331..360, with its texts on row 335 in blue.
inline constexpr int STATUS_ROW = 335;
// Clears the status band with full-width lines of colour 3, top row first.
void clear_status_band(Framebuffer& gfx);
// A blue text on the status row.
void write_status(Framebuffer& gfx, int x, std::string_view text);
// Reads key codes until Enter.
void wait_for_enter(platform::Pc& pc);

// Which LAC readouts the ruler shows.
inline constexpr int RULER_EXACT = 0, RULER_ASYMPTOTIC = 1, RULER_BOTH = 2;

// The ruler of one prompt: its plot column and the columns one arrow press moves it.
struct FrequencyRuler {
    static constexpr int START_COLUMN = 320;  // w about 2.5
    static constexpr int MAX_STEP = 20;
    int column = START_COLUMN;
    int step = 1;
};

// The ruler turns every plot-background pixel (colour 1) of rows 70..283 of its column
// yellow; erasing turns the yellow ones back. A column off the screen draws nothing.
void draw_ruler(Framebuffer& gfx, int column);
void erase_ruler(Framebuffer& gfx, int column);

// Readout texts: w with 3 decimals in 6 characters cut to 5; the phase in degrees with 2
// decimals in 7, at most 7; a LAC in dB with 1 decimal in 6 cut to 5 (23.4 reads "  23.").
std::string frequency_readout(double w);
std::string phase_readout(double degrees);
std::string level_readout(double db);

// The grey readout boxes of the mode, with the values at the ruler's column in blue.
void draw_readouts(Framebuffer& gfx, const LacTask& task, int column, int mode);

// Handles an arrow code: left and right move the ruler by its step (a left move only while
// the column is at least -199, a right move only while it is below 800) and update the
// readouts; up and down change the step within 1..20. Returns false for any other code.
bool handle_ruler_key(Framebuffer& gfx, FrequencyRuler& ruler, const LacTask& task, int mode, int code);

// The prompts; (x, y) is the answer box. They start with the ruler at its start column and
// erase it before they return.
// Y or N (either case), confirmed with Enter: 1 for yes, 0 for no.
int ask_yes_no_with_ruler(platform::Pc& pc, const LacTask& task, int x, int y, int mode);
// One digit 1..9, confirmed with Enter.
int ask_digit_with_ruler(platform::Pc& pc, const LacTask& task, int x, int y, int mode);
// A number typed into a field of ANSWER_FIELD_WIDTH characters and confirmed; only values
// in MIN_ANSWER..MAX_ANSWER are taken.
inline constexpr double MIN_ANSWER = 1e-12, MAX_ANSWER = 1e12;
double ask_number_with_ruler(platform::Pc& pc, const LacTask& task, int x, int y, int mode);

// Reads the number field of the number prompt until Enter, echoing at the answer box
// (x, y). Esc blanks the field; an arrow moves the ruler and blanks it too.
void read_number_field(platform::Pc& pc, NumberField& field, FrequencyRuler& ruler, const LacTask& task,
                       int x, int y, int mode);

}  // namespace lac
