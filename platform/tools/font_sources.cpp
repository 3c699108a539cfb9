/*
 * Reads PSF and .jhf data into glyphs and derives new stroke glyphs from ones already read. The
 * bytes come from read_file, the parsers check them and throw on a mismatch, and the shape
 * functions return changed copies and leave their arguments alone. The thinning in single_stroke
 * splits a glyph's flat point list into strokes, filters and trims those, and joins them again.
 * Its order matters: parallel strokes go first, then serifs, then the ends are trimmed, each step
 * judging strokes by what the one before left. No state is kept between calls.
 */
#include "font_sources.hpp"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace fontgen {

// The two header layouts are reduced to the same five values, so one set of checks and one copy
// loop serve both. The size test comes first in each condition, which keeps the magic and header
// reads inside short or empty data.
std::vector<Glyph8x8> parse_psf_8x8(const std::vector<std::uint8_t>& data) {
    std::size_t offset = 0, count = 0, height = 0, width = 8, bytes_per_glyph = 0;
    if (data.size() >= 4 && data[0] == 0x36 && data[1] == 0x04) {
        // Bit 0 of the mode byte doubles the glyph count. Version 1 stores no width, so the 8 set
        // above stands, and a glyph takes one byte per row.
        count = (data[2] & 0x01) ? 512 : 256;
        height = data[3];
        bytes_per_glyph = height;
        offset = 4;
    } else if (data.size() >= 32 && data[0] == 0x72 && data[1] == 0xB5 && data[2] == 0x4A &&
               data[3] == 0x86) {
        // Little-endian. Each byte is widened to size_t before the shift, so a top byte of 0x80 or
        // more does not reach the sign bit of an int.
        auto u32 = [&](std::size_t at) {
            return std::size_t{data[at]} | std::size_t{data[at + 1]} << 8 |
                   std::size_t{data[at + 2]} << 16 | std::size_t{data[at + 3]} << 24;
        };
        // The glyphs start where the header says, not at byte 32, so a header longer than the
        // fields read here is skipped.
        offset = u32(8);
        count = u32(16);
        bytes_per_glyph = u32(20);
        height = u32(24);
        width = u32(28);
    } else {
        throw std::runtime_error("not a PSF font");
    }
    if (width != 8 || height != 8 || bytes_per_glyph != 8)
        throw std::runtime_error("PSF font is not 8x8");
    // The count in the header is not enough, because the bytes must be there too. After a 4-byte
    // header at least 2052 bytes are needed; a 512-glyph font passes once its first 256 glyphs are
    // present.
    if (count < 256 || data.size() < offset + 256 * 8)
        throw std::runtime_error("PSF font holds fewer than 256 glyphs");
    std::vector<Glyph8x8> glyphs(256);
    for (std::size_t g = 0; g < 256; ++g)
        for (std::size_t r = 0; r < 8; ++r) glyphs[g][r] = data[offset + g * 8 + r];
    return glyphs;
}

// Each record is five characters of glyph number, which are not read, three of vertex count, then
// two characters per vertex. In "  501  9MW..." the count is 9, so 18 characters follow, and the
// first pair MW gives the bounds -5 and 5.
std::vector<StrokeGlyph> parse_jhf(const std::string& text) {
    std::vector<StrokeGlyph> glyphs;
    std::size_t pos = 0;
    auto skip_line_ends = [&] {
        while (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r')) ++pos;
    };
    skip_line_ends();
    while (pos < text.size()) {
        if (pos + 8 > text.size()) throw std::runtime_error("truncated .jhf glyph header");
        const std::string count_text = text.substr(pos + 5, 3);
        int count = 0;
        bool digits = false;
        for (char c : count_text) {
            // Blanks pad the count on the left, so they are passed over. Three characters hold 999
            // at most, so the sum cannot overflow.
            if (c == ' ') continue;
            if (!std::isdigit(static_cast<unsigned char>(c)))
                throw std::runtime_error("bad .jhf vertex count");
            count = count * 10 + (c - '0');
            digits = true;
        }
        // The count includes the bounds pair, so 0 is refused; pairs[0] and pairs[1] below rely on
        // at least one pair.
        if (!digits || count < 1) throw std::runtime_error("bad .jhf vertex count");
        pos += 8;
        std::string pairs;
        while (pairs.size() < static_cast<std::size_t>(count) * 2) {
            if (pos >= text.size()) throw std::runtime_error("truncated .jhf vertex list");
            const char c = text[pos++];
            // A line end inside the list is no vertex character, so it is dropped without counting
            // towards the total. This joins a glyph spread over several lines.
            if (c == '\n' || c == '\r') continue;
            pairs += c;
        }
        StrokeGlyph glyph;
        glyph.left = pairs[0] - 'R';
        glyph.right = pairs[1] - 'R';
        bool pen_up = false;
        for (std::size_t i = 2; i < pairs.size(); i += 2) {
            // The pair " R" is a pen lift and not a point at x = -50. It adds no point but marks
            // the next one as the start of a stroke.
            if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
                pen_up = true;
                continue;
            }
            glyph.points.push_back({pairs[i] - 'R', pairs[i + 1] - 'R', pen_up});
            pen_up = false;
        }
        glyphs.push_back(std::move(glyph));
        // The rest of the line after the vertex list is ignored.
        while (pos < text.size() && text[pos] != '\n') ++pos;
        skip_line_ends();
    }
    return glyphs;
}

