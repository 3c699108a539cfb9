// The window backend driven through SDL's dummy video and audio drivers: no display needed.
#include "platform/sdl_console.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <unistd.h>
#include <vector>

#include "platform/cp866.hpp"
#include "platform/png.hpp"

namespace platform {
namespace {

void push_key(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
}

void push_text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    SDL_PushEvent(&event);
}

void push_window_close() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&event);
}

void push_quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

SdlConsole& sdl(Pc& pc) { return dynamic_cast<SdlConsole&>(pc.con); }

class SdlWindow : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(SdlWindow, KeyEventsArriveAsDosCodes) {
    std::vector<int> codes;
    bool second_code_waiting = false, break_set = false, break_gave_code = true, break_cleared = false;
    bool cyrillic_break_set = false, cyrillic_break_gave_code = true;
    int letter_after_break = 0;
    std::string line;
    std::size_t kept_of_twenty = 0;
    const int exit_code = run_in_window(
        [&](Pc& pc) {
            pc.gfx.draw_text(10, 10, "Нажмите клавишу");
            push_key(SDLK_DOWN, SDL_SCANCODE_DOWN);
            push_text("й");
            push_key(SDLK_RETURN, SDL_SCANCODE_RETURN);
            push_text("Y");
            push_key(SDLK_KP_8, SDL_SCANCODE_KP_8);  // NumLock off: Up
            push_key(SDLK_F5, SDL_SCANCODE_F5);
            codes.push_back(pc.con.read_code());
            second_code_waiting = pc.con.key_waiting();
            for (int i = 0; i < 8; ++i) codes.push_back(pc.con.read_code());

            push_key(SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_LCTRL);
            break_set = pc.con.break_flag();
            break_gave_code = pc.con.key_waiting();
            pc.con.clear_break_flag();
            break_cleared = !pc.con.break_flag();

            // Ctrl+C on a Russian layout, as X11 sends it: the key press, then its letter.
            push_key(0x0441, SDL_SCANCODE_C, KMOD_LCTRL);
            push_text("с");
            cyrillic_break_set = pc.con.break_flag();
            cyrillic_break_gave_code = pc.con.key_waiting();
            pc.con.clear_break_flag();
            push_key(0x0441, SDL_SCANCODE_C);  // the same key without Ctrl types its letter
            push_text("с");
            letter_after_break = pc.con.read_code();

            push_text("1");
            push_text("2");
            push_key(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM);
            line = pc.con.read_line();

            for (int i = 0; i < 20; ++i) push_text("a");
            while (pc.con.key_waiting()) {
                pc.con.read_code();
                ++kept_of_twenty;
            }
            return 5;
        },
        "key test");
    EXPECT_EQ(exit_code, 5);
    EXPECT_EQ(codes, (std::vector<int>{0, 0x50, 169, 13, 'Y', 0, 0x48, 0, 0x3F}));
    EXPECT_TRUE(second_code_waiting);
    EXPECT_TRUE(break_set);
    EXPECT_FALSE(break_gave_code);
    EXPECT_TRUE(break_cleared);
    EXPECT_TRUE(cyrillic_break_set);
    EXPECT_FALSE(cyrillic_break_gave_code);
    EXPECT_EQ(letter_after_break, 0xE1);  // с
    EXPECT_EQ(line, "12");
    EXPECT_EQ(kept_of_twenty, 15u);  // the type-ahead buffer holds 15 keystrokes
}

// Where the middle of a framebuffer pixel lands in the window.
std::uint32_t window_colour(const SdlConsole::Picture& picture, const Framebuffer& fb, int x, int y) {
    const SDL_Rect r = picture_rect(picture.width, picture.height);
    return picture.at(r.x + (2 * x + 1) * r.w / (2 * fb.width()), r.y + (2 * y + 1) * r.h / (2 * fb.height()));
}

