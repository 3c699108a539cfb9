#include "platform/sdl_console.hpp"

#include <iostream>

namespace platform {

int run_in_window(const Program&, const std::string& title, Mode) {
    std::cerr << title << ": the window backend is not built yet\n";
    return 1;
}

}  // namespace platform