namespace {

// Doubles, because samples along a stroke and the centre of a ball fall between whole font units.
struct Point {
    double x, y;
};
using Stroke = std::vector<StrokePoint>;  // pen_up unused inside a stroke

Point at(const StrokePoint& p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The first point opens a stroke whether or not its pen_up is set, so no stroke is ever empty. The
// distance functions and the calls of front() and back() below depend on that.
std::vector<Stroke> strokes_of(const StrokeGlyph& glyph) {
    std::vector<Stroke> strokes;
    for (const StrokePoint& p : glyph.points) {
        if (strokes.empty() || p.pen_up) strokes.emplace_back();
        strokes.back().push_back({p.x, p.y, false});
    }
    return strokes;
}

// The inverse of strokes_of, except that strokes trimmed down to one point vanish here and the
// first point of the glyph has pen_up set too.
StrokeGlyph glyph_of(int left, int right, const std::vector<Stroke>& strokes) {
    StrokeGlyph glyph{left, right, {}};
    for (const Stroke& s : strokes) {
        if (s.size() < 2) continue;  // a lone point draws nothing
        for (std::size_t i = 0; i < s.size(); ++i) glyph.points.push_back({s[i].x, s[i].y, i == 0});
    }
    return glyph;
}

// The length of the path from point `from` to point `to`, both indices; by default the whole
// stroke. A lone point has length 0.
double length(const Stroke& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    double sum = 0;
    for (std::size_t i = from + 1; i < s.size() && i <= to; ++i) sum += distance(at(s[i - 1]), at(s[i]));
    return sum;
}

double distance_to_segment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, squared = dx * dx + dy * dy;
    // The position of the nearest point along the segment, clamped to 0..1 so that a point past an
    // end is measured to that end. A segment of no length would divide by zero, so its start is
    // used.
    const double t = squared == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0);
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

double distance_to_stroke(Point p, const Stroke& s) {
    double best = distance(p, at(s.front()));
    for (std::size_t i = 1; i < s.size(); ++i) best = std::min(best, distance_to_segment(p, at(s[i - 1]), at(s[i])));
    return best;
}

// Whether every point along `s` (taken half a unit apart) lies near one of `others`.
bool runs_along(const Stroke& s, const std::vector<const Stroke*>& others, double tolerance) {
    if (others.empty()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // For i = 0 both ends are the first point, which gives one sample there. Later rounds walk
        // from s[i] back towards s[i - 1] and stop short of it, as the round before has sampled
        // it.
        const Point a = at(s[i]), b = at(s[i == 0 ? 0 : i - 1]);
        const int steps = std::max(1, static_cast<int>(distance(a, b) * 2));
        for (int k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const Point p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            // Each sample may be near a different stroke, so a stroke covered partly by one and
            // partly by another still counts as covered.
            const bool near = std::any_of(others.begin(), others.end(),
                                          [&](const Stroke* o) { return distance_to_stroke(p, *o) <= tolerance; });
            if (!near) return false;
        }
    }
    return true;
}

// A serif is straight along an axis, at most 8 units long, and has another stroke's end within 1
// unit of its line and strictly between its own ends. A bar that merely meets a stem with its tip
// is therefore no serif. `s` must be an element of `strokes`, since it is told from the others by
// its address.
bool is_serif(const Stroke& s, const std::vector<Stroke>& strokes) {
    if (s.size() != 2 || length(s) > 8) return false;
    const bool horizontal = s[0].y == s[1].y, vertical = s[0].x == s[1].x;
    if (!horizontal && !vertical) return false;
    for (const Stroke& other : strokes) {
        if (&other == &s) continue;
        for (const StrokePoint& end : {other.front(), other.back()}) {
            const int along = horizontal ? end.x : end.y, across = horizontal ? end.y : end.x;
            const int from = horizontal ? std::min(s[0].x, s[1].x) : std::min(s[0].y, s[1].y);
            const int to = horizontal ? std::max(s[0].x, s[1].x) : std::max(s[0].y, s[1].y);
            if (std::abs(across - (horizontal ? s[0].y : s[0].x)) <= 1 && along > from && along < to) return true;
        }
    }
    return false;
}

// Cuts the overhang off the start of a horizontal stroke: the part beyond the nearest end of
// another stroke on it (a bar's serif past its stem), up to 4 units long and touching
// nothing else.
void trim_overhang(Stroke& s, const std::vector<Stroke>& strokes) {
    if (s.size() != 2 || s[0].y != s[1].y) return;
    // With the direction as a sign, `along` below counts units from the start into the stroke
    // whichever way it runs.
    const int direction = s[1].x > s[0].x ? 1 : -1;
    int nearest = s[1].x;
    bool beyond = false;  // another stroke ends on the overhang itself
    for (const Stroke& other : strokes) {
        if (&other == &s) continue;
        for (const StrokePoint& end : {other.front(), other.back()}) {
            if (std::abs(end.y - s[0].y) > 1) continue;
            const int along = (end.x - s[0].x) * direction;
            // An end at the start point, or up to a unit before it, makes the start a joint, so it
            // is not cut.
            if (along <= 0 && along >= -1) beyond = true;
            // For a bar from -10 to 10 with stems at -6 and 6, the distances are 4 and 16, so
            // nearest becomes -6 and the start moves there.
            if (along > 0 && along < (nearest - s[0].x) * direction) nearest = end.x;
        }
    }
    if (!beyond && std::abs(nearest - s[0].x) <= 4) s[0].x = nearest;
}

// Cuts a small ball, then a spike, off the start of a stroke.
void trim_start(Stroke& s) {
    std::size_t ball = 0;  // the longest run of 4 or more points within 1.6 of its centre
    for (std::size_t k = 4; k <= s.size(); ++k) {
        double cx = 0, cy = 0;
        for (std::size_t i = 0; i < k; ++i) cx += s[i].x, cy += s[i].y;
        const Point centre{cx / static_cast<double>(k), cy / static_cast<double>(k)};
        bool inside = true;
        for (std::size_t i = 0; i < k; ++i) inside = inside && distance(at(s[i]), centre) <= 1.6;
        // The run grows from the start of the stroke, so the first point that leaves the circle
        // ends the search.
        if (!inside) break;
        ball = k;
    }
    // The last point of the ball is kept, so the stroke still has a start.
    if (ball) s.erase(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(ball - 1));
    // A spike within the letter's height (below the baseline it is a foot, as of д).
    for (std::size_t k = 2; k < s.size(); ++k) {
        if (s[k - 1].y < -12 || s[k - 1].y > 9) break;
        // For (-9,-12), (-10,-6), (-10,-12) the path is about 12.1 long and ends 1 unit from its
        // start, so the first two points go. The slack in 1.01 absorbs rounding at a distance of
        // exactly 1.
        if (distance(at(s[k]), at(s[0])) <= 1.01 && length(s, 0, k) <= 16) {
            s.erase(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(k));
            break;
        }
    }
}

}  // namespace

