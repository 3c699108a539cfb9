/*
 * Works out, from the printed form of a transfer function, values that the engine's results can be
 * compared with. parse_form turns the text into factors; from these come W(jw), its level and
 * phase and, through the characteristic polynomial and a Routh array, the stability of the closed
 * loop. The other helpers build tasks from scripted draws or chosen table values, look for a text
 * on a screen and paint a sheet of typeset forms. In the formulas T1 is T[1], as numbered in the
 * text.
 */
#include "lac/reference_model.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "lac/typeset.hpp"

namespace lac::reference {

namespace {

// As the catalogue lists them.
constexpr std::array<std::string_view, FORM_COUNT + 1> FORM_TEXTS{
    "",
    "K(T1p+1)/((T2p+1)(T3p+1))",             // 1
    "K(T1p+1)/((T2p+1)²(T3p+1))",            // 2
    "K(T1p+1)/((T2p+1)²(T3p+1)²)",           // 3
    "K(T1p+1)²/((T2p+1)(T3p+1)²)",           // 4
    "K(T1p+1)²/((T2p+1)(T3p+1)³)",           // 5
    "K/((T1p+1)(T2p+1)²(T3p+1))",            // 6
    "K(T1p+1)(T2p+1)/(T3p+1)³",              // 7
    "K(T1p+1)/((T2p+1)(T3p+1)(T4p+1))",      // 8
    "K(T1p+1)²/((T2p+1)(T3p+1)(T4p+1))",     // 9
    "K(T1p+1)/((T2p+1)(T3p+1)(T4p+1)²)",     // 10
    "K(T1p+1)²/((T2p+1)(T3p+1)²(T4p+1))",    // 11
    "K(T1p+1)²/((T2p+1)²(T3p+1)(T4p+1)²)",   // 12
    "K(T1p+1)(T2p+1)/((T3p+1)(T4p+1)²)",     // 13
    "K(T1p+1)/(p(T2p+1)(T3p+1))",            // 14
    "K(T1p+1)/(p(T2p+1)²(T3p+1))",           // 15
    "K(T1p+1)/(p(T2p+1)²(T3p+1)²)",          // 16
    "K(T1p+1)²/(p(T2p+1)(T3p+1)²)",          // 17
    "K(T1p+1)²/(p(T2p+1)(T3p+1)³)",          // 18
    "K(T1p+1)(T2p+1)/(p(T3p+1)³)",           // 19
    "K(T1p+1)/(p(T2p+1)(T3p+1)(T4p+1))",     // 20
    "K(T1p+1)²/(p(T2p+1)(T3p+1)(T4p+1))",    // 21
    "K(T1p+1)/(p(T2p+1)(T3p+1)(T4p+1)²)",    // 22
    "K(T1p+1)²/(p(T2p+1)(T3p+1)²(T4p+1))",   // 23
    "K(T1p+1)²/(p(T2p+1)²(T3p+1)(T4p+1)²)",  // 24
    "K(T1p+1)(T2p+1)/(p(T3p+1)(T4p+1)²)",    // 25
    "K(T1p+1)(T2p+1)/(p(T3p+1)(T4p+1))",     // 26
    "K(T1p+1)/(p²(T2p+1)(T3p+1))",           // 27
    "K(T1p+1)/(p²(T2p+1)²(T3p+1))",          // 28
    "K(T1p+1)²/(p²(T2p+1)(T3p+1)²)",         // 29
    "K(T1p+1)²/(p²(T2p+1)(T3p+1)³)",         // 30
    "K(T1p+1)(T2p+1)/(p²(T3p+1)³)",          // 31
    "K(T1p+1)/(p²(T2p+1)(T3p+1)(T4p+1))",    // 32
    "K(T1p+1)²/(p²(T2p+1)(T3p+1)(T4p+1))",   // 33
    "K(T1p+1)²/(p²(T2p+1)(T3p+1)²(T4p+1))",  // 34
    "K(T1p+1)(T2p+1)/(p²(T3p+1)(T4p+1)²)",   // 35
    "K(T1p+1)(T2p+1)/(p²(T3p+1)(T4p+1))",    // 36
    "K(T1p+1)²(T2p+1)/(p²(T3p+1)(T4p+1))",   // 37
    "K(T1p+1)²(T2p+1)/(p²(T3p+1)(T4p+1)²)",  // 38
    "K(T1p+1)(T2p+1)(T3p+1)/(p²(T4p+1)²)",   // 39
    "K(T1p+1)²/(p²(T2p+1)(T3p+1))",          // 40
    "K(T1p+1)(T2p+1)/(p²(T3p+1))",           // 41
    "K(T1p+1)(T2p+1)/(p²(T3p+1)²)",          // 42
    "K(T1p+1)²/(p³(T2p+1)(T3p+1)²)",         // 43
    "K(T1p+1)²/(p³(T2p+1)(T3p+1))",          // 44
    "K(T1p+1)(T2p+1)/(p³(T3p+1))",           // 45
    "K(T1p+1)(T2p+1)/(p³(T3p+1)²)",          // 46
    "K(T1p+1)(T2p+1)²/(p³(T3p+1))",          // 47
    "K(T1p+1)(T2p+1)²/(p³(T3p+1)²)",         // 48
    "K(T1p+1)²/(p³(T2p+1)(T3p+1)(T4p+1))",   // 49
    "K(T1p+1)(T2p+1)/(p³(T3p+1)(T4p+1)²)",   // 50
    "K(T1p+1)(T2p+1)/(p³(T3p+1)(T4p+1))",    // 51
    "K(T1p+1)²(T2p+1)/(p³(T3p+1)(T4p+1))",   // 52
    "K(T1p+1)²(T2p+1)/(p³(T3p+1)(T4p+1)²)",  // 53
    "K(T1p+1)(T2p+1)(T3p+1)/(p³(T4p+1))",    // 54
    "K(T1p+1)(T2p+1)(T3p+1)/(p³(T4p+1)²)",   // 55
    "K(T1p+1)/((T2p+1)(T3²p²+T4p+1))",       // 56
    "K(T1p+1)/((T2p+1)²(T3²p²+T4p+1))",      // 57
    "K(T1p+1)²/((T2p+1)²(T3²p²+T4p+1))",     // 58
    "K(T1p+1)²/((T2p+1)³(T3²p²+T4p+1))",     // 59
    "K(T1p+1)²/((T2p+1)(T3²p²+T4p+1))",      // 60
    "K(T1p+1)/(p(T2p+1)(T3²p²+T4p+1))",      // 61
    "K(T1p+1)/(p(T2p+1)²(T3²p²+T4p+1))",     // 62
    "K(T1p+1)²/(p(T2p+1)²(T3²p²+T4p+1))",    // 63
    "K(T1p+1)²/(p(T2p+1)³(T3²p²+T4p+1))",    // 64
    "K(T1p+1)²/(p(T2p+1)(T3²p²+T4p+1))",     // 65
    "K(T1p+1)(T2p+1)/(p(T3²p²+T4p+1))",      // 66
    "K(T1p+1)/(p²(T2p+1)(T3²p²+T4p+1))",     // 67
    "K(T1p+1)²/(p²(T2p+1)²(T3²p²+T4p+1))",   // 68
    "K(T1p+1)²/(p²(T2p+1)(T3²p²+T4p+1))",    // 69
    "K(T1p+1)(T2p+1)/(p²(T3²p²+T4p+1))",     // 70
    "K(T1p+1)²(T2p+1)/(p²(T3²p²+T4p+1))",    // 71
    "K(T1p+1)²/(p³(T2p+1)(T3²p²+T4p+1))",    // 72
    "K(T1p+1)(T2p+1)/(p³(T3²p²+T4p+1))",     // 73
    "K(T1p+1)²(T2p+1)/(p³(T3²p²+T4p+1))",    // 74
    "K(T1p+1)/((T4p+1)(T2²p²+T3p+1))",       // 75
    "K(T1p+1)/((T4p+1)²(T2²p²+T3p+1))",      // 76
    "K(T1p+1)²/((T4p+1)²(T2²p²+T3p+1))",     // 77
    "K(T1p+1)²/((T4p+1)³(T2²p²+T3p+1))",     // 78
    "K(T1p+1)²/((T4p+1)(T2²p²+T3p+1))",      // 79
    "K(T1p+1)/(p(T4p+1)(T2²p²+T3p+1))",      // 80
    "K(T1p+1)/(p(T4p+1)²(T2²p²+T3p+1))",     // 81
    "K(T1p+1)²/(p(T4p+1)²(T2²p²+T3p+1))",    // 82
    "K(T1p+1)²/(p(T4p+1)³(T2²p²+T3p+1))",    // 83
    "K(T1p+1)²/(p(T4p+1)(T2²p²+T3p+1))",     // 84
    "K(T1p+1)(T4p+1)/(p(T2²p²+T3p+1))",      // 85
    "K(T1p+1)/(p²(T4p+1)(T2²p²+T3p+1))",     // 86
    "K(T1p+1)²/(p²(T4p+1)²(T2²p²+T3p+1))",   // 87
    "K(T1p+1)²/(p²(T4p+1)(T2²p²+T3p+1))",    // 88
    "K(T1p+1)(T4p+1)/(p²(T2²p²+T3p+1))",     // 89
    "K(T1p+1)²(T4p+1)/(p²(T2²p²+T3p+1))",    // 90
    "K(T1p+1)²/(p³(T4p+1)(T2²p²+T3p+1))",    // 91
    "K(T1p+1)(T4p+1)/(p³(T2²p²+T3p+1))",     // 92
    "K(T1p+1)²(T4p+1)/(p³(T2²p²+T3p+1))",    // 93
};

// The superscripts take two bytes in UTF-8, hence the length and step of 2. i moves past a
// superscript that is there; otherwise it stays and the exponent is 1.
int exponent_at(std::string_view text, std::size_t& i) {
    if (text.substr(i, 2) == "²") {
        i += 2;
        return 2;
    }
    if (text.substr(i, 2) == "³") {
        i += 2;
        return 3;
    }
    return 1;
}

}  // namespace

std::string_view form_text(int form) { return FORM_TEXTS.at(form); }

// Reads from left to right and negates the exponents once the slash is passed. Form 17,
// K(T1p+1)²/(p(T2p+1)(T3p+1)²), gives the factors {1, 2}, {2, -1}, {3, -2} and p_power -1. The
// bracketed patterns have to be tried before the single characters, or their opening bracket would
// be skipped as mere grouping and the T after it would throw.
Form parse_form(std::string_view text) {
    Form form;
    int side = 1;  // 1 numerator, -1 denominator
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest.size() >= 7 && rest[0] == '(' && rest[1] == 'T' && rest.substr(3, 4) == "p+1)") {
            const int t = rest[2] - '0';
            i += 7;
            form.factors.push_back({t, side * exponent_at(text, i)});
        } else if (rest.size() >= 15 && rest[0] == '(' && rest[1] == 'T' && rest.substr(3, 7) == "²p²+T" &&
                   rest.substr(11, 4) == "p+1)") {
            // Each ² is two bytes, so in (T3²p²+T4p+1) the second T number is at offset 10 and the
            // whole is 15 long. The side is not kept, since the table has this factor in
            // denominators only.
            form.second_order_t = rest[2] - '0';
            form.damping_t = rest[10] - '0';
            i += 15;
        } else if (rest[0] == 'p') {
            ++i;
            form.p_power = -exponent_at(text, i);
        } else if (rest[0] == '/') {
            side = -1;
            ++i;
        } else if (rest[0] == 'K' || rest[0] == '(' || rest[0] == ')') {
            ++i;
        } else {
            throw std::invalid_argument("unreadable W(p): " + std::string(text));
        }
    }
    return form;
}

