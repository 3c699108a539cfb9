#pragma once
// What a lab program runs on: the screen, the console (keyboard, speaker, timer, clock), the
// random generator and standard output. Every program gets its own, so that tests can run
// programs side by side.
#include <functional>
#include <ostream>

#include "platform/console.hpp"
#include "platform/framebuffer.hpp"
#include "platform/random.hpp"

namespace platform {

// Thrown to end the running program with an exit code from wherever it is; the runner
// catches it. Lab code holds its resources by RAII only, so unwinding frees them.
struct ProgramExit {
    int code;
};

// Thrown by a console when the window has been closed; the runner ends the program with
// exit code 0.
struct QuitRequested {};

struct Pc {
    Framebuffer& gfx;
    Console& con;
    Random& rng;
    std::ostream& out;

    [[noreturn]] void exit(int code) { throw ProgramExit{code}; }
};

// A deliverable's main routine; returns the exit code.
using Program = std::function<int(Pc&)>;

}  // namespace platform
