/*
 * Drawing calls are turned into palette indices, one byte per pixel, in a single array that holds
 * the pages one after another. Coordinates are relative to the viewport: its origin is added
 * first, and the result is tested against clip_, the part of the page that may be written. Lines
 * and stroked text go through raster_line(), curves through curve() and raster_ellipse(), and
 * fills write spans or single pixels. plot() does not record changes, so its callers stamp the
 * affected rows with mark_rows() beforehand. Colours are resolved only on reading, where index 0
 * shows the background. In strict mode bad arguments throw instead of being ignored or drawn.
 */
#include "platform/framebuffer.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

#include "platform/cp866.hpp"
#include "platform/fonts.hpp"
#include "platform/line_raster.hpp"

namespace platform {
namespace {

// Values are 0xRRGGBB, indexed by a colour already reduced to four bits.
constexpr std::array<std::uint32_t, 16> RGB = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

constexpr Pattern8x8 SLASH_PATTERN = {0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x81};

constexpr int MAX_TEXT_SIZE = 10;

// The range of coordinates and radii drawn; strict mode refuses the rest.
constexpr int COORDINATE_LIMIT = 1 << 30;
// The square of 2^15 is 2^30, so the int products rx * rx and dx * dx in fill_ellipse() still fit.
constexpr int RADIUS_LIMIT = 1 << 15;

// Rebuilds the call for the error message, for example "draw_line(1, 2, 3, 4)".
std::string call_text(const char* call, std::initializer_list<int> values) {
    std::string text = std::string(call) + "(";
    for (const int* v = values.begin(); v != values.end(); ++v)
        text += (v == values.begin() ? "" : ", ") + std::to_string(*v);
    return text + ")";
}

// Because this does not return, a check that calls it needs no further branch to stop the drawing.
[[noreturn]] void refuse(const std::string& call, const char* why) {
    throw std::out_of_range("the screen refuses " + call + ": " + why);
}

// Halves away from zero, as the labs round.
int round_half_away(double v) { return static_cast<int>(std::lround(v)); }

// Keeps the low four bits instead of limiting to the nearest end: 17 becomes 1 and -1 becomes 15.
int clamp_colour(int colour) { return colour & 0x0F; }

// fmod keeps the sign of its argument, so negative angles need one more turn: -90 gives 270, and
// 720 gives 0.
double normalise_degrees(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
}

// One glyph row at size n from `line` on: the pixels of set bits take `ink`, the rest stay.
void put_glyph_row(std::uint8_t* line, unsigned bits, int n, std::uint8_t ink) {
    // Neither branch clips, so the caller must have made sure that all 8 * n pixels lie inside the
    // clip box.
    if (n == 1) {  // the common size, kept apart so that it compiles to plain byte stores
        for (int col = 0; col < 8; ++col)
            if (bits & (0x80u >> col)) line[col] = ink;
        return;
    }
    for (int col = 0; col < 8; ++col)
        if (bits & (0x80u >> col)) std::fill_n(line + col * n, n, ink);
}

}  // namespace

std::uint32_t colour_rgb(int colour) { return RGB[static_cast<std::size_t>(clamp_colour(colour))]; }

Framebuffer::Framebuffer(Mode mode)
    : mode_(mode),
      pixels_(static_cast<std::size_t>(mode.pages) * static_cast<std::size_t>(mode.width * mode.height), 0),
      row_stamps_(static_cast<std::size_t>(mode.pages) * static_cast<std::size_t>(mode.height), 0),
      page_stamps_(static_cast<std::size_t>(mode.pages), 0),
      viewport_{0, 0, mode.width - 1, mode.height - 1, true},
      clip_{0, 0, mode.width - 1, mode.height - 1} {
    // The bitmap font is copied so that set_glyph() can replace single characters for this
    // framebuffer alone.
    for (std::size_t c = 0; c < 256; ++c)
        for (std::size_t r = 0; r < 8; ++r) glyphs_[c][r] = font_data::BITMAP_8X8[c][r];
}

// Both limits are themselves allowed. The message lists all the coordinates of the call, not just
// the one out of range.
void Framebuffer::check_coordinates(const char* call, std::initializer_list<int> coordinates) const {
    for (int c : coordinates)
        if (c < -COORDINATE_LIMIT || c > COORDINATE_LIMIT) refuse(call_text(call, coordinates), "a coordinate beyond +-2^30");
}

void Framebuffer::check_radii(const char* call, std::initializer_list<int> radii) const {
    for (int r : radii)
        if (r < 0 || r > RADIUS_LIMIT) refuse(call_text(call, radii), "a radius below 0 or beyond 2^15");
}

// An unknown page leaves the current one selected, unless strict mode throws. The drawing and
// visible pages are independent, so a picture can be built on a page that is not shown.
void Framebuffer::set_drawing_page(int page) {
    if (page >= 0 && page < mode_.pages) drawing_page_ = page;
    else if (strict_) refuse(call_text("set_drawing_page", {page}), "no such page");
}

void Framebuffer::set_visible_page(int page) {
    if (page >= 0 && page < mode_.pages) visible_page_ = page;
    else if (strict_) refuse(call_text("set_visible_page", {page}), "no such page");
}

// The bounds are 64-bit because callers add offsets that could exceed an int. A range with no row
// on the page leaves the stamps alone. Otherwise the page and its touched rows share one new
// stamp, so a page's stamp equals the highest among its rows.
void Framebuffer::mark_page_rows(std::int64_t y1, std::int64_t y2) {
    y1 = std::max<std::int64_t>(y1, 0);
    y2 = std::min<std::int64_t>(y2, max_y());
    if (y1 > y2) return;
    ++stamp_;
    page_stamps_[static_cast<std::size_t>(drawing_page_)] = stamp_;
    std::uint64_t* stamps = row_stamps_.data() + static_cast<std::size_t>(drawing_page_) * mode_.height;
    std::fill(stamps + y1, stamps + y2 + 1, stamp_);
}

// Rows outside the clip box cannot change and are not stamped. The clearing methods call
// mark_page_rows() directly, because they do not go by the clip box.
void Framebuffer::mark_rows(std::int64_t y1, std::int64_t y2) {
    mark_page_rows(std::max<std::int64_t>(y1, clip_.y1), std::min<std::int64_t>(y2, clip_.y2));
}

// An unknown page reports 0, the same as a page that has not been drawn on.
std::uint64_t Framebuffer::page_stamp(int page) const {
    return page >= 0 && page < mode_.pages ? page_stamps_[static_cast<std::size_t>(page)] : 0;
}

std::uint64_t Framebuffer::row_stamp(int page, int y) const {
    if (page < 0 || page >= mode_.pages || y < 0 || y >= mode_.height) return 0;
    return row_stamps_[static_cast<std::size_t>(page) * mode_.height + y];
}

std::size_t Framebuffer::page_size() const {
    return static_cast<std::size_t>(mode_.width) * static_cast<std::size_t>(mode_.height);
}

// Ignores viewport and clipping. The page's rows lie next to each other, so one fill from row 0
// covers them all.
void Framebuffer::clear_page() {
    mark_page_rows(0, max_y());
    std::fill_n(row(0), page_size(), std::uint8_t{0});
}

// Works from the viewport rectangle cut to the page, not from clip_, so a viewport set without
// clipping still clears just its own area.
void Framebuffer::clear_viewport() {
    const int x1 = std::max(viewport_.x1, 0), x2 = std::min(viewport_.x2, max_x());
    const int y1 = std::max(viewport_.y1, 0), y2 = std::min(viewport_.y2, max_y());
    if (x1 > x2) return;
    mark_page_rows(y1, y2);
    for (int y = y1; y <= y2; ++y) std::fill_n(row(y) + x1, x2 - x1 + 1, std::uint8_t{0});
}

// No pixel and no stamp changes here: visible_colour() applies the new background to index 0 when
// it reads.
void Framebuffer::set_background_colour(int colour) { background_ = clamp_colour(colour); }

void Framebuffer::set_colour(int colour) { colour_ = clamp_colour(colour); }

void Framebuffer::set_line(LineStyle style, int width) {
    line_style_ = style;
    line_width_ = std::clamp(width, 1, 3);
}

// Choosing User here would give no pattern, so the previous style and colour stay in force.
void Framebuffer::set_fill(FillStyle style, int colour) {
    if (style == FillStyle::User) {  // the user pattern is chosen by defining it
        if (strict_) refuse("set_fill(User)", "the user pattern is chosen by defining it");
        return;
    }
    fill_style_ = style;
    fill_colour_ = clamp_colour(colour);
}

void Framebuffer::set_user_pattern(const Pattern8x8& pattern, int colour) {
    user_pattern_ = pattern;
    fill_style_ = FillStyle::User;
    fill_colour_ = clamp_colour(colour);
}

// The corners are sorted and the viewport keeps its full extent, since its top left corner is the
// origin even when it lies off the page. A clipping viewport from x -10 to 50 has origin -10 but
// clip_ starts at 0. If it misses the page entirely, clip_ has its low edge above its high edge,
// and every pixel test then fails.
void Framebuffer::set_viewport(int x1, int y1, int x2, int y2, bool clip) {
    if (strict_) check_coordinates("set_viewport", {x1, y1, x2, y2});
    viewport_ = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), clip};
    clip_ = {0, 0, max_x(), max_y()};
    if (clip) {
        clip_.x1 = std::max(clip_.x1, viewport_.x1);
        clip_.y1 = std::max(clip_.y1, viewport_.y1);
        clip_.x2 = std::min(clip_.x2, viewport_.x2);
        clip_.y2 = std::min(clip_.y2, viewport_.y2);
    }
}

