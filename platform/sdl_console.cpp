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
constexpr auto DELAY_STEP = std::chrono::milliseconds(5);
constexpr std::int32_t DAY_HUNDREDTHS = 8'640'000;

std::runtime_error sdl_failure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

// SDL's video for the length of a run. Without a display SDL falls back to drivers that
// show nothing; those are taken only when asked for by name (tests, CI).
struct SdlVideo {
    SdlVideo() {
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

SDL_Rect picture_rect(int window_width, int window_height) {
    int w = std::max(window_width, 1), h = std::max(window_height, 1);
    if (w * 3 > h * 4) w = std::max(h * 4 / 3, 1);
    else h = std::max(w * 3 / 4, 1);
    return SDL_Rect{(window_width - w) / 2, (window_height - h) / 2, w, h};
}

int whole_factor(int target, int source) { return std::max((target + source - 1) / source, 1); }

SdlConsole::SdlConsole(const Framebuffer& screen, const std::string& title) : screen_(screen) {
    // The window takes the largest 4:3 rectangle within 90 % of the desktop.
    SDL_Rect desktop{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const SDL_Rect size = picture_rect(desktop.w * 9 / 10, desktop.h * 9 / 10);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.w, size.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw sdl_failure("SDL could not create the window");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) throw sdl_failure("SDL could not create a renderer for the window");
    page_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STREAMING, screen.width(), screen.height()));
    if (!page_) throw sdl_failure("SDL could not create the screen texture");
    SDL_SetTextureScaleMode(page_.get(), SDL_ScaleModeNearest);
    argb_.resize(static_cast<std::size_t>(screen.width()) * screen.height());
    shown_.resize(argb_.size());
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    SDL_StartTextInput();
    present();
}

SdlConsole::~SdlConsole() { SDL_StopTextInput(); }

// --- Events and keys ---

void SdlConsole::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
        else repaint_ = true;  // shown, exposed, resized, restored...
        break;
    case SDL_RENDER_TARGETS_RESET:  // the enlarged page is drawn again with every frame
        repaint_ = true;
        break;
    case SDL_KEYDOWN: {
        const KeyAction action = key_action(event.key.keysym);
        keep_text_ = keeps_text(event.key.keysym);
        if (action.kind == KeyAction::CODE) keys_.push(action.code);
        else if (action.kind == KeyAction::EXTENDED) keys_.push_extended(action.code);
        else if (action.kind == KeyAction::BREAK) break_flag_ = true;
        break;
    }
    case SDL_TEXTINPUT:
        if (!keep_text_) break;
        for (const char code : text_codes(event.text.text)) keys_.push(static_cast<std::uint8_t>(code));
        break;
    default:
        break;
    }
}

void SdlConsole::check_quit() const {
    if (quit_) throw QuitRequested{};
}

void SdlConsole::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    check_quit();
}

int SdlConsole::read_code() {
    for (;;) {
        pump();
        if (!keys_.empty()) {
            show_if_due();
            return keys_.pop_code();
        }
        show_if_changed();
        SDL_Event event;
        if (SDL_WaitEvent(&event)) handle(event);
        else SDL_Delay(10);
    }
}

bool SdlConsole::key_waiting() {
    pump();
    show_if_due();
    if (!keys_.empty()) return true;
    SDL_Delay(1);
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
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(ms, 0));
    for (;;) {
        pump();
        show_if_due();
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) return;
        std::this_thread::sleep_for(std::min<Clock::duration>(left, DELAY_STEP));
    }
}

std::int32_t SdlConsole::time_of_day() {
    check_quit();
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

bool SdlConsole::picture_changed() const {
    return repaint_ || shown_background_ != screen_.background_colour() ||
           std::memcmp(shown_.data(), screen_.page_data(screen_.visible_page()), shown_.size()) != 0;
}

void SdlConsole::show_if_changed() {
    if (picture_changed()) present();
}

void SdlConsole::show_if_due() {
    if (Clock::now() - last_shown_ >= FRAME_INTERVAL) show_if_changed();
}

void SdlConsole::remember_shown() {
    std::memcpy(shown_.data(), screen_.page_data(screen_.visible_page()), shown_.size());
    shown_background_ = screen_.background_colour();
    repaint_ = false;
    last_shown_ = Clock::now();
}

SDL_Texture* SdlConsole::enlarged_page(int width, int height) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    int w = screen_.width() * whole_factor(width, screen_.width());
    int h = screen_.height() * whole_factor(height, screen_.height());
    if (info.max_texture_width > 0) w = std::min(w, info.max_texture_width);
    if (info.max_texture_height > 0) h = std::min(h, info.max_texture_height);
    if (!enlarged_ || w != enlarged_width_ || h != enlarged_height_) {
        enlarged_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, w, h));
        enlarged_width_ = w;
        enlarged_height_ = h;
        if (enlarged_) SDL_SetTextureScaleMode(enlarged_.get(), SDL_ScaleModeLinear);
    }
    // Without render targets the page is scaled straight into the window, still sharp.
    if (!enlarged_ || SDL_SetRenderTarget(renderer_.get(), enlarged_.get()) != 0) return page_.get();
    SDL_RenderCopy(renderer_.get(), page_.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return enlarged_.get();
}

void SdlConsole::draw_frame() {
    std::uint32_t palette[16];
    for (int i = 0; i < 16; ++i) palette[i] = 0xFF000000u | colour_rgb(i);
    palette[0] = 0xFF000000u | colour_rgb(screen_.background_colour());
    const std::uint8_t* page = screen_.page_data(screen_.visible_page());
    for (std::size_t i = 0; i < argb_.size(); ++i) argb_[i] = palette[page[i] & 15];
    SDL_UpdateTexture(page_.get(), nullptr, argb_.data(), screen_.width() * 4);

    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const SDL_Rect rect = picture_rect(width, height);
    SDL_Texture* picture = enlarged_page(rect.w, rect.h);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), picture, nullptr, &rect);
}

void SdlConsole::present() {
    draw_frame();
    SDL_RenderPresent(renderer_.get());
    remember_shown();
}

SdlConsole::Picture SdlConsole::capture() {
    draw_frame();
    Picture picture;
    SDL_GetRendererOutputSize(renderer_.get(), &picture.width, &picture.height);
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture.rgb.data(),
                         picture.width * 4);
    for (auto& pixel : picture.rgb) pixel &= 0xFFFFFFu;
    SDL_RenderPresent(renderer_.get());
    remember_shown();
    return picture;
}

// --- Running a program ---

int run_in_window(const Program& program, const std::string& title, Mode mode) {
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
    try {
        return program(pc);
    } catch (const ProgramExit& e) {
        return e.code;
    } catch (const QuitRequested&) {
        return 0;
    }
}

}  // namespace platform
