/*
 * Runs a program in an SDL window that mirrors its framebuffer. Console calls that block or poll
 * turn the waiting SDL events into key codes and flags, and show the page if it changed. Showing
 * copies the changed rows into shown_, scales them across into scaled_rows_ and mixes those down
 * into the window surface, so each stage reuses what earlier frames left. Closing the window only
 * sets a flag, which a console call turns into QuitRequested and run_in_window into exit code 0.
 */
#include "platform/sdl_console.hpp"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "platform/sdl_keys.hpp"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto FRAME_INTERVAL = std::chrono::milliseconds(16);
// A key test with no key waiting sleeps until a key (or any event) arrives, at most one
// hundredth, the clock's step: a program polling the keys and the clock wakes 100 times a
// second instead of spinning, and a key still ends the wait at once.
constexpr auto KEY_TEST_WAIT = std::chrono::milliseconds(10);
constexpr std::int32_t DAY_HUNDREDTHS = 8'640'000;

std::runtime_error sdl_failure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

// SDL's video for the length of a run. Without a display SDL falls back to drivers that
// show nothing; those are taken only when asked for by name (tests, CI).
struct SdlVideo {
    SdlVideo() {
        // Throwing from a constructor skips the destructor, so the driver check below has to call
        // SDL_Quit itself before it throws.
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw sdl_failure("SDL could not start its video");
        const std::string driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // also $SDL_VIDEODRIVER
        if ((driver == "offscreen" || driver == "dummy") &&
            (asked == nullptr || std::string_view(asked).find(driver) == std::string_view::npos)) {
            SDL_Quit();
            throw std::runtime_error("no display to show it on (SDL found only its \"" + driver +
                                     "\" video driver); run the program in a desktop session");
        }
    }
    ~SdlVideo() { SDL_Quit(); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace

// Compares the sides crosswise, without fractions: 1920x1080 gives 5760 > 4320, so the width is
// cut to 1440 and 240 columns stay free on each side. The floor of 1 keeps the rectangle from
// being empty.
SDL_Rect picture_rect(int window_width, int window_height) {
    int w = std::max(window_width, 1), h = std::max(window_height, 1);
    if (w * 3 > h * 4) w = std::max(h * 4 / 3, 1);
    else h = std::max(w * 3 / 4, 1);
    return SDL_Rect{(window_width - w) / 2, (window_height - h) / 2, w, h};
}

int whole_factor(int target, int source) { return std::max((target + source - 1) / source, 1); }

std::vector<SharpTap> sharp_taps(int source, int target) {
    std::vector<SharpTap> taps(static_cast<std::size_t>(std::max(target, 0)));
    const int factor = whole_factor(target, source);
    const double enlarged = static_cast<double>(source) * factor;
    for (int t = 0; t < target; ++t) {
        // The target pixel's centre on the enlarged picture, whose pixel centres lie at whole numbers.
        const double at = std::clamp((t + 0.5) * enlarged / target - 0.5, 0.0, enlarged - 1);
        // The two enlarged pixels around the centre; dividing by the factor gives their source
        // pixels. For 350 to 960, target 5 lies at 5.516 between enlarged pixels 5 and 6, which
        // belong to source pixels 1 and 2, and the fraction times 256 gives weight 132.
        const int first = static_cast<int>(at);
        const int second = std::min(first + 1, static_cast<int>(enlarged) - 1);
        SharpTap& tap = taps[static_cast<std::size_t>(t)];
        tap.a = first / factor;
        tap.b = second / factor;
        tap.weight = tap.a == tap.b ? 0 : static_cast<int>(std::lround((at - first) * 256));
        // A fraction just below 1 rounds to 256, which is all of the second pixel; it becomes a
        // plain copy, so weights stay within 0..255.
        if (tap.weight == 256) tap = {tap.b, tap.b, 0};
        if (tap.weight == 0) tap.b = tap.a;
    }
    return taps;
}

namespace {
// `weight`/256 of q mixed into p, each 8-bit channel of a 32-bit pixel alike.
std::uint32_t mix(std::uint32_t p, std::uint32_t q, int weight) {
    // Two channels are mixed in one multiplication, the 8 empty bits above each taking the
    // product: 255 * 256 still fits 16 bits, so nothing carries over. The weights add up to 256;
    // 0xAA mixed with 0 at weight 60 gives 170 * 196 / 256 = 130.
    const auto w = static_cast<std::uint32_t>(weight), v = 256 - w;
    const std::uint32_t odd = (((p & 0xFF00FFu) * v + (q & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const std::uint32_t even = (((p >> 8) & 0xFF00FFu) * v + ((q >> 8) & 0xFF00FFu) * w) & 0xFF00FF00u;
    return odd | even;
}
}  // namespace

SdlConsole::SdlConsole(const Framebuffer& screen, const std::string& title) : screen_(screen) {
    // On X11 the window surface is the window's shared memory; SDL would otherwise route it
    // through an OpenGL texture, which costs a whole frame's upload (and far more when the
    // OpenGL is a software one) for every row that changes.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The window takes the largest 4:3 rectangle within 90 % of the desktop.
    SDL_Rect desktop{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const SDL_Rect size = picture_rect(desktop.w * 9 / 10, desktop.h * 9 / 10);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_) throw sdl_failure("SDL could not create the window");
    if (!SDL_GetWindowSurface(window_.get())) throw sdl_failure("SDL could not give the window a surface");
    shown_.resize(static_cast<std::size_t>(screen.width()) * screen.height());
    row_changed_.resize(static_cast<std::size_t>(screen.height()));
    // Mouse motion would otherwise end the sleeps in wait() for nothing.
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    SDL_StartTextInput();
}

// The body runs before the members are destroyed, so text input stops while the window still
// exists.
SdlConsole::~SdlConsole() { SDL_StopTextInput(); }

// --- Events and keys ---

void SdlConsole::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: repaint_ = true; break;
        case SDL_WINDOWEVENT_EXPOSED:  // the window lost its pixels
        case SDL_WINDOWEVENT_RESTORED: resend_ = true; break;
        default: break;
        }
        break;
    case SDL_KEYDOWN: {
        const KeyAction action = key_action(event.key.keysym);
        // SDL sends typed text as a separate event after the key press, so the choice made here
        // decides for the text that follows: the letter of a Ctrl+C on a Russian layout is
        // dropped.
        keep_text_ = keeps_text(event.key.keysym);
        if (action.kind == KeyAction::CODE) keys_.push(action.code);
        else if (action.kind == KeyAction::EXTENDED) keys_.push_extended(action.code);
        else if (action.kind == KeyAction::BREAK) break_flag_ = true;
        break;
    }
    case SDL_TEXTINPUT:
        if (!keep_text_) break;
        // char may be signed, which makes й, code 169, a -87; the cast turns it back into 169.
        for (const char code : text_codes(event.text.text)) keys_.push(static_cast<std::uint8_t>(code));
        break;
    default:
        break;
    }
}

void SdlConsole::check_quit() const {
    // quit_ is never reset, so a program that catches the exception meets it again at its next
    // console call.
    if (quit_) throw QuitRequested{};
}

// Empties the whole queue before checking for a closed window, so keys typed ahead of the close do
// not delay it.
void SdlConsole::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    speaker_.close_if_quiet();
    check_quit();
}

// Handles at most one event and does not report a closed window; the callers pump() afterwards,
// which takes the rest and throws.
void SdlConsole::wait(std::optional<Clock::time_point> until) {
    SDL_Event event;
    if (!until) {
        if (SDL_WaitEvent(&event)) handle(event);
        return;
    }
    const auto left = *until - Clock::now();
    if (left <= Clock::duration::zero()) return;
    // Cut down to whole milliseconds, so the wait asked for does not pass the deadline: with 2.7
    // ms left it is 2, and delay's next round sleeps the rest.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
    if (ms == 0) {  // less than a millisecond: no event wait is that fine
        std::this_thread::sleep_for(left);
        return;
    }
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::min<std::int64_t>(ms, 1 << 30)))) handle(event);
}

