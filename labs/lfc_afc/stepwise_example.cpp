/*
 * Shows one catalogue entry of the 1995 edition as a worked example, leading from its LAC and
 * phase curve to the finished AFC in box 3's place. The upper functions derive the phase codes and
 * the behaviour of the modulus at w = 0 and w -> infinity from the entry's slopes and phase
 * multipliers, while pixel positions and sketch shapes come from a hand-set table. An Example
 * holds these results for one run and draws five steps in a fixed order, with a wait for a key
 * between them. Later steps erase marks of earlier ones by redrawing them in the blue of the
 * background, so positions, line widths and order must agree between steps. A SavedScreen puts the
 * covered areas back on each way out.
 */
#include "labs/lfc_afc/stepwise_example.hpp"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/glyphs.hpp"
#include "labs/lfc_afc/afc_plot.hpp"
#include "labs/lfc_afc/catalogue.hpp"

namespace lfc_afc {
namespace {

using platform::Framebuffer;
using platform::LineStyle;
using platform::Pc;
using platform::Point;
namespace key = platform::key;

constexpr Edition EDITION = Edition::of_1995;
// The layout table has one element more than this, an empty one at index 0, so that an entry's
// number is its index.
constexpr int ENTRY_COUNT = 32;

// The index is the phase code, with an empty element at 0. The second number is the row of that
// phase on the phase plot, 210 + degrees / 3: for -270 degrees it is 210 - 90 = 120.
constexpr std::array<PhaseCodeInfo, 7> PHASE_CODES{{
    {},
    {0, 210, "(0)=0", "0"},
    {90, 240, "(0)=90", "90"},
    {-90, 180, "(0)=-90", "-90"},
    {-180, 150, "(0)=-180", "-180"},
    {-270, 120, "(0)=-270", "-270"},
    {-360, 90, "(0)=-360", "-360"},
}};

// quadrant items (type, dx, dy), d0, h0, d_inf, h_inf, sketch
constexpr std::array<ExampleLayout, ENTRY_COUNT + 1> EXAMPLE_LAYOUTS{{
    {},
    {2, {{{5, 25, -20}, {4, 25, 20}, {}}}, 650, 349, 650, 349, SketchKind::S1},  // 1
    {3, {{{5, 35, -20}, {4, 25, 20}, {3, -25, 20}}}, 650, 349, 650, 349, SketchKind::S2},  // 2
    {2, {{{5, 35, -20}, {4, 29, 20}, {}}}, 650, 349, 8, 23, SketchKind::S3},  // 3
    {1, {{{5, 25, -20}, {}, {}}}, 650, 349, 80, 66, SketchKind::S4},  // 4
    {2, {{{6, -25, -20}, {5, 25, -24}, {}}}, 650, 349, 62, 60, SketchKind::S5},  // 5
    {1, {{{5, 60, -30}, {}, {}}}, 20, 20, 126, 50, SketchKind::S6},  // 6
    {1, {{{4, 60, 30}, {}, {}}}, 120, 60, 23, 17, SketchKind::S7},  // 7
    {2, {{{4, 25, 20}, {3, -25, 20}, {}}}, 105, 55, 650, 349, SketchKind::S8},  // 8
    {1, {{{3, -25, 20}, {}, {}}}, 650, 349, 650, 349, SketchKind::S9},  // 9
    {1, {{{4, 25, 20}, {}, {}}}, 650, 349, 650, 349, SketchKind::S10},  // 10
    {2, {{{3, -25, 20}, {2, -25, -20}, {}}}, 650, 349, 650, 349, SketchKind::S11},  // 11
    {2, {{{3, -25, 20}, {4, 25, 20}, {}}}, 650, 349, 6, 19, SketchKind::S12},  // 12
    {1, {{{3, -55, 20}, {}, {}}}, 650, 349, 650, 349, SketchKind::S9},  // 13
    {1, {{{2, -55, -20}, {}, {}}}, 650, 349, 650, 349, SketchKind::S9},  // 14
    {1, {{{2, -55, -20}, {}, {}}}, 650, 349, 650, 349, SketchKind::S9},  // 15
    {2, {{{3, -55, 20}, {4, 25, 20}, {}}}, 650, 349, 7, 19, SketchKind::S12},  // 16
    {1, {{{3, -55, 20}, {}, {}}}, 650, 349, 650, 349, SketchKind::S9},  // 17
    {2, {{{3, -55, 20}, {4, 25, 20}, {}}}, 650, 349, 650, 349, SketchKind::S9},  // 18
    {2, {{{2, -55, -20}, {3, -55, 20}, {}}}, 650, 349, 650, 349, SketchKind::S9},  // 19
    {2, {{{3, -25, 20}, {2, -25, -20}, {}}}, 650, 349, 650, 349, SketchKind::S9},  // 20
    {3, {{{2, -55, -20}, {3, -55, 20}, {4, 25, 20}}}, 650, 349, 6, 19, SketchKind::S12},  // 21
    {1, {{{2, -55, -20}, {}, {}}}, 650, 349, 650, 349, SketchKind::S9},  // 22
    {2, {{{2, -75, -20}, {3, -55, 15}, {}}}, 650, 349, 650, 349, SketchKind::S9},  // 23
    {3, {{{2, -35, -20}, {3, -35, 15}, {4, 25, 15}}}, 650, 349, 6, 19, SketchKind::S12},  // 24
    {1, {{{1, 40, -20}, {}, {}}}, 650, 349, 650, 349, SketchKind::S9},  // 25
    {1, {{{4, 45, 20}, {}, {}}}, 105, 52, 650, 349, SketchKind::S26},  // 26
    {2, {{{5, 35, -20}, {4, 25, 20}, {}}}, 10, 37, 650, 349, SketchKind::S27},  // 27
    {3, {{{4, 25, 20}, {3, -35, 20}, {2, -35, -20}}}, 100, 51, 650, 349, SketchKind::S8},  // 28
    {2, {{{3, -25, 20}, {2, -25, -20}, {}}}, 650, 349, 650, 349, SketchKind::S9},  // 29
    {2, {{{4, 25, 20}, {3, -25, 20}, {}}}, 650, 349, 650, 349, SketchKind::S10},  // 30
    {2, {{{3, -55, 20}, {4, 25, 20}, {}}}, 650, 349, 650, 349, SketchKind::S10},  // 31
    {2, {{{2, -35, -20}, {1, 20, -20}, {}}}, 650, 349, 650, 349, SketchKind::S9},  // 32
}};

// Gives 0 for an angle that has no code, such as 180 or -450.
constexpr PhaseCode code_of(int degrees) {
    // The search starts at 1 because the empty element 0 also holds 0 degrees; from 0 on, an angle
    // of 0 would get code 0 instead of 1.
    for (int c = 1; c <= 6; ++c)
        if (PHASE_CODES[static_cast<std::size_t>(c)].degrees == degrees) return c;
    return 0;
}

const LfcAfcEntry& entry_of(int g) { return lfc_afc_catalogue(EDITION).entry(g); }

// Guards the table against index 0, its empty element, as well as against numbers past the end.
const ExampleLayout& layout_of(int g) {
    if (g < 1 || g > ENTRY_COUNT) throw std::out_of_range("no example of entry " + std::to_string(g));
    return EXAMPLE_LAYOUTS[static_cast<std::size_t>(g)];
}

}  // namespace

// Code 0, the answer of phase_code_of for an angle without a code, is refused here, so such an
// angle surfaces as an exception once its text or row is needed.
const PhaseCodeInfo& phase_code_info(PhaseCode code) {
    if (code < 1 || code > 6) throw std::out_of_range("no phase code " + std::to_string(code));
    return PHASE_CODES[static_cast<std::size_t>(code)];
}

PhaseCode phase_code_of(int degrees) { return code_of(degrees); }

// The first multiplier counts quarter turns at w -> 0: -2 gives -180 degrees, code 4.
PhaseCode phase_at_zero(int g) { return code_of(90 * entry_of(g).multiplier_at(1)); }

// Each break adds its own multiplier of quarter turns to the starting one, so the phase far to the
// right is 90 degrees times the sum. Multipliers -1, -1 and 1 give -90 degrees, code 3. There is
// one multiplier more than there are breaks, hence the + 1.
PhaseCode phase_at_infinity(int g) {
    const LfcAfcEntry& e = entry_of(g);
    int sum = 0;
    for (int i = 1; i <= e.break_count + 1; ++i) sum += e.multiplier_at(i);
    return code_of(90 * sum);
}

// A LAC that rises from the left means a modulus starting at 0 (kind 1), a level one a constant
// (kind 2), and a falling one a modulus that grows without bound as w -> 0 (kind 3).
int amplitude_at_zero(int g) {
    const double s = entry_of(g).slope_at(1);
    return s > 0 ? 1 : s == 0 ? 2 : 3;
}

// The last slope decides: falling gives A = 0 (kind 1), and a slope that is not negative gives
// kind 2, a constant. Kind 3 does not occur at this end.
int amplitude_at_infinity(int g) {
    const LfcAfcEntry& e = entry_of(g);
    return e.slope_at(e.break_count + 1) < 0 ? 1 : 2;
}

const ExampleLayout& example_layout(int g) { return layout_of(g); }

// The height in pixels of the modulus sketch at column w. The formulas shape a readable picture
// and are not the entry's true modulus: several scale the time constants or replace them by fixed
// numbers. The kinds that divide by v need w > 0, which the caller keeps by starting at 1.
double sketch_amplitude(int g, double w) {
    const LfcAfcEntry& e = entry_of(g);
    const double p1 = e.time_constant_at(1), p2 = e.time_constant_at(2), p3 = e.time_constant_at(3);
    // sqrt(1 + (T v)^2)
    const auto f = [](double t, double v) { return std::sqrt(1 + t * t * v * v); };
    // In each formula the divisor of w stretches the curve over the 150 columns of the sketch. A
    // leading v makes it start from 0, 1 / v makes it come down from infinity, and neither makes
    // it start at the constant in front. For large v each f(T, v) grows like T v, so the balance
    // of factors above and below the line sets the limit.
    switch (layout_of(g).sketch_kind) {
    case SketchKind::S1: {
        const double v = w / 62;
        return 300 * v / f(p1, v) / f(14 * p2, v);
    }
    case SketchKind::S2: {
        const double v = w / 90;
        return 510 * v / f(p1, v) / f(p2, v) / f(15 * p3, v);
    }
    case SketchKind::S3: {
        const double v = w / 150;
        return 600 * v / f(p1, v) / f(4 * p2, v) * f(15 * p3, v);
    }
    case SketchKind::S4: {
        const double v = w / 70;
        return 350 * v / f(p1, v) * f(p2, v) / f(p3, v);
    }
    case SketchKind::S5: {
        const double v = w / 30;
        return 5 * v * f(p1, v) / f(p2, v) / f(2 * p3, v);
    }
    // Starts at 18 for w = 0 and levels off at 18 p1 / (1.7 p2), which has to stay close to the h0
    // and h_inf of the layouts using this kind, since the marks are placed from those.
    case SketchKind::S6: {
        const double v = w / 110;
        return 18 * f(p1, v) / f(1.7 * p2, v);
    }
    case SketchKind::S7: {
        const double v = w / 350;
        return 60 / f(p1, v) * f(p2, v);
    }
    case SketchKind::S8: {
        const double v = w / 140;
        return 50 / f(p1, v) / f(p2, v) * f(p3, v);
    }
    // No time constant of the entry enters, so the many entries of this kind share one curve. It
    // falls from about 1228 at w = 1 to about 4 at w = 150.
    case SketchKind::S9: {
        const double v = w / 2;
        return 990 / v * f(1, v) / f(3, v);
    }
    case SketchKind::S10: {
        const double v = w / 4000;
        return 0.08 / v * f(p1, v) / f(p2, v);
    }
    case SketchKind::S11: {
        const double v = w / 320;
        return 4 / v / f(p1, v) / f(p2, v);
    }
    // For large v this tends to 200 * 1 / 10 = 20 pixels, next to the h_inf of 19 in the layouts
    // of this kind.
    case SketchKind::S12: {
        const double v = w / 50;
        return 1 / v * f(200, v) * f(1, v) / f(10, v);
    }
    case SketchKind::S26: {
        const double v = w / 200;
        return 50 / f(p1, v) * f(p2, v) / f(p3, v);
    }
    // The value at w = 0 is 35, near the h0 of 37 given for entry 27; changing one calls for
    // changing the other.
    case SketchKind::S27: {
        const double v = w / 1.5;
        return 35 * f(p1 / 30, v) / f(p2 / 5, v) / f(p3 / 10, v);
    }
    }
    return 0;
}

// Up to a view_count of 3 the pauses last from one to four seconds; beyond that they shrink to 2
// ms, so a repeated example appears almost at once.
ExampleTiming example_timing(int view_count) {
    if (view_count > 3) return {2, 2, 2};
    return {4000, 2000, 1000};
}

// Runs through the samples without drawing and finds the ones at which afc_step must clear the
// marks of the curve's two ends. A stage that is not reached stays 0, which matches no sample
// because the samples count from 1.
ExampleStages example_stages(int g) {
    const Point o = afc_origin(EDITION, 3, g);
    const int d_inf = layout_of(g).d_inf;
    ExampleStages stages;
    for (int i = 1; i <= AFC_SAMPLE_COUNT; ++i) {
        const AfcPoint p = lfc_afc_point(EDITION, g, afc_sample_frequency(i));
        // Rounding is the same as in afc_step, so the indices found here belong to the pixels
        // drawn there.
        const int re = static_cast<int>(std::lround(p.re)), im = static_cast<int>(std::lround(p.im));
        const int x = o.x + re, y = o.y - im;
        // The end is looked for before the start is set in the same pass, so the end sample is at
        // least one later than the start sample. Without this order a curve entering the box close
        // to its end mark could get both at once.
        if (stages.start_sample != 0 && stages.end_sample == 0) {
            // The window surrounds the end mark: up to 8 columns and 3 rows from the origin when A
            // goes to 0, up to 4 columns and 2 rows from the point d_inf on +Re when it goes to a
            // constant.
            const bool reached = amplitude_at_infinity(g) == 1
                                     ? (x > o.x - 9 && x < o.x + 9 && y > o.y - 4 && y < o.y + 4)
                                     : (x > o.x + d_inf - 5 && x < o.x + d_inf + 5 && y > o.y - 3 && y < o.y + 3);
            if (reached) stages.end_sample = i;
        }
        // Samples that round to the origin itself are passed over. A curve with A(0) = 0 stays on
        // that pixel for a while, and its start counts from the first visible step away from it.
        if (stages.start_sample == 0 && inside_afc_box(3, x, y) && !(re == 0 && im == 0)) stages.start_sample = i;
    }
    return stages;
}

void draw_roman_numeral(Framebuffer& gfx, int type, int x, int y, int colour) {
    gfx.set_colour(colour);
    // The serif rows at the top and bottom; the stems fill the seven rows between them.
    const auto bars = [&](int top_end, int bottom_end) {
        gfx.draw_line(x, y, x + top_end, y);
        gfx.draw_line(x, y + 8, x + bottom_end, y + 8);
    };
    const auto stems = [&](std::initializer_list<int> columns) {
        for (int c : columns) gfx.draw_line(x + c, y + 1, x + c, y + 7);
    };
    switch (type) {
    case 1:
    case 5:
        bars(5, 5);
        stems({2, 3});
        break;
    case 2:
    case 6:
        bars(9, 9);
        stems({2, 3, 6, 7});
        break;
    case 3:
        bars(13, 13);
        stems({2, 3, 6, 7, 10, 11});
        break;
    // Type 4, and whatever is not listed above: a stem for the I, then two doubled slanting lines
    // that meet at the bottom for the V.
    default:
        bars(14, 13);
        stems({2, 3});
        gfx.draw_line(x + 6, y + 1, x + 8, y + 7);
        gfx.draw_line(x + 7, y + 1, x + 9, y + 7);
        gfx.draw_line(x + 9, y + 7, x + 11, y + 1);
        gfx.draw_line(x + 10, y + 7, x + 12, y + 1);
        break;
    }
}

namespace {

using platform::BLUE;
using platform::LIGHT_GREY;
using platform::LIGHT_MAGENTA;
using platform::LIGHT_RED;
using platform::WHITE;
using platform::YELLOW;

// A right arrow whose shaft runs from (x1, y) to its head at (x2, y), with the head lines
// going back `back` pixels and `spread` up and down.
void draw_arrow(Framebuffer& gfx, int x1, int x2, int y, int back, int spread) {
    // Colour and line width are the caller's, so the same arrow comes out thin or bold depending
    // on what was drawn before it.
    gfx.draw_line(x1, y, x2, y);
    gfx.draw_line(x2, y, x2 - back, y + spread);
    gfx.draw_line(x2, y, x2 - back, y - spread);
}

// An infinity sign of two circles of radius 3.
void draw_infinity(Framebuffer& gfx, int x, int y) {
    // The centres are 6 apart, twice the radius, so the circles touch at x + 3.
    gfx.draw_circle(x, y, 3);
    gfx.draw_circle(x + 6, y, 3);
}

void draw_phase_at_zero_text(Framebuffer& gfx, PhaseCode code, int x, int y, int colour) {
    kit::draw_psi_glyph(gfx, x, y + 2, colour);
    kit::draw_text_in_colour(gfx, x + 10, y, colour, phase_code_info(code).zero_text);
}

// The text leaves a blank between the brackets and a gap after them, which the drawn infinity sign
// and arrow fill. The colour is restored afterwards, but the line width is used as it stands.
void draw_phase_at_infinity_text(Framebuffer& gfx, PhaseCode code, int x, int y, int colour) {
    const int previous = gfx.colour();
    kit::draw_psi_glyph(gfx, x, y + 2, colour);
    gfx.set_colour(colour);
    gfx.draw_text(x + 10, y, "( )");
    gfx.draw_text(x + 44, y, phase_code_info(code).infinity_text);
    draw_arrow(gfx, x + 34, x + 42, y + 3, 2, 2);
    // A second, longer pair of head lines over the first makes this small arrow head look filled.
    gfx.draw_line(x + 42, y + 3, x + 39, y + 5);
    gfx.draw_line(x + 42, y + 3, x + 39, y + 1);
    draw_infinity(gfx, x + 19, y + 3);
    gfx.set_colour(previous);
}

// Kinds 1 and 2 are plain text; kind 3 needs the arrow and the infinity sign drawn after it. The
// previous colour comes back at the end.
void draw_amplitude_at_zero_text(Framebuffer& gfx, int kind, int x, int y, int colour) {
    const int previous = gfx.colour();
    gfx.set_colour(colour);
    if (kind == 1) gfx.draw_text(x + 8, y, "A(0)=0");
    if (kind == 2) gfx.draw_text(x + 8, y, "A(0)=const");
    if (kind == 3) {
        gfx.draw_text(x + 8, y, "A(0)");
        draw_arrow(gfx, x + 40, x + 48, y + 3, 3, 2);
        draw_infinity(gfx, x + 53, y + 3);
    }
    gfx.set_colour(previous);
}

void draw_amplitude_at_infinity_text(Framebuffer& gfx, int kind, int x, int y, int colour) {
    const int previous = gfx.colour();
    gfx.set_colour(colour);
    gfx.draw_text(x + 8, y, "A( )");
    gfx.draw_text(x + 50, y, kind == 1 ? "0" : "const");
    draw_arrow(gfx, x + 40, x + 48, y + 3, 3, 2);
    draw_infinity(gfx, x + 25, y + 3);
    gfx.set_colour(previous);
}

// (x, y) is the origin of the sketch; the axes reach 170 columns to the right and 80 rows up. They
// are drawn in the line width in force, so callers set 1 first when they want thin axes.
void draw_amplitude_sketch_axes(Framebuffer& gfx, int x, int y, int colour) {
    const int previous = gfx.colour();
    gfx.set_colour(colour);
    gfx.draw_line(x - 6, y, x + 170, y);
    gfx.draw_line(x + 170, y, x + 167, y - 2);
    gfx.draw_line(x + 170, y, x + 167, y + 2);
    gfx.draw_line(x, y - 80, x, y + 3);
    gfx.draw_line(x, y - 80, x + 2, y - 78);
    gfx.draw_line(x, y - 80, x - 2, y - 78);
    gfx.draw_text(x - 12, y - 80, "A");
    gfx.draw_text(x - 12, y - 10, "0");
    gfx.draw_text(x + 170, y - 10, "w");
    gfx.set_colour(previous);
}

// The dashed limit of a constant A(oo) across the sketch; solid lines of width 1 after it.
void draw_amplitude_limit_line(Framebuffer& gfx, int g, int x, int y, int colour) {
    const int previous = gfx.colour();
    // The limit's height above the w axis: entry 3 has 23, so with the axis at row 191 the line
    // runs along row 168.
    const int h = layout_of(g).h_inf;
    gfx.set_colour(colour);
    gfx.set_line(LineStyle::Dashed, 1);
    gfx.draw_line(x, y - h, x + 150, y - h);
    gfx.set_line(LineStyle::Solid, 1);
    gfx.set_colour(previous);
}

void text(Framebuffer& gfx, int x, int y, const char* s, int colour = WHITE) { kit::draw_text_in_colour(gfx, x, y, colour, s); }

// Leaves the slash fill set; code that needs a solid fill has to choose it again, as prepare does.
void hatched_bar(Framebuffer& gfx, int x1, int y1, int x2, int y2) {
    gfx.set_fill(platform::FillStyle::Slash, BLUE);
    gfx.fill_bar(x1, y1, x2, y2);
}

// The screen areas the example draws on, saved on entry and put back in the reverse order
// when it is left, however that happens.
class SavedScreen {
public:
    explicit SavedScreen(Framebuffer& gfx) : gfx_(gfx) {}
    // A copy would put the same areas back a second time when it is destroyed.
    SavedScreen(const SavedScreen&) = delete;
    SavedScreen& operator=(const SavedScreen&) = delete;
    ~SavedScreen() {
        // Going backwards lets the earliest save win where areas overlap, and that one holds the
        // picture from before the example.
        for (auto it = areas_.rbegin(); it != areas_.rend(); ++it) gfx_.put_back(it->first.x, it->first.y, it->second);
    }
    // Has to be called before the first drawing in the area, since it keeps the pixels as they are
    // at the call.
    void save(int x1, int y1, int x2, int y2) { areas_.emplace_back(Point{x1, y1}, gfx_.save_area(x1, y1, x2, y2)); }

private:
    Framebuffer& gfx_;
    std::vector<std::pair<Point, platform::SavedArea>> areas_;
};

// One run of the example: the entry, its origin in box 3's place and the delays.
struct Example {
    // The members are filled by position in show_stepwise_example, so their order here must match
    // the list there. The references have to outlive the run; layout points into the constant
    // table.
    Pc& pc;
    Framebuffer& gfx;
    int g;
    Point o;
    ExampleTiming timing;
    PhaseCode zero, infinity;
    int a_zero, a_inf;
    const ExampleLayout& layout;

