// The phase lab's gallery: sheets of every phase expression with its curve, the arctangent
// blocks and every W(p) of the catalogue, for a person to look at.
#include <cstdio>
#include <string>

#include "kit/glyphs.hpp"
#include "kit/help_book.hpp"
#include "labs/phase/blocks.hpp"
#include "labs/phase/catalogue.hpp"
#include "labs/phase/exercise.hpp"
#include "labs/phase/expressions.hpp"
#include "labs/phase/help_pages.hpp"
#include "labs/phase/plot.hpp"
#include "labs/phase/screens.hpp"
#include "labs/phase/transfer_function.hpp"
#include "labs/phase/typeset_expression.hpp"
#include "labs/phase/worked_example.hpp"
#include "platform/gallery.hpp"
#include "platform/headless.hpp"

namespace {

using namespace platform;
namespace key = platform::key;

std::string numbered(const std::string& stem, int n) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return stem + "_" + digits;
}

// Four expressions a sheet, each in a box of the browser window's size on the left, their
// curves in the same colours in the exercise's plot frame on the right.
void expression_sheets(Gallery& gallery) {
    constexpr int PER_SHEET = 4;
    constexpr int COLOURS[PER_SHEET] = {YELLOW, LIGHT_RED, LIGHT_GREEN, LIGHT_MAGENTA};
    for (int first = 1, sheet = 1; first <= phase::EXPRESSION_COUNT; first += PER_SHEET, ++sheet) {
        Framebuffer fb;
        fb.set_background_colour(CYAN);
        phase::draw_phase_plot_frame(fb);
        for (int i = 0; i < PER_SHEET; ++i) {
            const int k = first + i;
            const int top = 6 + 86 * i;
            fb.set_colour(BLUE);
            fb.draw_rectangle(25, top, 300, top + 67);
            const int set = phase::set_of_expression(k);
            kit::draw_text_in_colour(fb, 2, top + 2, BLUE, std::to_string(k));
            kit::draw_text_in_colour(fb, 2, top + 12, DARK_GREY, std::to_string(set));
            phase::typeset_phase_expression(fb, 26, top + 15, k, set, COLOURS[i]);
            const phase::TimeConstants t = phase::plot_time_constants(k);
            phase::plot_phase_curve(fb, k, t.t1, t.t2, COLOURS[i]);
        }
        gallery.write(fb, numbered("phase_expressions", sheet));
    }
}

void block_sheet(Gallery& gallery) {
    Framebuffer fb;
    fb.set_background_colour(BLUE);
    const char* names[] = {"quadratic_t2 (set 3)", "quadratic_t1_plus (set 4)", "quadratic_t1 (set 5)",
                           "quadratic_t2_plus (set 6)", "quadratic_t2_single_line (set 7)"};
    for (int i = 0; i < 5; ++i) {
        const int x = i % 2 == 0 ? -90 : 230, y = 6 + 112 * (i / 2);
        kit::draw_text_in_colour(fb, x + 95, y + 72, LIGHT_CYAN, names[i]);
        phase::draw_arctg_block(fb, x, y, static_cast<phase::ArctgBlock>(i), WHITE);
    }
    gallery.write(fb, "phase_arctg_blocks");
}

// Seven transfer functions a sheet, each as the exercise writes it after "W(р)=", with its
// number and the number of its right expression.
void transfer_function_sheets(Gallery& gallery) {
    constexpr int PER_SHEET = 7;
    for (int first = 1, sheet = 1; first <= phase::TF_COUNT; first += PER_SHEET, ++sheet) {
        Framebuffer fb;
        fb.set_background_colour(CYAN);
        for (int tf = first; tf <= phase::TF_COUNT && tf < first + PER_SHEET; ++tf) {
            const int y = 8 + 48 * (tf - first);
            kit::draw_text_in_colour(fb, 4, y + 10, BLUE, std::to_string(tf));
            kit::draw_text_in_colour(fb, 40, y + 10, YELLOW, "W(р)=");
            phase::typeset_phase_transfer_function(fb, 82, y, tf, YELLOW);
            kit::draw_text_in_colour(fb, 440, y + 10, BLUE,
                                     "right: " + std::to_string(phase::phase_tf(tf).correct_expression));
        }
        gallery.write(fb, numbered("phase_transfer_functions", sheet));
    }
}

// The six help pages over a cyan screen, with the panel twice enlarged.
void help_pages(Gallery& gallery) {
    HeadlessRun run([](Pc& pc) {
        pc.gfx.set_background_colour(CYAN);
        phase::show_phase_help_pages(pc);
        return 0;
    });
    const kit::PanelRect& panel = kit::PANEL_RECT;
    for (int page = 1; page <= 6; ++page) {
        if (page > 1) run.press_extended(key::PGDN);
        run.until_idle();
        const std::string name = "phase_help_page_" + std::to_string(page);
        gallery.write(run.screen(), name);
        gallery.write_zoomed(run.screen(), panel.x1, panel.y1, panel.x2, panel.y2, 2, name + "_zoom");
    }
}

// The worked example of every transfer function: its pages 1 and 2 (page 3 is the right
// expression of the expression sheets).
void worked_examples(Gallery& gallery) {
    for (int tf = 1; tf <= phase::TF_COUNT; ++tf) {
        for (int page = 1; page <= 2; ++page) {
            Framebuffer fb;
            fb.set_background_colour(CYAN);
            phase::draw_phase_example_page(fb, tf, page);
            char name[48];
            std::snprintf(name, sizeof name, "phase_example_%03d_page_%d", tf, page);
            gallery.write(fb, name);
        }
    }
}

// The screens of a session: browsing, a right answer, a wrong one with the menu, the help,
// the worked example and the score line, and the completion after ten right answers.
void lab_screens(Gallery& gallery) {
    for (const phase::testing::LabScreen& s : phase::testing::lab_screens()) {
        HeadlessRun run(phase::phase_char_lab_main);
        s.reach(run);
        gallery.write(run.screen(), s.name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    platform::Gallery gallery(argc, argv);
    expression_sheets(gallery);
    block_sheet(gallery);
    transfer_function_sheets(gallery);
    help_pages(gallery);
    worked_examples(gallery);
    lab_screens(gallery);
    return gallery.finish();
}
