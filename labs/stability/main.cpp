/*
 * Runs the lab's session in a window and returns its result.
 */
#include "labs/stability/stability_lab.hpp"
#include "platform/sdl_console.hpp"

int main() { return platform::run_in_window(stability::stability_lab_main, "stability_lab"); }
