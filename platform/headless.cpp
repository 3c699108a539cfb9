/*
 * Runs a program on its own thread against a queue of scripted keys and a virtual clock, passing
 * control between it and the test under one mutex. The test queues items with due times;
 * until_idle() starts or resumes the program and sleeps until it parks or finishes. Console calls
 * consume the queue, move the clock and park when nothing is left to wait for. The destructor sets
 * stop_, so that the next checking console call throws StopRequested and the thread can be joined.
 */
#include "platform/headless.hpp"

#include <chrono>
#include <stdexcept>

#include "platform/cp866.hpp"
#include "platform/png.hpp"

namespace platform {
namespace {
constexpr std::int64_t HOUR_MS = 3'600'000;
constexpr std::int64_t DAY_HUNDREDTHS = 8'640'000;
}  // namespace

// The console the program sees; all its state lives in the run, guarded by the run's mutex.
class HeadlessRun::Console final : public platform::Console {
public:
    explicit Console(HeadlessRun& run) : run_(run) {}

    int read_code() override {
        std::unique_lock lock(run_.mutex_);
        check_stop();
        run_.empty_polls_ = 0;
        for (;;) {
            // The second half of an extended key goes out before anything else in the script and
            // leaves the clock alone, because both codes belong to one keystroke.
            if (run_.pending_second_ >= 0) {
                const int code = run_.pending_second_;
                run_.pending_second_ = -1;
                return code;
            }
            run_.apply_due_breaks();
            if (!run_.script_.empty()) {
                const Item item = run_.script_.front();
                if (item.kind == Item::Break) {
                    // A break still to come: the program waits for it, and it gives no code.
                    run_.now_ms_ = std::max(run_.now_ms_, item.due);
                    continue;
                }
                run_.script_.pop_front();
                run_.now_ms_ = std::max(run_.now_ms_, item.due);
                // Breaks due at the same moment as this key take effect before the read returns:
                // after press('a').ctrl_break() the program gets 'a' with the flag already set.
                run_.apply_due_breaks();
                run_.last_read_ms_ = run_.now_ms_;
                if (item.kind == Item::Extended) {
                    run_.pending_second_ = item.code;
                    return 0;
                }
                return item.code;
            }
            // Nothing scripted: the scripted idle time passes, then the program waits.
            run_.now_ms_ = std::max(run_.now_ms_, run_.script_clock_);
            run_.park("read", lock);
        }
    }

    bool key_waiting() override {
        std::unique_lock lock(run_.mutex_);
        check_stop();
        for (;;) {
            run_.apply_due_breaks();
            if (run_.pending_second_ >= 0) return true;
            if (!run_.script_.empty()) {
                const Item& front = run_.script_.front();
                if (front.due <= run_.now_ms_) return true;
                // The clock stops at the due time instead of stepping past it: at 495 with a step
                // of 10 and a key due at 500, it moves to 500.
                run_.now_ms_ = std::min(front.due, run_.now_ms_ + run_.options_.poll_step_ms);
                return false;
            }
            if (run_.now_ms_ < run_.script_clock_) {
                run_.now_ms_ = std::min(run_.script_clock_, run_.now_ms_ + run_.options_.poll_step_ms);
                // Scripted idle time is still running, so this empty test does not count towards
                // the two that park the program.
                run_.empty_polls_ = 0;
                return false;
            }
            if (++run_.empty_polls_ < 2 && run_.now_ms_ - run_.last_read_ms_ < HOUR_MS) {
                run_.now_ms_ += run_.options_.poll_step_ms;
                return false;
            }
            // After the park the loop runs again inside the same call, so a key scripted meanwhile
            // makes this very test return true. Both limits start afresh.
            run_.park("poll", lock);
            run_.empty_polls_ = 0;
            run_.last_read_ms_ = run_.now_ms_;
        }
    }

    bool break_flag() override {
        std::unique_lock lock(run_.mutex_);
        check_stop();
        run_.apply_due_breaks();
        return run_.break_flag_;
    }

    void clear_break_flag() override {
        std::unique_lock lock(run_.mutex_);
        run_.break_flag_ = false;
    }

    void delay(int ms) override {
        std::unique_lock lock(run_.mutex_);
        check_stop();
        if (ms > 0) run_.now_ms_ += ms;
        // Catches loops that only delay and never test for a key. Scripted items still in the
        // queue hold off this park.
        if (run_.now_ms_ - run_.last_read_ms_ >= HOUR_MS && run_.script_.empty()) {
            run_.park("poll", lock);
            run_.last_read_ms_ = run_.now_ms_;
        }
    }

    std::int32_t time_of_day() override {
        std::unique_lock lock(run_.mutex_);
        check_stop();
        const std::int64_t t = run_.options_.start_time + run_.now_ms_ / 10;
        // The second addition and remainder keep the result within one day even for a negative
        // start_time, since % keeps the sign of its left operand. 8639950 plus 100 hundredths
        // gives 50.
        return static_cast<std::int32_t>(((t % DAY_HUNDREDTHS) + DAY_HUNDREDTHS) % DAY_HUNDREDTHS);
    }

