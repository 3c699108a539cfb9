#pragma once
// The task screens of the links quiz: a question naming a characteristic and a link, four
// plot panels in two rows, one showing that characteristic of the named link and three of
// other links, and the selector that picks a panel. A wrong pick marks the right panel and
// waits for Enter. The screens draw inside the blue work panel the quiz loop prepares and
// leave everything on the screen.
#include <string_view>

#include "kit/answer_slots.hpp"
#include "kit/selector.hpp"
#include "links/typical_links.hpp"
#include "platform/pc.hpp"

namespace links_quiz {

using links::LinkCharacteristic;

// Panel n (1..4) as the selector frames it: 1 and 2 in the upper row, 3 and 4 below; panels
// 2 and 4 lie 320 columns right of 1 and 3, the lower row 110 rows below the upper.
const kit::BoxRect& answer_panel(int n);

// The name of a screen type on a characteristic's screen, in one or two lines.
struct NameLines {
    std::string_view first{}, second{};
};
NameLines link_name_lines(LinkCharacteristic characteristic, int screen_type);

// The question line of the screen and the name of the asked screen type, in blue.
void draw_task_question(platform::Framebuffer& gfx, LinkCharacteristic characteristic, int screen_type);
// The axes and labels of a panel in light grey; leaves a solid line of width 1.
void draw_panel_axes(platform::Framebuffer& gfx, LinkCharacteristic characteristic, int panel);
// The curve of a screen type in a panel, point by point: white, the amplitude-phase curves
// light magenta; points that leave the amplitude, log-amplitude and amplitude-phase panels
// are skipped.
void draw_panel_curve(platform::Framebuffer& gfx, LinkCharacteristic characteristic, int screen_type,
                      int panel);

// The four-panel selector: Up and Down move to the other row, Left and Right to the other
// panel of the row, Enter chooses; there is no Esc. Leaves grey and a solid line of width 3.
int choose_answer_panel(platform::Pc& pc);

// The correct panel c of a screen: the asked screen type at the random position c, distinct
// random screen types of the characteristic in the others.
kit::AnswerSlots fill_panel_slots(platform::Pc& pc, LinkCharacteristic characteristic, int screen_type);

// One task screen: returns 1 when the student picked the right panel, else 0 once the
// right panel is marked and the student has pressed Enter.
int run_link_task(platform::Pc& pc, LinkCharacteristic characteristic);
int ask_step_response(platform::Pc& pc);
int ask_amplitude_response(platform::Pc& pc);
int ask_phase_response(platform::Pc& pc);
int ask_log_amplitude_response(platform::Pc& pc);
int ask_amplitude_phase_response(platform::Pc& pc);
int ask_impulse_response(platform::Pc& pc);

}  // namespace links_quiz
