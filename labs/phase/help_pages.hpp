#pragma once
// The theory help of the phase lab: six pages on the phase-frequency characteristic, its
// computation as the sum of the arguments of simple factors, the argument of each kind of
// factor the lab uses and the two-case argument of the unstable first-order factor and of
// the quadratic factor, with figures and Greek letters drawn into blank gaps of the text.
#include "kit/help_book.hpp"
#include "platform/framebuffer.hpp"
#include "platform/pc.hpp"

namespace phase {

// The 159 help lines and the page table 1, 31, 52, 81, 108, 138, 159.
extern const kit::HelpBook PHASE_HELP_BOOK;

// Opens the help at page 1, pages with PgUp and PgDn, closes on Enter with the screen under
// the panel restored.
void show_phase_help_pages(platform::Pc& pc);

// Draws page 1..6: frame and footer, the page's lines in white, then its figures.
void draw_phase_help_page(platform::Framebuffer& gfx, int page);

// The glyphs, figures and drawn formulas of a page alone, as draw_phase_help_page draws them
// after the text (starting with the dashed line that the paging hint draws on pages 2..6).
// Leaves solid lines of width 1 and the 8x8 font at size 1.
void draw_phase_help_figures(platform::Framebuffer& gfx, int page);

}  // namespace phase