    void tone_on(int hz) override { log_tone(hz); }
    void tone_off() override { log_tone(0); }
    std::uint64_t clock_seed() override { return run_.options_.seed; }

private:
    // Needs the mutex held, as stop_ is set by the test's thread.
    void check_stop() {
        if (run_.stop_) throw StopRequested{};
    }
    void log_tone(int hz) {
        std::unique_lock lock(run_.mutex_);
        check_stop();
        run_.tones_.push_back({run_.now_ms_, hz});
    }
    HeadlessRun& run_;
};

HeadlessRun::HeadlessRun(Program program, Options options)
    : program_(std::move(program)),
      options_(options),
      screen_(options.mode),
      random_(options.seed),
      console_(std::make_unique<Console>(*this)) {}

HeadlessRun::~HeadlessRun() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    cv_.notify_all();
    // The members must outlive the program thread, so the join waits until the program returns or
    // unwinds from a console call.
    if (thread_.joinable()) thread_.join();
}

// Looks only at the front of the script: a break queued behind an unread key stays pending until
// that key is read, even when its time has come. The caller holds the mutex.
void HeadlessRun::apply_due_breaks() {
    while (!script_.empty() && script_.front().kind == Item::Break && script_.front().due <= now_ms_) {
        break_flag_ = true;
        script_.pop_front();
    }
}

// Raises the script clock to the present, so keys scripted after a park are not due in the past:
// with the program parked at 2010 and the script clock at 0, the next key is due at 2010.
std::int64_t HeadlessRun::script_time() {
    script_clock_ = std::max(script_clock_, now_ms_);
    return script_clock_;
}

HeadlessRun& HeadlessRun::press(int code) {
    std::lock_guard lock(mutex_);
    script_.push_back({Item::Code, code & 0xFF, script_time()});
    return *this;
}

HeadlessRun& HeadlessRun::press_extended(int second) {
    std::lock_guard lock(mutex_);
    // The mask keeps the code in 0 to 255, so it cannot be mistaken for the -1 that marks
    // pending_second_ as empty.
    script_.push_back({Item::Extended, second & 0xFF, script_time()});
    return *this;
}

HeadlessRun& HeadlessRun::type(std::string_view utf8) {
    const std::string codes = cp866(utf8);
    std::lock_guard lock(mutex_);
    // Without the cast to an unsigned type, codes from 128 up would turn negative where char is
    // signed: 0x90 would become -112 instead of 144.
    for (char c : codes) script_.push_back({Item::Code, static_cast<std::uint8_t>(c), script_time()});
    return *this;
}

HeadlessRun& HeadlessRun::idle(int ms) {
    std::lock_guard lock(mutex_);
    script_clock_ = script_time() + std::max(ms, 0);
    return *this;
}

HeadlessRun& HeadlessRun::ctrl_break() {
    std::lock_guard lock(mutex_);
    script_.push_back({Item::Break, 0, script_time()});
    return *this;
}

void HeadlessRun::park(const char* where, std::unique_lock<std::mutex>& lock) {
    parked_ = true;
    parked_where_ = where;
    ++park_count_;
    cv_.notify_all();
    // Waiting releases the mutex, which lets the test inspect the run and script more keys.
    // until_idle() clears parked_ to resume the program; the predicate also covers spurious
    // wakeups.
    cv_.wait(lock, [&] { return !parked_ || stop_; });
    parked_where_.clear();
    if (stop_) throw StopRequested{};
}

void HeadlessRun::run_program() {
    Pc pc{screen_, *console_, random_, out_};
    std::optional<int> code;
    std::exception_ptr failure;
    try {
        code = program_(pc);
    } catch (const ProgramExit& e) {
        code = e.code;
    } catch (const QuitRequested&) {
        code = 0;
    } catch (const StopRequested&) {
    } catch (...) {
        failure = std::current_exception();
    }
    std::lock_guard lock(mutex_);
    exit_code_ = code;
    failure_ = failure;
    finished_ = true;
    parked_ = false;
    cv_.notify_all();
}

HeadlessRun& HeadlessRun::until_idle() {
    std::unique_lock lock(mutex_);
    // The wait below accepts only a park made after this point, not the one being released here.
    const std::uint64_t parks_before = park_count_;
    if (!started_) {
        started_ = true;
        thread_ = std::thread([this] { run_program(); });
    } else if (parked_) {
        parked_ = false;
        cv_.notify_all();
    }
    const bool done = cv_.wait_for(lock, std::chrono::seconds(options_.real_time_limit_s), [&] {
        return finished_ || (parked_ && park_count_ > parks_before);
    });
    if (!done) throw std::runtime_error("the program neither waited for a key nor ended");
    if (failure_) {
        // Clearing the stored exception first means it is thrown once; a later call finds the
        // program finished and returns normally.
        auto failure = failure_;
        failure_ = nullptr;
        std::rethrow_exception(failure);
    }
    return *this;
}

bool HeadlessRun::finished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

std::optional<int> HeadlessRun::exit_code() const {
    std::lock_guard lock(mutex_);
    return exit_code_;
}

std::string HeadlessRun::parked_in() const {
    std::lock_guard lock(mutex_);
    return parked_ ? parked_where_ : std::string();
}

int HeadlessRun::keys_left() const {
    std::lock_guard lock(mutex_);
    // Counts codes, not keys: an unread extended key is 2, one whose 0 was already read is 1, and
    // a break is 0.
    int n = pending_second_ >= 0 ? 1 : 0;
    for (const auto& item : script_) n += item.kind == Item::Extended ? 2 : item.kind == Item::Code ? 1 : 0;
    return n;
}

bool HeadlessRun::screenshot(const std::string& name) const {
    return write_png(screen_, screenshot_path(name));
}

}  // namespace platform
