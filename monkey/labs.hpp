#pragma once
// The lab programs the monkey drives, by the names of their executables (input_response_lab
// also as input_response_lab_640x350, on the EGA screen).
#include <string_view>
#include <vector>

#include "monkey/monkey.hpp"

namespace monkey {

const std::vector<Lab>& all_labs();
// Labs whose random keys begin at one of their distinct screens, reached by the sessions of
// their golden tests: "afc_lab@worked_example_page_2", "stability_lab@completion", ...
const std::vector<Lab>& screen_labs();
const Lab* find_lab(std::string_view name);  // of either list; nullptr when there is none

}  // namespace monkey