    void pause(int ms) { pc.con.delay(ms); }

    // Codes 1 and 6 (0 and -360 degrees) point along +Re, 2 and 5 (90 and -270) along +Im, which
    // is up the screen, 3 along -Im and 4 along -Re. The ends stop short of the box edges.
    Point ray_end(PhaseCode code) const {
        switch (code) {
        case 1:
        case 6: return {610, o.y};
        case 2:
        case 5: return {o.x, 232};
        case 3: return {o.x, 309};
        default: return {440, o.y};
        }
    }

    // The ray of a phase from the origin: 3 wide when it is vertical, 1 wide otherwise.
    void ray(PhaseCode code, int colour) {
        // The colour and width set here stay in force after the call, and the next drawing has to
        // allow for that.
        const Point end = ray_end(code);
        gfx.set_colour(colour);
        gfx.set_line(LineStyle::Solid, end.x == o.x ? 3 : 1);
        gfx.draw_line(o.x, o.y, end.x, end.y);
    }

    // The axes of the plane in light grey, in the line width in force: 1 wide as first drawn
    // and after the w = 0 ray is erased, 3 wide where they are redrawn after the other
    // 3-wide erases.
    void box_axes() { draw_afc_box_axes(gfx, EDITION, 3, g, LIGHT_GREY); }

