// The program lfc_afc_lab driven headless from its title screen: the exercises with their
// plots, the selector, the no-match answer, the markings of a wrong answer, the score line,
// the pass and the release key.
//
// The tests fix the draws (the right slot over 4 values, the entries over 114), so they know
// the right box; what each box and the left plot show is checked against the entries' W(p)
// worked out by the reference model.
#include "labs/lfc_afc/exercise.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "labs/lfc_afc/reference_model.hpp"
#include "platform/headless.hpp"

namespace lfc_afc {
namespace {

using kit::testing::ExpectedScreen;
using platform::Framebuffer;
using platform::HeadlessRun;
using testing::Pixel;
namespace key = platform::key;
using namespace platform;  // the colours

constexpr int BOX_TOP[] = {0, 29, 125, 222};     // the rows between the white lines
constexpr int BOX_BOTTOM[] = {0, 123, 220, 316};

// One exercise as the test fixes it: the right slot (4: no box) and the entries of boxes
// 1..3; the exercise's entry is in the right box, or for slot 4 given apart.
struct Exercise {
    int slot;
    int entry;
    std::vector<int> boxes;  // the entries of boxes 1..3
};

// An exercise with the entry in box `slot` and distractors that avoid it.
Exercise exercise(int slot, int entry, std::vector<int> others) {
    Exercise e{slot, entry, {}};
    std::size_t k = 0;
    for (int box = 1; box <= 3; ++box) e.boxes.push_back(box == slot ? entry : others[k++]);
    return e;
}

// The program with the draws of the exercises scripted, past its title screen.
struct LabRun {
    HeadlessRun run{lfc_afc_lab_main};

