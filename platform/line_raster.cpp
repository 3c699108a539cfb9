#include "platform/line_raster.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform::raster {
namespace {
constexpr int DASH_ON = 6;
constexpr int DASH_PERIOD = 10;

bool clip_empty(const Canvas& c) { return c.clip_x1 > c.clip_x2 || c.clip_y1 > c.clip_y2; }
}  // namespace

void walk_line(const Canvas& canvas, int x1, int y1, int x2, int y2, std::uint8_t colour, int width, bool dashed) {
    const Canvas c = canvas;  // a local copy: the stores into the page cannot change it
    const bool x_major = std::abs(std::int64_t{x2} - x1) >= std::abs(std::int64_t{y2} - y1);
    // Walk from the end with the smaller major coordinate, so that the pixel set does not
    // depend on the order the ends are given in.
    if ((x_major && x1 > x2) || (!x_major && y1 > y2)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int major_start = x_major ? x1 : y1;
    const int minor_start = x_major ? y1 : x1;
    const std::int64_t dmajor = x_major ? std::int64_t{x2} - x1 : std::int64_t{y2} - y1;
    const std::int64_t dminor = std::abs(x_major ? std::int64_t{y2} - y1 : std::int64_t{x2} - x1);
    const int minor_step = (x_major ? y2 >= y1 : x2 >= x1) ? 1 : -1;
    // Only the steps whose major coordinate lies inside the clip box can show.
    const std::int64_t origin = x_major ? c.origin_x : c.origin_y;
    const std::int64_t low = (x_major ? c.clip_x1 : c.clip_y1) - origin - major_start;
    const std::int64_t high = (x_major ? c.clip_x2 : c.clip_y2) - origin - major_start;
    const std::int64_t first = std::max<std::int64_t>(0, low);
    const std::int64_t last = std::min(dmajor, high);
    if (first > last) return;
    // Step i lies dminor * i / dmajor off the start across the major axis, rounded with
    // halves toward the start; `error` is the Bresenham decision term at that step.
    std::int64_t offset = 0;
    if (first > 0) {
        const std::int64_t a = 2 * dminor * first - dmajor, b = 2 * dmajor;
        offset = a / b + (a % b > 0 ? 1 : 0);
    }
    std::int64_t error = 2 * dminor * (first + 1) - dmajor - 2 * dmajor * offset;
    // Walk in absolute page coordinates; (tx, ty) leads to the extra pixels of widths 2 and 3.
    auto put = [&](std::int64_t ax, std::int64_t ay) {
        if (ax >= c.clip_x1 && ax <= c.clip_x2 && ay >= c.clip_y1 && ay <= c.clip_y2)
            c.pixels[ay * c.width + ax] = colour;
    };
    std::int64_t major = origin + major_start + first;
    std::int64_t minor = (x_major ? c.origin_y : c.origin_x) + std::int64_t{minor_start} + minor_step * offset;
    for (std::int64_t i = first; i <= last; ++i, ++major) {
        if (!dashed || i % DASH_PERIOD < DASH_ON) {
            const std::int64_t ax = x_major ? major : minor, ay = x_major ? minor : major;
            const int tx = x_major ? 0 : 1, ty = x_major ? 1 : 0;
            put(ax, ay);
            if (width >= 2) put(ax + tx, ay + ty);
            if (width == 3) put(ax - tx, ay - ty);
        }
        if (error > 0) {
            minor += minor_step;
            error -= 2 * dmajor;
        }
        error += 2 * dminor;
    }
}

bool draw_straight_line(const Canvas& canvas, int x1, int y1, int x2, int y2, std::uint8_t colour, int width,
                        bool dashed) {
    const Canvas c = canvas;
    const bool horizontal = y1 == y2;  // a single point too: the walk takes it as x-major
    if (!horizontal && x1 != x2) return false;
    if (clip_empty(c)) return true;
    // Absolute page coordinates: along the line from its smaller end, and across it.
    const std::int64_t start = horizontal ? std::int64_t{c.origin_x} + std::min(x1, x2)
                                          : std::int64_t{c.origin_y} + std::min(y1, y2);
    const std::int64_t end = horizontal ? std::int64_t{c.origin_x} + std::max(x1, x2)
                                        : std::int64_t{c.origin_y} + std::max(y1, y2);
    const std::int64_t across = horizontal ? std::int64_t{c.origin_y} + y1 : std::int64_t{c.origin_x} + x1;
    const std::int64_t first = std::max<std::int64_t>(start, horizontal ? c.clip_x1 : c.clip_y1);
    const std::int64_t last = std::min<std::int64_t>(end, horizontal ? c.clip_x2 : c.clip_y2);
    if (first > last) return true;
    const std::int64_t across_low = horizontal ? c.clip_y1 : c.clip_x1;
    const std::int64_t across_high = horizontal ? c.clip_y2 : c.clip_x2;

    // One run of set pixels along the line, at the row or column `at` across it.
    auto run = [&](std::int64_t at, std::int64_t from, std::int64_t to) {
        if (horizontal) {
            std::uint8_t* line = c.pixels + at * c.width;
            std::fill(line + from, line + to + 1, colour);
        } else {
            for (std::uint8_t* p = c.pixels + from * c.width + at; from <= to; ++from, p += c.width) *p = colour;
        }
    };
    // The line, its copy one after it (width 2 and 3) and one before it (width 3).
    constexpr int OFFSETS[3] = {0, 1, -1};
    const int copies = std::clamp(width, 1, 3);
    for (int k = 0; k < copies; ++k) {
        const std::int64_t at = across + OFFSETS[k];
        if (at < across_low || at > across_high) continue;
        if (!dashed) {
            run(at, first, last);
            continue;
        }
        // Dashes counted from the smaller end: on for 6 pixels of every 10.
        for (std::int64_t p = first; p <= last;) {
            const std::int64_t phase = (p - start) % DASH_PERIOD;
            if (phase < DASH_ON) {
                const std::int64_t to = std::min(last, p + (DASH_ON - 1 - phase));
                run(at, p, to);
                p = to + 1;
            } else {
                p += DASH_PERIOD - phase;
            }
        }
    }
    return true;
}

}  // namespace platform::raster
