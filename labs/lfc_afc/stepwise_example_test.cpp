// The data of the stepwise worked example against W(jw) of each 1995 entry, the sketch
// formulas, the delays and the stage machine, and what the animation shows between its
// prompts (a console that keeps a copy of the screen at every pause).
#include "labs/lfc_afc/stepwise_example.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numbers>
#include <string>
#include <vector>

#include "labs/lfc_afc/afc_plot.hpp"
#include "labs/lfc_afc/reference_model.hpp"

namespace lfc_afc {
namespace {

using platform::Framebuffer;
using testing::angle_difference;
using testing::RationalW;
using namespace platform;  // the colours

constexpr Edition ED = Edition::of_1995;

// The continuous phase of W(jw) in degrees from w = 1e-7 (starting at S1 pi/2) to each of the
// frequencies, in fine steps.
std::vector<double> continuous_phase_degrees(int g, const std::vector<double>& frequencies) {
    const RationalW w = testing::rational_w(ED, g);
    const double s1 = lfc_afc_catalogue(ED).entry(g).multiplier_at(1) * std::numbers::pi / 2;
    double lg = -7, phi = s1 + angle_difference(std::arg(w.at(1e-7)), s1);
    std::vector<double> out;
    for (double f : frequencies) {
        const double target = std::log10(f);
        for (; lg < target; lg += 0.001) phi += angle_difference(std::arg(w.at(std::pow(10.0, lg))), phi);
        phi += angle_difference(std::arg(w.at(f)), phi);
        lg = target;
        out.push_back(phi * 180 / std::numbers::pi);
    }
    return out;
}

// The ends, the quadrants and the moduli at both ends that the example tells, from W.
TEST(LfcStepwiseExample, TellsThePhasesQuadrantsAndModuliOfW) {
    for (int g = 1; g <= 32; ++g) {
        SCOPED_TRACE("entry " + std::to_string(g));
        const RationalW w = testing::rational_w(ED, g);
        std::vector<double> grid;
        for (double lg = -6; lg <= 6.0001; lg += 0.01) grid.push_back(std::pow(10.0, lg));
        const std::vector<double> phase = continuous_phase_degrees(g, grid);
        EXPECT_NEAR(phase.front(), phase_code_info(phase_at_zero(g)).degrees, 0.1);
        EXPECT_NEAR(phase.back(), phase_code_info(phase_at_infinity(g)).degrees, 0.1);
        EXPECT_EQ(phase_code_info(phase_at_zero(g)).phase_row, 210 + phase_code_info(phase_at_zero(g)).degrees / 3);

        // The bands of 90 degrees the phase passes, band t from -360 + 90 (t - 1).
        std::vector<int> bands;
        for (double d : phase) {
            const double pos = (d + 360) / 90;
            if (std::abs(pos - std::round(pos)) < 1e-3) continue;  // on a boundary
            const int t = static_cast<int>(std::floor(pos)) + 1;
            if (bands.empty() || bands.back() != t) bands.push_back(t);
        }
        const ExampleLayout& layout = example_layout(g);
        std::vector<int> path;
        for (int k = 0; k < layout.quadrant_count; ++k) path.push_back(layout.quadrant_path[static_cast<std::size_t>(k)].type);
        EXPECT_EQ(path, bands);

        // |W| toward both ends: its slope per decade tells zero, constant or infinite.
        const auto slope = [&](double f) { return std::log10(std::abs(w.at(10 * f)) / std::abs(w.at(f))); };
        const double low = slope(1e-7), high = slope(1e6);
        EXPECT_EQ(amplitude_at_zero(g), low > 0.5 ? 1 : low > -0.5 ? 2 : 3);
        EXPECT_EQ(amplitude_at_infinity(g), high < -0.5 ? 1 : 2);
        ASSERT_LT(high, 0.5) << "W is proper";
        // A constant end lies on +Re at its distance (pixels) from the origin, within the
        // window of 5 pixels in which the curve is taken to reach its end marker.
        if (amplitude_at_zero(g) == 2) {
            // Entries 6, 8 and 26 put it 5 pixels off: 20 for 25, 105 for 100.
            EXPECT_NEAR(layout.d0, std::abs(w.at(1e-7)), 5 + 1e-9);
            EXPECT_NEAR(std::arg(w.at(1e-7)), 0, 1e-3);
        } else {
            EXPECT_EQ(layout.d0, 650);
            EXPECT_EQ(layout.h0, 349);
        }
        if (amplitude_at_infinity(g) == 2) {
            EXPECT_LT(std::abs(layout.d_inf - std::abs(w.at(1e7))), 5);
            EXPECT_NEAR(angle_difference(std::arg(w.at(1e7)), 0), 0, 1e-3);
            EXPECT_NEAR(layout.h_inf, sketch_amplitude(g, 150), 3.5) << "the sketch ends at its limit line";
        } else {
            EXPECT_EQ(layout.d_inf, 650);
            EXPECT_EQ(layout.h_inf, 349);
        }
    }
}

// Step 5's stages: every curve shows inside box 3 and then reaches its end marker; for
// entries 1 and 2, whose curves start and end at the origin, the end comes one sample after
// the start, as the curve leaves the origin's marker window.
TEST(LfcStepwiseExample, EveryCurveReachesItsEndMarker) {
    for (int g = 1; g <= 32; ++g) {
        const ExampleStages s = example_stages(g);
        EXPECT_GT(s.start_sample, 0) << "entry " << g;
        EXPECT_GT(s.end_sample, s.start_sample) << "entry " << g;
        if (g <= 2) {
            EXPECT_EQ(s.end_sample, s.start_sample + 1) << "entry " << g;
        }
    }
    // Entry 1, 400p/((1 + 5p)(1 + 0.15p)) in box 3 at (460, 270): the first sample off the
    // origin is the first with |W| >= 0.5, w = 10^-2.99 giving 400 x 0.00102 = 0.41; the
    // second, w = 10^-2.98, gives 0.42 ... the first rounding to a pixel off the origin has
    // Im >= 0.5, at w >= 0.5/400 = 10^-2.90 (sample 10).
    EXPECT_EQ(example_stages(1).start_sample, 10);
}

TEST(LfcStepwiseExample, SketchFormulasAndDelays) {
    struct Case {
        int g;
        double w, a;
    };
    // Worked out by hand from the formulas of the sketch kinds.
    const Case cases[] = {
        {9, 2, 990 * std::sqrt(2.0) / std::sqrt(10.0)},              // S9: v = 1
        {12, 50, std::sqrt(40001.0) * std::sqrt(2.0) / std::sqrt(101.0)},  // S12: v = 1
        {6, 110, 18 * std::sqrt(26.0) / std::sqrt(1 + 1.7 * 1.7)},   // S6 (P 5, 1): v = 1
        {1, 62, 300 / std::sqrt(26.0) / std::sqrt(1 + 2.1 * 2.1)},   // S1 (P 5, 0.15): v = 1
        {27, 1.5, 35 * std::sqrt(1 + 1.0 / 9) / std::sqrt(1.04) / std::sqrt(1.0025)},  // S27 (P 10, 1, 0.5)
    };
    for (const Case& c : cases) EXPECT_NEAR(sketch_amplitude(c.g, c.w), c.a, 1e-9) << "entry " << c.g;
    EXPECT_EQ(example_timing(1).d1, 4000);
    EXPECT_EQ(example_timing(3).d2, 2000);
    EXPECT_EQ(example_timing(3).d3, 1000);
    EXPECT_EQ(example_timing(4).d1, 2);
    EXPECT_EQ(example_timing(4).d2, 2);
    EXPECT_EQ(example_timing(9).d3, 2);
}

// A console of scripted key codes that keeps a copy of the screen at every pause.
class PausingConsole : public platform::Console {
public:
    PausingConsole(const Framebuffer& screen, std::deque<int> keys) : screen_(screen), keys_(std::move(keys)) {}
    int read_code() override {
        if (keys_.empty()) throw std::logic_error("no key scripted");
        const int c = keys_.front();
        keys_.pop_front();
        return c;
    }
    bool key_waiting() override { return !keys_.empty(); }
    bool break_flag() override { return false; }
    void clear_break_flag() override {}
    void delay(int ms) override { pauses.push_back({ms, screen_}); }
    std::int32_t time_of_day() override { return 0; }
    void tone_on(int) override {}
    void tone_off() override {}
    std::uint64_t clock_seed() override { return 1; }

