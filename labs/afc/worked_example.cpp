/*
 * Draws the three-page derivation of a transfer function's amplitude and phase, and offers it
 * beside the theory help from the menu shown after a wrong answer. Control runs from
 * show_wrong_answer_menu through show_worked_example to draw_worked_example_page, which paints the
 * frame and then one page over it. The pages hand fixed coordinates to renderers that pick a
 * formula or curve by tf or by a kind looked up from it. Nothing is remembered between pages, so
 * what a page shows depends on its tf, number and edition alone. Drawing order matters throughout,
 * because later drawing covers earlier.
 */
#include "labs/afc/worked_example.hpp"

#include <array>
#include <string_view>

#include "kit/glyphs.hpp"
#include "kit/wrong_answer.hpp"
#include "labs/afc/amplitude.hpp"
#include "labs/afc/catalogue.hpp"
#include "labs/afc/derivations.hpp"
#include "labs/afc/help_pages.hpp"
#include "labs/afc/hodograph.hpp"
#include "labs/afc/phase.hpp"
#include "labs/afc/plots.hpp"

namespace afc {
namespace {

using platform::Font;
using platform::Framebuffer;

// The last page the kit's pager may reach. A further page also needs its own case in
// draw_worked_example_page, or it would show the bare frame.
constexpr int PAGE_COUNT = 3;

// Headings are light red, formulas white.
void heading(Framebuffer& gfx, int x, int y, std::string_view text) {
    kit::draw_text_in_colour(gfx, x, y, platform::LIGHT_RED, text);
}
void formula(Framebuffer& gfx, int x, int y, std::string_view text) {
    kit::draw_text_in_colour(gfx, x, y, platform::WHITE, text);
}

// The grey bar that holds the result of a derivation.
void result_bar(Framebuffer& gfx) {
    // The bar is solid, so it has to be drawn before the result that stands on it; the result text
    // at y 232 falls inside its rows 209..260.
    gfx.set_fill(platform::FillStyle::Solid, platform::LIGHT_GREY);
    gfx.fill_bar(93, 209, 283, 260);
}

// W(p) and W(jw) with their factorisations, at the top of pages 1 and 2.
void draw_transfer_functions(Framebuffer& gfx, int tf, Edition edition) {
    heading(gfx, 103, 49, "Исходная ПФ:");
    formula(gfx, 103, 72, "W(p)=");
    // Both calls take the same origin, so the formula and its factorisation must be moved
    // together. The origin lies 10 px above the text line that it continues, 62 against 72.
    typeset_afc_transfer_function(gfx, 148, 62, tf, platform::WHITE, edition);
    typeset_tf_factorisation(gfx, 148, 62, tf, platform::WHITE, edition);
    heading(gfx, 103, 99, "Частотная ПФ:");
    formula(gfx, 103, 122, "W(jw)=");
    typeset_afc_frequency_response(gfx, 155, 112, tf, platform::WHITE, edition);
    typeset_frequency_factorisation(gfx, 163, 112, tf, platform::WHITE, edition);
}

// The A(w) expression kind and the phase kind of tf; edition 2.2 takes tf itself.
int amplitude_kind(int tf, Edition edition) { return edition == Edition::V22 ? tf : AMPLITUDE_EXPRESSION_KIND[tf]; }
// The tables are read for edition 3.2 only. The result suits the phase expression and the phase
// plot, not the renderers that take tf.
int phase_kind(int tf, Edition edition) { return edition == Edition::V22 ? tf : PHASE_KIND[tf]; }

// Page 1: the modulus derived, its result and its curve.
void draw_amplitude_page(Framebuffer& gfx, int tf, Edition edition) {
    // This kind selects the derivation and the result. The curve is looked up by tf in either
    // edition.
    const int kind = amplitude_kind(tf, edition);
    draw_transfer_functions(gfx, tf, edition);
    heading(gfx, 103, 152, "АЧХ ( w>0 ):");
    formula(gfx, 103, 172, "A(w)=│W(jw)│=");
    typeset_modulus_derivation(gfx, 208, 162, kind, platform::WHITE, edition);
    result_bar(gfx);
    formula(gfx, 103, 232, "A(w)=");
    typeset_amplitude_expression(gfx, 158, 222, kind, platform::WHITE, edition);
    heading(gfx, 353, 216, "График для AЧХ имеет вид:");  // its first A is Latin, as stored
    kit::draw_amplitude_axes(gfx, 453, 282, platform::LIGHT_GREY);
    draw_amplitude_curve(gfx, 453, 282, AMPLITUDE_CURVE_KIND[tf], WORKED_EXAMPLE_AMPLITUDE_CUT,
                         platform::WHITE, platform::WHITE, platform::WHITE);
}

// Page 2: the phase derived, its result and its curve. The axes carry the labels of the
// phase kind, 2pi for the kinds drawn at half scale, as in the exercise.
void draw_phase_page(Framebuffer& gfx, int tf, Edition edition) {
    const int kind = phase_kind(tf, edition);
    draw_transfer_functions(gfx, tf, edition);
    heading(gfx, 103, 152, "ФЧХ ( w>0 ):");
    kit::draw_psi_glyph(gfx, 103, 172, platform::WHITE);
    formula(gfx, 111, 172, "(w)=argW(jw)=");
    // The derivation is chosen by tf, while the result and the plot below are chosen by kind.
    // Phase formulas start 16 px above their text line (156 against 172, 216 against 232), where
    // the amplitude ones start 10 px above.
    typeset_argument_derivation(gfx, 218, 156, tf, platform::WHITE, edition);
    result_bar(gfx);
    kit::draw_psi_glyph(gfx, 103, 234, platform::WHITE);
    formula(gfx, 111, 232, "(w)=");
    typeset_afc_phase_expression(gfx, 143, 216, kind, platform::WHITE, edition);
    heading(gfx, 353, 206, "График для ФЧХ имеет вид:");
    draw_phase_plot(gfx, 453, 252, kind, platform::LIGHT_GREY, platform::LIGHT_GREY, platform::WHITE,
                    platform::WHITE, edition);
}

// Writes the line and also removes it: the same text at the same place in the panel's blue leaves
// no trace. At size 2 a character is 16 px wide, so the 23 characters cover x 138..505 and y
// 276..291. The size goes back to 1 so that later text is not doubled.
void please_wait(Framebuffer& gfx, int colour) {
    gfx.set_text_style(Font::Bitmap8x8, 2);
    kit::draw_text_in_colour(gfx, 138, 276, colour, "Пожалуйста,подождите...");
    gfx.set_text_style(Font::Bitmap8x8, 1);
}

// Page 3: A(w), the phase and the amplitude-phase characteristic with its branch of negative
// frequencies in yellow.
void draw_plots_page(platform::Pc& pc, int tf, Edition edition) {
    Framebuffer& gfx = pc.gfx;
    heading(gfx, 103, 52, "АЧХ:");
    formula(gfx, 103, 72, "A(w)=");
    typeset_amplitude_expression(gfx, 163, 62, amplitude_kind(tf, edition), platform::WHITE, edition);
    // The plot of page 1 with its origin moved from (453,282) to (183,162).
    kit::draw_amplitude_axes(gfx, 183, 162, platform::LIGHT_GREY);
    draw_amplitude_curve(gfx, 183, 162, AMPLITUDE_CURVE_KIND[tf], WORKED_EXAMPLE_AMPLITUDE_CUT,
                         platform::WHITE, platform::WHITE, platform::YELLOW);

    heading(gfx, 343, 52, "ФЧХ:");
    kit::draw_psi_glyph(gfx, 343, 72, platform::WHITE);
    formula(gfx, 351, 72, "(w)=");
    typeset_afc_phase_expression(gfx, 378, 56, phase_kind(tf, edition), platform::WHITE, edition);
    draw_phase_plot(gfx, 413, 132, phase_kind(tf, edition), platform::LIGHT_GREY, platform::LIGHT_GREY,
                    platform::WHITE, platform::YELLOW, edition);

    // The line has to be up before draw_hodograph starts, since that sweep is what the student
    // waits for.
    please_wait(gfx, platform::WHITE);
    heading(gfx, 223, 185, "АФХ:");
    kit::draw_re_im_axes(gfx, 313, 242, platform::LIGHT_GREY);
    draw_hodograph(gfx, 313, 242, tf, HodographSweep::WORKED_EXAMPLE, platform::WHITE, platform::YELLOW,
                   edition);
    draw_afc_direction_arrows(gfx, 313, 242, tf, platform::YELLOW);
    // The delay is what gives the tone its 50 ms. It belongs to drawing the page, so showing page
    // 3 again beeps again.
    pc.con.tone_on(1000);
    pc.con.delay(50);
    pc.con.tone_off();
    please_wait(gfx, platform::BLUE);  // erases the line
    // The labels come after the erasing because some lie in the rows of the wait line: for tf 4
    // the A(0) label is placed at y 242 + 45 = 287, and erasing later would cut into it.
    draw_worked_example_labels(gfx, tf);
}

// The labels of one transfer function, as offsets from the plot origin: one call for the
// limits A(0) and A(oo), and up to four phase angles (kind 0: no call).
struct AmplitudeLabels {
    // The zero fields place A(0), the infinity fields A(oo). A positive dx goes right and a
    // positive dy goes down.
    int zero_kind, zero_dx, zero_dy, infinity_kind, infinity_dx, infinity_dy;
};
struct PhaseLabel {
    // A value_kind of 0 marks an unused slot and ends the list, so used slots must come first.
    int value_kind, negative, dx, dy;
};
struct EndLabels {
    AmplitudeLabels amplitude;
    std::array<PhaseLabel, 4> phase;
};

constexpr int LABELLED_TF_COUNT = 22;
// Must equal the origin that draw_plots_page gives draw_hodograph, or the labels drift away from
// the curve.
constexpr int LABELS_X = 313, LABELS_Y = 242;

// Row 0 is empty so that tf indexes the table directly. Slots left out of a row are zero, which
// ends its phase list: tf 1 fills one slot of four. A value kind with its sign keeps one offset in
// all rows, such as {2, 1} at (-27, 38).
constexpr std::array<EndLabels, LABELLED_TF_COUNT + 1> END_LABELS = {{
    {},
    /*  1 */ {{2, 12, 7, 2, 12, 18}, {{{1, 0, 96, -5}}}},
    /*  2 */ {{1, -58, 7, 5, -66, -18}, {{{2, 0, -27, -50}}}},
    /*  3 */ {{1, -3, 7, 5, -95, 7}, {{{3, 0, -120, -5}}}},
    /*  4 */ {{5, -3, 45, 4, -3, 18}, {{{2, 1, -27, 38}}}},
    /*  5 */ {{5, -95, 7, 4, -3, 7}, {{{3, 1, -120, -5}}}},
    /*  6 */ {{2, 27, 18, 5, 27, -20}, {{{1, 0, 96, -5}, {2, 0, -27, -50}}}},
    /*  7 */ {{2, 3, 7, 5, -85, -28}, {{{3, 0, -120, -5}, {2, 0, -27, -50}, {1, 0, 96, -5}}}},
    /*  8 */ {{2, 25, 18, 4, -62, 18}, {{{1, 0, 96, -5}}}},
    /*  9 */ {{2, 35, 18, 4, -67, 18}, {{{1, 0, 96, -5}, {2, 1, -27, 38}, {3, 1, -120, -5}}}},
    /* 10 */ {{1, -2, 7, 5, -98, -28}, {{{3, 0, -120, -5}, {2, 0, -27, -50}}}},
    /* 11 */ {{1, -58, 7, 6, 23, 21}, {{{1, 0, 96, -5}, {2, 0, -27, -50}}}},
    /* 12 */ {{1, -58, 7, 4, -59, 18}, {{{1, 0, 96, -5}, {2, 0, -27, -50}, {2, 1, -27, 38}}}},
    /* 13 */ {{1, -2, 7, 5, -85, -18}, {{{3, 0, -120, -5}, {2, 0, -27, -50}}}},
    /* 14 */ {{1, -63, 7, 7, 13, 22}, {{{1, 0, 96, -5}, {3, 0, -120, -5}, {2, 0, -27, -50}}}},
    /* 15 */ {{5, 20, 45, 8, 20, 18}, {{{1, 0, 96, -5}, {2, 1, -27, 38}}}},
    /* 16 */ {{5, 20, 45, 5, 23, -23}, {{{1, 0, 96, -5}, {2, 1, -27, 38}, {2, 0, -27, -50}}}},
    /* 17 */ {{5, -94, 45, 4, -73, 18}, {{{2, 1, -27, 38}, {3, 1, -120, -5}}}},
    /* 18 */ {{5, -88, 48, 4, -2, 7}, {{{2, 1, -27, 38}, {4, 1, -27, -50}, {3, 1, -120, -5}}}},
    /* 19 */ {{5, -117, 48, 4, -2, 18}, {{{2, 1, -27, 38}, {3, 1, -120, -5}}}},
    /* 20 */ {{5, -111, 40, 9, 0, 22}, {{{2, 1, -27, 38}, {1, 0, 96, -5}, {3, 1, -120, -5}}}},
    /* 21 */ {{2, 54, 23, 10, -44, 18}, {{{2, 1, -27, 38}, {1, 0, 96, -5}}}},
    /* 22 */ {{2, -26, 7, 11, 30, 18}, {{{2, 0, -27, -50}, {1, 0, 96, -5}}}},
}};

}  // namespace

void draw_worked_example_labels(Framebuffer& gfx, int tf) {
    // Keeps the index inside the table and makes any other tf, 0 included, draw nothing.
    if (tf < 1 || tf > LABELLED_TF_COUNT) return;
    const EndLabels& labels = END_LABELS[static_cast<std::size_t>(tf)];
    const AmplitudeLabels& a = labels.amplitude;
    // For tf 7 this places A(0) at (313 + 3, 242 + 7) = (316,249) and A(oo) at (313 - 85, 242 -
    // 28) = (228,214).
    draw_amplitude_end_labels(gfx, a.zero_kind, LABELS_X + a.zero_dx, LABELS_Y + a.zero_dy,
                              a.infinity_kind, LABELS_X + a.infinity_dx, LABELS_Y + a.infinity_dy,
                              platform::WHITE);
    for (const PhaseLabel& p : labels.phase) {
        if (p.value_kind == 0) break;
        draw_phase_end_label(gfx, p.value_kind, p.negative, LABELS_X + p.dx, LABELS_Y + p.dy,
                             platform::WHITE);
    }
}

void draw_worked_example_page(platform::Pc& pc, int tf, int page, Edition edition) {
    // The frame goes first because the page is drawn on top of it. A page number outside 1..3
    // leaves the frame alone on the screen.
    kit::draw_worked_example_frame(pc.gfx);
    switch (page) {
    case 1: draw_amplitude_page(pc.gfx, tf, edition); break;
    case 2: draw_phase_page(pc.gfx, tf, edition); break;
    case 3: draw_plots_page(pc, tf, edition); break;
    default: break;
    }
}

void show_worked_example(platform::Pc& pc, int tf, Edition edition) {
    // The callback ignores the framebuffer it is given and uses pc, because page 3 also needs the
    // console for its tone and delay.
    kit::show_help_pages(pc, PAGE_COUNT, 1, [&pc, tf, edition](Framebuffer&, int page) {
        draw_worked_example_page(pc, tf, page, edition);
    });
}

void show_wrong_answer_menu(platform::Pc& pc, int help_page, int tf, Edition edition) {
    const std::string_view continue_line =
        edition == Edition::V22 ? kit::MENU_CONTINUE_LINE_CAPITALS : kit::MENU_CONTINUE_LINE;
    // The first callback calls the lab's own show_help_pages, which takes just a page, and not the
    // kit's pager of the same name used for the worked example.
    kit::show_wrong_answer_menu(
        pc, continue_line, [&pc, help_page] { show_help_pages(pc, help_page); },
        [&pc, tf, edition] { show_worked_example(pc, tf, edition); });
}

}  // namespace afc
