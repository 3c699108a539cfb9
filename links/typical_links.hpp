#pragma once
// The ten typical dynamic links, the six characteristics the links quiz shows them by, and
// the curve of every link for every characteristic, written directly in screen pixels.
//
// The curves are not computed from transfer functions with physical parameters: each link has
// one fixed curve per characteristic whose shape shows the link's typical features (lag,
// overshoot, integration, differentiation, resonance). The time or frequency argument of the
// first five functions is the pixel offset 1..210 along a panel's horizontal axis; every
// result is a height in pixels above that axis (negative below), not yet rounded.
#include <cstdint>
#include <string_view>

namespace links {

enum class TypicalLink : std::int16_t {
    PROPORTIONAL = 1,
    APERIODIC_1,
    APERIODIC_2,
    OSCILLATORY,
    CONSERVATIVE,
    IDEAL_INTEGRATING,
    INTEGRATING_WITH_LAG,
    ISODROMIC,
    IDEAL_DIFFERENTIATING,
    DIFFERENTIATING_WITH_LAG,
};
inline constexpr int LINK_COUNT = 10;

constexpr TypicalLink typical_link(int number) { return static_cast<TypicalLink>(number); }
constexpr int number_of(TypicalLink link) { return static_cast<int>(link); }

// The link's name in the genitive case, as it completes the quiz's question ("Укажите
// переходную характеристику" + "апериодического звена 1 порядка").
std::string_view typical_link_name(TypicalLink link);

// Numbered 1..6 in the order the quiz draws them.
enum class LinkCharacteristic : std::int16_t {
    STEP_RESPONSE = 1,             // h(t)
    AMPLITUDE_RESPONSE,            // A(w)
    PHASE_RESPONSE,                // the phase of w
    LOG_AMPLITUDE_RESPONSE,        // L(w)
    AMPLITUDE_PHASE_RESPONSE,      // the curve in the complex plane
    IMPULSE_RESPONSE,              // w(t), the weight function
};
inline constexpr int CHARACTERISTIC_COUNT = 6;

// Each characteristic numbers the links that have a curve for it 1..N, its screen types:
// the step response has none for the ideal differentiating link, the impulse response none
// for the proportional, isodromic and ideal differentiating links, the amplitude none for
// the links 3 and 7, the phase none for the oscillatory link.
int screen_type_count(LinkCharacteristic characteristic);
// The link of screen type 1..N; std::out_of_range outside.
TypicalLink link_of_screen_type(LinkCharacteristic characteristic, int screen_type);

// Pixels per radian on the phase panels, 50/3.14: 25 pixels stand for about pi/2, 50 for pi.
inline constexpr double PHASE_PX_PER_RADIAN = 15.92356688;

// The pixel curves. A screen type or link outside its range throws std::out_of_range.
double step_response_px(int screen_type, int t);     // screen types 1..9
double impulse_response_px(int screen_type, int t);  // screen types 1..7
double amplitude_px(int screen_type, int w);         // screen types 1..8
double phase_px(int screen_type, int w);             // screen types 1..9
double log_amplitude_px(TypicalLink link, int t);    // over a logarithmic frequency axis

// A point of the amplitude-phase characteristic at the real frequency w, in pixels.
struct AfcPoint {
    double re, im;
};
AfcPoint typical_link_afc_point(TypicalLink link, double w);

}  // namespace links
