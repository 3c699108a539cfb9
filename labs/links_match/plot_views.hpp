#pragma once
// The plot renderers of the link representations: small light grey axes in a box and the
// curve of one link point by point, computed in pixels by the curves of links/match_curves;
// each offset is rounded half away from zero, and a point is set only inside the plot's band.
// Every renderer leaves the drawing colour set (the amplitude-phase plot: light magenta, the
// colour of its direction mark) and a solid line of width 1.
#include "platform/framebuffer.hpp"

namespace links_match {

using platform::Framebuffer;

enum class Plot { AMPLITUDE, PHASE, LOG_AMPLITUDE, AMPLITUDE_PHASE, STEP_RESPONSE, IMPULSE_RESPONSE };

// The origin (X, Y) of a plot in a box.
platform::Point plot_origin(Plot plot, int position);
// The axes and labels of a plot at its origin, in light grey.
void draw_plot_axes(Framebuffer& gfx, Plot plot, int X, int Y);

void plot_amplitude(Framebuffer& gfx, int link, int position, int colour, double damping);
void plot_phase(Framebuffer& gfx, int link, int position, int colour);
void plot_log_amplitude(Framebuffer& gfx, int link, int position, int colour);
void draw_typical_link_afc(Framebuffer& gfx, int link, int position, int colour);
void plot_step_response(Framebuffer& gfx, int link, int position, int colour);
void plot_impulse_response(Framebuffer& gfx, int link, int position, int colour);

}  // namespace links_match