StrokeGlyph single_stroke(const StrokeGlyph& complex) {
    const std::vector<Stroke> strokes = strokes_of(complex);
    // Longest first: a shorter stroke beside a longer one thickens it.
    std::vector<std::size_t> order(strokes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so of two equally long strokes the one drawn first is compared first and survives.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return length(strokes[a]) > length(strokes[b]); });
    std::vector<bool> kept(strokes.size(), false);
    std::vector<const Stroke*> so_far;
    for (std::size_t i : order) {
        if (runs_along(strokes[i], so_far, 1.5)) continue;
        kept[i] = true;
        // Only kept strokes serve as cover. The pointers stay valid because `strokes` is const and
        // does not grow.
        so_far.push_back(&strokes[i]);
    }
    // Collected by index, which restores the drawing order that the sort by length gave up.
    std::vector<Stroke> thin;
    for (std::size_t i = 0; i < strokes.size(); ++i)
        if (kept[i]) thin.push_back(strokes[i]);
    std::vector<Stroke> result;
    // Tested against all of `thin` and not the growing result, so the outcome does not depend on
    // which serif is met first.
    for (const Stroke& s : thin)
        if (!is_serif(s, thin)) result.push_back(s);
    for (Stroke& s : result) {
        // Both trims work on the start only. Reversing after each round brings the other end to
        // the front, and the second reversal restores the direction. trim_overhang reads the
        // vector being edited, so it sees the ends already trimmed on earlier strokes.
        for (int end = 0; end < 2; ++end) {
            trim_start(s);
            trim_overhang(s, result);
            std::reverse(s.begin(), s.end());
        }
    }
    return glyph_of(complex.left, complex.right, result);
}

