/*
 * Runs the lab in a window with the settings of EDITION_2_1.
 */
#include "labs/asymptotic_lac/asymptotic_lac_lab.hpp"
#include "platform/sdl_console.hpp"

int main() {
    return platform::run_in_window(
        [](platform::Pc& pc) { return asymptotic_lac::asymptotic_lac_lab_main(pc, asymptotic_lac::EDITION_2_1); },
        "asymptotic_lac_lab_v21");
}
