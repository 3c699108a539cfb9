/*
 * Builds two tables of runnable labs and looks entries up by name. The first table pairs each lab
 * program with a video mode and the exit codes it may end with. The second is derived from it: an
 * entry there is a copy of a base entry with a new name and a step that drives the program to one
 * screen. Both tables are built on first use and then stay unchanged, so callers can keep pointers
 * to their entries.
 */
#include "monkey/labs.hpp"

#include <algorithm>

#include "kit/shell_settings.hpp"
#include "labs/afc/exercise.hpp"
#include "labs/afc/screens.hpp"
#include "labs/afc/v22_screens.hpp"
#include "labs/asymptotic_lac/asymptotic_lac_lab.hpp"
#include "labs/asymptotic_lac/screen_scripts.hpp"
#include "labs/input_response/input_response_lab.hpp"
#include "labs/input_response/screens.hpp"
#include "labs/lfc_afc/exercise.hpp"
#include "labs/lfc_afc/screens.hpp"
#include "labs/links_match/game.hpp"
#include "labs/links_match/screens.hpp"
#include "labs/links_quiz/links_quiz.hpp"
#include "labs/links_quiz/screens.hpp"
#include "labs/phase/exercise.hpp"
#include "labs/phase/screens.hpp"
#include "labs/stability/screens.hpp"
#include "labs/stability/stability_lab.hpp"