int SdlConsole::read_code() {
    for (;;) {
        pump();
        // With keys typed ahead the picture is held to the frame rate; only before sleeping is it
        // brought up to date regardless.
        if (!keys_.empty()) {
            show_if_due();
            return keys_.pop_code();
        }
        show_changes();
        // A speaker due to be closed limits the sleep, so that pump() gets to close it; otherwise
        // only an event ends it.
        wait(speaker_.close_due());
    }
}

bool SdlConsole::key_waiting() {
    pump();
    show_if_due();
    if (!keys_.empty()) return true;
    wait(Clock::now() + KEY_TEST_WAIT);
    // Throws if the window was closed during the sleep, and collects what arrived behind the event
    // that ended it.
    pump();
    return !keys_.empty();
}

bool SdlConsole::break_flag() {
    pump();
    return break_flag_;
}

void SdlConsole::clear_break_flag() {
    check_quit();
    break_flag_ = false;
}

// --- Timer, clock, speaker ---

void SdlConsole::delay(int ms) {
    // A negative time counts as 0, and even delay(0) handles events and shows a due page once.
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(ms, 0));
    for (;;) {
        pump();
        show_if_due();
        if (Clock::now() >= deadline) return;
        // Asleep until the end, unless a changed page is to be shown or the speaker closed first.
        auto until = deadline;
        if (page_changed()) until = std::min(until, last_shown_ + FRAME_INTERVAL);
        if (const auto close = speaker_.close_due()) until = std::min(until, *close);
        wait(until);
    }
}