    // The stroke from the origin along a phase's direction, `length` pixels along Re or
    // `height` along Im.
    void stroke_along(PhaseCode code, int length, int height) {
        // Serves both to draw a mark and to erase it: marks are 6 by 3 long, the erases 9 by 4, so
        // that an erase covers the whole mark.
        switch (code) {
        case 1:
        case 6: gfx.draw_line(o.x, o.y, o.x + length, o.y); break;
        case 2:
        case 5: gfx.draw_line(o.x, o.y, o.x, o.y - height); break;
        case 3: gfx.draw_line(o.x, o.y, o.x, o.y + height); break;
        default: gfx.draw_line(o.x, o.y, o.x - length, o.y); break;
        }
    }

    // The mark of an end of the curve in the plane, line width 3: a short stroke at the
    // origin (A zero), a stroke on +Re at d (A constant), a tick outside the box edge in the
    // phase's direction (A infinite).
    void amplitude_end_marker(int kind, PhaseCode code, int d, int colour) {
        // Only kinds 1 and 3 use the direction of the phase. A constant is marked on +Re at
        // distance d, 5 pixels long, whatever the code.
        gfx.set_colour(colour);
        gfx.set_line(LineStyle::Solid, 3);
        if (kind == 1) {
            stroke_along(code, 6, 3);
        } else if (kind == 2) {
            gfx.draw_line(o.x + d - 2, o.y, o.x + d + 2, o.y);
        } else {
            switch (code) {
            case 1:
            case 6: gfx.draw_line(620, o.y, 628, o.y); break;
            case 2:
            case 5: gfx.draw_line(o.x, 227, o.x, 222); break;
            case 3: gfx.draw_line(o.x, 314, o.x, 319); break;
            default: gfx.draw_line(430, o.y, 422, o.y); break;
            }
        }
    }

