/*
 * Computes the impulse responses of the tasks' transfer functions, stores them as a table of small
 * integers and scales a table row to screen points. The two constant arrays describe each task:
 * one holds its numbers, the other the factors that use them. impulse_form_of joins both into
 * polynomials, impulse_response samples the result, and build_response_curve_table rounds the
 * samples into rows. sample_response_curve works from a finished table and does no dynamics of its
 * own. Polynomials are stored with the constant term first throughout.
 */
#include "labs/input_response/curves.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace input_response {

// Chosen so that the curves tell their links apart in a window 265 columns wide and about
// ±90 pixels high, meet the conditions of tasks 15..24 (T₁ > 2T₂ξ for 18 and 22, so that
// the condition holds however its T₂ξ is read) and give the telling values of the rows:
// task 1 constant 27, task 2 ending at 43, task 4 clamped at 127, task 14 from -60 to -4,
// the minima -19 (7, 10), -30 (25) and -26 (27), the first samples -31 (28) and -17 (29).
const std::array<ResponseParameters, TASK_COUNT> RESPONSE_PARAMETERS{{
    //  k      T     T1    T2    T3    xi    dt
    {27.0, 0, 0, 0, 0, 0, 0.05},        // 1
    {3.1, 0, 0, 0, 0, 0, 0.05},         // 2
    {70.0, 1.0, 0, 0, 0, 0, 0.02},      // 3
    {10.0, 1.0, 0, 0, 0, 0, 0.02},      // 4
    {100.0, 0, 1.0, 0.25, 0, 0, 0.02},  // 5
    {60.0, 0, 1.0, 0.4, 0, 0, 0.025},   // 6
    {38.0, 0.5, 0, 0, 0, 0.3, 0.03},    // 7
    {60.0, 0.5, 0, 0, 0, 0.3, 0.03},    // 8
    {7.0, 0.6, 0, 0, 0, 0.2, 0.04},     // 9
    {19.0, 1.0, 0, 0, 0, 0, 0.05},      // 10
    {40.0, 1.0, 0, 0, 0, 0, 0.05},      // 11
    {4.0, 1.5, 0, 0, 0, 0, 0.05},       // 12
    {4.0, 4.0, 0, 0, 0, 0, 0.05},       // 13
    {60.0, 1.0, 0, 0, 0, 0, 0.01},      // 14
    {6.0, 0, 0.5, 2.0, 0, 0, 0.04},     // 15
    {6.0, 0, 2.0, 0.5, 0, 0, 0.04},     // 16
    {6.0, 0, 0.5, 0.3, 2.5, 0, 0.04},   // 17
    {6.0, 0, 1.5, 0.5, 0, 0.3, 0.04},   // 18
    {50.0, 0, 0.5, 0.3, 1.2, 0, 0.03},  // 19
    {40.0, 0, 2.0, 1.0, 0, 0, 0.02},    // 20
    {60.0, 0, 0.5, 1.5, 0, 0, 0.02},    // 21
    {50.0, 0, 0.6, 0.4, 0, 0.35, 0.03}, // 22
    {60.0, 0, 0.5, 1.0, 0, 0, 0.02},    // 23
    {40.0, 0, 1.0, 0.5, 0.8, 0, 0.02},  // 24
    {39.0, 0, 0, 0.5, 0.3, 0.25, 0.03}, // 25
    {12.0, 0, 1.0, 0.2, 0, 0, 0.02},    // 26
    {14.4, 0.5, 0, 0, 0, 0.3, 0.03},    // 27
    {5.2, 0, 1.0, 0.5, 0, 0, 0.02},     // 28
    {3.5, 0.5, 0, 0, 0, 0.3, 0.03},     // 29
}};

namespace {

using TC = TimeConstant;

// These builders only name a factor and its time constant; product_of later turns them into τp +
// 1, τ²p² + 2ξτp + 1 and τ²p² + 1.
constexpr LinkFactor lag(TC tc) { return {LinkFactor::FirstOrder, tc}; }
constexpr LinkFactor oscillatory(TC tc) { return {LinkFactor::SecondOrder, tc}; }
constexpr LinkFactor undamped(TC tc) { return {LinkFactor::Undamped, tc}; }
// An empty list stands for the factor 1, since product_of starts from that.
constexpr FactorList of() { return {}; }
constexpr FactorList of(LinkFactor a) { return {1, {a}}; }
constexpr FactorList of(LinkFactor a, LinkFactor b) { return {2, {a, b}}; }

}  // namespace

