// The gallery of the logarithmic-to-AFC lab: for every entry of both editions a sheet with
// its logarithmic plots and its amplitude-phase plot in each of the three boxes, overview
// sheets of the amplitude-phase plots, enlarged labels, and the screens of lfc_afc_lab_95's
// menu, help page and worked example for a few entries. Takes the output directory.
#include <cstdio>
#include <string>

#include "kit/glyphs.hpp"
#include "labs/lfc_afc/afc_plot.hpp"
#include "labs/lfc_afc/exercise.hpp"
#include "labs/lfc_afc/log_plot.hpp"
#include "platform/headless.hpp"
#include "platform/gallery.hpp"

namespace lfc_afc {
namespace {

using namespace platform;

const char* edition_name(Edition e) { return e == Edition::of_1997 ? "1997" : "1995"; }

// The work screen's panels with the entry's plots: the left plot and the entry's AFC in each
// box, drawn in the order and with the line widths of an exercise.
Framebuffer entry_sheet(Edition edition, int g) {
    Framebuffer fb;
    fb.set_background_colour(CYAN);
    const int d = edition_traits(edition).row_offset;
    fb.set_fill(FillStyle::Solid, BLUE);
    fb.fill_bar(10, 30 + d, 630, 320);
    fb.fill_bar(417, 25, 633, 320);
    fb.set_colour(WHITE);
    fb.draw_rectangle(14, 33 + d, 416, 254 + d + 15);
    fb.draw_rectangle(420, 28, 630, 317);
    fb.draw_line(420, 124, 630, 124);
    fb.draw_line(420, 221, 630, 221);
    kit::draw_text_in_colour(fb, 10, 4, BLUE, std::string("lfc_afc ") + edition_name(edition) + ", entry " + std::to_string(g));
    draw_log_plot_frame(fb, edition);
    draw_asymptotic_lac(fb, edition, g);
    draw_log_phase(fb, edition, g);
    fb.set_line(LineStyle::Solid, 1);
    for (int box = 1; box <= 3; ++box) draw_afc_plot(fb, edition, box, g);
    return fb;
}

// Nine amplitude-phase plots a sheet, each drawn as box 1 draws it and moved into its cell.
void overview_sheets(Edition edition, Gallery& gallery) {
    const int count = edition_traits(edition).entry_count;
    for (int first = 1, page = 1; first <= count; first += 9, ++page) {
        Framebuffer fb;
        fb.set_background_colour(BLUE);
        for (int g = first; g < first + 9 && g <= count; ++g) {
            const int cell = g - first;
            const int cx = 5 + 212 * (cell % 3), cy = 12 + 112 * (cell / 3);
            // Box 1 spans x 420..630 and rows 28..124: the viewport moves it into the cell.
            fb.set_viewport(cx - 420, cy - 28, cx + 209, cy + 100, true);
            fb.set_line(LineStyle::Solid, 1);
            draw_afc_plot(fb, edition, 1, g);
            fb.reset_viewport();
            fb.set_colour(WHITE);
            fb.set_line(LineStyle::Solid, 1);
            fb.draw_rectangle(cx, cy, cx + 209, cy + 97);
            kit::draw_text_in_colour(fb, cx + 180, cy + 3, YELLOW, std::to_string(g));
        }
        kit::draw_text_in_colour(fb, 5, 2, LIGHT_CYAN, std::string("AFC plots, edition of ") + edition_name(edition));
        gallery.write(fb, std::string("lfc_afc_") + edition_name(edition) + "_afc_" + std::to_string(page));
    }
}

// lfc_afc_lab_95 with an exercise of entry g answered wrong: the menu, the help page and
// every prompt of the stepwise example.
void example_screens(int g, Gallery& gallery) {
    HeadlessRun run(lfc_afc_lab_95_main);
    run.random().script(3, {0});
    run.random().script(32, {g - 1, g % 32, (g + 1) % 32});
    run.press(key::ENTER).until_idle();
    const std::string stem = "lfc_afc_lab_95_entry_" + std::to_string(g);
    if (g == 10) gallery.write(run.screen(), "lfc_afc_lab_95_exercise");
    run.press_extended(key::DOWN).press(key::ENTER).until_idle();
    gallery.write(run.screen(), stem + "_menu");
    if (g == 10) {
        run.press_extended(key::F1).until_idle();
        gallery.write(run.screen(), "lfc_afc_lab_95_help");
        run.press(key::ENTER).until_idle();
    }
    run.press_extended(key::F2).until_idle();
    for (int step = 1; step <= 5; ++step) {
        const std::string name = stem + "_example_step_" + std::to_string(step);
        gallery.write(run.screen(), name);
        gallery.write_zoomed(run.screen(), 418, 0, 639, 174, 2, name + "_top_zoomed");
        gallery.write_zoomed(run.screen(), 418, 175, 639, 349, 2, name + "_bottom_zoomed");
        run.press(key::ENTER).until_idle();
    }
}

}  // namespace
}  // namespace lfc_afc

int main(int argc, char** argv) {
    using namespace lfc_afc;
    platform::Gallery gallery(argc, argv);
    for (Edition edition : {Edition::of_1997, Edition::of_1995}) {
        for (int g = 1; g <= edition_traits(edition).entry_count; ++g) {
            char name[64];
            std::snprintf(name, sizeof name, "lfc_afc_%s_entry_%03d", edition_name(edition), g);
            gallery.write(entry_sheet(edition, g), name);
        }
        overview_sheets(edition, gallery);
    }
    for (int g : {1, 6, 10, 25, 31}) example_screens(g, gallery);
    const platform::Framebuffer sheet = entry_sheet(Edition::of_1997, 13);
    gallery.write_zoomed(sheet, 420, 28, 630, 124, 3, "lfc_afc_1997_entry_013_box_1_zoomed");
    gallery.write_zoomed(sheet, 560, 44, 639, 86, 8, "lfc_afc_1997_entry_013_end_label_zoomed");
    return gallery.finish();
}