    // The prompt line; false when the student leaves with Esc.
    bool wait_for_step() {
        hatched_bar(gfx, 422, 335, 635, 345);
        text(gfx, 443, 337, "  ENTER - продолжение", YELLOW);
        // Steps may end with width 3 still set; the next one starts thin again because of this
        // line.
        gfx.set_line(LineStyle::Solid, 1);
        // Keys other than Enter and Esc are read and dropped.
        for (;;) {
            const int code = pc.con.read_code();
            if (code == key::ENTER) return true;
            if (code == key::ESC) return false;
        }
    }

    void prepare() {
        gfx.set_line(LineStyle::Solid, 3);
        gfx.set_fill(platform::FillStyle::Solid, BLUE);
        gfx.fill_bar(420, 3, 637, 347);
        gfx.set_colour(platform::LIGHT_CYAN);
        gfx.draw_rectangle(420, 3, 637, 347);
        // The bar holds two text lines, the title at row 327 and the prompt at 337. The steps
        // renew just the lower part, from row 335, to clear the prompt while keeping the title.
        hatched_bar(gfx, 422, 325, 635, 345);
        text(gfx, 424, 327, "Разбор примера. Esc-выход.", YELLOW);
        gfx.set_line(LineStyle::Solid, 1);
    }

    void phase_step(SavedScreen& saved) {
        text(gfx, 425, 6, "По ЛФЧХ можно определить:");
        box_axes();
        text(gfx, 423, 210, "Комплексная плоскость.");
        pause(timing.d3);
        text(gfx, 428, 14, "1) Значения   при w=0");
        text(gfx, 428, 22, "    и при w   :");
        kit::draw_psi_glyph(gfx, 523, 16, WHITE);
        gfx.set_colour(WHITE);
        draw_arrow(gfx, 518, 526, 25, 2, 2);
        gfx.draw_line(526, 25, 523, 27);
        gfx.draw_line(526, 25, 523, 23);
        draw_infinity(gfx, 531, 25);
        pause(timing.d2);

        draw_phase_at_zero_text(gfx, zero, 452, 30, LIGHT_RED);
        ray(zero, LIGHT_RED);
        const int r0 = phase_code_info(zero).phase_row;
        // This piece of the phase plot lies left of column 418, outside the area saved at the
        // start, so it needs its own save before the line is drawn over it.
        saved.save(20, r0, 70, r0);
        gfx.set_colour(LIGHT_RED);
        // A vertical ray leaves width 3 behind. The saved area is one row high, so a wider line
        // would leave traces on the plot after the example.
        gfx.set_line(LineStyle::Solid, 1);
        gfx.draw_line(20, r0, 70, r0);
        pause(timing.d1);

        draw_phase_at_infinity_text(gfx, infinity, 548, 30, LIGHT_MAGENTA);
        // When both phases have the same direction this ray is painted over the first one.
        ray(infinity, LIGHT_MAGENTA);
        const int r_inf = phase_code_info(infinity).phase_row;
        saved.save(360, r_inf, 410, r_inf);
        gfx.set_colour(LIGHT_MAGENTA);
        gfx.set_line(LineStyle::Solid, 1);
        gfx.draw_line(360, r_inf, 410, r_inf);
    }