    explicit LabRun(const std::vector<Exercise>& exercises, int title_key = key::ENTER, bool extended = false) {
        std::vector<int> slots, entries;
        for (const Exercise& e : exercises) {
            slots.push_back(e.slot - 1);
            entries.push_back(e.entry - 1);
            for (int box = 1; box <= 3; ++box)
                if (box != e.slot) entries.push_back(e.boxes[static_cast<std::size_t>(box - 1)] - 1);
        }
        run.random().script(4, slots);
        run.random().script(114, entries);
        if (extended) {
            run.press_extended(title_key);
        } else {
            run.press(title_key);
        }
        run.until_idle();
    }
    const Framebuffer& screen() const { return run.screen(); }
};

// Box k shows entry g: every light magenta pixel of the box is a sample of W of g, and most
// samples inside the box are light magenta (labels and axes cover a few).
::testing::AssertionResult box_shows(const Framebuffer& screen, int box, int g) {
    const std::set<Pixel> samples = testing::sample_pixels(Edition::of_1997, box, g);
    int inside = 0, shown = 0;
    for (const Pixel& p : samples) {
        if (!testing::inside_box(box, p.x, p.y)) continue;
        ++inside;
        shown += screen.visible_colour(p.x, p.y) == LIGHT_MAGENTA;
    }
    for (int y = BOX_TOP[box]; y <= BOX_BOTTOM[box]; ++y)
        for (int x = 421; x <= 629; ++x)
            if (screen.visible_colour(x, y) == LIGHT_MAGENTA && !(x == 426 || x == 427 || x < 434) &&
                !samples.count({x, y}))
                return ::testing::AssertionFailure() << "box " << box << " (" << x << "," << y << ") is not on entry " << g;
    if (inside > 0 && shown * 10 < inside * 8)
        return ::testing::AssertionFailure() << "box " << box << " shows " << shown << " of " << inside << " samples of entry " << g;
    return ::testing::AssertionSuccess();
}

// The left plot shows the LAC of g: one light red point a column within a row of the
// asymptote of W(p), where the asymptote lies well inside the band.
::testing::AssertionResult lac_shows(const Framebuffer& screen, int g) {
    const testing::RationalW w = testing::rational_w(Edition::of_1997, g);
    for (int x = 30; x <= 400; ++x) {
        const double ref = testing::reference_lac_row(Edition::of_1997, g, w, x);
        if (ref < 58 || ref > 259) continue;
        bool found = false;
        for (int y = static_cast<int>(ref) - 1; y <= static_cast<int>(ref) + 2; ++y)
            found = found || (std::abs(y - ref) <= 1 && screen.visible_colour(x, y) == LIGHT_RED);
        // Where the phase crosses the LAC, its point is drawn over it.
        for (int y = static_cast<int>(ref) - 1; y <= static_cast<int>(ref) + 2; ++y)
            found = found || (std::abs(y - ref) <= 1 && screen.visible_colour(x, y) == LIGHT_GREEN);
        if (!found) return ::testing::AssertionFailure() << "column " << x << " has no LAC point of entry " << g;
    }
    return ::testing::AssertionSuccess();
}

// The pixels a text sets show its colour (the text is drawn over other things, so the
// pixels around it are not checked).
::testing::AssertionResult text_shown(const Framebuffer& screen, int x, int y, int colour, std::string_view text) {
    Framebuffer fb;
    fb.set_colour(WHITE);
    fb.draw_text(x, y, text);
    for (int py = y; py < y + 8; ++py)
        for (int px = x; px < fb.width() && px < x + 8 * static_cast<int>(text.size()); ++px)
            if (fb.index_at(0, px, py) != 0 && screen.visible_colour(px, py) != colour)
                return ::testing::AssertionFailure() << "(" << px << "," << py << ") of \"" << text << "\"";
    return ::testing::AssertionSuccess();
}

// Which box digit is light magenta (0: none) while the others are light grey; -1 when the
// digits show anything else.
int lit_digit(const Framebuffer& screen) {
    constexpr int ROW[] = {0, 32, 128, 225};
    int lit = 0;
    for (int box = 1; box <= 3; ++box) {
        const std::string digit = std::to_string(box);
        if (text_shown(screen, 426, ROW[box], LIGHT_MAGENTA, digit)) {
            lit = lit == 0 ? box : -1;
        } else if (!text_shown(screen, 426, ROW[box], LIGHT_GREY, digit)) {
            return -1;
        }
    }
    return lit;
}

// The score line as the shell writes it.
ExpectedScreen score_line(int total, int correct, int percent, int remaining) {
    ExpectedScreen want(CYAN);
    want.text(20, 335, 1, BLUE, "ВСЕГО ПРИМЕРОВ -      ПРАВИЛЬНЫХ РЕШЕНИЙ -   (   %)  ДО ЗАЧЕТА     ВОПРОСОВ");
    want.text(160, 335, 1, BLUE, std::to_string(total)).text(362, 335, 1, BLUE, std::to_string(correct));
    want.text(388, 335, 1, BLUE, std::to_string(percent)).text(530, 335, 1, LIGHT_GREEN, std::to_string(remaining));
    return want;
}

// The keys that answer an exercise right: Down to the box and Enter, or Space for no box.
void answer(HeadlessRun& run, int slot) {
    if (slot == NO_MATCH_SLOT) {
        run.press(key::SPACE);
        return;
    }
    for (int i = 1; i < slot; ++i) run.press_extended(key::DOWN);
    run.press(key::ENTER);
}

// The red frame of box k's marking (width 3 around (423,top)-(627,bottom)) with its top edge
// cut from 448 to 607 for the label.
void expect_box_marked(const Framebuffer& screen, int box) {
    const int top[] = {0, 31, 127, 224}, bottom[] = {0, 122, 219, 315};
    for (int d = -1; d <= 1; ++d) {
        for (int y : {top[box] + 20, bottom[box] - 20}) {
            EXPECT_EQ(screen.visible_colour(423 + d, y), LIGHT_RED) << "box " << box;
            EXPECT_EQ(screen.visible_colour(627 + d, y), LIGHT_RED) << "box " << box;
        }
        for (int x : {430, 520, 620}) EXPECT_EQ(screen.visible_colour(x, bottom[box] + d), LIGHT_RED);
        for (int x : {430, 445, 610, 620}) EXPECT_EQ(screen.visible_colour(x, top[box] + d), LIGHT_RED);
    }
    EXPECT_EQ(screen.visible_colour(452, top[box] + 1), BLUE) << "the cut in the top edge";
    EXPECT_TRUE(text_shown(screen, 458, top[box] - 2, LIGHT_RED, "Правильное решение"));
}

TEST(LfcAfcLab, TenRightAnswersWithTheNoMatchAnswerPassAndEscEnds) {
    const std::vector<Exercise> exercises = {
        exercise(1, 1, {13, 53}),    exercise(4, 60, {2, 91, 114}), exercise(3, 91, {5, 106}),
        exercise(2, 114, {43, 7}),   exercise(4, 13, {14, 101, 52}), exercise(2, 43, {44, 45}),
        exercise(3, 53, {70, 66}),   exercise(1, 106, {105, 104}),   exercise(4, 7, {41, 42, 45}),
        exercise(3, 25, {24, 22}),
    };
    LabRun lab(exercises);
    HeadlessRun& run = lab.run;
    EXPECT_EQ(run.output(), "0\n") << "the start-up result";
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const Exercise& e = exercises[i];
        SCOPED_TRACE("exercise " + std::to_string(i + 1));
        ASSERT_EQ(run.parked_in(), "read");
        EXPECT_EQ(lit_digit(lab.screen()), 1);
        for (int box = 1; box <= 3; ++box) EXPECT_TRUE(box_shows(lab.screen(), box, e.boxes[static_cast<std::size_t>(box - 1)]));
        EXPECT_TRUE(lac_shows(lab.screen(), e.entry));
        if (i == 0) {
            run.screenshot("lfc_afc_lab_exercise.png");
            // Box 1's axes are drawn 1 wide, boxes 2 and 3 with the width 2 the end label of
            // the box before leaves: the Re axes at their left end, where nothing else comes.
            const int origin_rows[] = {0, 76, 153, 270};  // 97k - 21 + dy: entries 1 (+0), 13 (-20), 53 (+0)
            for (int box = 1; box <= 3; ++box) {
                EXPECT_EQ(lab.screen().visible_colour(432, origin_rows[box]), LIGHT_GREY) << "box " << box;
                EXPECT_EQ(lab.screen().visible_colour(432, origin_rows[box] + 1), box == 1 ? BLUE : LIGHT_GREY)
                    << "box " << box;
            }
        }
        const std::int64_t asked = run.now_ms();
        answer(run, e.slot);
        run.until_idle();
        if (i + 1 < exercises.size()) {
            EXPECT_EQ(run.now_ms() - asked, 500 + 300) << "the pause after the choice and after the score line";
            EXPECT_TRUE(score_line(static_cast<int>(i) + 1, static_cast<int>(i) + 1, 100, 9 - static_cast<int>(i))
                            .shown_in(lab.screen(), 0, 335, 639, 342));
        }
    }
    ASSERT_FALSE(run.finished()) << "the completion screen waits for the release key";
    EXPECT_TRUE(score_line(10, 10, 100, 0).shown_in(lab.screen(), 0, 335, 639, 342));
    ExpectedScreen done(CYAN);
    done.text(120, 140, 3, LIGHT_GREEN, "РАБОТА ВЫПОЛНЕНА");
    EXPECT_TRUE(done.shown_in(lab.screen(), 0, 130, 639, 170));
    run.screenshot("lfc_afc_lab_completion.png");
    run.press(key::ENTER).press('x').press_extended(key::DOWN).until_idle();
    EXPECT_FALSE(run.finished()) << "only the release key ends the program";
    run.press(key::ESC).until_idle();
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), 0);
}