StrokeGlyph mirrored(const StrokeGlyph& glyph) {
    StrokeGlyph m = glyph;
    // The bounds trade places as well as signs, or left would end up greater than right: -11 and
    // 10 become -10 and 11.
    m.left = -glyph.right;
    m.right = -glyph.left;
    for (StrokePoint& p : m.points) p.x = -p.x;
    return m;
}

StrokeGlyph small_capital(const StrokeGlyph& capital) {
    StrokeGlyph g = capital;
    for (StrokePoint& p : g.points) {
        // Measured up from the baseline and scaled by 14/21; adding 10 before the division rounds
        // to the nearest unit for points on or above it. The cap top -12 gives 304 / 21 = 14 and
        // so -5; the baseline gives 10 / 21 = 0 and stays at 9.
        p.y = 9 - ((9 - p.y) * 14 + 10) / 21;
        // Division drops the fraction towards zero, so 7 and -7 become 5 and -5 and a symmetric
        // letter stays symmetric.
        p.x = (p.x * 5) / 6;
    }
    g.left = (g.left * 5) / 6;
    g.right = (g.right * 5) / 6;
    return g;
}

StrokeGlyph placed_in(const StrokeGlyph& shape, const StrokeGlyph& metrics) {
    // Twice the middle of a glyph's strokes, or of its bounds.
    auto twice_middle = [](const StrokeGlyph& g) {
        if (g.points.empty()) return g.left + g.right;
        const auto [low, high] = std::minmax_element(g.points.begin(), g.points.end(),
                                                     [](const StrokePoint& a, const StrokePoint& b) { return a.x < b.x; });
        return low->x + high->x;
    };
    // Stroke middles are compared only when both glyphs have strokes; otherwise both sides use
    // bounds, so that like is measured against like.
    const bool both = !shape.points.empty() && !metrics.points.empty();
    const int twice = both ? twice_middle(metrics) - twice_middle(shape)
                           : metrics.left + metrics.right - shape.left - shape.right;
    // Working with twice the middle keeps the half units in integers. Plain division would turn -3
    // into -1; this form gives -2, while 3 gives 1, so both round to the left.
    const int shift = twice >= 0 ? twice / 2 : -((1 - twice) / 2);  // halves toward the left
    StrokeGlyph g = shape;
    g.left = metrics.left;
    g.right = metrics.right;
    for (StrokePoint& p : g.points) p.x += shift;
    return g;
}

std::vector<std::uint8_t> read_file(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");  // reads plain files too
    if (!file) throw std::runtime_error("cannot open " + path);
    std::vector<std::uint8_t> data;
    std::uint8_t buffer[4096];
    int n = 0;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + n);
    // The result is noted first and the file closed before the throw, so a failed read does not
    // leave it open.
    const bool failed = n < 0;
    gzclose(file);
    if (failed) throw std::runtime_error("cannot read " + path);
    return data;
}

}  // namespace fontgen