TEST_F(SdlWindow, WindowShowsTheVisiblePageAt4To3) {
    struct Shot {
        SdlConsole::Picture picture;
        int red, yellow, background, page1;
    };
    std::vector<Shot> shots;
    std::string title;
    run_in_window(
        [&](Pc& pc) {
            auto& fb = pc.gfx;
            title = SDL_GetWindowTitle(sdl(pc).window());
            fb.set_background_colour(BLUE);
            fb.set_fill(FillStyle::Solid, RED);
            fb.fill_bar(0, 0, 319, 174);
            fb.set_fill(FillStyle::Solid, YELLOW);
            fb.fill_bar(320, 175, 639, 349);
            fb.set_drawing_page(1);
            fb.set_fill(FillStyle::Solid, GREEN);
            fb.fill_bar(0, 0, 639, 349);
            auto shoot = [&] {
                Shot s{sdl(pc).capture(), 0, 0, 0, 0};
                s.red = static_cast<int>(window_colour(s.picture, fb, 160, 87));
                s.yellow = static_cast<int>(window_colour(s.picture, fb, 480, 262));
                s.background = static_cast<int>(window_colour(s.picture, fb, 480, 87));
                shots.push_back(std::move(s));
            };
            shoot();                         // page 0, blue background
            fb.set_background_colour(CYAN);  // index 0 changes its look at once
            shoot();
            SDL_SetWindowSize(sdl(pc).window(), 1000, 500);  // wide: bars left and right
            pc.con.delay(0);
            shoot();
            fb.set_visible_page(1);
            shoot();
            return 0;
        },
        "window test");
    EXPECT_EQ(title, "window test");
    ASSERT_EQ(shots.size(), 4u);
    for (const auto& s : shots) {
        const SDL_Rect r = picture_rect(s.picture.width, s.picture.height);
        EXPECT_NEAR(r.w * 3, r.h * 4, 4) << "a 4:3 picture";
    }
    EXPECT_EQ(shots[0].red, 0xAA0000);
    EXPECT_EQ(shots[0].yellow, 0xFFFF55);
    EXPECT_EQ(shots[0].background, 0x0000AA);
    EXPECT_EQ(shots[1].background, 0x00AAAA);

    const auto& wide = shots[2];
    EXPECT_EQ(wide.picture.width, 1000);
    EXPECT_EQ(wide.picture.height, 500);
    EXPECT_EQ(wide.picture.at(10, 250), 0x000000u);   // letterbox
    EXPECT_EQ(wide.picture.at(990, 250), 0x000000u);
    EXPECT_EQ(wide.red, 0xAA0000);
    EXPECT_EQ(wide.yellow, 0xFFFF55);

    EXPECT_EQ(shots[3].red, 0x00AA00);  // page 1 shown
    EXPECT_EQ(shots[3].background, 0x00AA00);
}

// The window stays hidden until the program's first picture is ready, and what it then
// shows after any series of changes is what a whole new picture of the page shows.
TEST_F(SdlWindow, FirstFrameIsTheProgramsPictureAndChangedRowsAddUpToTheWholePicture) {
    bool hidden_at_start = false, shown_after_wait = false;
    std::uint32_t first_frame_colour = 0;
    std::vector<std::pair<SdlConsole::Picture, SdlConsole::Picture>> pairs;  // (changed, whole)
    run_in_window(
        [&](Pc& pc) {
            auto& fb = pc.gfx;
            SDL_Window* window = sdl(pc).window();
            hidden_at_start = (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) != 0;
            fb.set_background_colour(BLUE);
            fb.set_colour(YELLOW);
            fb.draw_text(100, 100, "Лабораторная работа");
            pc.con.delay(0);
            shown_after_wait = (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) == 0;
            const SdlConsole::Picture first = sdl(pc).capture();
            first_frame_colour = window_colour(first, fb, 5, 5);
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            const std::function<void()> changes[] = {
                [&] { fb.set_pixel(0, 0, RED); },
                [&] { fb.set_colour(LIGHT_GREEN); fb.draw_line(0, 349, 639, 200); },
                [&] { fb.set_fill(FillStyle::Slash, CYAN); fb.fill_bar(300, 170, 340, 180); },
                [&] { fb.set_background_colour(GREEN); },
                [&] { fb.set_drawing_page(1); fb.clear_page(); fb.draw_text(0, 342, "page 1"); fb.set_visible_page(1); },
                [&] { fb.set_visible_page(0); fb.set_drawing_page(0); fb.set_pixel(639, 349, WHITE); },
            };
            for (const auto& change : changes) {
                change();
                pc.con.delay(0);
                SdlConsole::Picture changed = sdl(pc).capture();
                SDL_SetWindowSize(window, w + 1, h);  // a new size: the whole picture drawn anew
                sdl(pc).capture();
                SDL_SetWindowSize(window, w, h);
                pairs.emplace_back(std::move(changed), sdl(pc).capture());
            }
            return 0;
        },
        "frame test");
    EXPECT_TRUE(hidden_at_start);
    EXPECT_TRUE(shown_after_wait);
    EXPECT_EQ(first_frame_colour, 0x0000AAu);
    ASSERT_EQ(pairs.size(), 6u);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        ASSERT_EQ(pairs[i].first.width, pairs[i].second.width);
        ASSERT_EQ(pairs[i].first.height, pairs[i].second.height);
        EXPECT_TRUE(pairs[i].first.rgb == pairs[i].second.rgb) << "change " << i;
    }
    EXPECT_EQ(window_colour(pairs[0].first, Framebuffer{}, 0, 0), 0xAA0000u);
}

