/*
 * Draws a random task that fits the plot and paints the header, panel and prompt areas.
 * draw_construction_task picks a number, has draw_task_values fill in time constants, damping and
 * gain, and keeps the result only when lac_fits_screen accepts it; the header function then
 * derives the true start row from that task. The Edition constants steer the damping draw and hold
 * the wording and positions of the resonance questions. The painting helpers share the
 * framebuffer's colour and line style and leave their own settings behind.
 */
#include "labs/asymptotic_lac/task.hpp"

#include <algorithm>
#include <cmath>

#include "lac/plot.hpp"
#include "lac/typeset.hpp"

namespace asymptotic_lac {

using namespace platform;
using lac::TIME_CONSTANT_VALUES;

const Edition EDITION_2_2{
    .deliverable = kit::Deliverable::asymptotic_lac_lab,
    .damping_drawn = true,
    .answer_box_kept = false,
    .resonance_question = {40, 296, "Требуется ли учет резонанса (более 3 дБ)? (Y/N)"},
    .resonance_box_x = 460,
    .resonance_prompt = {{40, 292, "Укажите величину сопрягающей частоты, в окрестности"},
                         {40, 304, "которой наблюдается явление резонанса"}},
    .resonance_field = {350, 303, 390, 311, 351, 304},
    .calculator_entry_bar_end = 620,
};

// The field's rows follow the prompt: here a single line at row 295 with the echo at 296, while
// the other edition sets its field beside the second prompt line at row 304.
const Edition EDITION_2_1{
    .deliverable = kit::Deliverable::asymptotic_lac_lab_v21,
    .damping_drawn = false,
    .answer_box_kept = true,
    .resonance_question = {40, 292, "Требуется ли учет резонанса? (Y/N)"},
    .resonance_box_x = 400,
    .resonance_prompt = {{40, 295, "Укажите величину резонансной частоты"}, {}},
    .resonance_field = {350, 295, 390, 303, 351, 296},
    .calculator_entry_bar_end = 600,
};

double level_row(double level_db) { return ZERO_DB_ROW - level_db; }

double column_20_row_of(double K, double first_slope) {
    // Column 20 lies 2.6 decades left of w = 1, where the asymptote's level is 20 lg K. K = 10
    // with slope -20 gives 180 - 52 = 128.
    return level_row(20 * std::log10(K)) + 2.6 * first_slope;
}

int draw_damping_index(Pc& pc, int i3) {
    int g = std::min(pc.rng.below(14) + i3 - 7, 37);
    // Below 8 the window i3 - 7 .. i3 + 6 would reach index 0 or less, so a second draw replaces
    // the first: i3 = 3 gives 1..9. The first draw is still consumed, which matters to scripted
    // random sequences.
    if (i3 < 8) g = pc.rng.below(i3 + 6) + 1;
    return g;
}

// Random numbers are taken in a fixed order: time constants, damping, gain. Scripted draws depend
// on it, and on edition 2.1 taking none for the damping.
void draw_task_values(Pc& pc, const Edition& edition, ConstructionTask& task) {
    const lac::TimeConstantIndices indices = lac::draw_time_constant_indices(pc, task.number);
    // T1..T4 by the form's slots, the corners 1..n ascending and the second-order corner;
    // the damping term is set below.
    lac::set_time_constants(task, indices);
    const int i3 = indices.slot[3];
    int g = 0;
    if (edition.damping_drawn) {
        do {
            g = draw_damping_index(pc, i3);
            // Comes from matching 2 * damping * T with the damping term's own constant; g equal to
            // i3 gives 0.5. Both limits are exclusive, and a value outside them costs another
            // draw.
            task.damping = TIME_CONSTANT_VALUES[g] / 2 / TIME_CONSTANT_VALUES[i3];
        } while (!(task.damping > 0.05 && task.damping < 1));
    } else {
        task.damping = FIXED_DAMPING;
    }
    if (task.second_order) {
        // Tasks 234..341 have T3²p²+T4p+1, tasks 342..449 T2²p²+T3p+1; both T are TT[I3].
        const lac::LacForm& form = lac::lac_form(task.form);
        // Without a drawn g the constant is worked back from the fixed damping, 2 * 0.05 = 0.1 of
        // the second-order one.
        task.T[form.damping_t] =
            edition.damping_drawn ? TIME_CONSTANT_VALUES[g] : 2 * FIXED_DAMPING * task.T[form.second_order_t];
    }
    task.resonance_needed =
        task.second_order && (!edition.damping_drawn || task.damping <= RESONANCE_DAMPING_LIMIT);
    task.gain_index = pc.rng.below(37) + 1;
    task.K = lac::GAIN_VALUES[task.gain_index];
}

void draw_construction_task(Pc& pc, const Edition& edition, ConstructionTask& task) {
    for (;;) {
        clear_header_band(pc.gfx);
        const int t = pc.rng.below(lac::TASK_COUNT) + 1;
        for (int attempt = 1; attempt <= DRAW_ATTEMPTS; ++attempt) {
            // Rebuilding the task from its number keeps values of a rejected attempt from leaking
            // into the next.
            task = ConstructionTask{lac::lac_task_of_number(t)};
            draw_task_values(pc, edition, task);
            const bool fits = lac_fits_screen(task);
            // The wait precedes the decision, so an accepted attempt costs the same time as a
            // rejected one.
            pc.con.delay(DRAW_ATTEMPT_MS);
            if (fits && attempt < DRAW_ATTEMPTS) return;
        }
    }
}

bool lac_fits_screen(const ConstructionTask& task) {
    const int n = task.corner_count;
    const std::array<double, 11>& s = task.section_slopes;
    // Columns of a frequency with other offsets than the plot's 280.
    const auto column = [](double w, int offset) {
        return static_cast<int>(std::round(100 * std::log10(w) + offset));
    };
    // An offset of 230 is 50 columns, half a decade, left of the first corner's plot column; 330
    // below is half a decade right of the last.
    const int x_start = std::max(column(task.corner_frequencies[1], 230), 20);
    const int x_end = std::min(column(task.corner_frequencies[n], 330), 620);
    const int x_resonance = task.resonance_needed ? column(task.resonance_frequency, 260) : 0;
    double y = level_row(20 * std::log10(task.K)) + s[1] * (261 - x_start) / 100;
    bool fits = true;
    for (int x = x_start; x < x_end + 5; x += 10) {
        double slope = s[1];
        for (int j = 1; j <= n; ++j)
            if (x > task.corner_columns[j]) slope = s[j + 1];
        // Samples are 10 columns apart, a tenth of a decade.
        y -= slope / 10;
        // The lift goes into a separate value, so it touches only samples less than 10 columns
        // from x_resonance and does not carry on to later ones.
        const double y_seen = task.resonance_needed && std::abs(x - x_resonance) < 10 ? y - 20 : y;
        if (std::abs(y_seen) >= 32000) {
            fits = false;
            continue;
        }
        const double row = std::round(y_seen);
        // Both ends are exclusive, so the sample at x_start is not held to the plot rows; rows 69
        // and 283 themselves still fit.
        if (x > x_start && x < x_end && (row > 283 || row < 69)) fits = false;
    }
    return fits;
}

void show_construction_task_header(Framebuffer& gfx, ConstructionTask& task) {
    lac::show_lac_task_header(gfx, task, 2);
    // Needs the gain and slopes already drawn.
    task.true_column_20_row = column_20_row_of(task.K, task.section_slopes[1]);
}

void draw_work_panel_frames(Framebuffer& gfx) {
    gfx.set_colour(WHITE);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.draw_rectangle(14, 68, 626, 284);
    // Shares its top and sides with the first frame, whose bottom edge at row 284 thus divides the
    // plot from the prompt band.
    gfx.draw_rectangle(14, 68, 626, 317);
}

void draw_work_panel(Framebuffer& gfx) {
    gfx.set_fill(FillStyle::Solid, BLUE);
    gfx.fill_bar(10, 65, 630, 320);
    draw_work_panel_frames(gfx);
}

namespace {

// Both end rows are included, and the clearing colour stays set afterwards.
void clear_rows(Framebuffer& gfx, int x1, int x2, int y1, int y2, int colour) {
    gfx.set_colour(colour);
    gfx.set_line(LineStyle::Solid, 1);
    for (int y = y1; y <= y2; ++y) gfx.draw_line(x1, y, x2, y);
}

}  // namespace

// Row 65 is also the top row of the panel's blue fill, so whichever is painted later shows there.
void clear_header_band(Framebuffer& gfx) { clear_rows(gfx, 0, 639, 21, 65, CYAN); }
void clear_prompt_band(Framebuffer& gfx) { clear_rows(gfx, 15, 625, 285, 316, BLUE); }
void clear_prompt_band_fields(Framebuffer& gfx) { clear_rows(gfx, 380, 625, 285, 316, BLUE); }

void write_prompt(Framebuffer& gfx, const kit::TextAt& line) {
    // Set here because clearing the band leaves blue as the current colour, which would make the
    // text invisible.
    gfx.set_colour(YELLOW);
    gfx.draw_text(line.x, line.y, line.text);
}

}  // namespace asymptotic_lac
