#pragma once
// The exact LAC, 20 lg|W(jw)| in dB, and the phase arg W(jw) in degrees of a form at a
// frequency, from the form's factors. The phase is continuous and never reduced modulo 360.
#include <array>

namespace lac {

// T1..T4 of W(p) in seconds, element 0 unused. Time constants a form does not use are
// ignored.
using TimeConstants = std::array<double, 5>;

// lk is 20 lg K.
double real_lac_of_form(int form, double w, double lk, const TimeConstants& T);
double phase_of_form(int form, double w, const TimeConstants& T);

// The phase of 1 - T^2 w^2 + j Td w in degrees, 0..180, rising through 90 at w = 1/T.
double second_order_phase(double w, double T, double Td);

}  // namespace lac
