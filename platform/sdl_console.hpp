#pragma once
// The real machine: a resizable SDL2 window showing the visible page, the keyboard mapped to
// DOS key codes, and a square-wave speaker.
#include <string>

#include "platform/pc.hpp"

namespace platform {

// Runs a program in a window titled `title` and returns its exit code. Closing the window
// ends the program with exit code 0. If no window can be opened, writes the reason to
// standard error and returns 1.
int run_in_window(const Program& program, const std::string& title, Mode mode = MODE_640x350);

}  // namespace platform