    struct Pause {
        int ms;
        Framebuffer screen;
    };
    std::vector<Pause> pauses;

private:
    const Framebuffer& screen_;
    std::deque<int> keys_;
};

// The screen during the fourth-second pause of the modulus step (the second pause of 4000 ms
// of the example): the w -> oo ray is still drawn 1 wide when the two phases differ, and gone
// when they are equal, since erasing the w = 0 ray took it along (entries 6, 7, 9, 10, 15, 17
// and 31).
TEST(LfcStepwiseExample, EqualPhasesLoseTheInfinityRayWithTheZeroRay) {
    int equal_entries = 0;
    for (int g = 1; g <= 32; ++g) {
        Framebuffer screen;
        screen.set_background_colour(CYAN);
        PausingConsole con(screen, {key::ENTER, key::ENTER, key::ENTER, key::ENTER, key::ENTER});
        platform::Random rng;
        std::ostringstream out;
        platform::Pc pc{screen, con, rng, out};
        show_stepwise_example(pc, g, 1);
        std::vector<const Framebuffer*> long_pauses;
        for (const auto& p : con.pauses)
            if (p.ms == 4000) long_pauses.push_back(&p.screen);
        ASSERT_EQ(long_pauses.size(), 2u);
        const Framebuffer& s = *long_pauses[1];
        const testing::Pixel o = testing::box_origin(ED, 3, g);
        const int deg = phase_code_info(phase_at_infinity(g)).degrees;
        // A point of the ray (the rays up end at row 232, 8 rows above entry 28's origin).
        const testing::Pixel along = deg == 90 || deg == -270 ? testing::Pixel{o.x, o.y - 5}
                                     : deg == -90             ? testing::Pixel{o.x, o.y + 12}
                                     : deg == -180            ? testing::Pixel{o.x - 20, o.y}
                                                              : testing::Pixel{o.x + 20, o.y};
        const bool equal = phase_at_zero(g) == phase_at_infinity(g);
        equal_entries += equal;
        EXPECT_EQ(s.index_at(0, along.x, along.y) == LIGHT_MAGENTA, !equal) << "entry " << g;
    }
    EXPECT_EQ(equal_entries, 7);
}

}  // namespace
}  // namespace lfc_afc
