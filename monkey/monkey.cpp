/*
 * Draws random key steps from a seed, plays them into a lab's program on a headless run and gives
 * a verdict on how it went. The program sees the run's console through WatchedConsole, which
 * counts calls and virtual time between key reads and throws Stalled when either goes too far with
 * keys waiting. run_steps() scripts the steps, lets the program settle at each wait and turns exit
 * codes and exceptions into an Outcome. Steps also convert to words and back and to test script
 * calls, and reduce_steps() shortens a failing list by trying it with parts removed.
 */
#include "monkey/monkey.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/headless.hpp"

namespace monkey {
namespace {

namespace key = platform::key;

// A uniform integer in lo..hi.
int uniform(std::mt19937_64& g, int lo, int hi) {
    // A plain remainder keeps the draws the same with every standard library, which
    // std::uniform_int_distribution does not promise. hi must not be below lo: hi == lo - 1 would
    // divide by zero.
    return lo + static_cast<int>(g() % static_cast<std::uint64_t>(hi - lo + 1));
}

constexpr std::array<int, 14> MENU_KEYS = {key::UP,   key::DOWN, key::LEFT, key::RIGHT, key::PGUP,
                                           key::PGDN, key::F1,   key::F2,   key::F5,    key::HOME,
                                           key::END,  key::INS,  key::DEL,  key::F10};
constexpr std::string_view NUMBER_CHARS = "0123456789.,-+eE";
constexpr std::string_view LETTERS = "YNynDdQqABCXZxz";

// One of the values, uniformly.
template <typename Values>
int pick(std::mt19937_64& g, const Values& values) {
    return values[static_cast<std::size_t>(uniform(g, 0, static_cast<int>(values.size()) - 1))];
}

// A code of a Cyrillic letter in code page 866: А..п, р..я, Ё, ё.
int cyrillic(std::mt19937_64& g) {
    // 66 letters in three separate ranges: k = 50 gives 0xE0 + 2 = 0xE2, and 64 and 65 give the
    // two letters outside the alphabet's order.
    const int k = uniform(g, 0, 65);
    if (k < 48) return 0x80 + k;
    if (k < 64) return 0xE0 + (k - 48);
    return k == 64 ? 0xF0 : 0xF1;
}

// A key of the menu mix: arrows, function keys, Enter and Esc most, then typed characters.
Step menu_key(std::mt19937_64& g) {
    // The bounds are running totals in percent, so a branch's share is its bound less the one
    // before: Enter has 47 - 32 = 15. What is left, r of 98 and 99, is Ctrl+Break; the other two
    // mixes get their breaks only by falling through to this one.
    const int r = uniform(g, 0, 99);
    if (r < 32) return {Step::Extended, pick(g, MENU_KEYS)};
    if (r < 47) return {Step::Code, key::ENTER};
    if (r < 50) return {Step::Code, key::ESC};
    if (r < 53) return {Step::Code, key::SPACE};
    if (r < 56) return {Step::Code, key::BACKSPACE};
    if (r < 68) return {Step::Code, pick(g, NUMBER_CHARS)};
    if (r < 75) {
        if (uniform(g, 0, 1)) return {Step::Code, pick(g, LETTERS)};
        return {Step::Code, uniform(g, 0, 1) ? uniform(g, 'a', 'z') : uniform(g, 'A', 'Z')};
    }
    if (r < 81) return {Step::Code, cyrillic(g)};
    if (r < 90) return {Step::Code, uniform(g, 0, 255)};
    if (r < 98) return {Step::Extended, uniform(g, 0, 255)};
    return {Step::Break, 0};
}

// A key of the typing mix: numbers and answers typed, corrected and entered, the calculator.
Step typing_key(std::mt19937_64& g) {
    const int r = uniform(g, 0, 99);
    if (r < 40) return {Step::Code, pick(g, NUMBER_CHARS)};
    if (r < 58) return {Step::Code, key::ENTER};
    if (r < 62) return {Step::Code, key::ESC};
    if (r < 66) return {Step::Code, key::BACKSPACE};
    if (r < 72) return {Step::Extended, key::F5};
    if (r < 82) return {Step::Code, pick(g, LETTERS)};
    if (r < 86) return {Step::Code, cyrillic(g)};
    return menu_key(g);
}

// A key of the bytes mix: any code and any second code alike.
Step byte_key(std::mt19937_64& g) {
    const int r = uniform(g, 0, 99);
    if (r < 50) return {Step::Code, uniform(g, 0, 255)};
    if (r < 75) return {Step::Extended, uniform(g, 0, 255)};
    return menu_key(g);
}

// The console the lab sees: the run's own, watched for a program that goes on calling it
// without taking the keys waiting for it.
class WatchedConsole final : public platform::Console {
public:
    // Holds references only, so the run, the limits and the counter must outlive the console.
    WatchedConsole(platform::Console& inner, const platform::HeadlessRun& run, const Limits& limits, int poll_step_ms,
                   std::int64_t& keys_read)
        : inner_(inner), run_(run), limits_(limits), poll_step_ms_(poll_step_ms), keys_read_(keys_read) {}

