#pragma once
// The theory help of the amplitude-phase lab: six pages on the amplitude-frequency, phase-
// frequency and amplitude-phase characteristics, with figures and Greek letters drawn into
// blank gaps of the text, shown over the kit's help panel.
#include "kit/help_book.hpp"
#include "platform/framebuffer.hpp"
#include "platform/pc.hpp"

namespace afc {

// The 139 help lines and the page table 1, 30, 53, 73, 103, 110, 139.
extern const kit::HelpBook HELP_BOOK;

// Opens the help at a start page 1..6 (1 for the A(w) steps, 3 for the phase steps, 6 for
// the amplitude-phase step), pages with PgUp and PgDn, closes on Enter with the screen
// under the panel restored.
void show_help_pages(platform::Pc& pc, int start_page);

// Draws page 1..6: frame and footer, the page's lines in white, then its heading number,
// paging hint, glyphs and figures.
void draw_help_page(platform::Framebuffer& gfx, int page);

// The glyphs and figures of a page alone, as draw_help_page draws them after the text.
void draw_help_figures(platform::Framebuffer& gfx, int page);

}  // namespace afc