    // Shows the quadrants the curve passes, in the order of the layout, at once in the plane and
    // beside the phase plot.
    void quadrant_step() {
        hatched_bar(gfx, 422, 335, 635, 345);
        text(gfx, 428, 40, "2) Какие квадранты");
        text(gfx, 428, 48, "   проходит АФХ.");
        // All six types stand in a column, each between the rows of the two phases that bound it.
        // Type 4 is at row 190, between 180 (-90 degrees) and 210 (0 degrees), hence quadrant IV.
        for (int t = 1; t <= 6; ++t) draw_roman_numeral(gfx, t, 200, 100 + 30 * (t - 1), WHITE);
        pause(timing.d2);
        for (int k = 0; k < layout.quadrant_count; ++k) {
            const QuadrantItem& q = layout.quadrant_path[static_cast<std::size_t>(k)];
            // The numeral in the plane and its twin beside the phase plot turn yellow together.
            // Entry 2 has types 5, 4 and 3, so I, IV and III light up at rows 220, 190 and 160.
            draw_roman_numeral(gfx, q.type, o.x + q.dx, o.y + q.dy, YELLOW);
            draw_roman_numeral(gfx, q.type, 200, 100 + 30 * (q.type - 1), YELLOW);
            // There is no pause after the last quadrant because the prompt follows directly.
            if (k + 1 < layout.quadrant_count) pause(timing.d2);
        }
    }

