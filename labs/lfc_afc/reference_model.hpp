#pragma once
// Test tooling: each catalogue entry as a rational transfer function, derived from its breaks,
// slopes and phase multipliers alone, and evaluated with std::complex. Nothing here uses the
// lab's formulas.
//
// The LAC's slopes give the powers: p^k with k = SL1/20 and, at break i, (1 + sigma Pi p)^m
// with m = (SL(i+1) - SL(i))/20; a phase multiplier of the other sign than m marks a root in
// the right half-plane (sigma = -1). The oscillator's break is 1/(T0^2 p^2 + 2 xi T0 p + 1).
// The gain C (pixels per unit modulus) carries the sign (-1)^((k - S1)/2) that makes the
// phase at w -> 0 equal S1 pi/2.
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <set>
#include <stdexcept>
#include <vector>

#include "labs/lfc_afc/catalogue.hpp"

namespace lfc_afc::testing {

using Complex = std::complex<double>;
using Polynomial = std::vector<double>;  // coefficients of p^0, p^1, ...

inline Polynomial multiply(const Polynomial& a, const Polynomial& b) {
    Polynomial c(a.size() + b.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) c[i + j] += a[i] * b[j];
    return c;
}

inline Complex evaluate(const Polynomial& a, Complex p) {
    Complex v = 0;
    for (std::size_t i = a.size(); i-- > 0;) v = v * p + a[i];
    return v;
}

// A first-order factor (1 + sigma T p) raised to |m|, on the side of the fraction m says.
struct Factor {
    double time_constant;
    int sigma;  // +1 or -1
    int power;  // m, nonzero
};

struct RationalW {
    double gain = 1;  // with its sign
    int k = 0;        // power of p
    std::vector<Factor> factors;
    double t0 = 0, xi = 0;  // the oscillatory factor's; t0 = 0 without one
    Polynomial numerator{1.0}, denominator{1.0};

    Complex at(double w) const {
        const Complex p(0, w);
        return evaluate(numerator, p) / evaluate(denominator, p);
    }

    // The continuous asymptotic LAC of the first-order factors in dB: 20 lg|gain| +
    // 20 k lg w + 20 m lg(T w) above each corner.
    double asymptote_db(double w) const {
        double db = 20 * std::log10(std::abs(gain)) + 20 * k * std::log10(w);
        for (const Factor& f : factors) db += 20 * f.power * std::max(0.0, std::log10(f.time_constant * w));
        return db;
    }

