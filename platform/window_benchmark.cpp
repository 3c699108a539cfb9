// The cost of showing the page in a real window (run under a display, e.g. Xvfb): a whole
// new picture, and a change of one text line, as the labs make them. Process CPU time a
// frame, with the window at 1280x1024. Without a display the benchmarks report an error.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/sdl_console.hpp"

namespace platform {
namespace {

struct Window {
    Framebuffer screen;
    std::unique_ptr<SdlConsole> console;
    bool started = false;

    Window() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        started = true;
        try {
            console = std::make_unique<SdlConsole>(screen, "window benchmark");
        } catch (const std::exception&) {
            return;
        }
        SDL_SetWindowSize(console->window(), 1280, 1024);
        screen.set_background_colour(BLUE);
        console->present();
    }
    ~Window() {
        console.reset();
        if (started) SDL_Quit();
    }
};

void BM_WindowFrame(benchmark::State& state, bool whole) {
    Window w;
    if (!w.console) {
        state.SkipWithError("no window: run it under a display");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        if (whole) {
            w.screen.set_fill(FillStyle::Slash, frame % 2 ? YELLOW : LIGHT_GREEN);
            w.screen.fill_bar(0, 0, 639, 349);
        } else {
            w.screen.set_fill(FillStyle::Solid, CYAN);
            w.screen.fill_bar(20, 335, 619, 342);
            w.screen.set_colour(frame % 2 ? BLUE : RED);
            w.screen.draw_text(20, 335, "Ответ: 1 2 3 4 5 6 7 8 9 10");
        }
        w.console->present();
    }
}
BENCHMARK_CAPTURE(BM_WindowFrame, whole_page, true)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFrame, one_text_line, false)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace platform
