#pragma once
// The compiled-in settings of the lab shell, one row per deliverable of the suite: start-up
// and title screen, work screen, goal and score lines, completion and end.
#include <array>
#include <optional>
#include <string_view>

namespace kit {

enum class Deliverable {
    phase_char_lab = 1,
    afc_lab,
    stability_lab,
    afc_lab_v22,
    links_match,
    lfc_afc_lab,
    lfc_afc_lab_95,
    asymptotic_lac_lab,
    asymptotic_lac_lab_v21,
    input_response_lab,
    links_quiz,
    links_quiz_v12,
};

inline constexpr std::array<Deliverable, 12> ALL_DELIVERABLES{
    Deliverable::phase_char_lab,     Deliverable::afc_lab,
    Deliverable::stability_lab,      Deliverable::afc_lab_v22,
    Deliverable::links_match,        Deliverable::lfc_afc_lab,
    Deliverable::lfc_afc_lab_95,     Deliverable::asymptotic_lac_lab,
    Deliverable::asymptotic_lac_lab_v21, Deliverable::input_response_lab,
    Deliverable::links_quiz,         Deliverable::links_quiz_v12,
};

// A text and its top-left corner; an empty text is no text.
struct TextAt {
    int x = 0, y = 0;
    std::string_view text{};
};

// Screen rows first..last; empty when last < first.
struct RowRange {
    int first = 0, last = -1;
};

struct Rect {
    int x1, y1, x2, y2;
};

enum class TitleWait {
    OwnScreen,       // the lab draws a title screen of its own
    OneKey,          // one key code is read
    BlinkingPrompt,  // blink_title_prompt
};

enum class CompletionForm {
    OwnWindow,         // the lab's own result window and exit dialog
    ReleaseKey,        // the completion text, then the release key ends the program
    ExitConfirmation,  // the completion text, the fanfare, then Esc and the exit confirmation
};

// How the old programs left graphics; the built-in screen has nothing to do for any of them.
enum class GraphicsEnd { Closed, ClosedTextModeRestored, TextModeRestored };

struct CornerMark {
    std::string_view letter{};
    int colour = 0;
    bool framed = false;  // the rectangle (620,0)-(638,20) in the mark's colour
    int x = 624, y = 0;
};

struct LabShellSettings {
    std::string_view program{};

    // Start-up and title screen.
    std::string_view graphics_driver_dir{};  // a setting only: the built-in screen needs no driver
    bool result_written = false;           // the start-up result goes to standard output
    std::string_view institution_line{}, department_line{};
    std::array<TextAt, 3> title_lines{};  // text size 2, colour 10
    std::string_view version_line{};
    std::array<std::string_view, 4> author_lines{};
    int author_line_count = 0;
    std::string_view place{};
    int year = 0;
    TitleWait title_wait = TitleWait::OneKey;

    // Work screen; none when the lab draws a board of its own.
    bool has_work_screen = false;
    CornerMark corner_mark{};
    std::array<TextAt, 2> work_title{};  // colour 1, text size 1
    int underline_y = 20, underline_end_x = 0;  // the underline runs from x 40
    int separator_row = 326;

    // Goal line (y 335, colour 1) and score line.
    std::array<TextAt, 2> goal_texts{};
    int goal_count_x = 0;
    std::string_view score_text{};          // empty: the lab has no score line
    std::array<RowRange, 2> score_sweep{};  // cleared together, one row of each per step
    std::optional<Rect> score_bar{};        // a solid colour-1 bar after the sweep

    // Completion and end.
    CompletionForm completion_form = CompletionForm::ReleaseKey;
    int completion_delay_ms = 0;
    std::array<RowRange, 2> completion_sweeps{};  // cleared one after the other, colour 3
    TextAt completion_text{};                     // text size 3
    int completion_colour = 0;
    int release_key = 0;  // the one key code that closes the completion screen; never shown
    GraphicsEnd graphics_end = GraphicsEnd::Closed;
    int exit_code = 0;
};

const LabShellSettings& shell_settings(Deliverable deliverable);

}  // namespace kit
