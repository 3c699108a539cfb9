// lfc_afc_lab_95, the edition of 1995 of the logarithmic-to-AFC lab, in a window.
#include "labs/lfc_afc/exercise.hpp"
#include "platform/sdl_console.hpp"

int main() { return platform::run_in_window(lfc_afc::lfc_afc_lab_95_main, "lfc_afc_lab_95"); }