    int read_code() override {
        // The counters start over only once the read has returned, so a read that throws counts as
        // no key taken. An extended key read in full adds two to keys_read_.
        const int code = inner_.read_code();
        ++keys_read_;
        calls_ = 0;
        elapsed_ms_ = 0;
        return code;
    }
    bool key_waiting() override {
        const bool waiting = inner_.key_waiting();
        // An empty poll counts as poll_step_ms_ of waiting. A poll that finds a key adds no time,
        // so a loop that sees the key and never reads it is caught by the number of calls instead.
        tick(waiting ? 0 : poll_step_ms_);
        return waiting;
    }
    bool break_flag() override {
        tick(0);
        return inner_.break_flag();
    }
    void clear_break_flag() override { inner_.clear_break_flag(); }
    void delay(int ms) override {
        // A negative delay must not take back time already counted.
        tick(std::max(ms, 0));
        inner_.delay(ms);
    }
    std::int32_t time_of_day() override {
        tick(0);
        return inner_.time_of_day();
    }
    void tone_on(int hz) override {
        tick(0);
        inner_.tone_on(hz);
    }
    void tone_off() override {
        tick(0);
        inner_.tone_off();
    }
    std::uint64_t clock_seed() override { return inner_.clock_seed(); }

    // Not a std::exception, so run_steps() needs a handler of its own for it; catch (...) would
    // report it as Verdict::Exception.
    struct Stalled {
        std::string what;
    };

private:
    void tick(std::int64_t ms) {
        ++calls_;
        elapsed_ms_ += ms;
        // Either limit is enough. With the default hour, a loop of delay(55) gets here on call
        // 65,455, at 3,600,025 ms.
        if (elapsed_ms_ < limits_.stall_virtual_ms && calls_ < limits_.stall_calls) return;
        if (run_.keys_left() > 0) {
            std::ostringstream what;
            what << "no key taken for " << elapsed_ms_ / 1000 << " s of virtual time and " << calls_
                 << " console calls, with " << run_.keys_left() << " codes waiting";
            throw Stalled{what.str()};
        }
        calls_ = 0;  // nothing to take: the run parks the program when it waits like this
        elapsed_ms_ = 0;
    }

