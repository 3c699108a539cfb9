#include "links/typical_links.hpp"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace links {
namespace {

using C = LinkCharacteristic;

// pi as the amplitude-phase formulas store it; it decides some pixels at exact ties.
constexpr double PI = 3.141592654;

[[noreturn]] void out_of_range(const char* what, int n) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(n));
}

constexpr std::array<std::string_view, LINK_COUNT + 1> NAMES{
    "",
    "безынерционного звена",
    "апериодического звена 1 порядка",
    "апериодического звена 2 порядка",
    "колебательного звена",
    "консервативного звена",
    "идеального интегрирующего звена",
    "интегрирующего звена с замедлением",
    "изодромного звена",
    "идеального дифференцирующего звена",
    "дифференцирующего звена с замедлением",
};

// Screen type -> link number, entry 0 unused.
constexpr std::array<int, 10> STEP_LINKS{0, 1, 2, 3, 4, 5, 6, 7, 8, 10};
constexpr std::array<int, 8> IMPULSE_LINKS{0, 2, 3, 4, 5, 6, 7, 10};
constexpr std::array<int, 9> AMPLITUDE_LINKS{0, 1, 2, 4, 5, 6, 8, 9, 10};
constexpr std::array<int, 10> PHASE_LINKS{0, 1, 2, 3, 5, 6, 7, 8, 9, 10};

template <std::size_t N>
TypicalLink from_table(const std::array<int, N>& table, int screen_type) {
    if (screen_type < 1 || screen_type >= static_cast<int>(N)) out_of_range("screen type", screen_type);
    return typical_link(table[static_cast<std::size_t>(screen_type)]);
}

}  // namespace

std::string_view typical_link_name(TypicalLink link) {
    const int n = number_of(link);
    if (n < 1 || n > LINK_COUNT) out_of_range("link", n);
    return NAMES[static_cast<std::size_t>(n)];
}

int screen_type_count(LinkCharacteristic characteristic) {
    switch (characteristic) {
    case C::STEP_RESPONSE: return 9;
    case C::IMPULSE_RESPONSE: return 7;
    case C::AMPLITUDE_RESPONSE: return 8;
    case C::PHASE_RESPONSE: return 9;
    case C::LOG_AMPLITUDE_RESPONSE:
    case C::AMPLITUDE_PHASE_RESPONSE: return LINK_COUNT;
    }
    out_of_range("characteristic", static_cast<int>(characteristic));
}

TypicalLink link_of_screen_type(LinkCharacteristic characteristic, int screen_type) {
    switch (characteristic) {
    case C::STEP_RESPONSE: return from_table(STEP_LINKS, screen_type);
    case C::IMPULSE_RESPONSE: return from_table(IMPULSE_LINKS, screen_type);
    case C::AMPLITUDE_RESPONSE: return from_table(AMPLITUDE_LINKS, screen_type);
    case C::PHASE_RESPONSE: return from_table(PHASE_LINKS, screen_type);
    case C::LOG_AMPLITUDE_RESPONSE:
    case C::AMPLITUDE_PHASE_RESPONSE:
        if (screen_type < 1 || screen_type > LINK_COUNT) out_of_range("screen type", screen_type);
        return typical_link(screen_type);
    }
    out_of_range("characteristic", static_cast<int>(characteristic));
}

double step_response_px(int screen_type, int time) {
    const double t = time;
    switch (screen_type) {
    case 1: return 40;
    case 2: return 50 * (1 - std::exp(-0.02 * t));
    case 3: return 40 - 60 * std::exp(-t * (1.0 / 60)) + 20 * std::exp(-0.05 * t);
    // A deliberate simplification of the drawing: the oscillatory link's step response
    // lacks the sine term (0.2 sin 0.1t) of the true response, so it starts with a slope.
    case 4: return 30 * (1 - std::exp(-0.02 * t) * std::cos(0.1 * t));
    case 5: return 30 * (1 - std::cos(0.05 * t));
    case 6: return 0.3 * t;
    case 7: return 0.3 * t + 15 * (std::exp(-0.02 * t) - 1);
    case 8: return 0.15 * t + 20;
    case 9: return 60 * std::exp(-0.02 * t);
    default: out_of_range("step screen type", screen_type);
    }
}

double impulse_response_px(int screen_type, int time) {
    const double t = time;
    switch (screen_type) {
    case 1: return 30 * std::exp(-0.02 * t);
    case 2: return 30 * (std::exp(-0.02 * t) - std::exp(-0.1 * t));
    case 3: return 20 * std::exp(-0.02 * t) * std::sin(0.1 * t);
    case 4: return 30 * std::sin(0.1 * t);
    case 5: return 20;
    case 6: return 20 * (1 - std::exp(-0.04 * t));
    case 7: return -25 * std::exp(-0.02 * t);
    default: out_of_range("impulse screen type", screen_type);
    }
}

double amplitude_px(int screen_type, int frequency) {
    const double w = frequency;
    switch (screen_type) {
    case 1: return 40;
    case 2: return 50 / std::sqrt(0.0016 * w * w + 1);
    case 3: {
        const double d = 1 - 0.0004 * w * w;
        return 40 / std::sqrt(d * d + 0.000256 * w * w);
    }
    // A deliberate simplification of the drawing: the conservative link gets a stand-in
    // damping (0.000025 w^2, damping ratio 0.125) so that its resonance peak stays finite;
    // the panel cuts it anyway.
    case 4: {
        const double d = 1 - 0.0004 * w * w;
        return 30 / std::sqrt(d * d + 0.000025 * w * w);
    }
    case 5: return 200 / w;
    case 6: return std::sqrt(100 * w * w + 160000) / w;
    case 7: return 0.25 * w;
    case 8: return w / std::sqrt(0.0004 * w * w + 1);
    default: out_of_range("amplitude screen type", screen_type);
    }
}