// The 0 marks the damping constant, T3 from form 75 on and T4 in forms 56 to 74. The test for 75
// has to come first, as those forms would also pass the second one. In form 80, T4 has slot 2 and
// T2 slot 3.
int slot_of(int form, int t) {
    if (form >= 75) return t == 1 ? 1 : t == 4 ? 2 : t == 2 ? 3 : 0;
    if (form >= 56) return t <= 3 ? t : 0;
    return t;
}

// Evaluates W at p = jw; factors with negative exponents divide. w must not be 0 when the form has
// p in the denominator.
std::complex<double> open_loop(const Form& form, double K, const TimeConstants& T, double w) {
    const std::complex<double> p(0, w);
    std::complex<double> value = K * std::pow(p, form.p_power);
    for (const Factor& f : form.factors) value *= std::pow(T[f.t] * p + 1.0, f.exponent);
    if (form.second_order_t != 0) {
        const double ts = T[form.second_order_t];
        value /= ts * ts * p * p + T[form.damping_t] * p + 1.0;
    }
    return value;
}

// Adds up the angle of each factor instead of taking the angle of the product, so the phase runs
// on past -180 degrees without a jump: p³ in the denominator alone gives -270. K is not needed, as
// a positive gain adds no angle.
double open_loop_phase(const Form& form, const TimeConstants& T, double w) {
    double degrees = 90.0 * form.p_power;
    for (const Factor& f : form.factors)
        degrees += f.exponent * std::arg(std::complex<double>(1, T[f.t] * w)) * 180 / std::numbers::pi;
    if (form.second_order_t != 0) {
        const double ts = T[form.second_order_t];
        // With both parts given to arg, the angle passes smoothly through 90 degrees at w = 1 /
        // ts, where the real part changes sign; an arctangent of the quotient would jump there.
        degrees -= std::arg(std::complex<double>(1 - ts * ts * w * w, T[form.damping_t] * w)) * 180 /
                   std::numbers::pi;
    }
    return degrees;
}