// SDL's dummy video driver saves each frame it is sent as a picture file when asked to: the
// files count the frames.
TEST_F(SdlWindow, FramesAreSentOnlyWhenThePageChanges) {
    char dir_template[] = "/tmp/frames_XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    const std::string dir = dir_template;
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1);
    auto frames = [&] {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) n += entry.path().extension() == ".bmp";
        return n;
    };
    std::vector<int> counts;
    run_in_window(
        [&](Pc& pc) {
            auto& fb = pc.gfx;
            fb.draw_text(10, 10, "Нажмите клавишу");
            pc.con.delay(20);
            counts.push_back(frames());  // the first picture
            pc.con.delay(40);
            (void)pc.con.key_waiting();
            counts.push_back(frames());  // nothing drawn: nothing sent
            fb.set_colour(WHITE);
            fb.draw_text(10, 10, "Нажмите клавишу");  // drawn again, the same pixels
            fb.set_pixel(10, 300, 0);
            pc.con.delay(40);
            counts.push_back(frames());
            fb.set_pixel(10, 300, RED);
            pc.con.delay(40);
            counts.push_back(frames());  // one pixel: one frame
            fb.set_visible_page(1);
            pc.con.delay(40);
            counts.push_back(frames());
            return 0;
        },
        "frame count test");
    unsetenv("SDL_VIDEO_DUMMY_SAVE_FRAMES");
    ASSERT_EQ(chdir(previous), 0);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(counts.size(), 5u);
    EXPECT_GE(counts[0], 1);
    EXPECT_EQ(counts[1], counts[0]);
    EXPECT_EQ(counts[2], counts[1]);
    EXPECT_EQ(counts[3], counts[2] + 1);
    EXPECT_EQ(counts[4], counts[3] + 1);
}

// Each way of closing the window, seen by each kind of console call.
TEST_F(SdlWindow, ClosingTheWindowEndsTheProgramWithZero) {
    const std::function<void()> closes[] = {push_quit, push_window_close};
    const std::function<void(Console&)> calls[] = {
        [](Console& con) { con.read_code(); },
        [](Console& con) { con.key_waiting(); },
        [](Console& con) { con.delay(600000); },
        [](Console& con) { con.read_line(); },
    };
    for (std::size_t c = 0; c < std::size(closes); ++c) {
        for (std::size_t k = 0; k < std::size(calls); ++k) {
            bool ran_on = false;
            const int code = run_in_window(
                [&](Pc& pc) {
                    push_text("x");  // a waiting key does not keep a closed window open
                    closes[c]();
                    calls[k](pc.con);
                    ran_on = true;
                    return 9;
                },
                "close test");
            EXPECT_EQ(code, 0) << "close " << c << ", call " << k;
            EXPECT_FALSE(ran_on) << "close " << c << ", call " << k;
        }
    }
}

// A program that polls the keys and the clock (links_match's answer timer) sleeps in each key
// test: about a hundredth a test, not a spin. A slow machine only makes fewer tests.
TEST_F(SdlWindow, APollingLoopSleepsInTheKeyTest) {
    int tests = 0;
    const int code = run_in_window(
        [&](Pc& pc) {
            const std::int32_t start = pc.con.time_of_day();
            constexpr std::int32_t DAY = 8'640'000;  // hundredths; the clock may pass midnight
            while ((pc.con.time_of_day() - start + DAY) % DAY < 30) {  // 0.3 s
                EXPECT_FALSE(pc.con.key_waiting());
                ++tests;
            }
            return 0;
        },
        "polling test");
    EXPECT_EQ(code, 0);
    EXPECT_LE(tests, 45) << "key tests in 0.3 s";
    EXPECT_GE(tests, 1);
}

TEST_F(SdlWindow, ProgramExitEndsWithItsCode) {
    EXPECT_EQ(run_in_window([](Pc& pc) -> int { pc.exit(3); }, "exit test"), 3);
    EXPECT_EQ(run_in_window([](Pc&) { return 7; }, "exit test", MODE_640x480), 7);
}

// Runs a program where no window can open: it must not run, and must say why on standard
// error. Returns the message.
std::string refused_start() {
    bool ran = false;
    testing::internal::CaptureStderr();
    const int code = run_in_window([&](Pc&) { ran = true; return 0; }, "afc_lab");
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(ran);
    EXPECT_NE(message.find("afc_lab: cannot open a window: "), std::string::npos) << message;
    return message;
}

TEST_F(SdlWindow, NoWindowMeansExitCodeOneAndAMessage) {
    setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
    const std::string message = refused_start();
    EXPECT_NE(message.find("no_such_driver"), std::string::npos) << message;
}

