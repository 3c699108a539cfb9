#pragma once
// After a wrong answer: the menu that opens the theory help and the worked example of the
// exercise's transfer function, and the worked example itself, three pages over the kit's
// panel that derive W(jw), A(w) and the phase factor by factor and plot A(w), the phase and
// the amplitude-phase characteristic.
#include "labs/afc/edition.hpp"
#include "platform/pc.hpp"

namespace afc {

// The menu bar under the answer boxes; F1 opens the help at help_page (1, 3 or 6), F2 the
// worked example of tf, as often as the student likes; returns on Enter with the screen under
// the panels as it was. Edition 2.2 writes its continue line in capitals.
void show_wrong_answer_menu(platform::Pc& pc, int help_page, int tf, Edition edition = Edition::V32);

// The worked example of tf from page 1; PgUp and PgDn page within 1..3, Enter closes it with
// the screen under the panel restored. Page 3 is computed anew each time it is shown.
void show_worked_example(platform::Pc& pc, int tf, Edition edition = Edition::V32);

// Draws page 1..3 of the worked example of tf. Page 3 sweeps the amplitude-phase
// characteristic under a "please wait" line, beeps when the sweep is done, and then, for tf
// 1..22, writes the limits of A(w) and the phase angles of its half-axes beside it.
// Edition 2.2 draws with its own renderers, its phase axes always labelled pi and -pi, and
// sweeps the amplitude-phase characteristic over positive frequencies only.
void draw_worked_example_page(platform::Pc& pc, int tf, int page, Edition edition = Edition::V32);

// The limit and angle labels of page 3 (nothing for tf 23..57), in white.
void draw_worked_example_labels(platform::Framebuffer& gfx, int tf);

}  // namespace afc