void Framebuffer::set_text_style(Font font, int size) {
    font_ = font;
    text_size_ = std::clamp(size, 1, MAX_TEXT_SIZE);
}

void Framebuffer::set_justification(HJust h, VJust v) {
    hjust_ = h;
    vjust_ = v;
}

// Affects bitmap text drawn from now on. The stroked font reads its own tables and is not touched.
void Framebuffer::set_glyph(std::uint8_t code, const Pattern8x8& rows) { glyphs_[code] = rows; }

// Takes a page row, not a viewport row, and does not check it, so callers clip first.
inline std::uint8_t* Framebuffer::row(int absolute_y) {
    return pixels_.data() + static_cast<std::size_t>(drawing_page_) * page_size() +
           static_cast<std::ptrdiff_t>(absolute_y) * mode_.width;
}

// Every primitive comes down to this; inlined, it costs a few instructions a pixel.
[[gnu::always_inline]] inline void Framebuffer::plot(int x, int y, int colour) {
    const int ax = x + viewport_.x1, ay = y + viewport_.y1;
    if (ax < clip_.x1 || ax > clip_.x2 || ay < clip_.y1 || ay > clip_.y2) return;
    row(ay)[ax] = static_cast<std::uint8_t>(colour);
}


const std::uint8_t* Framebuffer::page_data(int page) const {
    return pixels_.data() + static_cast<std::size_t>(page) * page_size();
}