// A deliberate simplification of the drawing: the phase scale takes pi as 3.14
// (PHASE_PX_PER_RADIAN), while the constant levels 25 and 50 stand for pi/2 and pi.
double phase_px(int screen_type, int frequency) {
    const double w = frequency, K = PHASE_PX_PER_RADIAN;
    switch (screen_type) {
    case 1: return 0;
    case 2: return -K * std::atan(0.1 * w);
    case 3: return -K * std::atan(0.1 * w) - K * std::atan(0.03 * w);
    case 4: return w < 100 ? 0 : -50;
    case 5: return -25;
    case 6: return -25 - K * std::atan(0.1 * w);
    case 7: return K * std::atan(0.1 * w) - 25;
    case 8: return 25;
    case 9: return 25 - K * std::atan(0.1 * w);
    default: out_of_range("phase screen type", screen_type);
    }
}

// A deliberate simplification of the drawing: the straight pieces are the asymptotic LAC
// (slopes of 0.25 pixel per pixel), while the oscillatory and conservative links use the exact
// second-order curve around their corner at t = 100 on a scale of their own (u is the squared
// frequency ratio, 14 lg is 1.4 pixels per dB); the conservative link's damping term 1e-10
// keeps its peak finite.
double log_amplitude_px(TypicalLink link, int time) {
    const double t = time;
    const double u = std::exp(0.04 * (t - 100));
    switch (link) {
    case TypicalLink::PROPORTIONAL: return 30;
    case TypicalLink::APERIODIC_1: return t < 100 ? 20 : 20 - 0.25 * (t - 100);
    case TypicalLink::APERIODIC_2:
        if (t < 80) return 30;
        if (t < 130) return 30 - 0.25 * (t - 80);
        return 30 - 0.25 * (t - 80) - 0.25 * (t - 130);
    case TypicalLink::OSCILLATORY: return 30 - 14 * std::log10((1 - u) * (1 - u) + 0.1 * u);
    case TypicalLink::CONSERVATIVE: return 20 - 14 * std::log10((1 - u) * (1 - u) + 1e-10 * u);
    case TypicalLink::IDEAL_INTEGRATING: return 40 - 0.25 * t;
    case TypicalLink::INTEGRATING_WITH_LAG: return t < 100 ? 60 - 0.25 * t : 60 - 0.25 * t - 0.25 * (t - 100);
    case TypicalLink::ISODROMIC: return t < 100 ? 40 - 0.25 * t : 40 - 0.25 * t + 0.25 * (t - 100);
    case TypicalLink::IDEAL_DIFFERENTIATING: return 0.25 * t + 10;
    case TypicalLink::DIFFERENTIATING_WITH_LAG: return t < 100 ? 0.25 * t + 10 : 0.25 * t + 10 - 0.25 * (t - 100);
    }
    out_of_range("link", number_of(link));
}

AfcPoint typical_link_afc_point(TypicalLink link, double w) {
    double A = 0, phi = 0;
    switch (link) {
    case TypicalLink::PROPORTIONAL:
        A = 40;
        break;
    case TypicalLink::APERIODIC_1:
        A = 40 / std::sqrt(0.25 * w * w + 1);
        phi = -std::atan(0.5 * w);
        break;
    case TypicalLink::APERIODIC_2:
        A = 40 / (std::sqrt(0.25 * w * w + 1) * std::sqrt(0.04 * w * w + 1));
        phi = -std::atan(0.5 * w) - std::atan(0.2 * w);
        break;
    case TypicalLink::OSCILLATORY: {
        const double d = 1 - 0.04 * w * w;
        A = 20 / std::sqrt(d * d + 0.0196 * w * w);
        // The corner is w = 5; 0.999 in place of 1 keeps the quotient finite at w = 5 itself.
        phi = w < 5 ? -std::atan(0.14 * w / d) : std::atan(0.14 * w / (0.04 * w * w - 0.999)) - PI;
        break;
    }
    case TypicalLink::CONSERVATIVE: {
        // A deliberate simplification of the drawing: the stand-in damping term 0.0001 keeps
        // the modulus finite at the resonance w = 5 (3000 pixels there, outside every panel).
        const double d = 1 - 0.04 * w * w;
        A = 30 / std::sqrt(d * d + 0.0001);
        phi = w < 5 ? 0 : -PI;
        break;
    }
    case TypicalLink::IDEAL_INTEGRATING:
        A = 30 / w;
        phi = -PI / 2;
        break;
    case TypicalLink::INTEGRATING_WITH_LAG:
        A = 100 / (w * std::sqrt(0.25 * w * w + 1));
        phi = -PI / 2 - std::atan(0.5 * w);
        break;
    case TypicalLink::ISODROMIC:
        A = 30 * std::sqrt(0.25 * w * w + 1) / w;
        phi = std::atan(0.5 * w) - PI / 2;
        break;
    case TypicalLink::IDEAL_DIFFERENTIATING:
        A = 2 * w;
        phi = PI / 2;
        break;
    case TypicalLink::DIFFERENTIATING_WITH_LAG:
        A = 100 * w / std::sqrt(4 * w * w + 1);
        phi = PI / 2 - std::atan(2 * w);
        break;
    default:
        out_of_range("link", number_of(link));
    }
    return {A * std::cos(phi), A * std::sin(phi)};
}

}  // namespace links
