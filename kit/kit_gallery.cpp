// The kit gallery: the title screens of the shell's deliverables and the kit's glyphs and
// axes, for a person to look at.
#include <string>

#include "kit/glyphs.hpp"
#include "kit/shell.hpp"
#include "platform/gallery.hpp"
#include "platform/headless.hpp"

namespace {

using namespace platform;

// The title screen of every deliverable on the shell (input_response_lab draws its own).
void title_screens(Gallery& gallery) {
    for (kit::Deliverable d : kit::ALL_DELIVERABLES) {
        if (d == kit::Deliverable::input_response_lab) continue;
        const kit::LabShellSettings& s = kit::shell_settings(d);
        HeadlessRun run([&s](Pc& pc) {
            kit::start_graphics(pc, s);
            kit::show_title_screen(pc, s);
            return 0;
        });
        if (s.title_wait == kit::TitleWait::BlinkingPrompt) run.idle(1500);  // the prompt showing
        run.until_idle();
        gallery.write(run.screen(), "title_" + std::string(s.program));
    }
}

void glyphs(Gallery& gallery) {
    Framebuffer gfx;
    gfx.set_background_colour(BLUE);
    kit::draw_psi_glyph_thin(gfx, 10, 10, YELLOW);
    kit::draw_pi_glyph(gfx, 25, 10, YELLOW);
    kit::draw_psi_glyph(gfx, 45, 10, YELLOW);
    kit::draw_radical_sign(gfx, 70, 10, YELLOW);
    kit::draw_text_in_colour(gfx, 75, 13, WHITE, "1+w T");
    gallery.write_zoomed(gfx, 0, 0, 159, 34, 4, "kit_glyphs_zoomed");
    kit::draw_amplitude_axes(gfx, 100, 100, LIGHT_GREY);
    kit::draw_re_im_axes(gfx, 300, 100, LIGHT_GREY);
    kit::draw_phase_axes(gfx, 100, 220, LIGHT_GREY, 9, 1);
    kit::draw_phase_axes(gfx, 300, 220, LIGHT_GREY, 9, 25);
    gallery.write(gfx, "kit_glyphs");
}

}  // namespace

int main(int argc, char** argv) {
    Gallery gallery(argc, argv);
    title_screens(gallery);
    glyphs(gallery);
    return gallery.finish();
}
