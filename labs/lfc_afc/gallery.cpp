// The gallery of the logarithmic-to-AFC lab: for every entry of both editions a sheet with
// its logarithmic plots and its amplitude-phase plot in each of the three boxes, overview
// sheets of the amplitude-phase plots, and enlarged labels. Takes the output directory.
#include <cstdio>
#include <string>

#include "kit/glyphs.hpp"
#include "labs/lfc_afc/afc_plot.hpp"
#include "labs/lfc_afc/log_plot.hpp"
#include "platform/png.hpp"

namespace lfc_afc {
namespace {

using namespace platform;

bool write(const Framebuffer& fb, const std::string& dir, const std::string& name) {
    const std::string path = dir + "/" + name;
    if (write_png(fb, path)) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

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
void overview_sheets(Edition edition, const std::string& dir, bool& ok) {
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
        ok = write(fb, dir, std::string("lfc_afc_") + edition_name(edition) + "_afc_" + std::to_string(page) + ".png") && ok;
    }
}

// A part of a screen enlarged, for the small details of the labels.
Framebuffer zoomed(const Framebuffer& src, int x1, int y1, int factor) {
    Framebuffer fb;
    fb.set_background_colour(src.background_colour());
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x) fb.set_pixel(x, y, src.index_at(0, x1 + x / factor, y1 + y / factor));
    return fb;
}

}  // namespace
}  // namespace lfc_afc

int main(int argc, char** argv) {
    using namespace lfc_afc;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;
    for (Edition edition : {Edition::of_1997, Edition::of_1995}) {
        for (int g = 1; g <= edition_traits(edition).entry_count; ++g) {
            char name[64];
            std::snprintf(name, sizeof name, "lfc_afc_%s_entry_%03d.png", edition_name(edition), g);
            ok = write(entry_sheet(edition, g), dir, name) && ok;
        }
        overview_sheets(edition, dir, ok);
    }
    const Framebuffer sheet = entry_sheet(Edition::of_1997, 13);
    ok = write(zoomed(sheet, 420, 28, 3), dir, "lfc_afc_1997_entry_013_boxes_zoomed.png") && ok;
    ok = write(zoomed(sheet, 560, 44, 8), dir, "lfc_afc_1997_entry_013_end_label_zoomed.png") && ok;
    return ok ? 0 : 1;
}