double open_loop_level(const Form& form, double K, const TimeConstants& T, double w) {
    return 20 * std::log10(std::abs(open_loop(form, K, T, w)));
}

namespace {

// Coefficients run from the lowest power up, so {1, 2} is 1 + 2p, and {1, 2} times {1, 3} gives
// {1, 5, 6}. Neither operand may be empty.
Polynomial multiply(const Polynomial& a, const Polynomial& b) {
    Polynomial c(a.size() + b.size() - 1, 0.0L);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) c[i + j] += a[i] * b[j];
    return c;
}

}  // namespace

// The closed loop has its poles where numerator plus denominator is zero, so both are multiplied
// out, with g as the gain, and added power by power.
Polynomial characteristic_polynomial(const Form& form, double g, const TimeConstants& T) {
    Polynomial num{static_cast<long double>(g)}, den{1.0L};
    for (int i = 0; i < -form.p_power; ++i) den = multiply(den, {0.0L, 1.0L});
    for (const Factor& f : form.factors)
        for (int i = 0; i < std::abs(f.exponent); ++i) {
            Polynomial& side = f.exponent > 0 ? num : den;
            side = multiply(side, {1.0L, static_cast<long double>(T[f.t])});
        }
    if (form.second_order_t != 0) {
        const long double ts = T[form.second_order_t];
        den = multiply(den, {1.0L, static_cast<long double>(T[form.damping_t]), ts * ts});
    }
    Polynomial sum(std::max(num.size(), den.size()), 0.0L);
    for (std::size_t i = 0; i < num.size(); ++i) sum[i] += num[i];
    for (std::size_t i = 0; i < den.size(); ++i) sum[i] += den[i];
    return sum;
}

