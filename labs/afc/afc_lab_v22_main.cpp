// afc_lab_v22, edition 2.2 of the amplitude-phase characteristic lab, in a window.
#include "labs/afc/exercise.hpp"
#include "platform/sdl_console.hpp"

int main() { return platform::run_in_window(afc::afc_lab_v22_main, "afc_lab_v22"); }