// The clip test comes before the stamps, so a point that is not drawn does not mark its row as
// changed.
void Framebuffer::set_pixel(int x, int y, int colour) {
    if (strict_) check_coordinates("set_pixel", {x, y});
    const int ax = x + viewport_.x1, ay = y + viewport_.y1;
    if (ax < clip_.x1 || ax > clip_.x2 || ay < clip_.y1 || ay > clip_.y2) return;
    // Curves are drawn point by point: the row's stamp is kept to three stores.
    const auto page = static_cast<std::size_t>(drawing_page_);
    page_stamps_[page] = ++stamp_;
    row_stamps_[page * static_cast<std::size_t>(mode_.height) + static_cast<std::size_t>(ay)] = stamp_;
    row(ay)[ax] = static_cast<std::uint8_t>(clamp_colour(colour));
}

// Reads the drawing page at a viewport position. The clip box plays no part, and a point off the
// page reads as 0.
int Framebuffer::pixel(int x, int y) const {
    return index_at(drawing_page_, x + viewport_.x1, y + viewport_.y1);
}

std::uint8_t Framebuffer::index_at(int page, int x, int y) const {
    if (page < 0 || page >= mode_.pages || x < 0 || y < 0 || x >= mode_.width || y >= mode_.height)
        return 0;
    return page_data(page)[static_cast<std::ptrdiff_t>(y) * mode_.width + x];
}

// Takes page coordinates and the visible page, unlike pixel().
int Framebuffer::visible_colour(int x, int y) const {
    const int index = index_at(visible_page_, x, y);
    return index == 0 ? background_ : index;
}

std::uint32_t Framebuffer::visible_rgb(int x, int y) const { return colour_rgb(visible_colour(x, y)); }