    platform::Console& inner_;
    const platform::HeadlessRun& run_;
    const Limits& limits_;
    int poll_step_ms_;
    std::int64_t& keys_read_;
    std::int64_t calls_ = 0, elapsed_ms_ = 0;
};

std::string key_name(int second) {
    switch (second) {
        case key::F1: return "key::F1";
        case key::F2: return "key::F2";
        case key::F5: return "key::F5";
        case key::F10: return "key::F10";
        case key::HOME: return "key::HOME";
        case key::UP: return "key::UP";
        case key::PGUP: return "key::PGUP";
        case key::LEFT: return "key::LEFT";
        case key::RIGHT: return "key::RIGHT";
        case key::END: return "key::END";
        case key::DOWN: return "key::DOWN";
        case key::PGDN: return "key::PGDN";
        case key::INS: return "key::INS";
        case key::DEL: return "key::DEL";
        default: return std::to_string(second);
    }
}

std::string code_name(int code) {
    switch (code) {
        case key::BACKSPACE: return "key::BACKSPACE";
        case key::ENTER: return "key::ENTER";
        case key::ESC: return "key::ESC";
        case key::SPACE: return "key::SPACE";
        default: break;
    }
    // The quote and the backslash would need escaping inside a character literal, so they are
    // written as numbers, like control codes and codes from 127 up.
    if (code > 32 && code < 127 && code != '\'' && code != '\\') return std::string("'") + static_cast<char>(code) + "'";
    return std::to_string(code);
}

}  // namespace

std::int32_t start_time_of(std::uint64_t seed) {
    // An hour is 360000 hundredths and a minute 6000, so BEFORE_MIDNIGHT is 23:58:00. The seed
    // adds 0 to 96 seconds: seed 4 starts at 23:58:04, and the latest start is 23:59:36.
    constexpr std::int32_t NOON = 12 * 360000, BEFORE_MIDNIGHT = 24 * 360000 - 2 * 6000;
    return seed % 5 == 4 ? BEFORE_MIDNIGHT + static_cast<std::int32_t>(seed % 97) * 100 : NOON;
}

std::vector<Step> random_steps(std::uint64_t seed, int keys) {
    std::mt19937_64 g(seed);
    // Each seed presses in one manner: moving through menus, typing, or anything at all.
    Step (*const random_key)(std::mt19937_64&) = seed % 3 == 0 ? byte_key : seed % 3 == 1 ? menu_key : typing_key;
    // Every other triple of seeds types in bursts: long runs of keys typed ahead at once.
    const bool bursts = seed / 3 % 2 == 1;
    // Outside bursts a key has a short pause before it in 55 cases of 100 and a long one in 7. In
    // bursts the first bound below is 6 - 7 = -1, which no gap is under, so only long pauses
    // remain, in 6 of 100.
    const int pause_in_100 = bursts ? 6 : 62, wait_one_in = bursts ? 300 : 8;
    std::vector<Step> steps;
    for (int k = 0; k < keys; ++k) {
        const int gap = uniform(g, 0, 99);
        if (gap < pause_in_100 - 7) steps.push_back({Step::Idle, uniform(g, 20, 300)});
        else if (gap < pause_in_100) steps.push_back({Step::Idle, uniform(g, 1000, 6000)});
        // Gap, pause, key and wait all draw from the one generator, so changing the order or
        // number of draws changes the steps of every seed.
        steps.push_back(random_key(g));
        if (uniform(g, 1, wait_one_in) == 1) steps.push_back({Step::Wait, 0});
    }
    // With no keys asked for, the list is still one wait.
    if (steps.empty() || steps.back().kind != Step::Wait) steps.push_back({Step::Wait, 0});
    return steps;
}

std::string steps_text(std::span<const Step> steps) {
    std::string text;
    for (const Step& s : steps) {
        if (!text.empty()) text += ' ';
        switch (s.kind) {
            case Step::Code: text += "c" + std::to_string(s.value); break;
            case Step::Extended: text += "e" + std::to_string(s.value); break;
            case Step::Break: text += "b"; break;
            case Step::Idle: text += "i" + std::to_string(s.value); break;
            case Step::Wait: text += "w"; break;
        }
    }
    return text;
}

std::vector<Step> parse_steps(std::string_view text) {
    std::vector<Step> steps;
    std::istringstream in{std::string(text)};
    std::string word;
    while (in >> word) {
        const char kind = word[0];
        if (word == "b") { steps.push_back({Step::Break, 0}); continue; }
        if (word == "w") { steps.push_back({Step::Wait, 0}); continue; }
        const std::string number = word.substr(1);
        // At most seven digits are let through, so std::stoi below cannot overflow; a sign or a
        // trailing letter is refused here too, as is a "b" or "w" with anything after it.
        if ((kind != 'c' && kind != 'e' && kind != 'i') || number.empty() ||
            number.find_first_not_of("0123456789") != std::string::npos || number.size() > 7)
            throw std::invalid_argument("not a step: \"" + word + "\"");
        const int value = std::stoi(number);
        if (kind != 'i' && value > 255) throw std::invalid_argument("not a key code: \"" + word + "\"");
        steps.push_back({kind == 'c' ? Step::Code : kind == 'e' ? Step::Extended : Step::Idle, value});
    }
    return steps;
}

std::string steps_script(std::span<const Step> steps) {
    std::string script, line;
    for (const Step& s : steps) {
        // A statement is opened only when a step needs one, so a list ending in a wait leaves no
        // empty "run;" behind it.
        if (line.empty()) line = "run";
        switch (s.kind) {
            case Step::Code: line += ".press(" + code_name(s.value) + ")"; break;
            case Step::Extended: line += ".press_extended(" + key_name(s.value) + ")"; break;
            case Step::Break: line += ".ctrl_break()"; break;
            case Step::Idle: line += ".idle(" + std::to_string(s.value) + ")"; break;
            case Step::Wait:
                script += line + ".until_idle();\n";
                line.clear();
                break;
        }
    }
    if (!line.empty()) script += line + ";\n";
    return script;
}

std::string_view verdict_name(Verdict verdict) {
    switch (verdict) {
        case Verdict::Ok: return "ok";
        case Verdict::BadExit: return "unexpected exit code";
        case Verdict::Exception: return "exception";
        case Verdict::Stalled: return "stopped taking keys";
        case Verdict::Hung: return "hung";
    }
    return "?";
}

Outcome run_steps(const Lab& lab, std::uint64_t seed, std::span<const Step> steps, const Limits& limits,
                  const std::function<void(platform::HeadlessRun&)>& look) {
    // What the program's thread uses lives here; a hung program's session is left behind.
    struct Session {
        // Copies, since a hung program goes on using them after the caller's lab and limits may be
        // gone.
        Lab lab;
        Limits limits;
        std::int64_t keys_read = 0;
        // Declared last and so destroyed first, while the lab, limits and counter that the program
        // refers to still exist.
        std::unique_ptr<platform::HeadlessRun> run;
    };
    auto session = std::make_unique<Session>(Session{lab, limits, 0, nullptr});
    // The program's lambda keeps this plain pointer. It stays good when the unique_ptr is moved to
    // the abandoned list, because the Session itself does not move.
    Session* s = session.get();
    platform::HeadlessRun::Options options;
    options.mode = lab.mode;
    options.seed = seed;
    options.real_time_limit_s = limits.real_time_limit_s;
    options.start_time = start_time_of(seed);
    s->run = std::make_unique<platform::HeadlessRun>(
        [s, poll_step_ms = options.poll_step_ms](platform::Pc& pc) {
            WatchedConsole console(pc.con, *s->run, s->limits, poll_step_ms, s->keys_read);
            // Only the console is replaced; graphics, random numbers and output are the run's own.
            platform::Pc watched{pc.gfx, console, pc.rng, pc.out};
            return s->lab.program(watched);
        },
        options);
    platform::HeadlessRun& run = *s->run;
    run.screen().set_strict(true);

    Outcome outcome;
    // Lets the program go on until it parks or ends, and returns true only when it has ended. A
    // missing exit code is a BadExit just like one not listed for the lab.
    auto settle = [&] {
        run.until_idle();
        if (!run.finished()) return false;
        outcome.finished = true;
        outcome.exit_code = run.exit_code();
        const auto& codes = s->lab.exit_codes;
        if (!outcome.exit_code || std::find(codes.begin(), codes.end(), *outcome.exit_code) == codes.end()) {
            outcome.verdict = Verdict::BadExit;
            outcome.detail = "ended with exit code " + (outcome.exit_code ? std::to_string(*outcome.exit_code) : "none");
        }
        return true;
    };
    try {
        // Inside the try, so a failure on the way to the screen also becomes a verdict, with
        // steps_done still 0.
        if (s->lab.reach) s->lab.reach(run);
        bool ended = settle();  // the program's start or the screen reached, waiting for a key
        for (std::size_t i = 0; i < steps.size() && !ended; ++i) {
            const Step& step = steps[i];
            // Set before the step is played, so a step that throws is counted.
            outcome.steps_done = i + 1;
            switch (step.kind) {
                case Step::Code: run.press(step.value); break;
                case Step::Extended: run.press_extended(step.value); break;
                case Step::Break: run.ctrl_break(); break;
                case Step::Idle: run.idle(step.value); break;
                case Step::Wait: ended = settle(); break;
            }
        }
        // For lists that do not end in a wait: keys scripted after the last one would otherwise go
        // unjudged.
        if (!ended) settle();
    } catch (const WatchedConsole::Stalled& e) {
        outcome.verdict = Verdict::Stalled;
        outcome.detail = e.what;
    } catch (const std::exception& e) {
        // A program that has finished ended by this exception. One still running did not throw it:
        // the run gave up waiting for it.
        if (run.finished()) {
            outcome.verdict = Verdict::Exception;
            outcome.detail = e.what();
        } else {
            outcome.verdict = Verdict::Hung;
            outcome.detail = "no console call and no end within " + std::to_string(limits.real_time_limit_s) +
                             " s of real time (" + e.what() + ")";
            outcome.keys_read = -1;  // the program's thread still runs, on its session kept for good
            // Never deleted, so neither the return below nor the end of the process destroys a
            // session whose thread is still running. Returning at once also keeps keys_read and
            // look() away from a run still in use.
            static auto* const abandoned = new std::vector<std::unique_ptr<Session>>;
            abandoned->push_back(std::move(session));
            return outcome;
        }
    } catch (...) {
        outcome.verdict = Verdict::Exception;
        outcome.detail = "an exception of no standard type";
    }
    outcome.keys_read = s->keys_read;
    // Called after faults as well, except a hang; outside the try, so what it throws reaches the
    // caller.
    if (look) look(run);
    return outcome;
}

std::vector<Step> reduce_steps(std::vector<Step> steps, const std::function<bool(const std::vector<Step>&)>& fails) {
    // Runs of steps first, halving their length, then single steps; a wait at the end stays.
    for (std::size_t len = std::max<std::size_t>(steps.size() / 2, 1);; len /= 2) {
        // The bound at + 1 keeps the last step out of every removal, and unlike size() - 1 does
        // not wrap round for an empty list.
        for (std::size_t at = 0; at + 1 < steps.size();) {
            const std::size_t n = std::min(len, steps.size() - 1 - at);
            std::vector<Step> shorter(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(at));
            shorter.insert(shorter.end(), steps.begin() + static_cast<std::ptrdiff_t>(at + n), steps.end());
            // After a removal `at` stays, as the steps that followed have moved up to it; only a
            // run that is needed is stepped over.
            if (fails(shorter)) steps = std::move(shorter);
            else at += n;
        }
        if (len == 1) break;
    }
    return steps;
}

}  // namespace monkey
