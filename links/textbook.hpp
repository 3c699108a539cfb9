#pragma once
// Test support: the textbook characteristics of a transfer function W(p) given as a product of
// elementary factors, computed from first principles: W(jw) in complex arithmetic, the phase as
// the sum of the factors' phases, the asymptotic LAC from the corners, and the step and impulse
// responses by integrating the state equations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace links::textbook {

using std::numbers::pi;
using Complex = std::complex<double>;
using Poly = std::vector<double>;  // coefficients, p^0 first

// W(p) = K p^m prod (Tp+1)^e prod (T^2p^2 + 2zTp + 1)^e, e = +1 or -1.
struct FirstOrder {
    double T;
    int e;
};
struct SecondOrder {
    double T, zeta;
    int e;
};
struct Tf {
    double K = 1;
    int m = 0;
    std::vector<FirstOrder> first{};
    std::vector<SecondOrder> second{};
};

inline Complex response(const Tf& tf, double w) {
    const Complex jw(0, w);
    Complex W = tf.K * std::pow(jw, tf.m);
    for (const FirstOrder& f : tf.first) W *= std::pow(1.0 + f.T * jw, f.e);
    for (const SecondOrder& s : tf.second)
        W *= std::pow(1.0 + 2 * s.zeta * s.T * jw + s.T * s.T * jw * jw, s.e);
    return W;
}

// The phase that grows continuously from w -> 0: the sum of the factors' phases, a
// second-order factor's lying in 0..pi.
inline double phase(const Tf& tf, double w) {
    double phi = tf.m * pi / 2;
    for (const FirstOrder& f : tf.first) phi += f.e * std::atan(f.T * w);
    for (const SecondOrder& s : tf.second)
        phi += s.e * std::atan2(2 * s.zeta * s.T * w, 1 - s.T * s.T * w * w);
    return phi;
}

// 20 lg|W| of the asymptotic LAC: every factor taken as 1 below its corner and as its
// highest power above it.
inline double asymptotic_db(const Tf& tf, double w) {
    double db = 20 * std::log10(tf.K) + 20 * tf.m * std::log10(w);
    for (const FirstOrder& f : tf.first) db += 20 * f.e * std::log10(std::max(1.0, f.T * w));
    for (const SecondOrder& s : tf.second) db += 40 * s.e * std::log10(std::max(1.0, s.T * w));
    return db;
}

inline Poly times(const Poly& a, const Poly& b) {
    Poly c(a.size() + b.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) c[i + j] += a[i] * b[j];
    return c;
}

// The step response (input 1(t)) or the impulse response without its delta term, by fourth-
// order Runge-Kutta on the controllable canonical form of N(p)/D(p), at t = 1..210.
inline std::vector<double> time_response(const Tf& tf, bool impulse) {
    Poly num{tf.K}, den{1};
    for (int i = 0; i < std::abs(tf.m); ++i) (tf.m > 0 ? num : den) = times(tf.m > 0 ? num : den, {0, 1});
    for (const FirstOrder& f : tf.first) (f.e > 0 ? num : den) = times(f.e > 0 ? num : den, {1, f.T});
    for (const SecondOrder& s : tf.second)
        (s.e > 0 ? num : den) = times(s.e > 0 ? num : den, {1, 2 * s.zeta * s.T, s.T * s.T});
    const std::size_t n = den.size() - 1;
    const double lead = den[n];
    for (double& a : den) a /= lead;
    for (double& b : num) b /= lead;
    num.resize(n + 1, 0.0);
    const double direct = num[n];  // the biproper part
    for (std::size_t i = 0; i <= n; ++i) num[i] -= direct * den[i];
    if (n == 0) return std::vector<double>(211, impulse ? 0 : direct);  // a pure gain

    std::vector<double> x(n, 0.0);
    if (impulse) x[n - 1] = 1;
    const double u = impulse ? 0 : 1;
    const auto derivative = [&](const std::vector<double>& s) {
        std::vector<double> d(n);
        for (std::size_t i = 0; i + 1 < n; ++i) d[i] = s[i + 1];
        d[n - 1] = u;
        for (std::size_t i = 0; i < n; ++i) d[n - 1] -= den[i] * s[i];
        return d;
    };
    const auto output = [&](const std::vector<double>& s) {
        double y = impulse ? 0 : direct * u;
        for (std::size_t i = 0; i < n; ++i) y += num[i] * s[i];
        return y;
    };
    const int steps_per_unit = 100;
    const double h = 1.0 / steps_per_unit;
    std::vector<double> out(211, 0.0);
    out[0] = output(x);
    for (int k = 1; k <= 210 * steps_per_unit; ++k) {
        const auto shifted = [&](const std::vector<double>& d, double f) {
            std::vector<double> s(x);
            for (std::size_t i = 0; i < n; ++i) s[i] += f * d[i];
            return s;
        };
        const auto k1 = derivative(x), k2 = derivative(shifted(k1, h / 2)),
                   k3 = derivative(shifted(k2, h / 2)), k4 = derivative(shifted(k3, h));
        for (std::size_t i = 0; i < n; ++i) x[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
        if (k % steps_per_unit == 0) out[static_cast<std::size_t>(k / steps_per_unit)] = output(x);
    }
    return out;
}

// A curve within `slack` pixels of the textbook value.
inline ::testing::AssertionResult close(double drawn, double textbook, double slack) {
    if (std::abs(drawn - textbook) <= slack) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << drawn << " against the textbook " << textbook;
}

}  // namespace links::textbook
