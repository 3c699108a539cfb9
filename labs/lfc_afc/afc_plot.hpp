#pragma once
// The amplitude-phase plots of the right column: three boxes, each with the AFC of one
// catalogue entry, its axes placed for that entry and the labels of its low- and high-
// frequency ends. Modulus and phase come from the same catalogue data as the logarithmic
// plots, so the right box agrees with them.
//
// Box k (1..3) lies in the column x 420..630 between the white lines at rows 28, 124, 221 and
// 317; its centre row is 97k - 21.
#include <vector>

#include "labs/lfc_afc/catalogue.hpp"
#include "platform/framebuffer.hpp"

namespace lfc_afc {

inline constexpr int AFC_SAMPLE_COUNT = 500;

// A point of the complex plane in pixels, Re to the right and Im up.
struct AfcPoint {
    double re, im;
};

// The AFC point of entry g at w > 0 in pixels: modulus C w^(SL1/20) times
// (1 + Pi^2 w^2)^((SL(i+1) - SL(i))/40) for each break other than the oscillator's, divided
// for an oscillatory entry by sqrt((1 - u^2)^2 + (2 xi u)^2); the phase of the logarithmic
// plot. Re is clamped to [-400, 400] and Im to [-200, 200].
AfcPoint lfc_afc_point(Edition edition, int g, double w);

// The frequency of sample e (1..500) of a curve: 10^((e - 300)/100).
double afc_sample_frequency(int e);

int box_centre_row(int box);

// The origin of box k's complex plane for entry g.
platform::Point afc_origin(Edition edition, int box, int g);

// Whether a screen point lies strictly inside box k's plotting area (430 < x < 620 and
// 33 < y < 123, 129 < y < 220, 226 < y < 316).
bool inside_afc_box(int box, int x, int y);

// The screen points of entry g's curve in box k, in sample order, those outside the box left
// out.
std::vector<platform::Point> afc_curve_pixels(Edition edition, int box, int g);

// The Re and Im axes of box k placed for entry g, in the colour and the line width in force;
// returns the origin.
platform::Point draw_afc_box_axes(platform::Framebuffer& gfx, Edition edition, int box, int g, int colour);

// "w=0", or "w -> 0" with a drawn arrow for a curve that comes from infinity.
void draw_afc_start_label(platform::Framebuffer& gfx, Edition edition, int box, int g, int colour);

// "w -> oo" with the "oo" turned into an infinity sign: two blue 3-wide strokes erase the
// facing halves of the letters and a 2-wide stroke crosses them. Leaves line width 2 (the next
// box's axes are drawn with it) and the label's colour.
void draw_afc_end_label(platform::Framebuffer& gfx, Edition edition, int box, int g, int colour);

// The axes and labels in light grey and the curve in light magenta.
void draw_afc_plot(platform::Framebuffer& gfx, Edition edition, int box, int g);

}  // namespace lfc_afc
