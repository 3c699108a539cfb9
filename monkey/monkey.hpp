#pragma once
// Test tooling: a lab's real program driven headless by random keys, watched for the faults
// a student hammering the keyboard could bring out.
//
// A run is a list of steps: key codes, extended keys, Ctrl+Break, idle time between keys, and
// waits (the run goes on until the program parks or ends, as a test's until_idle() does).
// random_steps() draws them from a seed; the same seed gives the same steps everywhere. A
// run is a fault when the program
// - ends with an exception (an index out of range, a refused text, a refused drawing: the
//   run's screen refuses drawings the framebuffer cannot carry out, see Framebuffer::
//   set_strict), or with an exit code its lab never gives;
// - stops taking keys while it has not ended: an hour of virtual time, or many millions of
//   calls of the keyboard, timer or speaker, go by with a key waiting unread ("stalled");
// - runs without calling its console at all for the real-time limit ("hung": a busy loop).
// A crash or a sanitizer report ends the process; lab_monkey runs each seed in a child
// process to catch those too.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framebuffer.hpp"
#include "platform/headless.hpp"
#include "platform/pc.hpp"

namespace monkey {

struct Step {
    enum Kind : std::uint8_t { Code, Extended, Break, Idle, Wait } kind;
    int value = 0;  // the code, the second code, or the idle milliseconds
    bool operator==(const Step&) const = default;
};

// `keys` random keys (codes, extended keys and breaks), with idle time before many of them
// and waits after some, ending with a wait. A seed presses in one of three manners, in turn:
// any codes at all, menu keys (arrows, function keys, Enter) most, or typing numbers most;
// every other three seeds type in bursts, long runs of keys with no time between them.
std::vector<Step> random_steps(std::uint64_t seed, int keys);

// The time of day a seed's run starts at, in hundredths: noon, or for every fifth seed a
// minute or two before midnight, so that the clock goes past it during the run.
std::int32_t start_time_of(std::uint64_t seed);

// Steps as words: "c13" a code, "e72" an extended key's second code, "b" a break, "i250"
// idle milliseconds, "w" a wait. parse_steps reads them back; it throws
// std::invalid_argument on a word it does not know.
std::string steps_text(std::span<const Step> steps);
std::vector<Step> parse_steps(std::string_view text);
// The steps as the calls of a headless test script, e.g. "run.press(key::ENTER).until_idle();".
std::string steps_script(std::span<const Step> steps);

// A program under test: its name, its entry, its screen mode, every exit code it may end
// with, and where the random keys begin: at its start, or at a screen a scripted session
// reaches first (with its draws scripted as the session needs).
struct Lab {
    std::string name;
    platform::Program program;
    platform::Mode mode = platform::MODE_640x350;
    std::vector<int> exit_codes{0};
    std::function<void(platform::HeadlessRun&)> reach{};
};

struct Limits {
    std::int64_t stall_virtual_ms = 3'600'000;  // virtual time with a key unread
    std::int64_t stall_calls = 20'000'000;      // console calls with a key unread
    int real_time_limit_s = 120;                // a wait that takes longer is a hang
};

enum class Verdict { Ok, BadExit, Exception, Stalled, Hung };
std::string_view verdict_name(Verdict verdict);

struct Outcome {
    Verdict verdict = Verdict::Ok;
    std::string detail;          // what went wrong
    bool finished = false;       // the program ended
    std::optional<int> exit_code;
    std::int64_t keys_read = 0;  // codes the program read
    std::size_t steps_done = 0;  // steps scripted before the run ended or failed
    bool fault() const { return verdict != Verdict::Ok; }
};

// Runs the program of `lab` on a fresh headless run whose program seed is `seed` and whose
// clock starts at start_time_of(seed), scripting the steps in order; `look`, when given, sees
// the run at its end. A hung program cannot be stopped: it is left running on its thread,
// with its run kept to the end of the process.
Outcome run_steps(const Lab& lab, std::uint64_t seed, std::span<const Step> steps, const Limits& limits = {},
                  const std::function<void(platform::HeadlessRun&)>& look = {});

// The shortest list of steps found, by removing runs of steps and then single steps, for
// which `fails` still holds; `fails(steps)` must hold for the steps given.
std::vector<Step> reduce_steps(std::vector<Step> steps, const std::function<bool(const std::vector<Step>&)>& fails);

}  // namespace monkey
