// Speed of the screen primitives on full screens, each beside a plain memory fill or copy of
// the same number of bytes: the ratio of the two times says how far a primitive is from the
// memory bandwidth it cannot beat.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/cp866.hpp"
#include "platform/framebuffer.hpp"
#include "platform/random.hpp"

namespace platform {
namespace {

// One byte is stored per pixel, so a 640x350 page is 224000 bytes.
constexpr std::size_t SCREEN_BYTES = 640 * 350;

void memory_fill(benchmark::State& state, std::size_t bytes) {
    std::vector<std::uint8_t> buffer(bytes);
    std::uint8_t value = 0;
    for (auto _ : state) {
        // The value stored changes on each pass and runs through 1..15 and 0, the range of palette
        // indices; the byte wraps at 256, a multiple of 16, so the cycle has no jump.
        std::memset(buffer.data(), ++value & 0x0F, buffer.size());
        benchmark::DoNotOptimize(buffer.data());
        // Makes the compiler take the buffer as read here; without it a fill overwritten by the
        // next pass could be dropped and the loop would time nothing.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The yardstick for saving and putting back: the same bytes go out to a second buffer and return,
// so 285 counts them twice.
void memory_copy_both_ways(benchmark::State& state, std::size_t bytes) {
    std::vector<std::uint8_t> screen(bytes, 3), saved(bytes);
    for (auto _ : state) {
        std::memcpy(saved.data(), screen.data(), bytes);
        benchmark::ClobberMemory();
        std::memcpy(screen.data(), saved.data(), bytes);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes * 2));
}

// --- full-screen clear

void BM_ClearPage(benchmark::State& state) {
    Framebuffer fb;
    for (auto _ : state) {
        fb.clear_page();
        benchmark::DoNotOptimize(fb.page_data(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SCREEN_BYTES));
}
BENCHMARK(BM_ClearPage);

// The style is set before the loop, so only the bar itself is timed. Corners are inclusive: (0,0)
// to (639,349) is the whole page.
void BM_BarOverTheScreen(benchmark::State& state, FillStyle style) {
    Framebuffer fb;
    fb.set_fill(style, BLUE);
    for (auto _ : state) {
        fb.fill_bar(0, 0, 639, 349);
        benchmark::DoNotOptimize(fb.page_data(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SCREEN_BYTES));
}
BENCHMARK_CAPTURE(BM_BarOverTheScreen, solid, FillStyle::Solid);
BENCHMARK_CAPTURE(BM_BarOverTheScreen, slash, FillStyle::Slash);

void BM_MemoryFillScreen(benchmark::State& state) { memory_fill(state, SCREEN_BYTES); }
BENCHMARK(BM_MemoryFillScreen);

// --- 1000 lines

struct Line {
    int x1, y1, x2, y2;
};

std::vector<Line> thousand_lines() {
    // The line benchmark and the memory fill beside it each build their own list; their byte
    // counts match only because the same seed is used for both.
    Random r(5);
    std::vector<Line> lines;
    // A braced list evaluates its calls from left to right, which fixes the order in which the
    // four coordinates take numbers from the generator.
    for (int i = 0; i < 1000; ++i) lines.push_back({r.below(640), r.below(350), r.below(640), r.below(350)});
    return lines;
}

std::size_t pixels_of(const std::vector<Line>& lines) {
    std::size_t n = 0;
    // A line has one pixel per step along its longer axis, both ends included: (0,0) to (10,4)
    // gives max(10, 4) + 1 = 11.
    for (const Line& l : lines) n += static_cast<std::size_t>(std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1)) + 1);
    return n;
}

void BM_ThousandLines(benchmark::State& state) {
    const auto lines = thousand_lines();
    Framebuffer fb;
    fb.set_line(LineStyle::Solid, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const Line& l : lines) fb.draw_line(l.x1, l.y1, l.x2, l.y2);
        benchmark::DoNotOptimize(fb.page_data(0));
        benchmark::ClobberMemory();
    }
    // A width-3 run is credited with three times the pixels, while the memory fill beside it stays
    // at the width-1 count, so compare bytes per second there and not times.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pixels_of(lines) * state.range(0)));
}
BENCHMARK(BM_ThousandLines)->Arg(1)->Arg(3);

void BM_MemoryFillThousandLines(benchmark::State& state) { memory_fill(state, pixels_of(thousand_lines())); }
BENCHMARK(BM_MemoryFillThousandLines);

// --- a screen of text: 43 rows of 80 characters

void BM_ScreenOfText(benchmark::State& state) {
    Framebuffer fb;
    // Each row its own text, as on a real screen.
    const std::string line = cp866("Лабораторная работа по курсу \"Теория управления\": A(w)=K/(1+Tp), "
                                   "ПОСТРОЕНИЕ АМПЛИТУДНО-ФАЗОВЫХ ЧАСТОТНЫХ ХАРАКТЕРИСТИК 0123456789 ");
    std::vector<std::string> rows;
    // The line is doubled so that a start near its end still has 80 characters after it: row 10
    // starts at character 70 and runs into the second copy.
    for (std::size_t y = 0; y < 43; ++y) rows.push_back((line + line).substr(y * 7 % line.size(), 80));
    for (auto _ : state) {
        for (int y = 0; y < 43; ++y) fb.draw_text_cp866(0, y * 8, rows[static_cast<std::size_t>(y)]);
        benchmark::DoNotOptimize(fb.page_data(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 640 * 344));
}
BENCHMARK(BM_ScreenOfText);

void BM_MemoryFillTextArea(benchmark::State& state) { memory_fill(state, 640 * 344); }
BENCHMARK(BM_MemoryFillTextArea);

// --- the help panel saved and put back

constexpr int PANEL_X1 = 83, PANEL_Y1 = 42, PANEL_X2 = 567, PANEL_Y2 = 308;
// Inclusive corners: 485 columns by 267 rows, 129495 bytes.
constexpr std::size_t PANEL_BYTES = (PANEL_X2 - PANEL_X1 + 1) * (PANEL_Y2 - PANEL_Y1 + 1);

void BM_SaveAndPutBackPanel(benchmark::State& state) {
    Framebuffer fb;
    fb.set_fill(FillStyle::Slash, CYAN);
    fb.fill_bar(0, 0, 639, 349);
    for (auto _ : state) {
        // A new SavedArea with its own pixel vector is made on each pass, so that cost is in the
        // time; the memory copy reuses its two buffers.
        const SavedArea area = fb.save_area(PANEL_X1, PANEL_Y1, PANEL_X2, PANEL_Y2);
        fb.put_back(PANEL_X1, PANEL_Y1, area);
        benchmark::DoNotOptimize(fb.page_data(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PANEL_BYTES * 2));
}
BENCHMARK(BM_SaveAndPutBackPanel);

void BM_MemoryCopyPanel(benchmark::State& state) { memory_copy_both_ways(state, PANEL_BYTES); }
BENCHMARK(BM_MemoryCopyPanel);

}  // namespace
}  // namespace platform