    // The A(0) marks of the sketch, one per kind.
    void sketch_zero_mark(int kind) {
        // The marks sit on the A axis at column 442: at its foot for 0, five rows centred on the
        // height h0 for a constant, and just above the arrow tip at row 111 for infinity.
        if (kind == 1) gfx.draw_line(442, 191, 442, 187);
        if (kind == 2) gfx.draw_line(442, 189 - layout.h0, 442, 193 - layout.h0);
        if (kind == 3) gfx.draw_line(442, 110, 442, 106);
    }

    void sketch_infinity_mark(int kind) {
        // Kind 1 lies on the w axis just past its arrow tip at column 612, kind 2 at the height of
        // the limit, just past the dashed line that ends at column 592.
        if (kind == 1) gfx.draw_line(614, 191, 622, 191);
        if (kind == 2) gfx.draw_line(596, 191 - layout.h_inf, 602, 191 - layout.h_inf);
    }

    // Replaces the two phase rays, one after the other, by marks for the ends of the curve, and
    // puts the matching marks on the axes of a new modulus sketch.
    void modulus_step() {
        hatched_bar(gfx, 422, 335, 635, 345);
        text(gfx, 425, 61, "По ЛАХ можно определить:");
        text(gfx, 428, 69, "1) Характер АЧХ при w=0");
        text(gfx, 428, 77, "   и при w    :");
        gfx.set_colour(WHITE);
        draw_infinity(gfx, 525, 80);
        draw_arrow(gfx, 510, 518, 80, 2, 2);
        gfx.draw_line(518, 80, 515, 82);
        gfx.draw_line(518, 80, 515, 78);
        draw_amplitude_sketch_axes(gfx, 442, 191, WHITE);
        pause(timing.d2);

        gfx.set_colour(BLUE);
        // Width 3 erases a ray of either width. The axes follow because the ray ran along one of
        // them and the erase took that part away.
        gfx.set_line(LineStyle::Solid, 3);
        gfx.draw_line(o.x, o.y, ray_end(zero).x, ray_end(zero).y);
        gfx.set_line(LineStyle::Solid, 1);
        box_axes();
        // The axes just drawn run over the second ray too, and codes 1 and 6 even share one ray,
        // so it is drawn again. With equal codes the ray has been erased for good and nothing is
        // brought back.
        if (zero != infinity) {
            gfx.set_colour(LIGHT_MAGENTA);
            gfx.draw_line(o.x, o.y, ray_end(infinity).x, ray_end(infinity).y);
        }
        draw_amplitude_at_zero_text(gfx, a_zero, 428, 86, LIGHT_RED);
        draw_amplitude_sketch_axes(gfx, 442, 191, WHITE);
        gfx.set_colour(LIGHT_RED);
        gfx.set_line(LineStyle::Solid, 3);
        sketch_zero_mark(a_zero);
        amplitude_end_marker(a_zero, zero, layout.d0, LIGHT_RED);
        pause(timing.d1);

        // Width 3 is still set: the arrow and the infinity sign of this text come out bold.
        draw_amplitude_at_infinity_text(gfx, a_inf, 528, 86, LIGHT_MAGENTA);
        gfx.set_colour(BLUE);
        gfx.set_line(LineStyle::Solid, 3);
        gfx.draw_line(o.x, o.y, ray_end(infinity).x, ray_end(infinity).y);
        // The axes come back 3 wide, in the width of the erase, and stay so to the end.
        box_axes();
        // The erase and the axes pass through the place of the first mark, which is therefore
        // drawn once more.
        amplitude_end_marker(a_zero, zero, layout.d0, LIGHT_RED);
        gfx.set_colour(LIGHT_MAGENTA);
        gfx.set_line(LineStyle::Solid, 3);
        sketch_infinity_mark(a_inf);
        // Comes after the sketch mark because it leaves the line width at 1; amplitude_end_marker
        // sets width 3 for itself.
        if (a_inf == 2) draw_amplitude_limit_line(gfx, g, 442, 191, WHITE);
        amplitude_end_marker(a_inf, infinity, layout.d_inf, LIGHT_MAGENTA);
    }