std::int32_t SdlConsole::time_of_day() {
    check_quit();
    // One reading serves both the seconds and the hundredths, which two readings could take from
    // different seconds. 13:05:07.25 gives 4680000 + 30000 + 700 + 25 = 4710725.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::int32_t t = local.tm_hour * 360000 + local.tm_min * 6000 + local.tm_sec * 100 +
                           static_cast<std::int32_t>(ms / 10);
    return std::min(t, DAY_HUNDREDTHS - 1);  // a leap second stays within the day
}

void SdlConsole::tone_on(int hz) {
    check_quit();
    speaker_.set_frequency(hz);
}

void SdlConsole::tone_off() {
    check_quit();
    speaker_.set_frequency(0);
}

std::uint64_t SdlConsole::clock_seed() {
    check_quit();
    const auto wall = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return wall ^ (SDL_GetPerformanceCounter() * 0x9E3779B97F4A7C15ull);
}

// --- Presenting the visible page ---

bool SdlConsole::page_changed() const {
    // Compares stamps and settings, not pixels, so it is cheap enough for every poll but is also
    // true when the same pixels were drawn again; draw_picture() sorts that out.
    return repaint_ || resend_ || shown_page_ != screen_.visible_page() ||
           shown_background_ != screen_.background_colour() || screen_.page_stamp(screen_.visible_page()) > shown_stamp_;
}

void SdlConsole::show_if_due() {
    if (Clock::now() - last_shown_ >= FRAME_INTERVAL) show_changes();
}

void SdlConsole::show_changes() {
    if (page_changed()) present();
}

