#pragma once
// The real machine: a resizable SDL2 window showing the visible page, the keyboard mapped to
// DOS key codes (see sdl_keys.hpp), and a square-wave speaker.
//
// - The window is titled with the program's name and shows the visible page as on a 4:3
//   monitor: the 640x350 page stretched to 4:3, the 640x480 page as it is, letterboxed in
//   black. The page is first enlarged by whole factors (sharp pixels), then scaled smoothly
//   into the 4:3 rectangle; index 0 is shown as the background colour.
// - The framebuffer never presents; the console shows the visible page in every call that
//   blocks or polls (key read, key test, delay): at most every 16 ms while a delay or a
//   polling loop runs, always right before a key read blocks, and only when the picture
//   has changed or the window needs repainting.
// - Waiting sleeps: a blocked key read sleeps on events, a key test that finds no key sleeps
//   1 ms, a delay sleeps in steps of at most 5 ms while it keeps pumping events.
// - Keys go into the 15-keystroke type-ahead buffer; Ctrl+Break and Ctrl+C set the break flag.
// - The time of day is the local wall clock.
// - Closing the window makes the next console call throw QuitRequested.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pc.hpp"
#include "platform/sdl_speaker.hpp"

namespace platform {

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
    bool has_sound() const { return speaker_.has_device(); }

private:
    struct Deleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };

    void pump();  // handles the waiting events; throws QuitRequested once the window is closed
    void handle(const SDL_Event& event);
    void check_quit() const;
    bool picture_changed() const;
    void show_if_changed();
    void show_if_due();
    void draw_frame();
    SDL_Texture* enlarged_page(int width, int height);
    void remember_shown();

    const Framebuffer& screen_;
    std::unique_ptr<SDL_Window, Deleter> window_;
    std::unique_ptr<SDL_Renderer, Deleter> renderer_;
    std::unique_ptr<SDL_Texture, Deleter> page_;      // the visible page in colours
    std::unique_ptr<SDL_Texture, Deleter> enlarged_;  // the page enlarged by whole factors
    int enlarged_width_ = 0, enlarged_height_ = 0;
    std::vector<std::uint32_t> argb_;
    std::vector<std::uint8_t> shown_;  // the palette indices last presented
    int shown_background_ = -1;
    bool repaint_ = true;              // the window needs painting whatever the page holds
    std::chrono::steady_clock::time_point last_shown_{};

    KeyBuffer keys_;
    bool keep_text_ = true;  // the text of the last key press is typed
    bool break_flag_ = false;
    bool quit_ = false;
    Speaker speaker_;
};

// The largest 4:3 rectangle centred in a window of this size.
SDL_Rect picture_rect(int window_width, int window_height);

// The whole factor that enlarges `source` pixels to at least `target` (at least 1).
int whole_factor(int target, int source);

// Runs a program in a window titled `title` and returns its exit code. Closing the window
// ends the program with exit code 0. If no window can be opened, writes the reason to
// standard error and returns 1.
int run_in_window(const Program& program, const std::string& title, Mode mode = MODE_640x350);

}  // namespace platform
