#pragma once
// The real machine: a resizable SDL2 window showing the visible page, the keyboard mapped to
// DOS key codes (see sdl_keys.hpp), and a square-wave speaker.
//
// - The window is titled with the program's name and shows the visible page as on a 4:3
//   monitor: the 640x350 page stretched to 4:3, the 640x480 page as it is, letterboxed in
//   black. The picture is the page enlarged by whole factors (sharp pixels) and then scaled
//   linearly into the 4:3 rectangle, done in one pass on the CPU into SDL's window surface
//   (on X11 shared memory, no GPU): only the rows that changed are scaled and sent.
// - The framebuffer never presents; the console shows the visible page in every call that
//   blocks or polls (key read, key test, delay): at most every 16 ms while a delay or a
//   polling loop runs, always right before a key read blocks, and only when a drawing call
//   has changed the page (its change stamps tell which rows) or the window needs painting.
//   The window opens hidden and appears with the program's first picture.
// - Waiting sleeps: a blocked key read sleeps on events, a delay sleeps until its end or
//   the next event, a key test that finds no key waits up to 1 ms for one.
// - Keys go into the 15-keystroke type-ahead buffer; Ctrl+Break and Ctrl+C set the break flag.
// - The time of day is the local wall clock.
// - Closing the window makes the next console call throw QuitRequested.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc.hpp"
#include "platform/sdl_speaker.hpp"

namespace platform {

// The largest 4:3 rectangle centred in a window of this size.
SDL_Rect picture_rect(int window_width, int window_height);

// The whole factor that enlarges `source` pixels to at least `target` (at least 1).
int whole_factor(int target, int source);

// One pixel of a picture scaled sharply: the source is enlarged by the whole factor, then
// sampled linearly at the target pixel's centre. The target pixel is source pixel `a` mixed
// with `weight`/256 of source pixel `b` (weight 0: `a` alone).
struct SharpTap {
    int a = 0, b = 0, weight = 0;
    bool operator==(const SharpTap&) const = default;
};
std::vector<SharpTap> sharp_taps(int source, int target);

class SdlConsole final : public Console {
public:
    // Opens the window showing `screen`; SDL's video must be started. Throws
    // std::runtime_error naming the reason when the window cannot be opened.
    SdlConsole(const Framebuffer& screen, const std::string& title);
    ~SdlConsole() override;
    SdlConsole(const SdlConsole&) = delete;
    SdlConsole& operator=(const SdlConsole&) = delete;

    int read_code() override;
    bool key_waiting() override;
    bool break_flag() override;
    void clear_break_flag() override;
    void delay(int ms) override;
    std::int32_t time_of_day() override;
    void tone_on(int hz) override;
    void tone_off() override;
    std::uint64_t clock_seed() override;

    // Shows the visible page now.
    void present();

    // For tests and checks: the window's picture, presented as it is read.
    struct Picture {
        int width = 0, height = 0;
        std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
        std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
    };
    Picture capture();
    SDL_Window* window() const { return window_.get(); }
    bool has_sound() { return speaker_.available(); }
    const Speaker& speaker() const { return speaker_; }

private:
    struct Deleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    using Clock = std::chrono::steady_clock;

    void pump();  // handles the waiting events; throws QuitRequested once the window is closed
    void handle(const SDL_Event& event);
    void check_quit() const;
    // Sleeps until `until` (for ever without it) or the next event, and handles the event.
    void wait(std::optional<Clock::time_point> until);
    bool page_changed() const;
    void show_changes();  // shows what changed, if anything did
    void show_if_due();   // the same, at most once a frame interval
    bool draw_picture(); // scales the changed rows into the window surface; false: nothing changed

    const Framebuffer& screen_;
    std::unique_ptr<SDL_Window, Deleter> window_;
    bool window_shown_ = false;

    // What the window shows: the palette indices and their stamp, page and background.
    std::vector<std::uint8_t> shown_;
    std::uint64_t shown_stamp_ = 0;
    int shown_page_ = -1, shown_background_ = -1;
    bool repaint_ = true;   // the whole picture is drawn anew (new size, first frame)
    bool resend_ = false;   // the window lost its pixels: the surface is sent again
    Clock::time_point last_shown_{};

    // The scaling into the window surface, made anew when the surface changes.
    struct Geometry {
        const SDL_Surface* surface = nullptr;  // a new surface holds nothing yet
        int width = 0, height = 0;
        Uint32 format = 0;
        SDL_Rect picture{};
        std::vector<SharpTap> columns, rows;
        bool operator==(const Geometry& g) const {
            return surface == g.surface && width == g.width && height == g.height && format == g.format;
        }
    };
    Geometry geometry_;
    std::unique_ptr<SDL_Surface, Deleter> frame_;  // for a window surface not of 32-bit pixels
    std::vector<std::uint32_t> scaled_rows_;         // each page row scaled across, picture.w each
    std::vector<char> row_changed_;

    KeyBuffer keys_;
    bool keep_text_ = true;  // the text of the last key press is typed
    bool break_flag_ = false;
    bool quit_ = false;
    Speaker speaker_;
};

// Runs a program in a window titled `title` and returns its exit code. Closing the window
// ends the program with exit code 0. If no window can be opened, writes the reason to
// standard error and returns 1.
int run_in_window(const Program& program, const std::string& title, Mode mode = MODE_640x350);

}  // namespace platform