    // The oscillatory factor's exact level in dB (0 without one).
    double oscillator_db(double w) const {
        if (t0 == 0) return 0;
        return -20 * std::log10(std::abs(Complex(1 - t0 * t0 * w * w, 2 * xi * t0 * w)));
    }
};

inline int sign_of(double v) { return v > 0 ? 1 : -1; }

inline RationalW rational_w(Edition edition, int g) {
    const LfcAfcEntry& e = lfc_afc_catalogue(edition).entry(g);
    RationalW r;
    r.k = static_cast<int>(e.slope_at(1)) / 20;
    if ((r.k - e.multiplier_at(1)) % 2 != 0) throw std::logic_error("the start slope and S1 disagree");
    r.gain = lfc_afc_catalogue(edition).layout(g).afc_scale * (((r.k - e.multiplier_at(1)) / 2) % 2 == 0 ? 1 : -1);
    for (int i = 1; i <= e.break_count; ++i) {
        const double p = e.time_constant_at(i);
        const int m = static_cast<int>(e.slope_at(i + 1) - e.slope_at(i)) / 20;
        const bool oscillator = std::abs(p - e.oscillator_time_constant) <= 0.001 && edition_traits(edition).oscillators;
        if (oscillator) {
            if (m != -2) throw std::logic_error("an oscillator's break must lower the slope by 40");
            r.t0 = e.oscillator_time_constant;
            r.xi = e.damping;
            r.denominator = multiply(r.denominator, {1, 2 * r.xi * r.t0, r.t0 * r.t0});
            continue;
        }
        if (m == 0 || std::abs(m) != std::abs(e.multiplier_at(i + 1)))
            throw std::logic_error("a break's slope change and phase multiplier disagree");
        const Factor f{p, sign_of(e.multiplier_at(i + 1)) * sign_of(m), m};
        r.factors.push_back(f);
        for (int j = 0; j < std::abs(m); ++j) {
            Polynomial& side = m > 0 ? r.numerator : r.denominator;
            side = multiply(side, {1, f.sigma * p});
        }
    }
    r.numerator = multiply(r.numerator, {r.gain});
    Polynomial pk(static_cast<std::size_t>(std::abs(r.k)) + 1, 0.0);
    pk.back() = 1;
    Polynomial& side = r.k >= 0 ? r.numerator : r.denominator;
    side = multiply(side, pk);
    return r;
}

// Box k's plotting area, from the layout of the column: x 430..620 and rows 33..123,
// 129..220, 226..316, all exclusive.
inline bool inside_box(int box, int x, int y) {
    const int top[] = {0, 33, 129, 226}, bottom[] = {0, 123, 220, 316};
    return x > 430 && x < 620 && y > top[box] && y < bottom[box];
}

// The origin of box k's plane for entry g: the Im axis column and the centre row 97k - 21
// plus the entry's offset.
struct Pixel {
    int x, y;
    auto operator<=>(const Pixel&) const = default;
};
inline Pixel box_origin(Edition edition, int box, int g) {
    const AfcBoxLayout& l = lfc_afc_catalogue(edition).layout(g);
    return {l.im_axis_column, 97 * box - 21 + l.re_axis_offset};
}

// Sample e of a curve: five decades from 10^-2.99 to 100.
inline double sample_frequency(int e) { return std::pow(10.0, (e - 300) / 100.0); }

inline Complex clamped(Complex v) { return {std::clamp(v.real(), -400.0, 400.0), std::clamp(v.imag(), -200.0, 200.0)}; }

// Whether a value lies within 1e-7 of a rounding tie (a half), where the lab's floating-point
// value and the reference's may round apart.
inline bool near_tie(double v) { return std::abs(std::abs(v - std::trunc(v)) - 0.5) < 1e-7; }

// The pixel of a reference coordinate: rounded, and at a rounding tie both neighbours.
inline std::vector<int> roundings(double v) {
    if (!near_tie(v)) return {static_cast<int>(std::lround(v))};
    return {static_cast<int>(std::floor(v)), static_cast<int>(std::ceil(v))};
}

// Every pixel a sample of W may land on (both at a tie), inside box k or not.
inline std::set<Pixel> sample_pixels(Edition edition, int box, int g) {
    const RationalW w = rational_w(edition, g);
    const Pixel o = box_origin(edition, box, g);
    std::set<Pixel> pixels;
    for (int e = 1; e <= 500; ++e) {
        const Complex v = clamped(w.at(sample_frequency(e)));
        for (int dx : roundings(v.real()))
            for (int dy : roundings(v.imag())) pixels.insert({o.x + dx, o.y - dy});
    }
    return pixels;
}

// The frequency of a column, from the scale: 90 columns a decade, w = 1 at column 190.
inline double frequency(double x) { return std::pow(10.0, (x - 190) / 90); }

// The reference LAC row at column x: the level the LAC is integrated from (Y0, less 15 in
// 1997) belongs to column 29, the one before the first; 1.5 rows per dB, higher levels higher
// on the screen; the oscillator's exact level added.
inline double reference_lac_row(Edition edition, int g, const RationalW& w, double x) {
    const double start = lfc_afc_catalogue(edition).entry(g).start_row + (edition == Edition::of_1997 ? -15 : 0);
    return start - 1.5 * (w.asymptote_db(frequency(x)) - w.asymptote_db(frequency(29))) -
           1.5 * w.oscillator_db(frequency(x));
}

// The difference of two angles brought into (-pi, pi].
inline double angle_difference(double a, double b) { return std::remainder(a - b, 2 * std::numbers::pi); }

}  // namespace lfc_afc::testing