struct WrongCase {
    const char* name;
    int slot;        // the right slot
    int answer_box;  // the box chosen; NO_MATCH_SLOT: Space
};

// Two right answers, then a wrong one of each kind: the right answer marked, the review
// prompt until Enter, the streak back at 10 and 2 of 3 right shown as 67 %.
TEST(LfcAfcLab, WrongAnswersMarkTheRightOneAndStartTheStreakAgain) {
    const WrongCase cases[] = {
        {"a wrong box", 2, 3},
        {"a box when none matches", NO_MATCH_SLOT, 1},
        {"Space when a box matches", 3, NO_MATCH_SLOT},
    };
    for (const WrongCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Exercise wrong = c.slot == NO_MATCH_SLOT ? Exercise{4, 88, {89, 20, 9}} : exercise(c.slot, 88, {89, 20});
        LabRun lab({exercise(1, 10, {11, 12}), exercise(4, 30, {31, 32, 33}), wrong});
        HeadlessRun& run = lab.run;
        answer(run, 1);
        answer(run, NO_MATCH_SLOT);
        run.until_idle();
        const Framebuffer before = lab.screen();
        const std::int64_t asked = run.now_ms();
        answer(run, c.answer_box);
        run.until_idle();
        ASSERT_EQ(run.parked_in(), "read");
        EXPECT_EQ(run.now_ms() - asked, 500);
        run.screenshot(std::string("lfc_afc_lab_wrong_") + (c.slot == NO_MATCH_SLOT ? "no_match" : c.answer_box == NO_MATCH_SLOT ? "space" : "box") + ".png");

        if (c.slot == NO_MATCH_SLOT) {
            for (int x : {16, 414})
                for (int y : {280, 300}) EXPECT_EQ(lab.screen().visible_colour(x, y), LIGHT_RED);
            for (int x : {30, 110, 300, 400}) EXPECT_EQ(lab.screen().visible_colour(x, 272), LIGHT_RED) << x;
            EXPECT_EQ(lab.screen().visible_colour(200, 271), BLUE) << "the cut in the top edge";
            EXPECT_TRUE(text_shown(lab.screen(), 132, 270, LIGHT_RED, "Правильное решение"));
            EXPECT_TRUE(text_shown(lab.screen(), 156, 290, LIGHT_RED, "НЕТ ВАРИАНТА"));
            ExpectedScreen cleared(BLUE);
            EXPECT_TRUE(cleared.shown_in(lab.screen(), 20, 302, 130, 312)) << "the hints are gone";
            EXPECT_TRUE(kit::testing::region_is(lab.screen(), 430, 29, 620, 316, LIGHT_RED) == false);
        } else {
            expect_box_marked(lab.screen(), c.slot);
            EXPECT_TRUE(text_shown(lab.screen(), 20, 302, WHITE, "При отсутствии подходящей АФХ нажмите"));
        }
        // Nothing but the marking and the status band changed.
        for (int y = 22; y < 329; ++y)
            for (int x = 0; x < 640; ++x) {
                const bool marking = c.slot == NO_MATCH_SLOT ? (x >= 14 && x <= 416 && y >= 266 && y <= 317)
                                                             : (x >= 421 && y >= 27 && y <= 318);
                if (!marking && lab.screen().visible_colour(x, y) != before.visible_colour(x, y)) {
                    ADD_FAILURE() << "(" << x << "," << y << ") changed";
                    y = 329;
                    break;
                }
            }
        ExpectedScreen prompt(CYAN);
        prompt.text(40, 335, 1, BLUE, "ОЗНАКОМИВШИСЬ С ПРАВИЛЬНЫМ ОТВЕТОМ, НАЖМИТЕ \"Enter\"");
        EXPECT_TRUE(prompt.shown_in(lab.screen(), 0, 329, 639, 349));

        run.press(key::SPACE).press_extended(key::F1).until_idle();
        ASSERT_EQ(run.parked_in(), "read") << "only Enter leaves the review prompt";
        run.press(key::ENTER).until_idle();
        EXPECT_TRUE(score_line(3, 2, 67, 10).shown_in(lab.screen(), 0, 335, 639, 342));
        EXPECT_TRUE(text_shown(lab.screen(), 20, 302, WHITE, "При отсутствии подходящей АФХ нажмите"))
            << "the next exercise";
        EXPECT_EQ(lit_digit(lab.screen()), 1);
    }
}

