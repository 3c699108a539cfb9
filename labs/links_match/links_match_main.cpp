// links_match, the timed matching game over the typical dynamic links, in a window.
#include "labs/links_match/game.hpp"
#include "platform/sdl_console.hpp"

int main() {
    return platform::run_in_window([](platform::Pc& pc) { return links_match::run_matching_game(pc); }, "links_match");
}
