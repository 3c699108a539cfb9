// phase_char_lab, the phase-frequency characteristic lab, in a window.
#include "labs/phase/exercise.hpp"
#include "platform/sdl_console.hpp"

int main() { return platform::run_in_window(phase::phase_char_lab_main, "phase_char_lab"); }