// Counts the sign changes in the first column of the Routh array. For p³ + p² + 2p + 8 the rows
// are {1, 2}, {1, 8}, {-6, 0}, {8, 0}: two changes, two roots on the right. nullopt means the
// array cannot decide. The degree must be at least 1, since rows[1] is used.
std::optional<int> right_half_plane_roots(const Polynomial& p) {
    const std::size_t n = p.size() - 1;  // degree
    // Rows of the Routh array, highest power first.
    std::vector<std::vector<long double>> rows(n + 1);
    for (std::size_t k = 0; k <= n; ++k) rows[k % 2].push_back(p[n - k]);
    // An even degree leaves row 1 one entry short.
    rows[1].resize(rows[0].size(), 0.0L);
    for (std::size_t r = 2; r <= n; ++r) {
        const auto& a = rows[r - 2];
        const auto& b = rows[r - 1];
        // The next row divides by b[0], so a value that is zero but for rounding ends the count;
        // the limit is relative to the row above.
        if (std::abs(b[0]) < 1e-12L * std::abs(a[0])) return std::nullopt;
        rows[r].assign(a.size(), 0.0L);
        for (std::size_t j = 0; j + 1 < a.size(); ++j)
            rows[r][j] = (b[0] * a[j + 1] - a[0] * b[j + 1]) / b[0];
    }
    int changes = 0;
    for (std::size_t r = 1; r <= n; ++r) {
        // The loop above tests each divisor but not the last row, where a zero means a root at p =
        // 0.
        if (rows[r][0] == 0) return std::nullopt;
        if ((rows[r][0] > 0) != (rows[r - 1][0] > 0)) ++changes;
    }
    return changes;
}

