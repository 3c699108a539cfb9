#pragma once
// The task of the asymptotic LAC lab: a LAC task of the 449-task catalogue drawn with this
// lab's damping and screen-fit test, its header, the screen areas the lab draws in, and what
// differs between the lab's two editions.
#include <string_view>

#include "kit/shell_settings.hpp"
#include "lac/catalogue.hpp"
#include "platform/pc.hpp"

namespace asymptotic_lac {

using platform::Framebuffer;

// Row of 0 dB on this lab's plot.
inline constexpr int ZERO_DB_ROW = 200;
// Edition 2.2: a second-order factor needs the resonance correction up to this damping.
inline constexpr double RESONANCE_DAMPING_LIMIT = 0.39;
// Edition 2.1: the damping of every second-order factor.
inline constexpr double FIXED_DAMPING = 0.05;
// Draw attempts at one task number; the last one is discarded whatever its fit.
inline constexpr int DRAW_ATTEMPTS = 11;
// What one draw attempt costs.
inline constexpr int DRAW_ATTEMPT_MS = 1000;

// The place of a typed field: its grey box and the echo of its first character (the next
// ones follow 8 pixels apart).
struct FieldPlace {
    int x1, y1, x2, y2;
    int echo_x, echo_y;
};

// What differs between edition 2.2 (asymptotic_lac_lab) and edition 2.1
// (asymptotic_lac_lab_v21).
struct Edition {
    kit::Deliverable deliverable;
    // 2.2 draws the damping of each task; 2.1 gives every second-order factor 0.05 and asks
    // for the resonance correction with every one of them.
    bool damping_drawn;
    // 2.1 fills a one-key answer box again only when an accepted key is typed, so the last
    // answer stays visible after other keys and Enter; 2.2 after every key.
    bool answer_box_kept;
    kit::TextAt resonance_question;
    int resonance_box_x;
    // The prompt of the resonance frequency: one or two lines, and its field.
    kit::TextAt resonance_prompt[2];
    FieldPlace resonance_field;
    // Right end of the calculator's hint bar behind the entry hint and the refusal.
    int calculator_entry_bar_end;
};

extern const Edition EDITION_2_2;
extern const Edition EDITION_2_1;

// A drawn task with this lab's additions. `damping` (of LacTask) is drawn for every task in
// edition 2.2, also for those without a second-order factor, where it only shapes the
// student's resonance drawing.
struct ConstructionTask : lac::LacTask {
    bool resonance_needed = false;
    // Row of the task's first asymptote at plot column 20 (w = 10^-2.6).
    double true_column_20_row = 0;
};

// The screen row of a level on this lab's plot, as a real.
double level_row(double level_db);
// Row at column 20 of the first asymptote 20 lg K + s1 lg w.
double column_20_row_of(double K, double first_slope);

// Draws a task number, then values for it until an attempt fits the screen; the eleventh
// attempt is discarded and a new number drawn. Every attempt waits DRAW_ATTEMPT_MS.
void draw_construction_task(platform::Pc& pc, const Edition& edition, ConstructionTask& task);
// One attempt's values for the task number in `task`: time constants, damping, gain.
void draw_task_values(platform::Pc& pc, const Edition& edition, ConstructionTask& task);
// The damping index g drawn around the time-constant index i3.
int draw_damping_index(platform::Pc& pc, int i3);
// This lab's screen-fit test: the sampled asymptote (20 rows higher by the resonance) stays
// within plot rows 69..283 from a decade before the first corner to a decade after the last.
bool lac_fits_screen(const ConstructionTask& task);

// The task header, two rows lower than the stability lab's; sets true_column_20_row.
void show_construction_task_header(Framebuffer& gfx, ConstructionTask& task);

// Screen areas.
// The blue work panel with its two white frames.
void draw_work_panel(Framebuffer& gfx);
void draw_work_panel_frames(Framebuffer& gfx);
// Rows 21..65 cleared with full-width cyan lines.
void clear_header_band(Framebuffer& gfx);
// The prompt band below the plot, rows 285..316 from x 15 to 625, cleared in blue, top first.
void clear_prompt_band(Framebuffer& gfx);
// Its right part from x 380, where the fields stand.
void clear_prompt_band_fields(Framebuffer& gfx);
// A yellow question line in the prompt band.
void write_prompt(Framebuffer& gfx, const kit::TextAt& line);

}  // namespace asymptotic_lac
