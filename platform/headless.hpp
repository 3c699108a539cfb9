#pragma once
// The headless backend for tests: a program runs on its own thread with scripted keys on
// virtual time, and the test looks at what it drew whenever it waits for the keyboard.
//
// - Keys are scripted with press/press_extended/type; idle(ms) lets virtual time pass with
//   no key. A key is due at the end of the idle time scripted before it. A read returns the
//   next due key at once (jumping the clock to its due time); delays cost nothing and move
//   the clock; a key test that finds no due key moves the clock by one poll step. The script
//   is not held to the 15 keystrokes of the type-ahead buffer: a test may type far ahead.
// - ctrl_break() sets the break flag when its time comes; it delivers no code, so a read
//   waiting at that time goes on waiting for the next scripted key.
// - The program parks, and until_idle() returns, when it reads a key with nothing left in
//   the script, or when it tests for a key a second time with nothing scripted and no key
//   read in between (a polling loop), or after an hour of virtual time without a key read.
//   It also returns when the program ends. Script more keys and call until_idle() again.
// - The test reads the screen, output, tones and clock only while the program is parked or
//   finished. Destroying the run stops a parked program by unwinding it.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/pc.hpp"

namespace platform {

struct ToneEvent {
    std::int64_t at_ms;  // virtual time
    int hz;              // 0: tone off
    bool operator==(const ToneEvent&) const = default;
};

class HeadlessRun {
public:
    struct Options {
        Mode mode = MODE_640x350;
        std::uint64_t seed = 1;                   // what the program seeds its generator with
        std::int32_t start_time = 12 * 360000;    // time of day at start, hundredths
        int poll_step_ms = 10;                    // clock advance of a key test that finds none
        int real_time_limit_s = 300;              // until_idle fails after this long
    };

    explicit HeadlessRun(Program program) : HeadlessRun(std::move(program), Options{}) {}
    HeadlessRun(Program program, Options options);
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    HeadlessRun& press(int code);
    HeadlessRun& press_extended(int second);
    HeadlessRun& type(std::string_view utf8);  // each character as its code page 866 code
    HeadlessRun& idle(int ms);
    HeadlessRun& ctrl_break();

    // Starts the program on first use; runs it until it parks or ends. Rethrows an
    // exception the program ended with; throws std::runtime_error when the program neither
    // parks nor ends within the real-time limit.
    HeadlessRun& until_idle();

    bool finished() const;
    std::optional<int> exit_code() const;
    // Where the program parked: "read" (a key read), "poll" (a key test) or "" (not parked).
    std::string parked_in() const;

    const Framebuffer& screen() const { return screen_; }
    Framebuffer& screen() { return screen_; }
    Random& random() { return random_; }
    std::string output() const { return out_.str(); }
    const std::vector<ToneEvent>& tones() const { return tones_; }
    std::int64_t now_ms() const { return now_ms_; }
    int keys_left() const;  // scripted codes not yet read
    // Writes the visible screen to screenshot_path(name); returns false on failure.
    bool screenshot(const std::string& name) const;

private:
    class Console;
    struct Item {
        enum Kind { Code, Extended, Break } kind;
        int code;
        std::int64_t due;
    };
    struct StopRequested {};

    void run_program();
    void park(const char* where, std::unique_lock<std::mutex>& lock);
    void apply_due_breaks();
    std::int64_t script_time();

    Program program_;
    Options options_;
    Framebuffer screen_;
    Random random_;
    std::ostringstream out_;
    std::unique_ptr<Console> console_;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<Item> script_;
    std::int64_t script_clock_ = 0;   // due time of the next scripted key
    std::int64_t now_ms_ = 0;
    std::int64_t last_read_ms_ = 0;
    std::vector<ToneEvent> tones_;
    int pending_second_ = -1;         // second code of an extended key being read
    bool break_flag_ = false;
    int empty_polls_ = 0;
    bool started_ = false, parked_ = false, finished_ = false, stop_ = false;
    std::string parked_where_;
    std::uint64_t park_count_ = 0;
    std::optional<int> exit_code_;
    std::exception_ptr failure_;
};

}  // namespace platform
