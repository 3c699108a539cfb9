// input_response_lab in a window, in the 640x480 mode of a VGA screen.
#include "labs/input_response/input_response_lab.hpp"
#include "platform/sdl_console.hpp"

int main() {
    return platform::run_in_window(input_response::input_response_lab_main, "input_response_lab",
                                   platform::MODE_640x480);
}
