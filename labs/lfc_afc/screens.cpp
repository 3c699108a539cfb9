#include "labs/lfc_afc/screens.hpp"

#include <string>
#include <utility>

#include "labs/lfc_afc/exercise.hpp"

namespace lfc_afc::testing {
namespace {

using platform::HeadlessRun;
namespace key = platform::key;

// A key pressed: (code, extended).
using Key = std::pair<int, bool>;
constexpr Key ENTER{key::ENTER, false};
constexpr Key DOWN{key::DOWN, true};
constexpr Key SPACE{key::SPACE, false};
constexpr Key F1{key::F1, true};
constexpr Key F2{key::F2, true};

// A session: the draws scripted (the right slots, then the entries of each exercise: its own
// and the others in box order, all 1-based) and the keys pressed.
struct Script {
    const char* name;
    std::vector<int> slots;
    std::vector<int> entries;
    std::vector<Key> keys;
};

LabScreen screen_of(Edition edition, Script s) {
    return {s.name, [edition, s](HeadlessRun& run) {
                std::vector<int> slots, entries;
                for (int v : s.slots) slots.push_back(v - 1);
                for (int v : s.entries) entries.push_back(v - 1);
                run.random().script(edition == Edition::of_1997 ? 4 : 3, slots);
                run.random().script(edition_traits(edition).entry_count, entries);
                for (const auto& [code, extended] : s.keys) {
                    if (extended) {
                        run.press_extended(code);
                    } else {
                        run.press(code);
                    }
                }
            }};
}

// Entry `entry` in box 1, the right one, with `a` and `b` beside it, ten times.
std::vector<int> ten_of(int entry, int a, int b) {
    std::vector<int> v;
    for (int i = 0; i < 10; ++i) v.insert(v.end(), {entry, a, b});
    return v;
}

// Past the title with the first `right` exercises answered right (box 1 is right in all ten).
std::vector<Key> answered_right(int right) { return std::vector<Key>(static_cast<std::size_t>(right) + 1, ENTER); }

std::vector<LabScreen> screens_of_1997() {
    const std::vector<Script> scripts = {
        {"title", {}, {}, {}},
        // Entries 53 (its phase falls by almost 180 degrees within a column), 91 and 13.
        {"exercise", {1}, {53, 91, 13}, {ENTER}},
        {"second_exercise", {1, 2}, {53, 91, 13, 60, 1, 114}, {ENTER, ENTER}},
        {"wrong_box", {2}, {88, 89, 20}, {ENTER, ENTER}},
        {"wrong_no_match", {4}, {107, 89, 20, 9}, {ENTER, DOWN, ENTER}},
        {"wrong_space", {3}, {43, 44, 45}, {ENTER, SPACE}},
        // One right answer from the pass: the tenth exercise, its box 1 right.
        {"nine_right", std::vector<int>(10, 1), ten_of(1, 2, 3), answered_right(9)},
        {"completion", std::vector<int>(10, 1), ten_of(1, 2, 3), answered_right(10)},
    };
    std::vector<LabScreen> screens;
    for (const Script& s : scripts) screens.push_back(screen_of(Edition::of_1997, s));
    return kit::testing::named_screens("lfc_afc_lab", screens);
}

std::vector<LabScreen> screens_of_1995() {
    const std::vector<Key> menu{ENTER, DOWN, ENTER};
    const auto then = [](std::vector<Key> keys, std::initializer_list<Key> more) {
        keys.insert(keys.end(), more);
        return keys;
    };
    const std::vector<Script> scripts = {
        {"title", {}, {}, {}},
        {"exercise", {1}, {10, 9, 11}, {ENTER}},
        {"menu", {1}, {10, 9, 11}, menu},
        {"help", {1}, {10, 9, 11}, then(menu, {F1})},
        {"example_1", {1}, {25, 9, 11}, then(menu, {F2})},
        {"example_2", {1}, {25, 9, 11}, then(menu, {F2, ENTER})},
        {"example_3", {1}, {6, 9, 11}, then(menu, {F2, ENTER, ENTER})},
        {"example_4", {1}, {6, 9, 11}, then(menu, {F2, ENTER, ENTER, ENTER})},
        {"example_5", {1}, {1, 9, 11}, then(menu, {F2, ENTER, ENTER, ENTER, ENTER})},
        {"nine_right", std::vector<int>(10, 1), ten_of(2, 3, 4), answered_right(9)},
        {"completion", std::vector<int>(10, 1), ten_of(2, 3, 4), answered_right(10)},
    };
    std::vector<LabScreen> screens;
    for (const Script& s : scripts) screens.push_back(screen_of(Edition::of_1995, s));
    return kit::testing::named_screens("lfc_afc_lab_95", screens);
}

}  // namespace

platform::Program program_of(Edition edition) {
    return edition == Edition::of_1997 ? platform::Program(lfc_afc_lab_main) : platform::Program(lfc_afc_lab_95_main);
}

const std::vector<LabScreen>& lab_screens(Edition edition) {
    static const std::vector<LabScreen> of_1997 = screens_of_1997(), of_1995 = screens_of_1995();
    return edition == Edition::of_1997 ? of_1997 : of_1995;
}

}  // namespace lfc_afc::testing
