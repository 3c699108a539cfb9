#pragma once
// The stepwise worked example of the edition of 1995: in a panel over the right column it
// shows, in five animated steps, how the amplitude-phase plot of the exercise's entry follows
// from the logarithmic characteristics on the left: the phase at w = 0 and w -> oo as rays,
// the quadrants the AFC passes, the modulus at both ends, a sketch of A(w), and the AFC drawn
// point by point with its ends marked. Enter moves on; Esc at any of the first four prompts
// leaves, and the screen is put back as it was.
#include <array>

#include "platform/pc.hpp"

namespace lfc_afc {

// An angle that is a multiple of 90 degrees: 1 0, 2 +90, 3 -90, 4 -180, 5 -270, 6 -360.
using PhaseCode = int;

struct PhaseCodeInfo {
    int degrees;
    int phase_row;           // its row on the 1995 phase plot
    const char* zero_text;   // the phase at w = 0
    const char* infinity_text;
};

const PhaseCodeInfo& phase_code_info(PhaseCode code);

// The code of an angle in degrees; 0 when the angle has none.
PhaseCode phase_code_of(int degrees);

PhaseCode phase_at_zero(int g);      // S1 times 90 degrees
PhaseCode phase_at_infinity(int g);  // (S1 + ... + S n+1) times 90 degrees

// 1 zero, 2 constant, 3 infinite: from the sign of the first slope.
int amplitude_at_zero(int g);
// 1 zero, 2 constant: from the sign of the last slope.
int amplitude_at_infinity(int g);

// The formula of the A(w) sketch.
enum class SketchKind { S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S26, S27 };

// A band of the phase plot the curve passes and where its numeral goes near the origin.
struct QuadrantItem {
    int type;  // 1..6: numerals I, II, III, IV, I, II
    int dx, dy;
};

struct ExampleLayout {
    int quadrant_count;
    std::array<QuadrantItem, 3> quadrant_path;
    int d0, h0;      // start point on +Re and A(0) in the sketch; 650, 349 (off the screen) unless A(0) is constant
    int d_inf, h_inf;  // the same for the end point
    SketchKind sketch_kind;
};

const ExampleLayout& example_layout(int g);

// The sketch's A at pixel frequency w = 1..150, in pixels: a shape for the eye, not |W|.
double sketch_amplitude(int g, double w);

// Delays of the animation: 4000, 2000 and 1000 ms, 2 ms each from the fourth view on.
struct ExampleTiming {
    int d1, d2, d3;
};
ExampleTiming example_timing(int view_count);

// Where step 5's stage machine moves: the sample at which the curve first shows inside box 3
// away from the origin (the start label is drawn, the A(0) markers erased) and the sample at
// which it then reaches its end marker (the marker erased); 0 when a stage is never reached.
struct ExampleStages {
    int start_sample = 0;
    int end_sample = 0;
};
ExampleStages example_stages(int g);

// The serif Roman numeral of a type, 9 rows high, drawn with lines in the line width in force.
void draw_roman_numeral(platform::Framebuffer& gfx, int type, int x, int y, int colour);

// The example of entry g (1..32) as the view count-th example shown by one menu.
void show_stepwise_example(platform::Pc& pc, int g, int view_count);

}  // namespace lfc_afc