    void sketch_step() {
        hatched_bar(gfx, 422, 335, 635, 345);
        text(gfx, 428, 96, "2) Вид графика АЧХ:");
        pause(timing.d2);
        gfx.set_colour(BLUE);
        gfx.set_line(LineStyle::Solid, 3);
        // Erases the places of all three kinds instead of asking which one was drawn; the axis is
        // then repaired at width 1.
        for (int kind = 1; kind <= 3; ++kind) sketch_zero_mark(kind);
        gfx.set_line(LineStyle::Solid, 1);
        draw_amplitude_sketch_axes(gfx, 442, 191, WHITE);
        // One sample per column, from 444 to 593, with the column number as the frequency of the
        // sketch.
        for (int i = 1; i <= 150; ++i) {
            const double a = sketch_amplitude(g, i);
            // The marks of the right end stay until the curve has almost arrived there.
            if (i == 149) {
                // The marks were drawn 3 wide and are erased so; the axes come back 1 wide.
                gfx.set_colour(BLUE);
                gfx.set_line(LineStyle::Solid, 3);
                sketch_infinity_mark(1);
                sketch_infinity_mark(2);
                gfx.set_line(LineStyle::Solid, 1);
                draw_amplitude_sketch_axes(gfx, 442, 191, WHITE);
            }
            // The first test keeps huge values near w = 0 away from the conversion to an integer;
            // the second cuts the curve off below the tip of the A axis. With sketch S9, w = 8
            // gives 85 and is left out, while w = 9 gives 75 and lands on row 116.
            if (std::abs(a) < 32000 && std::lround(a) < 76)
                gfx.set_pixel(443 + i, 191 - static_cast<int>(std::lround(a)), YELLOW);
        }
    }