// Finds the page rows that differ, scales them across, then mixes them into window rows; when no
// row differs it returns before drawing. SDL may hand out a new surface after a resize, so the
// surface is asked for each time.
bool SdlConsole::draw_picture() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) return false;
    Geometry g;
    g.surface = surface;
    g.width = surface->w;
    g.height = surface->h;
    g.format = surface->format->format;
    if (!(g == geometry_)) {
        g.picture = picture_rect(g.width, g.height);
        g.columns = sharp_taps(screen_.width(), g.picture.w);
        g.rows = sharp_taps(screen_.height(), g.picture.h);
        geometry_ = std::move(g);
        frame_.reset();
        // The mixing below needs four bytes a pixel; for other formats it works on frame_, which
        // is blitted to the window at the end.
        if (surface->format->BytesPerPixel != 4)
            frame_.reset(SDL_CreateRGBSurfaceWithFormat(0, geometry_.width, geometry_.height, 32, SDL_PIXELFORMAT_XRGB8888));
        scaled_rows_.assign(static_cast<std::size_t>(screen_.height()) * geometry_.picture.w, 0);
        repaint_ = true;
    }
    SDL_Surface* target = frame_ ? frame_.get() : surface;
    if (target->format->BytesPerPixel != 4) return false;

    // The page rows that differ from the shown ones; all of them for a new picture.
    const int page = screen_.visible_page();
    const bool whole = repaint_ || shown_page_ != page || shown_background_ != screen_.background_colour();
    const std::uint8_t* pixels = screen_.page_data(page);
    const auto row_bytes = static_cast<std::size_t>(screen_.width());
    bool any = false;
    for (int y = 0; y < screen_.height(); ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * row_bytes;
        std::uint8_t* shown = shown_.data() + static_cast<std::size_t>(y) * row_bytes;
        bool changed = whole;
        // A newer stamp means the row was drawn on, not that it looks different; the comparison
        // drops rows drawn again with the same pixels.
        if (!whole && screen_.row_stamp(page, y) > shown_stamp_) changed = std::memcmp(row, shown, row_bytes) != 0;
        if (changed) std::memcpy(shown, row, row_bytes);
        row_changed_[static_cast<std::size_t>(y)] = changed;
        any = any || changed;
    }
    // Recorded even if no row differed, or page_changed() would stay true and later polls would
    // compare the same rows again.
    shown_stamp_ = screen_.page_stamp(page);
    shown_page_ = page;
    shown_background_ = screen_.background_colour();
    repaint_ = false;
    if (!any) return false;

    Uint32 palette[16];
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t rgb = colour_rgb(i == 0 ? screen_.background_colour() : i);
        palette[i] = SDL_MapRGB(target->format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                                static_cast<Uint8>(rgb));
    }
    const SDL_Rect& r = geometry_.picture;
    const auto scaled_width = static_cast<std::size_t>(r.w);
    // Each changed page row scaled across the picture.
    for (int y = 0; y < screen_.height(); ++y) {
        // Rows skipped here keep their scaled pixels from an earlier frame, which a changed
        // neighbour is mixed with below.
        if (!row_changed_[static_cast<std::size_t>(y)]) continue;
        const std::uint8_t* row = shown_.data() + static_cast<std::size_t>(y) * row_bytes;
        std::uint32_t* out = scaled_rows_.data() + static_cast<std::size_t>(y) * scaled_width;
        for (std::size_t x = 0; x < scaled_width; ++x) {
            const SharpTap& t = geometry_.columns[x];
            const Uint32 first = palette[row[t.a] & 15];
            out[x] = t.weight == 0 ? first : mix(first, palette[row[t.b] & 15], t.weight);
        }
    }
    // The window rows of the changed page rows, mixed down from the scaled rows.
    SDL_LockSurface(target);
    auto* base = static_cast<std::uint8_t*>(target->pixels);
    if (whole) {  // the letterbox with the rest
        for (int y = 0; y < target->h; ++y) std::memset(base + static_cast<std::ptrdiff_t>(y) * target->pitch, 0, static_cast<std::size_t>(target->w) * 4);
    }
    int top = r.h, bottom = -1;
    for (int y = 0; y < r.h; ++y) {
        const SharpTap& t = geometry_.rows[static_cast<std::size_t>(y)];
        // A window row is redone if either page row it mixes has changed: from 350 rows to 960, a
        // change in page row 1 redoes picture rows 2 to 5.
        if (!row_changed_[static_cast<std::size_t>(t.a)] && !row_changed_[static_cast<std::size_t>(t.b)]) continue;
        top = std::min(top, y);
        bottom = y;
        auto* out = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(r.y + y) * target->pitch) + r.x;
        const std::uint32_t* first = scaled_rows_.data() + static_cast<std::size_t>(t.a) * scaled_width;
        if (t.weight == 0) {
            std::memcpy(out, first, scaled_width * 4);
            continue;
        }
        const std::uint32_t* second = scaled_rows_.data() + static_cast<std::size_t>(t.b) * scaled_width;
        for (std::size_t x = 0; x < scaled_width; ++x) out[x] = mix(first[x], second[x], t.weight);
    }
    SDL_UnlockSurface(target);
    // One band from the first to the last redone row; unchanged rows between them go along with
    // the pixels they already had. A whole picture includes the black bars.
    SDL_Rect band = whole ? SDL_Rect{0, 0, target->w, target->h} : SDL_Rect{r.x, r.y + top, r.w, bottom - top + 1};
    if (frame_) SDL_BlitSurface(frame_.get(), &band, surface, &band);
    SDL_UpdateWindowSurfaceRects(window_.get(), &band, 1);
    return true;
}

void SdlConsole::present() {
    if (!window_shown_) {  // the window appears with the first picture, never blank
        window_shown_ = true;
        repaint_ = true;
        SDL_ShowWindow(window_.get());
    }
    const bool drawn = draw_picture();
    if (resend_ && !drawn) SDL_UpdateWindowSurface(window_.get());
    resend_ = false;
    last_shown_ = Clock::now();
}

SdlConsole::Picture SdlConsole::capture() {
    present();
    Picture picture;
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) return picture;
    picture.width = surface->w;
    picture.height = surface->h;
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, picture.rgb.data(), picture.width * 4);
    for (auto& pixel : picture.rgb) pixel &= 0xFFFFFFu;
    return picture;
}

// --- Running a program ---

int run_in_window(const Program& program, const std::string& title, Mode mode) {
    // Destroyed in reverse order: the console goes first, while the page it refers to and SDL's
    // video still exist. Pointers let video and console be built inside the try and outlive it.
    std::unique_ptr<SdlVideo> video;
    Framebuffer screen(mode);
    std::unique_ptr<SdlConsole> console;
    try {
        video = std::make_unique<SdlVideo>();
        console = std::make_unique<SdlConsole>(screen, title);
    } catch (const std::runtime_error& e) {
        std::cerr << title << ": cannot open a window: " << e.what() << '\n';
        return 1;
    }
    Random random(console->clock_seed());
    Pc pc{screen, *console, random, std::cout};
    // Ending by exception unwinds the program's own objects before the window closes. Other
    // exception types pass on to the caller.
    try {
        return program(pc);
    } catch (const ProgramExit& e) {
        return e.code;
    } catch (const QuitRequested&) {
        return 0;
    }
}

}  // namespace platform
