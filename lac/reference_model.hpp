#pragma once
// Test tooling: an independent model of a LAC task's open loop, built from the W(p) text of
// its form as the catalogue writes it (not from the engine's factor table), evaluated with
// std::complex, and the closed loop's characteristic polynomial with a Routh-Hurwitz count.
#include <complex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lac/catalogue.hpp"
#include "lac/exact.hpp"
#include "platform/pc.hpp"

namespace lac::reference {

// The W(p) texts of forms 1..93.
std::string_view form_text(int form);

struct Factor {
    int t;         // T1..T4
    int exponent;  // negative in the denominator
};
struct Form {
    int p_power = 0;
    std::vector<Factor> factors;
    int second_order_t = 0, damping_t = 0;
};
// Parses a W(p) text such as "K(T1p+1)²/(p³(T2p+1)(T3²p²+T4p+1))".
Form parse_form(std::string_view text);

// The time-constant slot that gives T_t of a form (slot meaning of the catalogue).
int slot_of(int form, int t);

// W(jw) of a form with gain K and time constants T1..T4.
std::complex<double> open_loop(const Form& form, double K, const TimeConstants& T, double w);
// The phase in degrees summed over the factors: continuous, m * 90 at w -> 0.
double open_loop_phase(const Form& form, const TimeConstants& T, double w);
double open_loop_level(const Form& form, double K, const TimeConstants& T, double w);

// A polynomial in p, coefficients from the constant term up.
using Polynomial = std::vector<long double>;
// den(p) + g num(p) of 1 + W(p) with W's gain replaced by g.
Polynomial characteristic_polynomial(const Form& form, double g, const TimeConstants& T);
// Roots in the right half-plane by the Routh array; none when a first-column entry
// vanishes (a root on or next to the imaginary axis).
std::optional<int> right_half_plane_roots(const Polynomial& p);
// Stable, unstable, or none when the closed loop is next to the boundary.
std::optional<bool> closed_loop_stable(const Form& form, double g, const TimeConstants& T);

// A Pc for engine routines that draw random numbers or clear screen bands; it has no keys.
struct TestPc {
    class NoKeys : public platform::Console {
    public:
        int read_code() override;
        bool key_waiting() override { return false; }
        bool break_flag() override { return false; }
        void clear_break_flag() override {}
        void delay(int) override {}
        std::int32_t time_of_day() override { return 0; }
        void tone_on(int) override {}
        void tone_off() override {}
        std::uint64_t clock_seed() override { return 1; }
    };
    platform::Framebuffer gfx;
    NoKeys con;
    platform::Random rng;
    std::ostringstream out;
    platform::Pc pc{gfx, con, rng, out};
    explicit TestPc(std::uint64_t seed = 1) : rng(seed) {}
};

// Whether every pixel of a text drawn alone at (x, y) has the colour on the screen.
bool text_drawn_at(const platform::Framebuffer& screen, int x, int y, const std::string& text, int colour);

// A task drawn with these random values: t, then per try A, B, C (D) and the gain index
// (each as the 0-based value the generator returns).
LacTask draw_scripted_stability_task(const std::vector<std::pair<int, int>>& draws);

// Task `number` with the gain K and the time constants T1, T2, ... of its W(p), all values
// of the tables (the damping term of a second-order factor is set for the damping 0.05, as
// the draw sets it). Throws std::invalid_argument for a value not in the tables.
LacTask task_with_values(int number, double K, const std::vector<double>& T);

// A sheet of typeset W(p) forms, FORMS_PER_SHEET of them from `first_form` on, each with its
// number, in two columns on blue: what the gallery shows and the golden test pins.
inline constexpr int FORMS_PER_SHEET = 16;
platform::Framebuffer typeset_forms_sheet(int first_form);

}  // namespace lac::reference