// Without a display SDL would fall back to a driver that shows nothing.
TEST_F(SdlWindow, NoDisplayIsNotASilentRun) {
    if (access("/dev/dri", F_OK) == 0) GTEST_SKIP() << "this machine may show a window on the console";
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    refused_start();
}

TEST_F(SdlWindow, SpeakerAndClock) {
    const char* drivers[] = {"dummy", "no_such_driver"};
    for (const char* driver : drivers) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        bool sound = false;
        std::int32_t time = -1;
        const int code = run_in_window(
            [&](Pc& pc) {
                sound = sdl(pc).has_sound();
                pc.con.tone_on(1000);
                pc.con.delay(30);
                pc.con.tone_off();
                time = pc.con.time_of_day();
                return 0;
            },
            "speaker test");
        EXPECT_EQ(code, 0) << driver;
        EXPECT_EQ(sound, std::strcmp(driver, "dummy") == 0) << driver;  // no device: tones skipped
        EXPECT_GE(time, 0);
        EXPECT_LT(time, 24 * 360000);
    }
}

TEST(PictureRect, LargestCentred4To3Rectangle) {
    const struct {
        int w, h;
        SDL_Rect expected;
    } cases[] = {
        {1296, 972, {0, 0, 1296, 972}},
        {1920, 1080, {240, 0, 1440, 1080}},
        {800, 1000, {0, 200, 800, 600}},
        {641, 480, {0, 0, 640, 480}},
        {0, 0, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        const SDL_Rect r = picture_rect(c.w, c.h);
        EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.expected.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.expected.h) << c.w << "x" << c.h;
    }
    EXPECT_EQ(whole_factor(1296, 640), 3);
    EXPECT_EQ(whole_factor(1280, 640), 2);
    EXPECT_EQ(whole_factor(972, 350), 3);
    EXPECT_EQ(whole_factor(300, 640), 1);
}

// Sharp scaling: whole factors copy pixels; otherwise only a target pixel that straddles two
// source pixels mixes them, and the middle of every source pixel shows it unmixed.
TEST(SharpTaps, MixOnlyAcrossSourcePixelEdges) {
    const struct {
        int source, target;
    } cases[] = {{640, 1280}, {640, 1296}, {350, 972}, {350, 960}, {640, 1000}, {350, 500}, {640, 300}, {480, 1080}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << " to " << c.target);
        const std::vector<SharpTap> taps = sharp_taps(c.source, c.target);
        ASSERT_EQ(taps.size(), static_cast<std::size_t>(c.target));
        if (c.target >= c.source) {
            EXPECT_EQ(taps.front(), (SharpTap{0, 0, 0}));
            EXPECT_EQ(taps.back(), (SharpTap{c.source - 1, c.source - 1, 0}));
        }
        int mixed = 0;
        for (std::size_t t = 0; t < taps.size(); ++t) {
            const SharpTap& tap = taps[t];
            ASSERT_TRUE(tap.weight > 0 ? tap.b == tap.a + 1 : tap.b == tap.a) << t;
            ASSERT_LT(tap.weight, 256);
            if (t > 0) {
                ASSERT_GE(tap.a, taps[t - 1].a) << t;
            }
            mixed += tap.weight > 0;
        }
        if (c.target % c.source == 0) {
            EXPECT_EQ(mixed, 0);
        }
        if (c.target >= c.source) {
            EXPECT_LE(mixed, c.source) << "at most one mixed pixel at each edge";
        }
        if (c.target >= 2 * c.source) {
            for (int x = 0; x < c.source; ++x) {
                const SharpTap& middle = taps[static_cast<std::size_t>((2 * x + 1) * c.target / (2 * c.source))];
                ASSERT_EQ(middle, (SharpTap{x, x, 0})) << "source pixel " << x;
            }
        }
    }
    // 350 rows to 960: enlarged 3 times to 1050, each target row 1.09375 enlarged ones high.
    // Target row 2 has its centre at 2.234 on the enlarged rows: between row 2 (of source
    // row 0) and row 3 (of source row 1), 0.234 of the way.
    const std::vector<SharpTap> taps = sharp_taps(350, 960);
    EXPECT_EQ(taps[1], (SharpTap{0, 0, 0}));
    EXPECT_EQ(taps[2], (SharpTap{0, 1, 60}));
    EXPECT_EQ(taps[3], (SharpTap{1, 1, 0}));
    // Half the size: each target pixel the even mix of two source pixels.
    const std::vector<SharpTap> half = sharp_taps(640, 320);
    EXPECT_EQ(half[0], (SharpTap{0, 1, 128}));
    EXPECT_EQ(half[319], (SharpTap{638, 639, 128}));
}

}  // namespace
}  // namespace platform