void Framebuffer::raster_line(int x1, int y1, int x2, int y2, int colour, int width, bool dashed) {
    // The rows the line may touch: its ends' rows and one more each side for the widths.
    const std::int64_t top = std::int64_t{viewport_.y1} + std::min(y1, y2) - 1;
    const std::int64_t bottom = std::int64_t{viewport_.y1} + std::max(y1, y2) + 1;
    mark_rows(top, bottom);
    // The canvas starts at the top row of the drawing page and carries the clip box and the
    // origin, so the end points are passed on in viewport coordinates.
    const raster::Canvas canvas{row(0), mode_.width, clip_.x1, clip_.y1, clip_.x2, clip_.y2, viewport_.x1, viewport_.y1};
    raster::draw_line(canvas, x1, y1, x2, y2, static_cast<std::uint8_t>(colour), width, dashed);
}

void Framebuffer::draw_line(int x1, int y1, int x2, int y2) {
    if (strict_) check_coordinates("draw_line", {x1, y1, x2, y2});
    raster_line(x1, y1, x2, y2, colour_, line_width_, line_style_ == LineStyle::Dashed);
}

// Starting at 1 makes an empty or one-point list draw nothing. The last point is not joined to the
// first.
void Framebuffer::draw_polyline(std::span<const Point> points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        draw_line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

// With the corners sorted, each side runs left to right or top to bottom whichever corners were
// given.
void Framebuffer::draw_rectangle(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    draw_line(x1, y1, x2, y1);
    draw_line(x2, y1, x2, y2);
    draw_line(x1, y2, x2, y2);
    draw_line(x1, y1, x1, y2);
}

// The pattern is fixed to the page, not to the shape, so adjoining fills line up. The pixel at x
// 9, y 10 uses row 2 and bit 0x40. The top bit is the leftmost pixel.
bool Framebuffer::pattern_bit(int ax, int ay) const {
    const Pattern8x8& p = fill_style_ == FillStyle::Slash ? SLASH_PATTERN : user_pattern_;
    return (p[static_cast<std::size_t>(ay & 7)] & (0x80 >> (ax & 7))) != 0;
}

// An empty fill and the gaps of a pattern give index 0, so they erase what was there instead of
// letting it show through.
int Framebuffer::fill_index(int ax, int ay) const {
    switch (fill_style_) {
        case FillStyle::Empty: return 0;
        case FillStyle::Solid: return fill_colour_;
        case FillStyle::Slash:
        case FillStyle::User: return pattern_bit(ax, ay) ? fill_colour_ : 0;
    }
    return 0;
}

// Both ends are included, and the caller must have clipped the span already.
void Framebuffer::fill_span(int ay, int ax1, int ax2) {
    std::uint8_t* line = row(ay);
    if (fill_style_ == FillStyle::Solid || fill_style_ == FillStyle::Empty) {
        const int index = fill_style_ == FillStyle::Solid ? fill_colour_ : 0;
        std::fill(line + ax1, line + ax2 + 1, static_cast<std::uint8_t>(index));
        return;
    }
    // A pattern row repeats every 8 pixels: lay out one period, then copy it along the row.
    const Pattern8x8& pattern = fill_style_ == FillStyle::Slash ? SLASH_PATTERN : user_pattern_;
    const std::uint8_t bits = pattern[static_cast<std::size_t>(ay & 7)];
    std::array<std::uint8_t, 8> period{};
    for (int k = 0; k < 8; ++k)
        period[static_cast<std::size_t>(k)] = (bits & (0x80 >> k)) ? static_cast<std::uint8_t>(fill_colour_) : 0;
    int ax = ax1;
    // Indexing by ax & 7 keeps the pattern's phase when the span does not start on a multiple of
    // 8.
    for (; ax <= ax2 && ax < ax1 + 8; ++ax) line[ax] = period[static_cast<std::size_t>(ax & 7)];
    // The first period is in place: double what is done, which keeps whole periods.
    for (int done = ax - ax1; ax <= ax2; done *= 2) {
        // A copy is at most as long as the part already done, so source and target do not overlap.
        // A span of 20 pixels is laid as 8, then 8, then the remaining 4.
        const int n = std::min(done, ax2 - ax + 1);
        std::copy_n(line + ax1, n, line + ax);
        ax += n;
    }
}

namespace {
// v + offset limited to [low, high], without overflow for any int v.
int clamp_shifted(int v, int offset, int low, int high) {
    return static_cast<int>(std::clamp(std::int64_t{v} + offset, std::int64_t{low}, std::int64_t{high}));
}
}  // namespace

void Framebuffer::fill_bar(int x1, int y1, int x2, int y2) {
    if (strict_) check_coordinates("fill_bar", {x1, y1, x2, y2});
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (clip_.x1 > clip_.x2 || clip_.y1 > clip_.y2) return;  // a viewport off the page
    // A bar wholly outside must leave before the clamping, which would otherwise squeeze it onto
    // the edge: on a page ending at 639, a bar from 700 to 710 would become a line at 639.
    if (std::int64_t{x2} + viewport_.x1 < clip_.x1 || std::int64_t{x1} + viewport_.x1 > clip_.x2 ||
        std::int64_t{y2} + viewport_.y1 < clip_.y1 || std::int64_t{y1} + viewport_.y1 > clip_.y2)
        return;
    const int ax1 = clamp_shifted(x1, viewport_.x1, clip_.x1, clip_.x2);
    const int ax2 = clamp_shifted(x2, viewport_.x1, clip_.x1, clip_.x2);
    const int ay1 = clamp_shifted(y1, viewport_.y1, clip_.y1, clip_.y2);
    const int ay2 = clamp_shifted(y2, viewport_.y1, clip_.y1, clip_.y2);
    const bool patterned = fill_style_ == FillStyle::Slash || fill_style_ == FillStyle::User;
    mark_rows(ay1, ay2);
    for (int ay = ay1; ay <= ay2; ++ay) {
        // The row eight above belongs to this same bar and has the same pattern bits, so it can be
        // copied whole.
        if (patterned && ay >= ay1 + 8) std::copy_n(row(ay - 8) + ax1, ax2 - ax1 + 1, row(ay) + ax1);  // period 8
        else fill_span(ay, ax1, ax2);
    }
}

void Framebuffer::raster_ellipse(int cx, int cy, int rx, int ry, int colour, bool whole,
                                 double start, double span) {
    // For an arc, each point is tested by its angle from the start. dy is negated because screen y
    // grows downwards while angles run anticlockwise from the right. Dividing by the radii first
    // makes this the angle of the underlying circle: with radii 100 and 50, 45 degrees falls near
    // dx 71, dy -35.
    auto put = [&](int dx, int dy) {
        if (!whole) {
            const double ux = rx > 0 ? static_cast<double>(dx) / rx : dx;
            const double uy = ry > 0 ? static_cast<double>(-dy) / ry : -dy;
            const double angle = normalise_degrees(std::atan2(uy, ux) * 180.0 / std::numbers::pi);
            const double offset = normalise_degrees(angle - start);
            // Offsets just below 360 are the start direction itself, within rounding.
            if (offset > span + 1e-9 && offset < 360.0 - 1e-9) return;
        }
        plot(cx + dx, cy + dy, colour);
    };
    // Points on an axis are their own mirror image, and these tests keep them from being plotted
    // twice.
    auto put4 = [&](int dx, int dy) {
        put(dx, dy);
        if (dx != 0) put(-dx, dy);
        if (dy != 0) put(dx, -dy);
        if (dx != 0 && dy != 0) put(-dx, -dy);
    };
    if (rx < 0 || ry < 0) return;
    mark_rows(std::int64_t{viewport_.y1} + cy - ry, std::int64_t{viewport_.y1} + cy + ry);
    // With a zero radius the ellipse shrinks to a straight segment, or to a dot when both are
    // zero.
    if (rx == 0 || ry == 0) {
        for (int dx = 0; dx <= rx; ++dx) put4(dx, 0);
        for (int dy = 1; dy <= ry; ++dy) put4(0, dy);
        return;
    }
    // Midpoint algorithm over the first quadrant, mirrored into the other three.
    const double rx2 = static_cast<double>(rx) * rx, ry2 = static_cast<double>(ry) * ry;
    int x = 0, y = ry;
    // dxv and dyv hold 2 * ry2 * x and 2 * rx2 * y, kept up to date by addition. While dxv is
    // smaller the curve is flatter than 45 degrees, so x advances every step and the sign of p
    // decides whether y drops. For radii 2 and 2 this part gives (0,2) and (1,2), and the next
    // loop (2,1) and (2,0).
    double dxv = 0, dyv = 2 * rx2 * y;
    double p = ry2 - rx2 * ry + 0.25 * rx2;
    while (dxv < dyv) {
        put4(x, y);
        ++x;
        dxv += 2 * ry2;
        if (p < 0) {
            p += dxv + ry2;
        } else {
            --y;
            dyv -= 2 * rx2;
            p += dxv - dyv + ry2;
        }
    }
    // The steep part steps y instead, so p is computed afresh for the midpoint half a pixel right
    // and one row down. A positive p means that midpoint is outside the curve and x stays.
    p = ry2 * (x + 0.5) * (x + 0.5) + rx2 * (y - 1.0) * (y - 1.0) - rx2 * ry2;
    while (y >= 0) {
        put4(x, y);
        --y;
        dyv -= 2 * rx2;
        if (p > 0) {
            p += rx2 - dyv;
        } else {
            ++x;
            dxv += 2 * ry2;
            p += dxv - dyv + rx2;
        }
    }
}

// Width 3 is made of three curves with radii one less, equal and one more; other widths draw one.
// With aspect set, the ry argument is ignored and the vertical radius follows from the changed r1,
// so each ring keeps the circle's proportions. Radii that fall below 0 are skipped.
void Framebuffer::curve(int x, int y, int rx, int ry, double start, double span, bool whole,
                        bool aspect) {
    for (int d = -1; d <= 1; ++d) {
        if (d != 0 && line_width_ != 3) continue;
        const int r1 = rx + d;
        if (r1 < 0) continue;
        const int r2 = aspect ? round_half_away(r1 * mode_.circle_aspect) : ry + d;
        if (r2 < 0) continue;
        raster_ellipse(x, y, r1, r2, colour_, whole, start, span);
    }
}

void Framebuffer::draw_circle(int x, int y, int r) {
    if (strict_) {
        check_coordinates("draw_circle", {x, y});
        check_radii("draw_circle", {r});
    }
    curve(x, y, r, 0, 0, 360, true, true);
}

namespace {
// Start and span of an arc; a span of 360 or more is the whole curve.
std::pair<double, double> arc_range(int start_degrees, int end_degrees) {
    const double start = normalise_degrees(start_degrees);
    double span = static_cast<double>(end_degrees) - start_degrees;
    // An end before the start wraps past 0: from 300 to 30 is -270, which becomes a span of 90.
    // Equal angles leave a span of 0, not a whole turn.
    if (span < 0) span = normalise_degrees(span);
    return {start, std::min(span, 360.0)};
}
}  // namespace

void Framebuffer::draw_arc(int x, int y, int start_degrees, int end_degrees, int r) {
    if (strict_) {
        check_coordinates("draw_arc", {x, y});
        check_radii("draw_arc", {r});
    }
    const auto [start, span] = arc_range(start_degrees, end_degrees);
    curve(x, y, r, 0, start, span, span >= 360.0, true);
}

void Framebuffer::draw_ellipse(int x, int y, int start_degrees, int end_degrees, int rx, int ry) {
    if (strict_) {
        check_coordinates("draw_ellipse", {x, y});
        check_radii("draw_ellipse", {rx, ry});
    }
    const auto [start, span] = arc_range(start_degrees, end_degrees);
    curve(x, y, rx, ry, start, span, span >= 360.0, false);
}

// The inside is filled first and the outline drawn over it in the current colour. The outline
// calls raster_ellipse() directly, so it stays one pixel wide whatever the line width.
void Framebuffer::fill_ellipse(int x, int y, int rx, int ry) {
    if (strict_) {
        check_coordinates("fill_ellipse", {x, y});
        check_radii("fill_ellipse", {rx, ry});
    }
    if (rx < 0 || ry < 0) return;
    mark_rows(std::int64_t{viewport_.y1} + y - ry, std::int64_t{viewport_.y1} + y + ry);
    // The lower limit of 1 avoids dividing 0 by 0 when a radius is 0.
    const double rx2 = std::max(1, rx * rx), ry2 = std::max(1, ry * ry);
    for (int dy = -ry; dy <= ry; ++dy)
        for (int dx = -rx; dx <= rx; ++dx)
            if (dx * dx / rx2 + dy * dy / ry2 <= 1.0)
                plot(x + dx, y + dy, fill_index(x + dx + viewport_.x1, y + dy + viewport_.y1));
    raster_ellipse(x, y, rx, ry, colour_, true, 0, 360);
}

// Stroked capitals span 21 font units, and size 12 maps one unit to one pixel, so size 4 gives a
// height of 7.
int Framebuffer::text_height() const {
    if (font_ == Font::SmallStroked) return round_half_away(21.0 * text_size_ / 12.0);
    return 8 * text_size_;
}

// The advances are summed in font units and rounded once, so rounding errors do not add up along
// the text.
int Framebuffer::stroked_width(std::string_view bytes) const {
    double advance = 0;
    for (char ch : bytes) {
        const auto& g = font_data::STROKE_GLYPHS[static_cast<std::uint8_t>(ch)];
        advance += g.right - g.left;
    }
    return round_half_away(advance * text_size_ / 12.0);
}

int Framebuffer::text_width_cp866(std::string_view bytes) const {
    if (font_ == Font::SmallStroked) return stroked_width(bytes);
    return static_cast<int>(bytes.size()) * 8 * text_size_;
}

// Widths count one byte per character, so the text is converted first: a Cyrillic letter takes two
// bytes in UTF-8 but one here. Text that cannot be converted throws from cp866().
int Framebuffer::text_width(std::string_view utf8) const { return text_width_cp866(cp866(utf8)); }

void Framebuffer::draw_stroked(int x, int y, std::string_view bytes) {
    const double scale = text_size_ / 12.0;
    // Each glyph is fitted to whole pixels: the leftmost and rightmost points of its strokes
    // and its cap top and baseline stay where rounding puts them, and the points between are
    // spaced evenly between those pixels. Rounding every point on its own from the glyph
    // origin leaves the two sides of a 5-pixel digit at different fractions of a pixel, and
    // the digit comes out lopsided (a 3 like a 9).
    const double y_scale = text_height() / 21.0;
    // The pen keeps its fraction between glyphs, and only each glyph's origin is rounded.
    double pen = x;
    for (char ch : bytes) {
        const auto& g = font_data::STROKE_GLYPHS[static_cast<std::uint8_t>(ch)];
        const auto* points = font_data::STROKE_POINTS + g.first;
        int ink_left = 0, ink_right = 0;
        for (int i = 0; i < g.count; ++i) {
            ink_left = i ? std::min<int>(ink_left, points[i].x) : points[i].x;
            ink_right = i ? std::max<int>(ink_right, points[i].x) : points[i].x;
        }
        const int origin = round_half_away(pen);
        const int left_px = round_half_away((ink_left - g.left) * scale);
        const int right_px = round_half_away((ink_right - g.left) * scale);
        // At size 4, with g.left at -10 and ink from -7 to 7, the edges land on pixels 1 and 6, so
        // 14 units are spread over 5 pixels. A glyph whose points share one x would divide by
        // zero, and falls back to the plain scale.
        const double x_scale = ink_right > ink_left ? static_cast<double>(right_px - left_px) / (ink_right - ink_left) : scale;
        const int ink_x = origin + left_px;
        int last_x = 0, last_y = 0;
        for (int i = 0; i < g.count; ++i) {
            const auto& p = points[i];
            const int px = ink_x + round_half_away((p.x - ink_left) * x_scale);
            // Adding 12 puts the cap top on y, and the baseline at 9 then lands text_height()
            // below it.
            const int py = y + round_half_away((p.y + 12) * y_scale);
            // Strokes are solid and one pixel wide regardless of the current line style. A point
            // with pen_up just moves the start of the next segment.
            if (i > 0 && !p.pen_up) raster_line(last_x, last_y, px, py, colour_, 1, false);
            last_x = px;
            last_y = py;
        }
        pen += (g.right - g.left) * scale;
    }
}

void Framebuffer::draw_text_cp866(int x, int y, std::string_view bytes) {
    if (strict_) check_coordinates("draw_text", {x, y});
    // Justification moves x and y to the text's top left corner, using the same measurements as
    // text_width(). Halves are cut to whole pixels: a width of 29 shifts centred text by 14.
    const int w = text_width_cp866(bytes), h = text_height();
    if (hjust_ == HJust::Centre) x -= w / 2;
    else if (hjust_ == HJust::Right) x -= w;
    if (vjust_ == VJust::Centre) y -= h / 2;
    else if (vjust_ == VJust::Bottom) y -= h;
    if (font_ == Font::SmallStroked) {
        draw_stroked(x, y, bytes);
        return;
    }
    const int n = text_size_;
    const auto ink = static_cast<std::uint8_t>(colour_);
    mark_rows(std::int64_t{viewport_.y1} + y, std::int64_t{viewport_.y1} + y + 8 * n - 1);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto& g = glyphs_[static_cast<std::uint8_t>(bytes[i])];
        const int cell_x = x + static_cast<int>(i) * 8 * n;
        const int ax = cell_x + viewport_.x1, ay = y + viewport_.y1;
        // A cell wholly inside the clip box is written row by row; one across its edge is clipped.
        const bool inside = ax >= clip_.x1 && ax + 8 * n - 1 <= clip_.x2 && ay >= clip_.y1 &&
                            ay + 8 * n - 1 <= clip_.y2;
        for (int r = 0; r < 8; ++r) {
            const std::uint8_t bits = g[static_cast<std::size_t>(r)];
            // Unset bits are left unpainted, so bitmap text lies over the existing picture without
            // a box behind it.
            if (!bits) continue;
            for (int by = 0; by < n; ++by) {
                const int py = y + r * n + by;
                if (inside) {
                    put_glyph_row(row(ay + r * n + by) + ax, bits, n, ink);
                    continue;
                }
                // Dividing by n maps an enlarged pixel back to its glyph column: at size 3, pixel
                // 7 belongs to column 2.
                for (int px = 0; px < 8 * n; ++px)
                    if (bits & (0x80 >> (px / n))) plot(cell_x + px, py, colour_);
            }
        }
    }
}

