#pragma once
// What follows a wrong answer in the phase lab: the two-line menu in the status band (F1 the
// theory help, F2 the worked example, Enter goes on) and the three-page worked example of
// the exercise's W(p): W(jw) as a product of factors z1, z2, ... with the sum of their
// arguments, a sketch of each kind of factor as a vector with its argument, and the final
// phase expression.
#include <string_view>

#include "labs/phase/catalogue.hpp"
#include "platform/framebuffer.hpp"
#include "platform/pc.hpp"

namespace phase {

using platform::Framebuffer;

// The menu lines, in the small stroked font at size 4, with Latin P and H inside the
// Cyrillic words as stored.
inline constexpr std::string_view PHASE_MENU_EXAMPLE_LINE =
    "F2 - PАЗБОP ПPАВИЛЬHОГО ОТВЕТА.    ENTER - пpодолжение pаботы";

// Draws the two menu lines in blue at (22,329) and (22,339) over the cleared status band,
// then reads keys: F1 opens the help at page 1, F2 the worked example of tf, as often as
// wanted; Enter returns. Leaves the 8x8 font at size 1 selected.
void show_phase_wrong_answer_menu(platform::Pc& pc, int tf);

// The worked example of tf over the saved panel: PgUp/PgDn turn its three pages, Enter puts
// the screen back.
void show_phase_worked_example(platform::Pc& pc, int tf);

// One page 1..3: the panel frame with its footer, then the content. Leaves a solid line of
// width 1 and the 8x8 font at size 1.
void draw_phase_example_page(Framebuffer& gfx, int tf, int page);
void draw_phase_example_content(Framebuffer& gfx, int tf, int page);

// The small complex planes of the sketches, origin (x, y), in line width 1; each restores
// the caller's colour. Lowered: the Re axis 24 rows higher; tall: the Im axis 15 rows longer.
void draw_factor_axes(Framebuffer& gfx, int x, int y, int colour);
void draw_factor_axes_lowered(Framebuffer& gfx, int x, int y, int colour);
void draw_factor_axes_tall(Framebuffer& gfx, int x, int y, int colour);

// The braced two-case phase of a quadratic factor, in the current colour, placed from the
// sketch origin (x, y):
//   arctg(wTb/(1-w²Ta²)), w <= 1/Ta
//   pi - arctg(wTb/(w²Ta²-1)), w > 1/Ta
// with Ta's digit `a` and Tb's digit `b` ("1" or "2").
void draw_two_case_quadratic_phase(Framebuffer& gfx, int x, int y, const char* a, const char* b);

}  // namespace phase