// Stable means no root in the right half-plane; an undecided array gives an empty result, which
// callers have to handle.
std::optional<bool> closed_loop_stable(const Form& form, double g, const TimeConstants& T) {
    const std::optional<int> roots = right_half_plane_roots(characteristic_polynomial(form, g, T));
    if (!roots) return std::nullopt;
    return *roots == 0;
}

// Makes a test fail at once where the engine would otherwise wait for a key.
int TestPc::NoKeys::read_code() { throw std::logic_error("the engine read a key"); }

// Draws the text alone on a fresh screen of the same mode to learn which pixels its letters cover,
// then asks for the colour at each of them. Pixels between the letters are not compared, and only
// page 0 is read.
bool text_drawn_at(const platform::Framebuffer& screen, int x, int y, const std::string& text, int colour) {
    platform::Framebuffer alone(screen.mode());
    alone.draw_text(x, y, text);
    for (int py = 0; py < alone.height(); ++py)
        for (int px = 0; px < alone.width(); ++px)
            if (alone.index_at(0, px, py) != 0 && screen.index_at(0, px, py) != colour) return false;
    return true;
}

LacTask draw_scripted_stability_task(const std::vector<std::pair<int, int>>& draws) {
    TestPc test;
    for (const auto& [n, value] : draws) test.rng.script(n, {value});
    LacTask task;
    draw_stability_task(test.pc, task);
    return task;
}

// Builds a task from chosen values instead of draws. T[0] is T1 here, and K and each T other than
// the damping term must equal a table value exactly, or index_in throws.
LacTask task_with_values(int number, double K, const std::vector<double>& T) {
    const auto index_in = [](const auto& table, double value) {
        for (std::size_t i = 1; i < table.size(); ++i)
            if (table[i] == value) return static_cast<int>(i);
        throw std::invalid_argument("not a table value: " + std::to_string(value));
    };
    LacTask task = lac_task_of_number(number);
    const ArrangementRow& letters = ARRANGEMENTS[LAC_TASK_CATALOGUE[number].arrangement];
    TimeConstantIndices indices;
    for (int t = 1; t <= static_cast<int>(T.size()); ++t) {
        const int slot = arrangement_slot(task.form, t);
        if (slot == 0) continue;  // the damping term
        const int index = index_in(TIME_CONSTANT_VALUES, T[static_cast<std::size_t>(t - 1)]);
        indices.slot[slot] = index;
        indices.order[letters[slot]] = index;
    }
    set_time_constants(task, indices);
    if (task.second_order) {
        const LacForm& form = lac_form(task.form);
        task.damping = 0.05;
        // Has to follow set_time_constants, as it reads a constant of the task: a damping of 0.05
        // and a second-order constant of 5 give 2 * 0.05 * 5 = 0.5. The damping term passed in T
        // is not read.
        task.T[form.damping_t] = 2 * task.damping * task.T[form.second_order_t];
    }
    task.gain_index = index_in(GAIN_VALUES, K);
    task.K = K;
    return task;
}

// Two columns 320 wide with rows 43 apart: the fourth form on a sheet has i = 3 and stands at x
// 320, y 47. The last sheet stops at FORM_COUNT and leaves the rest blue.
platform::Framebuffer typeset_forms_sheet(int first_form) {
    platform::Framebuffer sheet;
    sheet.set_background_colour(platform::BLUE);
    for (int form = first_form; form < first_form + FORMS_PER_SHEET && form <= FORM_COUNT; ++form) {
        const int i = form - first_form;
        const int x = 320 * (i % 2), y = 43 * (i / 2) + 4;
        sheet.set_colour(platform::LIGHT_GREY);
        sheet.draw_text(x + 4, y + 10, std::to_string(form));
        typeset_lac_transfer_function(sheet, x + 36, y + 2, form, platform::YELLOW);
    }
    return sheet;
}

}  // namespace lac::reference
