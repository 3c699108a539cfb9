/*
 * Draws the screens a lab passes through and finally ends its program, taking positions, forms and
 * much of the text from the settings row it is given. Routines that a lab may replace with its own
 * check the row first and throw before they draw anything. Colour, text size and line width live
 * in the Framebuffer and stay as the last call left them, so the order of calls inside a routine
 * matters.
 */
#include "kit/shell.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "kit/selector.hpp"

namespace kit {
namespace {

using platform::Font;
using platform::Framebuffer;
using platform::LineStyle;

// The goal line and the score line are both written at this y.
constexpr int STATUS_ROW = 335;

// The text passed as what completes the message: "a score" gives the program name followed by "has
// a score of its own".
void require(bool provided, const LabShellSettings& settings, const char* what) {
    if (!provided) {
        throw std::logic_error(std::string(settings.program) + " has " + what + " of its own");
    }
}

// The auto parameter accepts any list of TextAt, whatever its length; an entry with empty text is
// skipped.
void draw_texts(Framebuffer& gfx, const auto& texts) {
    for (const TextAt& t : texts) {
        if (!t.text.empty()) gfx.draw_text(t.x, t.y, t.text);
    }
}

// Full-width lines in the drawing colour, one row at a time from the top: the area
// disappears in a visible downward sweep.
void sweep_rows(Framebuffer& gfx, const RowRange& rows) {
    for (int y = rows.first; y <= rows.last; ++y) gfx.draw_line(0, y, 640, y);
}

// Two ranges swept together, one row of each per step.
void sweep_rows_together(Framebuffer& gfx, const RowRange& a, const RowRange& b) {
    // The longer range sets the number of steps: rows 10..19 with 40..44 take 10 steps, and the
    // second range stops drawing after 5.
    const int steps = std::max(a.last - a.first, b.last - b.first) + 1;
    for (int i = 0; i < steps; ++i) {
        for (const RowRange& r : {a, b}) {
            if (r.first + i <= r.last) gfx.draw_line(0, r.first + i, 640, r.first + i);
        }
    }
}

// Uses the caller's colour. Width 1 is set again afterwards, since later sweeps and thin lines
// draw with whatever width is in force.
void draw_separator(Framebuffer& gfx, int row) {
    gfx.set_line(LineStyle::Solid, 3);
    gfx.draw_line(0, row, 640, row);
    gfx.set_line(LineStyle::Solid, 1);
}

}  // namespace

void start_graphics(platform::Pc& pc, const LabShellSettings& settings) {
    // The title setting also decides the start-up: a row with its own title screen is refused here
    // before any output or seeding.
    require(settings.title_wait != TitleWait::OwnScreen, settings, "a start-up");
    if (settings.result_written) pc.out << 0 << '\n';
    pc.rng.seed(pc.con.clock_seed());
}

void show_title_screen(platform::Pc& pc, const LabShellSettings& settings) {
    require(settings.title_wait != TitleWait::OwnScreen, settings, "a title screen");
    Framebuffer& gfx = pc.gfx;
    gfx.clear_page();
    gfx.set_background_colour(platform::BLUE);
    gfx.set_colour(platform::YELLOW);
    gfx.set_text_style(Font::Bitmap8x8, 1);
    gfx.draw_text(110, 10, settings.institution_line);
    gfx.draw_text(128, 30, settings.department_line);

    gfx.set_text_style(Font::Bitmap8x8, 2);
    gfx.draw_text(80, 80, "Лабораторная работа по курсу");
    gfx.set_colour(platform::BROWN);
    gfx.draw_text(144, 100, "\"Теория управления\"");
    gfx.set_colour(platform::LIGHT_GREEN);
    draw_texts(gfx, settings.title_lines);

    gfx.set_text_style(Font::Bitmap8x8, 1);
    gfx.set_colour(platform::YELLOW);
    gfx.draw_text(80, 250, settings.version_line);
    for (int i = 0; i < settings.author_line_count; ++i) {
        // Lines stand 20 pixels apart, at y 250, 270, 290 and so on; author_line_count must not
        // exceed the entries present.
        gfx.draw_text(500, 250 + 20 * i, settings.author_lines[static_cast<std::size_t>(i)]);
    }
    gfx.draw_text(220, 330, std::string(settings.place) + "   " + std::to_string(settings.year));

    if (settings.title_wait == TitleWait::BlinkingPrompt) {
        blink_title_prompt(pc, settings);
    } else {
        // Reads one code only, unlike the blinking prompt, which empties the queue.
        pc.con.read_code();
    }
    gfx.clear_page();
}

void blink_title_prompt(platform::Pc& pc, const LabShellSettings& settings) {
    Framebuffer& gfx = pc.gfx;
    // Raised before its first use, so the prompt starts in colour 3, runs up to 15, then continues
    // from 2.
    int colour = 2;
    bool prompt_due = true;
    for (;;) {
        if (prompt_due) {
            colour = colour < 15 ? colour + 1 : 2;
            gfx.set_colour(colour);
            prompt_due = false;
        } else {
            gfx.set_colour(platform::BLUE);
            prompt_due = true;
        }
        gfx.draw_text(80, gfx.max_y() - 70, "нажмите на клавишу...");
        // The flag has already been flipped above, so it is true when the prompt was just painted
        // blue. One text is thus visible while the other vanishes into the blue background.
        gfx.set_colour(prompt_due ? platform::YELLOW : platform::BLUE);
        gfx.draw_text(80, 250, settings.version_line);
        // The wait comes before the key test, so at least one pass is shown even if a key is
        // already waiting.
        pc.con.delay(1000);
        if (pc.con.key_waiting()) break;
    }
    while (pc.con.key_waiting()) pc.con.read_code();
}

void draw_work_screen(Framebuffer& gfx, const LabShellSettings& settings) {
    require(settings.has_work_screen, settings, "a work screen");
    gfx.clear_page();
    gfx.set_background_colour(platform::CYAN);
    draw_corner_mark(gfx, settings.corner_mark);
    // Has to follow the corner mark, which leaves text size 2.
    gfx.set_text_style(Font::Bitmap8x8, 1);

    gfx.set_colour(platform::BLUE);
    draw_texts(gfx, settings.work_title);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.draw_line(40, settings.underline_y, settings.underline_end_x, settings.underline_y);
    draw_separator(gfx, settings.separator_row);
}

// Leaves its colour and text size 2 in force, so callers set their own before writing on. The
// frame uses the current line style.
void draw_corner_mark(Framebuffer& gfx, const CornerMark& mark) {
    gfx.set_colour(mark.colour);
    if (mark.framed) gfx.draw_rectangle(620, 0, 638, 20);
    gfx.set_text_style(Font::Bitmap8x8, 2);
    gfx.draw_text(mark.x, mark.y, mark.letter);
}

void draw_pass_goal_line(Framebuffer& gfx, const LabShellSettings& settings, int count) {
    require(settings.has_work_screen, settings, "a goal line");
    gfx.set_colour(platform::BLUE);
    draw_texts(gfx, settings.goal_texts);
    // Nothing is erased before the number is written.
    gfx.draw_text(settings.goal_count_x, STATUS_ROW, number_text(count));
}

void draw_score_line(platform::Pc& pc, const LabShellSettings& settings, const QuizScore& score) {
    // An empty score_text is how a row says that it has no score line.
    require(!settings.score_text.empty(), settings, "a score");
    Framebuffer& gfx = pc.gfx;
    gfx.set_colour(platform::CYAN);
    // Cyan is the work screen's background, so the sweep erases. It must come before the bar,
    // separator and numbers, which it could otherwise wipe out.
    sweep_rows_together(gfx, settings.score_sweep[0], settings.score_sweep[1]);
    if (settings.score_bar) {
        const Rect& bar = *settings.score_bar;
        gfx.set_fill(platform::FillStyle::Solid, platform::BLUE);
        gfx.fill_bar(bar.x1, bar.y1, bar.x2, bar.y2);
    }
    gfx.set_colour(platform::BLUE);
    // Needs the blue set just above, as draw_separator chooses no colour.
    draw_separator(gfx, settings.separator_row);

    gfx.draw_text(20, STATUS_ROW, settings.score_text);
    gfx.draw_text(160, STATUS_ROW, number_text(score.total));
    gfx.draw_text(362, STATUS_ROW, number_text(score.correct));
    gfx.draw_text(388, STATUS_ROW, number_text(score.percent));
    gfx.set_colour(platform::LIGHT_GREEN);
    gfx.draw_text(530, STATUS_ROW, number_text(score.remaining));
    gfx.set_colour(platform::BLUE);
    pc.con.delay(300);
}

void show_completion_screen(platform::Pc& pc, const LabShellSettings& settings) {
    require(settings.completion_form != CompletionForm::OwnWindow, settings, "a completion screen");
    Framebuffer& gfx = pc.gfx;
    const TextAt& done = settings.completion_text;
    // This form waits silently for one particular key and exits; the fanfare and the Esc loop
    // below serve the other form.
    if (settings.completion_form == CompletionForm::ReleaseKey) {
        if (settings.completion_delay_ms > 0) pc.con.delay(settings.completion_delay_ms);
        gfx.set_colour(platform::CYAN);
        for (const RowRange& rows : settings.completion_sweeps) sweep_rows(gfx, rows);
        gfx.set_colour(settings.completion_colour);
        gfx.set_text_style(Font::Bitmap8x8, 3);
        gfx.draw_text(done.x, done.y, done.text);
        wait_for_release_key(pc, settings);
        pc.exit(settings.exit_code);
    }

    gfx.set_text_style(Font::Bitmap8x8, 1);
    gfx.set_colour(platform::BLUE);
    gfx.draw_text(gfx.max_x() - 200, gfx.max_y() - 40, "Выход - клавиша \"Еsc\".");
    gfx.set_colour(settings.completion_colour);
    gfx.set_text_style(Font::Bitmap8x8, 3);
    gfx.draw_text(done.x, done.y, done.text);
    // Played after the text is drawn, so the message stands on screen during the 4.7 seconds of
    // sound and silence, and keys are read only afterwards.
    play_pass_fanfare(pc);
    for (;;) {
        // The dialog opens only on Esc. After a no it has put the screen back itself, so the loop
        // reads on without redrawing.
        if (pc.con.read_code() == platform::key::ESC &&
            confirm_exit(pc, "     РАБОТА ВЫПОЛНЕНА.", "  Выйти в Dos?") == -1) {
            pc.exit(settings.exit_code);
        }
    }
}

void play_pass_fanfare(platform::Pc& pc) {
    pc.con.tone_on(1000);
    pc.con.delay(1200);
    pc.con.tone_off();
    pc.con.delay(1500);
    pc.con.tone_on(1000);
    pc.con.delay(2000);
    pc.con.tone_off();
}

void wait_for_release_key(platform::Pc& pc, const LabShellSettings& settings) {
    // A release key of 0 means the row has none; without this check the loop would wait for code
    // 0.
    require(settings.release_key != 0, settings, "an exit dialog");
    // Other codes are read and dropped. The two codes of an extended key are compared one by one.
    while (pc.con.read_code() != settings.release_key) {
    }
}

}  // namespace kit