// Each row gives the power of p, the numerator factors and the denominator factors; a negative
// power goes to the denominator. Rows are matched with RESPONSE_PARAMETERS by position, so both
// arrays must keep the same order. A factor must name a time constant that is nonzero in its
// parameter row, or it silently becomes 1.
const std::array<ImpulseForm, TASK_COUNT> IMPULSE_FORMS{{
    {-1, of(), of()},                                        // 1  k/p
    {-2, of(), of()},                                        // 2  k/p²
    {-1, of(), of(lag(TC::T))},                              // 3  k/p(Tp+1)
    {-3, of(lag(TC::T)), of()},                              // 4  k(Tp+1)/p³
    {0, of(), of(lag(TC::T1), lag(TC::T2))},                 // 5
    {-1, of(), of(lag(TC::T1), lag(TC::T2))},                // 6
    {0, of(), of(oscillatory(TC::T))},                       // 7
    {-1, of(), of(oscillatory(TC::T))},                      // 8
    {-2, of(), of(oscillatory(TC::T))},                      // 9
    {0, of(), of(undamped(TC::T))},                          // 10
    {-1, of(), of(undamped(TC::T))},                         // 11
    {-2, of(), of(undamped(TC::T))},                         // 12
    {-2, of(lag(TC::T)), of()},                              // 13 k(Tp+1)/p²
    {1, of(), of(lag(TC::T))},                               // 14 kp/(Tp+1)
    {-2, of(lag(TC::T1)), of(lag(TC::T2))},                  // 15
    {-2, of(lag(TC::T1)), of(lag(TC::T2))},                  // 16
    {-2, of(lag(TC::T3)), of(lag(TC::T1), lag(TC::T2))},     // 17
    {-2, of(lag(TC::T1)), of(oscillatory(TC::T2))},          // 18
    {-1, of(lag(TC::T3)), of(lag(TC::T1), lag(TC::T2))},     // 19
    {-1, of(lag(TC::T1)), of(lag(TC::T2))},                  // 20
    {-1, of(lag(TC::T1)), of(lag(TC::T2))},                  // 21
    {-1, of(lag(TC::T1)), of(oscillatory(TC::T2))},          // 22
    {0, of(lag(TC::T1)), of(lag(TC::T2))},                   // 23
    {0, of(lag(TC::T3)), of(lag(TC::T1), lag(TC::T2))},      // 24
    {0, of(lag(TC::T3)), of(oscillatory(TC::T2))},           // 25
    {1, of(), of(lag(TC::T1), lag(TC::T2))},                 // 26
    {1, of(), of(oscillatory(TC::T))},                       // 27
    {2, of(), of(lag(TC::T1), lag(TC::T2))},                 // 28
    {2, of(), of(oscillatory(TC::T))},                       // 29
}};

