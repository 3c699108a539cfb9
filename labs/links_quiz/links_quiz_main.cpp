// links_quiz, edition 1.3 of the typical-links characteristics quiz, in a window.
#include "labs/links_quiz/links_quiz.hpp"
#include "platform/sdl_console.hpp"

int main() {
    return platform::run_in_window([](platform::Pc& pc) { return links_quiz::links_quiz_main(pc, links_quiz::Edition::V1_3); },
                                   "links_quiz");
}