namespace monkey {
namespace {

using kit::Deliverable;

// A lab ends with 0 (its exit confirmation, a closed window) or with its shell's exit code.
Lab lab(Deliverable deliverable, platform::Program program, platform::Mode mode = platform::MODE_640x350,
        std::string_view name_suffix = "") {
    // The suffix keeps names distinct when one deliverable is listed twice, because a lookup by
    // name returns just the first match. Zero is always in the codes and is not added twice: a
    // shell exit code of 3 gives {0, 3}, one of 0 gives {0}.
    const kit::LabShellSettings& settings = kit::shell_settings(deliverable);
    std::vector<int> codes{0};
    if (settings.exit_code != 0) codes.push_back(settings.exit_code);
    return {std::string(settings.program) + std::string(name_suffix), std::move(program), mode, codes};
}

}  // namespace

// The order here is the order in which "all" runs the labs. Lambdas wrap the programs that need an
// edition besides the Pc, since a Lab's program is called with the Pc alone.
const std::vector<Lab>& all_labs() {
    static const std::vector<Lab> labs = {
        lab(Deliverable::afc_lab, afc::afc_lab_main),
        lab(Deliverable::afc_lab_v22, afc::afc_lab_v22_main),
        lab(Deliverable::stability_lab, stability::stability_lab_main),
        lab(Deliverable::lfc_afc_lab, lfc_afc::lfc_afc_lab_main),
        lab(Deliverable::lfc_afc_lab_95, lfc_afc::lfc_afc_lab_95_main),
        lab(Deliverable::asymptotic_lac_lab,
            [](platform::Pc& pc) { return asymptotic_lac::asymptotic_lac_lab_main(pc, asymptotic_lac::EDITION_2_2); }),
        lab(Deliverable::asymptotic_lac_lab_v21,
            [](platform::Pc& pc) { return asymptotic_lac::asymptotic_lac_lab_main(pc, asymptotic_lac::EDITION_2_1); }),
        lab(Deliverable::links_quiz,
            [](platform::Pc& pc) { return links_quiz::links_quiz_main(pc, links_quiz::Edition::V1_3); }),
        lab(Deliverable::links_quiz_v12,
            [](platform::Pc& pc) { return links_quiz::links_quiz_main(pc, links_quiz::Edition::V1_2); }),
        lab(Deliverable::links_match, [](platform::Pc& pc) { return links_match::run_matching_game(pc); }),
        lab(Deliverable::input_response_lab, input_response::input_response_lab_main, platform::MODE_640x480),
        // The same lab on the EGA screen its tests also run.
        lab(Deliverable::input_response_lab, input_response::input_response_lab_main, platform::MODE_640x350,
            "_640x350"),
        lab(Deliverable::phase_char_lab, phase::phase_char_lab_main),
    };
    return labs;
}

namespace {

// The lab `program` started at a screen: "<program>@<screen>", the screen's name without the
// program's before it.
Lab at_screen(std::string_view program, const std::string& screen, std::function<void(platform::HeadlessRun&)> reach) {
    // The search result is dereferenced directly, so the program must exactly match the name of an
    // entry in all_labs(). Working on a copy carries over its program, mode and exit codes and
    // leaves the base entry as it was.
    const auto& labs = all_labs();
    Lab l = *std::find_if(labs.begin(), labs.end(), [&](const Lab& each) { return each.name == program; });
    const std::string prefix = std::string(program) + "_";
    // For afc_lab, a screen called "afc_lab_menu" becomes "afc_lab@menu", and one called "menu"
    // gives the same name. The "@" right after the program lets the prefix "afc_lab@" select these
    // entries without also catching those of afc_lab_v22.
    l.name = std::string(program) + "@" + (screen.rfind(prefix, 0) == 0 ? screen.substr(prefix.size()) : screen);
    l.reach = std::move(reach);
    return l;
}

}  // namespace

// Building this table calls all_labs() through at_screen, so all_labs() must never call back into
// it while it is being initialised.
const std::vector<Lab>& screen_labs() {
    static const std::vector<Lab> labs = [] {
        std::vector<Lab> list;
        for (const kit::testing::LabScreen& s : afc::testing::lab_screens()) list.push_back(at_screen("afc_lab", s.name, s.reach));
        for (const kit::testing::LabScreen& s : afc::testing::v22_lab_screens())
            list.push_back(at_screen("afc_lab_v22", s.name, s.reach));
        for (const kit::testing::LabScreen& s : stability::testing::lab_screens())
            list.push_back(at_screen("stability_lab", s.name, s.reach));
        for (const lfc_afc::Edition edition : {lfc_afc::Edition::of_1997, lfc_afc::Edition::of_1995}) {
            const std::string_view program = edition == lfc_afc::Edition::of_1997 ? "lfc_afc_lab" : "lfc_afc_lab_95";
            for (const kit::testing::LabScreen& s : lfc_afc::testing::lab_screens(edition))
                list.push_back(at_screen(program, s.name, s.reach));
        }
        for (const links_quiz::Edition edition : {links_quiz::Edition::V1_3, links_quiz::Edition::V1_2}) {
            // Taken from the same shell settings that name the base entry, so at_screen finds it.
            const std::string_view program = kit::shell_settings(links_quiz::deliverable_of(edition)).program;
            for (const kit::testing::LabScreen& s : links_quiz::testing::lab_screens(edition))
                list.push_back(at_screen(program, s.name, s.reach));
        }
        // The same sessions at both resolutions, each against its own goldens in the tests.
        for (const kit::testing::LabScreen& s : input_response::testing::lab_screens()) {
            list.push_back(at_screen("input_response_lab", s.name, s.reach));
            // The screen names begin with the plain program name, which at_screen would not strip
            // for the longer "_640x350" program. The 19 characters are cut here without checking
            // them, so every name from this source must carry that prefix.
            const std::string screen = s.name.substr(std::string_view("input_response_lab_").size());
            list.push_back(at_screen("input_response_lab_640x350", screen, s.reach));
        }
        for (const asymptotic_lac::testing::ScreenScript& s : asymptotic_lac::testing::distinct_screens()) {
            const std::string_view program = kit::shell_settings(s.edition->deliverable).program;
            // The script is captured by value because the lambda stays in the static table long
            // after this loop and its reference s are gone.
            list.push_back(at_screen(program, s.name, [s](platform::HeadlessRun& run) { s.drive(run, *s.edition); }));
        }
        for (const kit::testing::LabScreen& s : links_match::testing::lab_screens())
            list.push_back(at_screen("links_match", s.name, s.reach));
        for (const kit::testing::LabScreen& s : phase::testing::lab_screens())
            list.push_back(at_screen("phase_char_lab", s.name, s.reach));
        return list;
    }();
    return labs;
}

// Matches the whole name, so "afc_lab" finds the base entry and a full "program@screen" name finds
// a single screen start. Returns null when nothing matches; the caller does not own the result.
const Lab* find_lab(std::string_view name) {
    for (const std::vector<Lab>* labs : {&all_labs(), &screen_labs()})
        for (const Lab& l : *labs)
            if (l.name == name) return &l;
    return nullptr;
}

}  // namespace monkey