namespace {

// Convolves the coefficients: {1, 0.5} times {1, 0.25} gives {1, 0.75, 0.125}. Neither polynomial
// may be empty, because the size of the result is computed without a sign.
Polynomial multiply(const Polynomial& a, const Polynomial& b) {
    Polynomial c(a.size() + b.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) c[i + j] += a[i] * b[j];
    return c;
}

double value_of(TimeConstant tc, const ResponseParameters& p) {
    switch (tc) {
        case TimeConstant::T: return p.T;
        case TimeConstant::T1: return p.T1;
        case TimeConstant::T2: return p.T2;
        case TimeConstant::T3: return p.T3;
    }
    // Reached only by a value outside the enumeration; the zero turns its factor into 1.
    return 0;
}

Polynomial product_of(const FactorList& list, const ResponseParameters& p) {
    Polynomial result{1.0};
    for (int i = 0; i < list.count; ++i) {
        const LinkFactor& f = list.factors[static_cast<std::size_t>(i)];
        const double tau = value_of(f.tc, p);
        switch (f.kind) {
            case LinkFactor::FirstOrder: result = multiply(result, {1.0, tau}); break;
            // With τ = 0.5 and ξ = 0.3 this multiplies by {1, 0.3, 0.25}. The damping is shared by
            // the whole task, not kept per factor.
            case LinkFactor::SecondOrder: result = multiply(result, {1.0, 2 * tau * p.xi, tau * tau}); break;
            case LinkFactor::Undamped: result = multiply(result, {1.0, 0.0, tau * tau}); break;
        }
    }
    return result;
}

// Skips leading coefficients that are exactly zero, so a factor with a zero time constant does not
// raise the order. A polynomial of zeros gets degree 0, which is why impulse_response still checks
// the coefficient found.
int degree(const Polynomial& a) {
    int d = static_cast<int>(a.size()) - 1;
    while (d > 0 && a[static_cast<std::size_t>(d)] == 0.0) --d;
    return d;
}

// The remainder of a divided by b (degree of b at least 1): the strictly proper part of a/b.
Polynomial remainder(Polynomial a, const Polynomial& b) {
    // Long division from the highest power down, each pass cancelling one leading coefficient of
    // the copy. The quotient is dropped because it stands for δ terms at t = 0. For 60p / (p + 1)
    // the quotient is 60 and the remainder -60, so the curve starts at -60.
    const int db = degree(b);
    const double lead = b[static_cast<std::size_t>(db)];
    for (int d = degree(a); d >= db; --d) {
        const double q = a[static_cast<std::size_t>(d)] / lead;
        for (int i = 0; i <= db; ++i) a[static_cast<std::size_t>(d - db + i)] -= q * b[static_cast<std::size_t>(i)];
    }
    // Cuts off the cancelled powers, and pads a short numerator with zeros so that the caller can
    // read one coefficient per state.
    a.resize(static_cast<std::size_t>(db), 0.0);
    return a;
}

using Matrix = std::vector<std::vector<double>>;

// Both matrices must be square and of the same size; the size is taken from the first.
Matrix product(const Matrix& a, const Matrix& b) {
    const std::size_t n = a.size();
    Matrix c(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < n; ++k)
            for (std::size_t j = 0; j < n; ++j) c[i][j] += a[i][k] * b[k][j];
    return c;
}

// e^M by scaling and squaring: the Taylor series of M / 2^s, whose norm is at most 1/2,
// squared s times.
Matrix exponential(Matrix m) {
    const std::size_t n = m.size();
    // The norm is the largest sum of absolute values in a row. Halving it until it is at most 0.5
    // gives the number of squarings: 3 goes to 1.5, 0.75 and 0.375, so three squarings and a scale
    // of 1/8.
    double norm = 0;
    for (const auto& row : m) {
        double sum = 0;
        for (double v : row) sum += std::abs(v);
        norm = std::max(norm, sum);
    }
    int squarings = 0;
    for (; norm > 0.5; norm /= 2) ++squarings;
    const double scale = std::ldexp(1.0, -squarings);
    for (auto& row : m)
        for (double& v : row) v *= scale;
    Matrix result(n, std::vector<double>(n, 0.0)), term(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) result[i][i] = term[i][i] = 1.0;
    // term holds M^j / j!, built from the previous one. With the norm at most 0.5, the terms after
    // the twentieth are far below the precision of a double.
    for (int j = 1; j <= 20; ++j) {
        term = product(term, m);
        for (auto& row : term)
            for (double& v : row) v /= j;
        for (std::size_t r = 0; r < n; ++r)
            for (std::size_t c = 0; c < n; ++c) result[r][c] += term[r][c];
    }
    // Undoes the scaling, since e^M is the square of e^(M/2).
    for (int s = 0; s < squarings; ++s) result = product(result, result);
    return result;
}

int round_half_to_even(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

// Builds k times the numerator factors over the denominator factors, then places the power of p.
// Task 15, with k = 6, T1 = 0.5 and T2 = 2, gives {6, 3} over {0, 0, 1, 2}. A task number outside
// the arrays throws before they are read.
TransferFunction impulse_form_of(int task) {
    if (task < 1 || task > TASK_COUNT) throw std::out_of_range("no such task");
    const ImpulseForm& form = IMPULSE_FORMS[static_cast<std::size_t>(task - 1)];
    const ResponseParameters& p = RESPONSE_PARAMETERS[static_cast<std::size_t>(task - 1)];
    TransferFunction w{{p.k}, {1.0}};
    w.numerator = multiply(w.numerator, product_of(form.numerator, p));
    w.denominator = product_of(form.denominator, p);
    // The polynomial p^|n|: zeros below a single leading 1. For power 0 it is just 1 and neither
    // branch uses it.
    Polynomial power(static_cast<std::size_t>(std::abs(form.p_power)) + 1, 0.0);
    power.back() = 1.0;
    if (form.p_power > 0) w.numerator = multiply(w.numerator, power);
    if (form.p_power < 0) w.denominator = multiply(w.denominator, power);
    return w;
}

// Element i is the response at i·dt, the first being the value just after the impulse. A negative
// n gives an empty result.
std::vector<double> impulse_response(const TransferFunction& w, double dt, int n) {
    const int order = degree(w.denominator);
    // degree stops at 0 whatever it finds there, so a zero here means that every coefficient is
    // zero; the divisions by lead below rely on this check.
    if (w.denominator[static_cast<std::size_t>(order)] == 0.0)
        throw std::invalid_argument("a transfer function with a zero denominator");
    std::vector<double> y(static_cast<std::size_t>(std::max(n, 0)), 0.0);
    if (order == 0) return y;  // a polynomial: nothing but δ terms
    // The strictly proper part r/d with a monic d, in the controllable canonical form
    // x' = Ax + Bu, y = Cx: the impulse gives x(0+) = B, then x(t + dt) = e^(A dt) x(t).
    const double lead = w.denominator[static_cast<std::size_t>(order)];
    const Polynomial r = remainder(w.numerator, w.denominator);
    const auto size = static_cast<std::size_t>(order);
    Matrix a(size, std::vector<double>(size, 0.0));
    // dt is already multiplied into the matrix, so its exponential is the step over one sample.
    // For k/p the matrix is a single 0 and the step 1, which gives the constant k.
    for (std::size_t i = 0; i + 1 < size; ++i) a[i][i + 1] = dt;
    for (std::size_t j = 0; j < size; ++j) a[size - 1][j] = -w.denominator[j] / lead * dt;
    const Matrix step = exponential(a);
    std::vector<double> x(size, 0.0), next(size);
    x[size - 1] = 1.0;
    // The output is read before the state advances, so the first sample belongs to t = 0+. One
    // step matrix serves all samples because they are evenly spaced, and the step is exact apart
    // from rounding, however large dt is.
    for (auto& value : y) {
        value = 0;
        // Only the denominator was made monic in the matrix, so the remainder's coefficients are
        // divided by lead here.
        for (std::size_t j = 0; j < size; ++j) value += r[j] / lead * x[j];
        for (std::size_t i = 0; i < size; ++i) {
            next[i] = 0;
            for (std::size_t j = 0; j < size; ++j) next[i] += step[i][j] * x[j];
        }
        // The new state is gathered in next, because each of its elements needs the whole old
        // state.
        x.swap(next);
    }
    return y;
}

ResponseCurveTable build_response_curve_table() {
    ResponseCurveTable table{};
    for (int t = 1; t <= TASK_COUNT; ++t) {
        const double dt = RESPONSE_PARAMETERS[static_cast<std::size_t>(t - 1)].dt;
        const std::vector<double> y = impulse_response(impulse_form_of(t), dt, CURVE_SAMPLES);
        CurveRow& row = table[static_cast<std::size_t>(t - 1)];
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Clamping comes before the narrowing, since a value beyond the range of int8_t would
            // otherwise change on conversion. Task 4 follows 10(t + t²/2), which passes 127 at
            // about t = 4.14 and stays flat from there.
            const double clamped = std::clamp(y[i], -128.0, 127.0);
            row[i] = static_cast<std::int8_t>(round_half_to_even(clamped));
        }
    }
    return table;
}

// Gives one point per pixel column, the first at x0. The table must be filled beforehand; a zeroed
// one gives a flat line on the baseline.
std::array<platform::Point, CURVE_SAMPLES> sample_response_curve(const ResponseCurveTable& table,
                                                                 int task,
                                                                 const CurveGeometry& geometry) {
    if (task < 1 || task > TASK_COUNT) throw std::out_of_range("no such task");
    const CurveRow& row = table[static_cast<std::size_t>(task - 1)];
    std::array<platform::Point, CURVE_SAMPLES> points{};
    for (int i = 1; i <= CURVE_SAMPLES; ++i) {
        const int scaled = geometry.height * row[static_cast<std::size_t>(i - 1)];
        // The cast drops the fraction towards zero, so equal values above and below the baseline
        // stay symmetric: at half the table height 27 gives 13 and -27 gives -13.
        const int offset = static_cast<int>(scaled / static_cast<double>(CURVE_TABLE_HEIGHT));
        // Screen rows grow downwards, so a positive value is subtracted from the baseline.
        points[static_cast<std::size_t>(i - 1)] = {geometry.x0 + i - 1, geometry.baseline - offset};
    }
    return points;
}

}  // namespace input_response
