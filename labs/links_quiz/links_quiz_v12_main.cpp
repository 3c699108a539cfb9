// links_quiz_v12, edition 1.2 of the typical-links characteristics quiz (no impulse-response
// screen), in a window.
#include "labs/links_quiz/links_quiz.hpp"
#include "platform/sdl_console.hpp"

int main() {
    return platform::run_in_window([](platform::Pc& pc) { return links_quiz::links_quiz_main(pc, links_quiz::Edition::V1_2); },
                                   "links_quiz_v12");
}
