#pragma once
// The curves of the matching game's plots: the same ten links as the quiz's, with shapes of
// their own, in pixels (the plot's horizontal variable is the pixel offset i = 1, 2, ...;
// heights are pixels above the plot's horizontal axis, not yet rounded).
#include "links/typical_links.hpp"

namespace links {

// The amplitude A(w); the oscillatory link's damping is 0.4 or 0.7, the others ignore it.
double match_amplitude_px(TypicalLink link, int w, double damping);
// The phase in radians.
double match_phase(TypicalLink link, int w);
// The logarithmic amplitude L(w) over a logarithmic frequency axis.
double match_log_amplitude_px(TypicalLink link, int w);

// The amplitude-phase plot samples k = first..last of a link (none when first > last) at the
// frequency w = e^((k - 200)/50), the conservative link's w = e^((k - 100)/200).
struct SampleRange {
    int first, last;
};
SampleRange match_afc_samples(TypicalLink link);
double match_afc_frequency(TypicalLink link, int k);
// The point of sample k: A cos P, A sin P.
AfcPoint match_afc_point(TypicalLink link, int k);

// The step response h(t) and the impulse response v(t) without their impulse at t = 0; the
// ideal differentiating link has no impulse response (std::out_of_range).
double match_step_response_px(TypicalLink link, int t);
double match_impulse_response_px(TypicalLink link, int t);

}  // namespace links