    // Plots the curve sample by sample and, at the two samples found by example_stages, clears the
    // marks out of its way before the pixel of that sample is set.
    void afc_step() {
        // Takes the Esc hint out of the title line, since this step ends on Enter alone.
        hatched_bar(gfx, 544, 327, 635, 336);
        hatched_bar(gfx, 422, 335, 635, 345);
        // The same text in the same place as in phase_step, now in blue, makes the old heading
        // disappear.
        text(gfx, 423, 210, "Комплексная плоскость.", BLUE);
        const ExampleStages stages = example_stages(g);
        for (int i = 1; i <= AFC_SAMPLE_COUNT; ++i) {
            const AfcPoint p = lfc_afc_point(EDITION, g, afc_sample_frequency(i));
            // The new heading waits until 29 samples have been plotted.
            if (i == 30) {
                text(gfx, 428, 208, " график АФХ имеет вид:");
                text(gfx, 423, 200, "С учетом сказанного выше,");
            }
            const int x = o.x + static_cast<int>(std::lround(p.re));
            const int y = o.y - static_cast<int>(std::lround(p.im));
            // The curve has come to its end mark, which is erased to leave the curve visible. The
            // axes are then repaired, as the mark lay on one of them.
            if (i == stages.end_sample) {
                gfx.set_colour(BLUE);
                gfx.set_line(LineStyle::Solid, 3);
                if (a_inf == 1) {
                    stroke_along(infinity, 9, 4);
                } else {
                    const int j = o.x + layout.d_inf;
                    gfx.draw_line(j - 2, o.y, j + 2, o.y);
                }
                box_axes();
            }
            if (i == stages.start_sample) {
                draw_afc_start_label(gfx, EDITION, 3, g, LIGHT_RED);
                gfx.set_colour(BLUE);
                gfx.set_line(LineStyle::Solid, 3);
                // Codes 1 to 4 cover the four directions, since 5 and 6 repeat those of 2 and 1.
                // Here too all possible places of the start mark are erased, including d0 on +Re
                // and the four ticks outside the box, without asking which was used.
                for (PhaseCode code : {1, 2, 3, 4}) stroke_along(code, 9, 4);
                gfx.draw_line(o.x + layout.d0 - 2, o.y, o.x + layout.d0 + 2, o.y);
                gfx.draw_line(620, o.y, 628, o.y);
                gfx.draw_line(o.x, 227, o.x, 222);
                gfx.draw_line(o.x, 314, o.x, 319);
                gfx.draw_line(430, o.y, 422, o.y);
                box_axes();
                // The sweep may have erased the end mark as well, for example when it also lies at
                // the origin, so it is drawn again and stays until the end sample.
                amplitude_end_marker(a_inf, infinity, layout.d_inf, LIGHT_MAGENTA);
            }
            // Samples outside the box are skipped, not moved to its edge, so a curve coming from
            // infinity appears where it enters.
            if (inside_afc_box(3, x, y)) gfx.set_pixel(x, y, YELLOW);
        }
        draw_afc_end_label(gfx, EDITION, 3, g, LIGHT_MAGENTA);
        text(gfx, 443, 337, "      ENTER - выход", YELLOW);
        while (pc.con.read_code() != key::ENTER) {
        }
    }
};

}  // namespace

void show_stepwise_example(Pc& pc, int g, int view_count) {
    Framebuffer& gfx = pc.gfx;
    // Declared before anything is drawn: its destructor restores the screen on each early return
    // below and also when an exception passes through.
    SavedScreen saved(gfx);
    saved.save(418, 1, 639, 349);
    // The column of numerals beside the phase plot: the last starts at row 250 and ends at 258,
    // and the widest reaches column 214.
    saved.save(200, 100, 215, 260);
    // All values are worked out before prepare draws, so an entry without a layout throws while
    // the screen is still unchanged.
    Example ex{pc,
               gfx,
               g,
               afc_origin(EDITION, 3, g),
               example_timing(view_count),
               phase_at_zero(g),
               phase_at_infinity(g),
               amplitude_at_zero(g),
               amplitude_at_infinity(g),
               layout_of(g)};
    ex.prepare();
    ex.phase_step(saved);
    // Esc at a prompt ends the example here; the steps after it rely on what the earlier ones drew
    // and cannot be entered separately.
    if (!ex.wait_for_step()) return;
    ex.quadrant_step();
    if (!ex.wait_for_step()) return;
    ex.modulus_step();
    if (!ex.wait_for_step()) return;
    ex.sketch_step();
    if (!ex.wait_for_step()) return;
    ex.afc_step();
}

}  // namespace lfc_afc
