// The amplitude-phase lab's gallery: sheets of every typeset formula, curve, hodograph and
// derivation, the help pages and worked examples, and the screens of a session of
// afc_lab_v22, for a person to look at.
#include <string>
#include <vector>

#include "kit/glyphs.hpp"
#include "labs/afc/amplitude.hpp"
#include "labs/afc/catalogue.hpp"
#include "labs/afc/derivations.hpp"
#include "labs/afc/exercise.hpp"
#include "labs/afc/help_pages.hpp"
#include "labs/afc/hodograph.hpp"
#include "labs/afc/phase.hpp"
#include "labs/afc/plots.hpp"
#include "labs/afc/screens.hpp"
#include "labs/afc/v22_screens.hpp"
#include "labs/afc/worked_example.hpp"
#include "kit/help_book.hpp"
#include "platform/gallery.hpp"
#include "platform/headless.hpp"

namespace afc {
namespace {

using namespace platform;
namespace key = platform::key;

// A sheet of the screen's size with a title line; index 0 shows as blue, as on the panels.
struct Sheet {
    Framebuffer fb;
    // The title sits at y 4; the boxes start at y 20 and the formula rows at y 26, so both stay
    // below it.
    explicit Sheet(const std::string& title) {
        fb.set_background_colour(BLUE);
        kit::draw_text_in_colour(fb, 8, 4, LIGHT_CYAN, title);
    }
    void write(Gallery& gallery, const std::string& name) const { gallery.write(fb, name); }
};

// Pages count from 1 and are not padded: the second sheet of "afc_phase_curves" is
// "afc_phase_curves_2".
std::string sheet_name(const std::string& stem, int page) {
    return stem + "_" + std::to_string(page);
}

// Answer boxes of the exercise's size, 3 across and 4 down: the top-left corner of box k
// (0-based) on its sheet.
constexpr int BOXES_PER_SHEET = 12;
// Boxes fill row by row. For k = 5, column 5 % 3 = 2 and row 5 / 3 = 1 give (432, 102). The steps
// of 210 and 82 leave gaps between boxes 183 wide and 73 high.
Point box_corner(int k) { return {12 + 210 * (k % 3), 20 + 82 * (k / 3)}; }

// Runs before the item is drawn, so the item lies over the frame and number, and its drawing
// starts with a solid line of width 1 in force.
void draw_box(Framebuffer& fb, Point c, int number) {
    fb.set_colour(LIGHT_GREY);
    fb.set_line(LineStyle::Solid, 1);
    fb.draw_rectangle(c.x, c.y, c.x + 183, c.y + 73);
    kit::draw_text_in_colour(fb, c.x + 3, c.y + 3, LIGHT_CYAN, std::to_string(number));
}

// Sheets of boxes for items 1..count; draw(fb, corner, item) fills one box.
template <typename Draw>
void box_sheets(Gallery& gallery, const std::string& stem, const std::string& title, int count, Draw draw) {
    // With count 30 the sheets hold items 1..12, 13..24 and 25..30. A count of 0 writes no sheet.
    for (int first = 1, page = 1; first <= count; first += BOXES_PER_SHEET, ++page) {
        Sheet sheet(title);
        // The test against count ends a last sheet that is not full; the other one ends a full
        // sheet.
        for (int item = first; item <= count && item < first + BOXES_PER_SHEET; ++item) {
            // Items count from 1 over all sheets but boxes from 0 on each, so item 13, the first
            // of page 2, gets box 0.
            const Point c = box_corner(item - first);
            draw_box(sheet.fb, c, item);
            draw(sheet.fb, c, item);
        }
        sheet.write(gallery, sheet_name(stem, page));
    }
}

// Does its own paging, as box_sheets does, because a pair of formulas needs the full width: 8
// rows, 40 px apart. Transfer function 10 is on page 2, where first is 9, at y = 26 + 40 = 66.
void transfer_functions(Gallery& gallery) {
    constexpr int ROWS = 8;
    for (int first = 1, page = 1; first <= TF_COUNT; first += ROWS, ++page) {
        Sheet sheet("W(р) and W(jw) of the transfer functions");
        for (int tf = first; tf <= TF_COUNT && tf < first + ROWS; ++tf) {
            const int y = 26 + 40 * (tf - first);
            // Labels stand 10 px below the y given to the formulas beside them; derivations keeps
            // the same offset, as with 62 and 72.
            kit::draw_text_in_colour(sheet.fb, 8, y + 10, LIGHT_CYAN, std::to_string(tf));
            kit::draw_text_in_colour(sheet.fb, 40, y + 10, YELLOW, "W(р)=");
            typeset_afc_transfer_function(sheet.fb, 90, y, tf, YELLOW);
            kit::draw_text_in_colour(sheet.fb, 300, y + 10, WHITE, "W(jw)=");
            typeset_afc_frequency_response(sheet.fb, 352, y, tf, WHITE);
        }
        sheet.write(gallery, sheet_name("afc_transfer_functions", page));
    }
}

void amplitude_expressions(Gallery& gallery) {
    // The item number from box_sheets is used directly as the kind, so kinds must run from 1 to
    // the count without gaps. The other sheets by kind rely on this too.
    box_sheets(gallery, "afc_amplitude_expressions", "A(w) expressions by kind", AMPLITUDE_EXPRESSION_KINDS,
               [](Framebuffer& fb, Point c, int kind) {
                   kit::draw_text_in_colour(fb, c.x + 23, c.y + 35, WHITE, "A(w)=");
                   typeset_amplitude_expression(fb, c.x + 73, c.y + 25, kind, WHITE);
               });
}

void amplitude_curves(Gallery& gallery) {
    box_sheets(gallery, "afc_amplitude_curves", "A(w) curves by kind", AMPLITUDE_CURVE_KINDS,
               [](Framebuffer& fb, Point c, int kind) {
                   // Axes and curve must get the same origin. It lies 62 px down the 73 px box,
                   // near the bottom, since an amplitude is not negative and needs its room above
                   // the axis.
                   kit::draw_amplitude_axes(fb, c.x + 90, c.y + 62, WHITE);
                   draw_amplitude_curve(fb, c.x + 90, c.y + 62, kind, EXERCISE_AMPLITUDE_CUT,
                                        LIGHT_GREY, YELLOW, YELLOW);
               });
}

void phase_expressions(Gallery& gallery) {
    box_sheets(gallery, "afc_phase_expressions", "Phase expressions by kind", PHASE_KINDS,
               [](Framebuffer& fb, Point c, int kind) {
                   // Psi is drawn by its own glyph function, and the rest of the label follows as
                   // text 10 px further right.
                   kit::draw_psi_glyph(fb, c.x + 8, c.y + 35, WHITE);
                   kit::draw_text_in_colour(fb, c.x + 18, c.y + 35, WHITE, "(w)=");
                   typeset_afc_phase_expression(fb, c.x + 44, c.y + 19, kind, WHITE);
               });
}

void phase_curves(Gallery& gallery) {
    box_sheets(gallery, "afc_phase_curves", "Phase curves by kind", PHASE_KINDS,
               [](Framebuffer& fb, Point c, int kind) {
                   // A phase can have either sign, so the origin is halfway down the box, unlike
                   // that of the amplitude curves.
                   draw_phase_plot(fb, c.x + 90, c.y + 37, kind, WHITE, LIGHT_GREY, YELLOW, LIGHT_RED);
               });
}

void hodographs(Gallery& gallery, Edition edition) {
    // The edition selects the file stem, the title and the number of items, so the two calls from
    // main write under different names.
    const bool v22 = edition == Edition::V22;
    box_sheets(gallery, v22 ? "afc_v22_hodographs" : "afc_hodographs",
               v22 ? "Edition 2.2: w = 0.101..51.8 (w>0 magenta, w<0 grey)"
                   : "Amplitude-phase characteristics (w>0 magenta, w<0 grey)",
               v22 ? V22_TF_COUNT : TF_COUNT, [edition](Framebuffer& fb, Point c, int tf) {
                   const int ox = c.x + 90, oy = c.y + 37;
                   kit::draw_re_im_axes(fb, ox, oy, WHITE);
                   // Drawn after the axes and before the arrows, so that the arrows end up on top.
                   // The edition reaches the curve but not the arrows, which depend on tf alone.
                   draw_hodograph(fb, ox, oy, tf, HodographSweep::EXERCISE, LIGHT_MAGENTA, LIGHT_GREY, edition);
                   draw_afc_direction_arrows(fb, ox, oy, tf, YELLOW);
               });
}

// The derivations of each transfer function where the worked example draws them: the upper
// part of its first page (W(p), W(jw) and the modulus), with the argument block of its second
// page 60 px lower, where the first page has its A(w) box.
void derivations(Gallery& gallery) {
    for (int tf = 1; tf <= TF_COUNT; ++tf) {
        // A plain Framebuffer is used instead of a Sheet because the background here is cyan, with
        // the blue panel drawn on it.
        Framebuffer fb;
        fb.set_background_colour(CYAN);
        fb.set_fill(FillStyle::Solid, BLUE);
        fb.fill_bar(83, 42, 567, 308);
        fb.set_colour(LIGHT_CYAN);
        fb.set_line(LineStyle::Solid, 3);
        // The 3 px frame covers x 84 to 86 on the left, so one column of the blue bar, x 83,
        // remains visible outside it. Width 1 is restored afterwards so that later lines are not
        // drawn thick.
        fb.draw_rectangle(85, 44, 565, 306);
        fb.set_line(LineStyle::Solid, 1);
        const std::string number = std::to_string(tf);
        kit::draw_text_in_colour(fb, 8, 4, BLACK, "Derivations of tf " + number);
        kit::draw_text_in_colour(fb, 103, 49, LIGHT_RED, "Исходная ПФ:");
        kit::draw_text_in_colour(fb, 103, 72, WHITE, "W(p)=");
        typeset_afc_transfer_function(fb, 148, 62, tf, WHITE);
        // Gets the same origin as the formula before it, so any shift past that formula has to
        // come from inside this function. The frequency pair below is given two origins, x 155 and
        // 163.
        typeset_tf_factorisation(fb, 148, 62, tf, WHITE);
        kit::draw_text_in_colour(fb, 103, 99, LIGHT_RED, "Частотная ПФ:");
        kit::draw_text_in_colour(fb, 103, 122, WHITE, "W(jw)=");
        typeset_afc_frequency_response(fb, 155, 112, tf, WHITE);
        typeset_frequency_factorisation(fb, 163, 112, tf, WHITE);
        kit::draw_text_in_colour(fb, 103, 152, LIGHT_RED, "АЧХ ( w>0 ):");
        kit::draw_text_in_colour(fb, 103, 172, WHITE, "A(w)=│W(jw)│=");
        // The modulus is typeset by kind, looked up with the 1-based tf, so the table must have an
        // entry at index TF_COUNT. The argument further down is typeset by tf itself.
        typeset_modulus_derivation(fb, 208, 162, AMPLITUDE_EXPRESSION_KIND[tf], WHITE);
        constexpr int LOWER = 60;
        kit::draw_text_in_colour(fb, 103, 152 + LOWER, LIGHT_RED, "ФЧХ ( w>0 ):");
        kit::draw_psi_glyph(fb, 103, 172 + LOWER, WHITE);
        kit::draw_text_in_colour(fb, 111, 172 + LOWER, WHITE, "(w)=argW(jw)=");
        typeset_argument_derivation(fb, 218, 156 + LOWER, tf, WHITE);
        // The leading zero keeps names in number order when sorted as text: "09" comes before
        // "10", where "9" would come after it.
        gallery.write(fb, "afc_derivations_" + std::string(tf < 10 ? "0" : "") + number);
    }
}

// Every help page, and the panel at twice the size.
void help_pages(Gallery& gallery) {
    HeadlessRun run([](Pc& pc) {
        pc.gfx.set_background_colour(CYAN);
        show_help_pages(pc, 1);
        return 0;
    });
    const kit::PanelRect& panel = kit::PANEL_RECT;
    for (int page = 1; page <= 6; ++page) {
        // Page 1 is already open when the run starts, so six pages take five presses.
        if (page > 1) run.press_extended(key::PGDN);
        // The picture may be taken only once the program has handled the key and waits again;
        // before that the screen could still show the previous page.
        run.until_idle();
        const std::string name = "afc_help_page_" + std::to_string(page);
        gallery.write(run.screen(), name);
        gallery.write_zoomed(run.screen(), panel.x1, panel.y1, panel.x2, panel.y2, 2, name + "_zoom");
    }
}

// The three pages of a few worked examples, with labels (tf 1..22) and without; of two of
// them the panel at twice the size, in four quarters.
void worked_examples(Gallery& gallery) {
    for (int tf : {1, 7, 12, 18, 22, 30, 45, 57}) {
        // Each example gets a run of its own, so it starts at page 1 whatever was pressed in the
        // one before.
        HeadlessRun run([tf](Pc& pc) {
            pc.gfx.set_background_colour(CYAN);
            pc.gfx.set_fill(FillStyle::Solid, LIGHT_GREY);
            pc.gfx.fill_bar(60, 30, 590, 320);
            show_worked_example(pc, tf);
            return 0;
        });
        for (int page = 1; page <= 3; ++page) {
            if (page > 1) run.press_extended(key::PGDN);
            run.until_idle();
            const std::string name = "afc_worked_example_tf" + std::to_string(tf) + "_page" + std::to_string(page);
            gallery.write(run.screen(), name);
            if (tf != 7 && tf != 45) continue;
            const kit::PanelRect& p = kit::PANEL_RECT;
            // The middle column and row serve as an edge for the quarters on both sides, so
            // rounding loses no strip: edges 85 and 566 would give 325 to both. The quarters are
            // numbered left to right, upper pair first.
            const int mx = (p.x1 + p.x2) / 2, my = (p.y1 + p.y2) / 2;
            gallery.write_zoomed(run.screen(), p.x1, p.y1, mx, my, 2, name + "_zoom_1");
            gallery.write_zoomed(run.screen(), mx, p.y1, p.x2, my, 2, name + "_zoom_2");
            gallery.write_zoomed(run.screen(), p.x1, my, mx, p.y2, 2, name + "_zoom_3");
            gallery.write_zoomed(run.screen(), mx, my, p.x2, p.y2, 2, name + "_zoom_4");
        }
    }
}

// Every distinct screen of afc_lab_v22, as the golden test pins them.
void v22_session(Gallery& gallery) {
    for (const testing::LabScreen& s : testing::v22_lab_screens()) {
        // Each screen is reached from a fresh start of the program, so the keys for one cannot
        // affect another. The picture is taken straight after reach, which must therefore leave
        // the screen complete.
        HeadlessRun run(afc_lab_v22_main);
        s.reach(run);
        gallery.write(run.screen(), s.name);
    }
}

// Every distinct screen of afc_lab (edition 3.2), as the golden test pins them.
void session(Gallery& gallery) {
    for (const testing::LabScreen& s : testing::lab_screens()) {
        HeadlessRun run(afc_lab_main);
        s.reach(run);
        gallery.write(run.screen(), s.name);
    }
}

}  // namespace
}  // namespace afc

// One Gallery collects the pictures of all the calls. These build their own framebuffers and runs,
// so their order does not matter to each other, but finish must come last, as its result is the
// exit code.
int main(int argc, char** argv) {
    platform::Gallery gallery(argc, argv);
    afc::transfer_functions(gallery);
    afc::amplitude_expressions(gallery);
    afc::amplitude_curves(gallery);
    afc::phase_expressions(gallery);
    afc::phase_curves(gallery);
    afc::hodographs(gallery, afc::Edition::V32);
    afc::hodographs(gallery, afc::Edition::V22);
    afc::derivations(gallery);
    afc::help_pages(gallery);
    afc::worked_examples(gallery);
    afc::session(gallery);
    afc::v22_session(gallery);
    return gallery.finish();
}
