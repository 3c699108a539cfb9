/*
 * Checks the settings rows by arithmetic alone, without drawing a screen. Each test walks through
 * ALL_DELIVERABLES or compares chosen rows, turning texts into character counts and these into
 * pixel positions at 8 pixels per character. The checks catch a reworded text whose number no
 * longer falls into its gap, a line that runs off the 640-pixel screen and an edition that has
 * drifted from its base row.
 */
#include "kit/shell_settings.hpp"

#include <gtest/gtest.h>

#include "kit/score.hpp"
#include "platform/cp866.hpp"
#include "platform/console.hpp"

namespace kit {
namespace {

constexpr int CELL = 8;  // text size 1

// Cyrillic letters take two bytes in UTF-8 but one in code page 866, so the converted size is the
// number of characters drawn.
std::size_t length(std::string_view utf8) { return platform::cp866(utf8).size(); }

// The characters of `text` (drawn at x in text size 1) that a field of `width` characters
// starting at field_x overlaps are all blanks.
bool field_in_gap(const TextAt& text, int field_x, int width) {
    const std::string bytes = platform::cp866(text.text);
    const int first = (field_x - text.x) / CELL;
    // The - 1 picks the last pixel of the field, not the first one after it. For afc_lab, x 400
    // with two digits against a text at 70 gives 330 / 8 = 41 and 345 / 8 = 43.
    const int last = (field_x + width * CELL - 1 - text.x) / CELL;
    // A field that reaches past the end of the text isn't in a gap, even if nothing is drawn
    // there.
    if (first < 0 || last >= static_cast<int>(bytes.size())) return false;
    for (int i = first; i <= last; ++i)
        if (bytes[static_cast<std::size_t>(i)] != ' ') return false;
    return true;
}

TEST(ShellSettings, EveryDeliverableHasItsRow) {
    // Listed in the order of ALL_DELIVERABLES, since both are walked with one index. A swapped
    // pointer in the settings table shows up here as a wrong name.
    const char* names[] = {"phase_char_lab",     "afc_lab",
                           "stability_lab",      "afc_lab_v22",
                           "links_match",        "lfc_afc_lab",
                           "lfc_afc_lab_95",     "asymptotic_lac_lab",
                           "asymptotic_lac_lab_v21", "input_response_lab",
                           "links_quiz",         "links_quiz_v12"};
    for (std::size_t i = 0; i < ALL_DELIVERABLES.size(); ++i) {
        EXPECT_EQ(shell_settings(ALL_DELIVERABLES[i]).program, names[i]);
    }
}

TEST(ShellSettings, CountsFitTheGapsOfTheGoalAndScoreTexts) {
    for (Deliverable d : ALL_DELIVERABLES) {
        const LabShellSettings& s = shell_settings(d);
        SCOPED_TRACE(s.program);
        if (s.has_work_screen) {
            // Rows without a score text belong to the labs that ask for 5 tasks; the others ask
            // for PASS_STREAK.
            const int count = s.score_text.empty() ? 5 : PASS_STREAK;
            const int width = static_cast<int>(number_text(count).size());
            EXPECT_TRUE(field_in_gap(s.goal_texts[0], s.goal_count_x, width));
        }
        if (!s.score_text.empty()) {
            // With the text at x 20, the percent field at 388 starts at character 368 / 8 = 46,
            // right after the bracket, and fills the three blanks exactly. The other fields have
            // some slack.
            const TextAt score{20, 335, s.score_text};
            EXPECT_TRUE(field_in_gap(score, 160, 3));  // total
            EXPECT_TRUE(field_in_gap(score, 362, 2));  // correct, up to 99
            EXPECT_TRUE(field_in_gap(score, 388, 3));  // percent, up to 100
            EXPECT_TRUE(field_in_gap(score, 530, 2));  // remaining, up to 10
        }
    }
}

TEST(ShellSettings, TextsFitTheScreenAndUnderlinesEndUnderTheTitle) {
    for (Deliverable d : ALL_DELIVERABLES) {
        const LabShellSettings& s = shell_settings(d);
        SCOPED_TRACE(s.program);
        for (const TextAt& t : s.title_lines) {
            EXPECT_LE(t.x + 2 * CELL * static_cast<int>(length(t.text)), 640) << t.text;
        }
        for (int i = 0; i < s.author_line_count; ++i) {
            EXPECT_LE(500 + CELL * static_cast<int>(length(s.author_lines[static_cast<std::size_t>(i)])), 640);
        }
        EXPECT_LE(110 + CELL * static_cast<int>(length(s.institution_line)), 640);
        EXPECT_LE(128 + CELL * static_cast<int>(length(s.department_line)), 640);
        if (!s.has_work_screen) continue;
        int title_end = 0;
        for (const TextAt& t : s.work_title) {
            // An unused slot has y 0, so the underline check below would fail for it: 20 is more
            // than 0 + 8 + 2.
            if (t.text.empty()) continue;
            EXPECT_GE(s.underline_y, t.y + CELL) << "the underline runs below the title";
            EXPECT_LE(s.underline_y, t.y + CELL + 2) << "the underline runs close to the title";
            title_end = std::max(title_end, t.x + CELL * static_cast<int>(length(t.text)));
        }
        EXPECT_LE(title_end, 640);
        // The underline may stop up to one character short of the title's end but not pass it:
        // afc_lab's title ends at 464 and its underline at 462.
        EXPECT_GE(s.underline_end_x, title_end - CELL);
        EXPECT_LE(s.underline_end_x, title_end);
    }
}

TEST(ShellSettings, EditionsShareTheirLabsTextsAndEveryRowItsEnd) {
    const LabShellSettings& afc = shell_settings(Deliverable::afc_lab);
    const LabShellSettings& v22 = shell_settings(Deliverable::afc_lab_v22);
    EXPECT_EQ(afc.title_lines[1].text, v22.title_lines[1].text);
    EXPECT_EQ(afc.work_title[0].text, v22.work_title[0].text);
    EXPECT_EQ(shell_settings(Deliverable::links_quiz).title_lines[0].text,
              shell_settings(Deliverable::links_match).title_lines[0].text);
    EXPECT_EQ(shell_settings(Deliverable::lfc_afc_lab).work_title[0].text,
              shell_settings(Deliverable::lfc_afc_lab_95).work_title[0].text);
    for (Deliverable d : ALL_DELIVERABLES) {
        const LabShellSettings& s = shell_settings(d);
        // input_response_lab is the exception in both checks, as it ends through its own dialog.
        EXPECT_EQ(s.exit_code, d == Deliverable::input_response_lab ? 1 : 0) << s.program;
        EXPECT_EQ(s.release_key, d == Deliverable::input_response_lab ? 0 : platform::key::ESC) << s.program;
    }
}

}  // namespace
}  // namespace kit
