#pragma once
// The questions of one answer pass, in the order they are asked: the number of corner
// frequencies, the corner frequencies, the slopes, the resonance and the reference point.
// Each group of fields is confirmed with Enter or entered again after Esc. The LAC is drawn
// once the slopes are confirmed and drawn again after the resonance and the reference point.
//
// Every key is read one code at a time. '?' (the second code of F5) opens the calculator
// first, and the code read when it closes is taken as if it had just been typed; the 0
// before an extended key's second code is never stored in a field.
#include <optional>

#include "labs/asymptotic_lac/asymptotic_lac_lab.hpp"

namespace asymptotic_lac {

// Widths of the typed fields.
inline constexpr int FREQUENCY_WIDTH = 5;
inline constexpr int SLOPE_WIDTH = 3;
// Corner and resonance frequencies that are taken.
inline constexpr double MIN_FREQUENCY = 0.0039, MAX_FREQUENCY = 2005;
// How long the refusal of a reference frequency off the plot stands.
inline constexpr int OFF_PLOT_MESSAGE_MS = 3000;

// A key code of the answer pass, the calculator opened for each '?'.
int read_answer_code(platform::Pc& pc, AsymptoticLacLab& lab);

// Reads a field of `width` characters until Enter, echoing in red: Esc blanks it and the
// very next code is taken as typed, without the calculator. The value, none when the text
// is no number.
std::optional<double> read_number_field(platform::Pc& pc, AsymptoticLacLab& lab, int width, const FieldPlace& place);

// Enter (true) goes on, Esc (false) enters the group again.
bool confirm_entry(platform::Pc& pc, AsymptoticLacLab& lab);

// Field i of a row of corner frequencies (slope_box: of slopes, 24 pixels wide): fields 1..5
// in the upper row from x 380, 6.. in the lower row.
FieldPlace group_field(int i, bool slope_box);

void ask_digit(platform::Pc& pc, AsymptoticLacLab& lab);
void ask_corner_frequencies(platform::Pc& pc, AsymptoticLacLab& lab);
void ask_section_slopes(platform::Pc& pc, AsymptoticLacLab& lab);
void ask_resonance(platform::Pc& pc, AsymptoticLacLab& lab);
void ask_reference_point(platform::Pc& pc, AsymptoticLacLab& lab);

}  // namespace asymptotic_lac