void Framebuffer::draw_text(int x, int y, std::string_view utf8) { draw_text_cp866(x, y, cp866(utf8)); }

// Reads the drawing page and pays no attention to the clip box. The result has the full requested
// size even where the area leaves the page.
SavedArea Framebuffer::save_area(int x1, int y1, int x2, int y2) const {
    if (strict_) check_coordinates("save_area", {x1, y1, x2, y2});
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    SavedArea area;
    area.width = x2 - x1 + 1;
    area.height = y2 - y1 + 1;
    const int ax1 = x1 + viewport_.x1, ay1 = y1 + viewport_.y1;
    const int from = std::max(ax1, 0), to = std::min(ax1 + area.width - 1, max_x());
    const std::uint8_t* page = page_data(drawing_page_);
    const auto size = static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height);
    if (ax1 >= 0 && ax1 + area.width - 1 <= max_x() && ay1 >= 0 && ay1 + area.height - 1 <= max_y()) {
        area.pixels.reserve(size);  // wholly on the page: row after row
        for (int r = 0; r < area.height; ++r) {
            const std::uint8_t* line = page + static_cast<std::ptrdiff_t>(ay1 + r) * mode_.width + ax1;
            area.pixels.insert(area.pixels.end(), line, line + area.width);
        }
        return area;
    }
    // Pixels off the page read as 0; the rest is copied row by row.
    area.pixels.assign(size, 0);
    // When no column is on the page, from exceeds to and nothing is copied. An area 10 wide
    // starting at page x -5 copies page columns 0 to 4 into its own columns 5 to 9.
    for (int r = 0; r < area.height && from <= to; ++r) {
        const int ay = ay1 + r;
        if (ay < 0 || ay > max_y()) continue;
        std::copy_n(page + static_cast<std::ptrdiff_t>(ay) * mode_.width + from, to - from + 1,
                    area.pixels.begin() + static_cast<std::ptrdiff_t>(r) * area.width + (from - ax1));
    }
    return area;
}

// Unlike save_area(), this respects the clip box. Pixels of index 0 are written too, so the area
// replaces what lies beneath. The viewport origin is added again, so a saved area returns to its
// old place only if the origin is unchanged.
void Framebuffer::put_back(int x, int y, const SavedArea& area) {
    if (strict_) {
        check_coordinates("put_back", {x, y});
        if (area.width < 0 || area.height < 0 ||
            area.pixels.size() != static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height))
            refuse(call_text("put_back", {x, y, area.width, area.height}), "the area's pixels are not its width x height");
    }
    const int ax1 = x + viewport_.x1, ay1 = y + viewport_.y1;
    const int from = std::max(ax1, clip_.x1), to = std::min(ax1 + area.width - 1, clip_.x2);
    if (from <= to) mark_rows(ay1, std::int64_t{ay1} + area.height - 1);
    for (int r = 0; r < area.height && from <= to; ++r) {
        const int ay = ay1 + r;
        if (ay < clip_.y1 || ay > clip_.y2) continue;
        std::copy_n(area.pixels.begin() + static_cast<std::ptrdiff_t>(r) * area.width + (from - ax1),
                    to - from + 1, row(ay) + from);
    }
}

}  // namespace platform