// The selector: Down and Up wrap around, "P" and "H" move as Down and Up, an extended key
// with the second code 32 answers as Space, and an extended key on the title screen leaves its
// second code for the selector.
TEST(LfcAfcLab, SelectorWrapsAndTakesItsKeysByOneCode) {
    LabRun lab({exercise(3, 2, {3, 4}), exercise(4, 5, {6, 7, 8}), exercise(1, 9, {10, 11})}, key::DOWN, true);
    HeadlessRun& run = lab.run;
    EXPECT_EQ(lit_digit(lab.screen()), 2) << "the title screen's Down moves the choice";
    run.press_extended(key::DOWN).until_idle();
    EXPECT_EQ(lit_digit(lab.screen()), 3);
    run.press_extended(key::DOWN).until_idle();
    EXPECT_EQ(lit_digit(lab.screen()), 1) << "Down from 3";
    run.press_extended(key::UP).until_idle();
    EXPECT_EQ(lit_digit(lab.screen()), 3) << "Up from 1";
    run.press('H').until_idle();
    EXPECT_EQ(lit_digit(lab.screen()), 2);
    run.press('P').press('a').press(key::ESC).until_idle();
    EXPECT_EQ(lit_digit(lab.screen()), 3);
    run.press(key::ENTER).until_idle();
    EXPECT_TRUE(score_line(1, 1, 100, 9).shown_in(lab.screen(), 0, 335, 639, 342));

    run.press_extended(key::SPACE).until_idle();  // Alt+D: 0, then 32
    EXPECT_TRUE(score_line(2, 2, 100, 8).shown_in(lab.screen(), 0, 335, 639, 342)) << "no box matched";
    EXPECT_EQ(lit_digit(lab.screen()), 1);
}

}  // namespace
}  // namespace lfc_afc
