#include "monkey/labs.hpp"

#include "kit/shell_settings.hpp"
#include "labs/afc/exercise.hpp"
#include "labs/asymptotic_lac/asymptotic_lac_lab.hpp"
#include "labs/input_response/input_response_lab.hpp"
#include "labs/lfc_afc/exercise.hpp"
#include "labs/links_quiz/links_quiz.hpp"
#include "labs/phase/exercise.hpp"
#include "labs/stability/stability_lab.hpp"

namespace monkey {
namespace {

using kit::Deliverable;

// A lab ends with 0 (its exit confirmation, a closed window) or with its shell's exit code.
Lab lab(Deliverable deliverable, platform::Program program, platform::Mode mode = platform::MODE_640x350,
        std::string_view name_suffix = "") {
    const kit::LabShellSettings& settings = kit::shell_settings(deliverable);
    std::vector<int> codes{0};
    if (settings.exit_code != 0) codes.push_back(settings.exit_code);
    return {std::string(settings.program) + std::string(name_suffix), std::move(program), mode, codes};
}

}  // namespace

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
        lab(Deliverable::input_response_lab, input_response::input_response_lab_main, platform::MODE_640x480),
        // The same lab on the EGA screen its tests also run.
        lab(Deliverable::input_response_lab, input_response::input_response_lab_main, platform::MODE_640x350,
            "_640x350"),
        lab(Deliverable::phase_char_lab, phase::phase_char_lab_main),
    };
    return labs;
}

const Lab* find_lab(std::string_view name) {
    for (const Lab& l : all_labs())
        if (l.name == name) return &l;
    return nullptr;
}

}  // namespace monkey
