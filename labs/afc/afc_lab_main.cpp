// afc_lab, edition 3.2 of the amplitude-phase characteristic lab, in a window.
#include "labs/afc/exercise.hpp"
#include "platform/sdl_console.hpp"

int main() { return platform::run_in_window(afc::afc_lab_main, "afc_lab"); }
