// Every distinct screen of lfc_afc_lab and lfc_afc_lab_95 against its reviewed picture: the
// title, an exercise, the score line after it, the markings of a wrong answer, the 1995
// menu, its help page and each step of its worked example, the completion.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kit/golden.hpp"
#include "labs/lfc_afc/exercise.hpp"
#include "platform/headless.hpp"

namespace lfc_afc {
namespace {

using platform::HeadlessRun;
namespace key = platform::key;

// A program with its draws scripted (right slots, then the entries of each exercise: its own
// and the others in box order) and the keys pressed, each as (code, extended).
struct Script {
    Edition edition;
    std::vector<int> slots;
    std::vector<int> entries;
    std::vector<std::pair<int, bool>> keys;
};

platform::Framebuffer screen_after(const Script& s) {
    HeadlessRun run(s.edition == Edition::of_1997 ? platform::Program(lfc_afc_lab_main)
                                                  : platform::Program(lfc_afc_lab_95_main));
    std::vector<int> slots, entries;
    for (int v : s.slots) slots.push_back(v - 1);
    for (int v : s.entries) entries.push_back(v - 1);
    run.random().script(s.edition == Edition::of_1997 ? 4 : 3, slots);
    run.random().script(s.edition == Edition::of_1997 ? 114 : 32, entries);
    for (const auto& [code, extended] : s.keys) {
        if (extended) {
            run.press_extended(code);
        } else {
            run.press(code);
        }
    }
    run.until_idle();
    return run.screen();
}

constexpr std::pair<int, bool> ENTER{key::ENTER, false};
constexpr std::pair<int, bool> DOWN{key::DOWN, true};
constexpr std::pair<int, bool> SPACE{key::SPACE, false};
constexpr std::pair<int, bool> F1{key::F1, true};
constexpr std::pair<int, bool> F2{key::F2, true};

std::vector<std::pair<int, bool>> keys(std::initializer_list<std::pair<int, bool>> list) { return list; }

// Ten right answers to entry 1 in box 1.
std::vector<int> ten_of(int entry, int a, int b) {
    std::vector<int> v;
    for (int i = 0; i < 10; ++i) v.insert(v.end(), {entry, a, b});
    return v;
}

TEST(LfcAfcScreens, MatchTheirReviewedPictures) {
    std::vector<std::pair<int, bool>> pass(10, ENTER);
    pass.insert(pass.begin(), ENTER);  // the title screen
    std::vector<std::pair<int, bool>> example = keys({ENTER, DOWN, ENTER, F2});
    const struct {
        const char* name;
        Script script;
    } cases[] = {
        {"lfc_afc_lab_title", {Edition::of_1997, {}, {}, {}}},
        // Entries 53 (its phase falls by almost 180 degrees within a column), 91 and 13.
        {"lfc_afc_lab_exercise", {Edition::of_1997, {1}, {53, 91, 13}, keys({ENTER})}},
        {"lfc_afc_lab_second_exercise", {Edition::of_1997, {1, 2}, {53, 91, 13, 60, 1, 114}, keys({ENTER, ENTER})}},
        {"lfc_afc_lab_wrong_box", {Edition::of_1997, {2}, {88, 89, 20}, keys({ENTER, ENTER})}},
        {"lfc_afc_lab_wrong_no_match", {Edition::of_1997, {4}, {107, 89, 20, 9}, keys({ENTER, DOWN, ENTER})}},
        {"lfc_afc_lab_wrong_space", {Edition::of_1997, {3}, {43, 44, 45}, keys({ENTER, SPACE})}},
        {"lfc_afc_lab_completion", {Edition::of_1997, std::vector<int>(10, 1), ten_of(1, 2, 3), pass}},
        {"lfc_afc_lab_95_title", {Edition::of_1995, {}, {}, {}}},
        {"lfc_afc_lab_95_exercise", {Edition::of_1995, {1}, {10, 9, 11}, keys({ENTER})}},
        {"lfc_afc_lab_95_menu", {Edition::of_1995, {1}, {10, 9, 11}, keys({ENTER, DOWN, ENTER})}},
        {"lfc_afc_lab_95_help", {Edition::of_1995, {1}, {10, 9, 11}, keys({ENTER, DOWN, ENTER, F1})}},
        {"lfc_afc_lab_95_example_1", {Edition::of_1995, {1}, {25, 9, 11}, example}},
        {"lfc_afc_lab_95_example_2", {Edition::of_1995, {1}, {25, 9, 11}, keys({ENTER, DOWN, ENTER, F2, ENTER})}},
        {"lfc_afc_lab_95_example_3", {Edition::of_1995, {1}, {6, 9, 11}, keys({ENTER, DOWN, ENTER, F2, ENTER, ENTER})}},
        {"lfc_afc_lab_95_example_4", {Edition::of_1995, {1}, {6, 9, 11}, keys({ENTER, DOWN, ENTER, F2, ENTER, ENTER, ENTER})}},
        {"lfc_afc_lab_95_example_5",
         {Edition::of_1995, {1}, {1, 9, 11}, keys({ENTER, DOWN, ENTER, F2, ENTER, ENTER, ENTER, ENTER})}},
        {"lfc_afc_lab_95_completion", {Edition::of_1995, std::vector<int>(10, 1), ten_of(2, 3, 4), pass}},
    };
    for (const auto& c : cases) EXPECT_TRUE(kit::testing::matches_golden(screen_after(c.script), c.name)) << c.name;
}

}  // namespace
}  // namespace lfc_afc
