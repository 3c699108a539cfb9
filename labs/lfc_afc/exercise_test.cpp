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

#include "kit/help_book.hpp"
#include "kit/screen_check.hpp"
#include "labs/lfc_afc/reference_model.hpp"
#include "labs/lfc_afc/wrong_answer_menu.hpp"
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
    HeadlessRun run;

    explicit LabRun(const std::vector<Exercise>& exercises, int title_key = key::ENTER, bool extended = false,
                    Edition edition = Edition::of_1997)
        : run(edition == Edition::of_1997 ? platform::Program(lfc_afc_lab_main) : platform::Program(lfc_afc_lab_95_main)) {
        std::vector<int> slots, entries;
        for (const Exercise& e : exercises) {
            slots.push_back(e.slot - 1);
            entries.push_back(e.entry - 1);
            for (int box = 1; box <= 3; ++box)
                if (box != e.slot) entries.push_back(e.boxes[static_cast<std::size_t>(box - 1)] - 1);
        }
        run.random().script(edition == Edition::of_1997 ? 4 : 3, slots);
        run.random().script(edition == Edition::of_1997 ? 114 : 32, entries);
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
::testing::AssertionResult box_shows(const Framebuffer& screen, int box, int g, Edition edition = Edition::of_1997) {
    const std::set<Pixel> samples = testing::sample_pixels(edition, box, g);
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
::testing::AssertionResult lac_shows(const Framebuffer& screen, int g, Edition edition = Edition::of_1997) {
    const testing::RationalW w = testing::rational_w(edition, g);
    const int d = edition == Edition::of_1997 ? 0 : 15;
    for (int x = 30; x <= 400; ++x) {
        const double ref = testing::reference_lac_row(edition, g, w, x);
        if (ref < 58 + d || ref > 259 + d) continue;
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
            for (int box = 1; box <= 3; ++box)
                EXPECT_NE(lab.screen().visible_colour(423, BOX_TOP[box] + 20), LIGHT_RED) << "box " << box << " framed";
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

// The edition of 1995: three boxes and no Space answer, the lowered plots, the menu after a
// wrong answer.
TEST(LfcAfcLab95, TenRightAnswersPassAndEscEnds) {
    const std::vector<Exercise> exercises = {
        exercise(1, 10, {9, 11}), exercise(3, 25, {1, 2}),  exercise(2, 6, {7, 8}),   exercise(2, 31, {30, 32}),
        exercise(1, 2, {3, 4}),   exercise(3, 13, {14, 15}), exercise(1, 20, {21, 22}), exercise(2, 27, {28, 29}),
        exercise(3, 5, {16, 17}), exercise(1, 18, {19, 12}),
    };
    LabRun lab(exercises, key::ENTER, false, Edition::of_1995);
    HeadlessRun& run = lab.run;
    EXPECT_EQ(run.output(), "0\n");
    for (std::size_t i = 0; i < exercises.size(); ++i) {
        const Exercise& e = exercises[i];
        SCOPED_TRACE("exercise " + std::to_string(i + 1));
        for (int box = 1; box <= 3; ++box)
            EXPECT_TRUE(box_shows(lab.screen(), box, e.boxes[static_cast<std::size_t>(box - 1)], Edition::of_1995));
        EXPECT_TRUE(lac_shows(lab.screen(), e.entry, Edition::of_1995));
        if (i == 0) {
            EXPECT_TRUE(text_shown(lab.screen(), 20, 289, WHITE, "Перебор вариантов клавишами \"  \" и \"  \"."));
            EXPECT_TRUE(text_shown(lab.screen(), 10, 30, BLUE, "Укажите график АФХ, соответствующий представленным"));
            run.press(key::SPACE).press_extended(key::SPACE).until_idle();
            EXPECT_EQ(lit_digit(lab.screen()), 1) << "Space means nothing";
            EXPECT_EQ(run.parked_in(), "read");
        }
        const std::int64_t asked = run.now_ms();
        answer(run, e.slot);
        run.until_idle();
        if (i + 1 < exercises.size()) {
            EXPECT_EQ(run.now_ms() - asked, 500 + 300);
            EXPECT_TRUE(score_line(static_cast<int>(i) + 1, static_cast<int>(i) + 1, 100, 9 - static_cast<int>(i))
                            .shown_in(lab.screen(), 0, 335, 639, 342));
        }
    }
    ExpectedScreen done(CYAN);
    done.text(120, 140, 3, LIGHT_GREEN, "РАБОТА ВЫПОЛНЕНА");
    EXPECT_TRUE(done.shown_in(lab.screen(), 0, 130, 639, 170));
    run.press(key::ENTER).until_idle();
    EXPECT_FALSE(run.finished());
    run.press(key::ESC).until_idle();
    ASSERT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), 0);
}

// Whether a pixel lies in an area the worked example saves and puts back: its panel, the
// numeral strip of the phase plot and the two one-row strips under its phase marks.
bool in_example_areas(int x, int y, int r0, int r_inf) {
    return (x >= 418 && y >= 1 && y <= 349) || (x >= 200 && x <= 215 && y >= 100 && y <= 260) ||
           (y == r0 && x >= 20 && x <= 70) || (y == r_inf && x >= 360 && x <= 410);
}

int phase_row(int degrees) { return 210 + degrees / 3; }  // 210 + 60 phi / pi

// The sums of the entry's phase multipliers at w = 0 and w -> oo, in degrees.
int phase_degrees_at_zero(int g) { return 90 * lfc_afc_catalogue(Edition::of_1995).entry(g).multiplier_at(1); }
int phase_degrees_at_infinity(int g) {
    const LfcAfcEntry& e = lfc_afc_catalogue(Edition::of_1995).entry(g);
    int s = 0;
    for (int i = 1; i <= e.break_count + 1; ++i) s += e.multiplier_at(i);
    return 90 * s;
}

::testing::AssertionResult unchanged_outside_example(const Framebuffer& screen, const Framebuffer& before, int g) {
    const int r0 = phase_row(phase_degrees_at_zero(g)), r_inf = phase_row(phase_degrees_at_infinity(g));
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x)
            if (!in_example_areas(x, y, r0, r_inf) && screen.index_at(0, x, y) != before.index_at(0, x, y))
                return ::testing::AssertionFailure() << "(" << x << "," << y << ") changed outside the example's areas";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult same_screen(const Framebuffer& screen, const Framebuffer& before) {
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x)
            if (screen.index_at(0, x, y) != before.index_at(0, x, y))
                return ::testing::AssertionFailure() << "(" << x << "," << y << ") is not put back";
    return ::testing::AssertionSuccess();
}

// A wrong answer of the 1995 edition: the right box marked, the menu in the stroked font, the
// help page and the worked example as often as wanted, each leaving the screen as it was;
// Esc at each of the first four prompts of the example; the fourth view of one menu with
// short delays, the next menu with the full ones again.
TEST(LfcAfcLab95, WrongAnswerMenuOffersHelpAndTheExampleAsOftenAsWanted) {
    const int g = 25;
    LabRun lab({exercise(2, g, {24, 23}), exercise(3, 1, {2, 3})}, key::ENTER, false, Edition::of_1995);
    HeadlessRun& run = lab.run;
    answer(run, 1);
    run.until_idle();
    ASSERT_EQ(run.parked_in(), "read");
    expect_box_marked(lab.screen(), 2);
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 15, 289, 415, 316, BLUE)) << "the hints are covered";
    Framebuffer menu;
    menu.set_background_colour(CYAN);
    menu.set_colour(BLUE);
    menu.set_text_style(Font::SmallStroked, 4);
    menu.draw_text(22, 329, "F1 - СПPАВКА ИЗ ТЕОPИИ.");
    menu.draw_text(22, 339, "F2 - PАЗБОP ПPАВИЛЬHОГО ОТВЕТА.    ENTER - пpодолжение pаботы.");
    ExpectedScreen menu_lines(CYAN);
    menu_lines.copy_of(menu);
    EXPECT_TRUE(menu_lines.shown_in(lab.screen(), 0, 328, 639, 349));
    const Framebuffer before = lab.screen();

    // F1: the help page over the panel, Enter puts the screen back.
    run.press_extended(key::F1).until_idle();
    Framebuffer page;
    draw_lfc_help_page(page);
    for (int y = kit::PANEL_RECT.y1; y <= kit::PANEL_RECT.y2; ++y)
        for (int x = kit::PANEL_RECT.x1; x <= kit::PANEL_RECT.x2; ++x)
            ASSERT_EQ(lab.screen().index_at(0, x, y), page.index_at(0, x, y)) << x << "," << y;
    run.press(key::ESC).press_extended(key::PGDN).until_idle();
    ASSERT_EQ(run.parked_in(), "read") << "only Enter closes the help";
    run.press(key::ENTER).until_idle();
    EXPECT_TRUE(same_screen(lab.screen(), before));

    // F2: the whole example with its full delays: 1000, 2000 and 4000 ms before the first
    // prompt, 2000 ms between the numerals of the quadrant step, and so on.
    std::int64_t t = run.now_ms();
    run.press_extended(key::F2).until_idle();
    EXPECT_EQ(run.now_ms() - t, 1000 + 2000 + 4000);
    for (int prompt = 1; prompt <= 5; ++prompt) {
        SCOPED_TRACE("prompt " + std::to_string(prompt));
        EXPECT_TRUE(unchanged_outside_example(lab.screen(), before, g));
        run.press('x');
        if (prompt == 5) run.press(key::ESC);  // ignored at the last prompt
        run.press(key::ENTER).until_idle();
    }
    EXPECT_TRUE(same_screen(lab.screen(), before));

    // Esc at each of the first four prompts; the fourth view runs with 2 ms delays.
    for (int prompt = 1; prompt <= 4; ++prompt) {
        SCOPED_TRACE("Esc at prompt " + std::to_string(prompt));
        t = run.now_ms();
        run.press_extended(key::F2).until_idle();
        EXPECT_EQ(run.now_ms() - t, prompt + 1 >= 4 ? 6 : 7000) << "view " << prompt + 1;
        for (int k = 1; k < prompt; ++k) run.press(key::ENTER);
        run.until_idle();
        EXPECT_TRUE(unchanged_outside_example(lab.screen(), before, g));
        run.press(key::ESC).until_idle();
        EXPECT_TRUE(same_screen(lab.screen(), before));
    }
    // ";" and "<" are F1 and F2 by their codes.
    run.press(';').until_idle();
    EXPECT_EQ(lab.screen().index_at(0, 300, 100), page.index_at(0, 300, 100));
    EXPECT_FALSE(same_screen(lab.screen(), before));
    run.press(key::ENTER).press('<').until_idle();
    EXPECT_FALSE(same_screen(lab.screen(), before));
    run.press(key::ESC).until_idle();
    EXPECT_TRUE(same_screen(lab.screen(), before));

    run.press(key::ENTER).until_idle();
    EXPECT_TRUE(score_line(1, 0, 0, 10).shown_in(lab.screen(), 0, 335, 639, 342));
    // The next wrong answer opens a new menu, whose first example has the full delays.
    answer(run, 1);
    run.until_idle();
    t = run.now_ms();
    run.press_extended(key::F2).until_idle();
    EXPECT_EQ(run.now_ms() - t, 7000);
}

// The colours of w = 0 (light red) and w -> oo (light magenta) in the lower half of the
// panel, the sketch and the plane, outside the start and end labels of box 3 (text rows
// 97 3 - 31 + dy and 97 3 - 16 + dy, "w->0" 26 and "w->oo" 34 pixels wide).
int stray_end_marks(const Framebuffer& s, int g) {
    const AfcBoxLayout& l = lfc_afc_catalogue(Edition::of_1995).layout(g);
    const int sx = l.start_label_place.x, sy = 260 + l.start_label_place.dy;
    const int ex = l.end_label_place.x, ey = 275 + l.end_label_place.dy;
    int stray = 0;
    for (int y = 100; y <= 324; ++y)
        for (int x = 418; x <= 639; ++x) {
            const int c = s.index_at(0, x, y);
            const bool start_label = x >= sx && x < sx + 26 && y >= sy && y < sy + 8;
            const bool end_label = x >= ex && x < ex + 36 && y >= ey && y < ey + 8;
            stray += (c == LIGHT_RED && !start_label) || (c == LIGHT_MAGENTA && !end_label);
        }
    return stray;
}

// Every entry's worked example runs to its end drawing only into the areas it saves, and the
// screen comes back exactly. At the modulus step the arrow and infinity sign of the A(oo) text
// come out bold, drawn with the width 3 the markers before it leave, and so do the axes of the
// plane redrawn after the w -> oo ray is erased. When the AFC is drawn, every end marker of
// the sketch and of the plane is gone: only the two labels show the colours of the ends.
TEST(LfcAfcLab95, EveryEntrysExampleRunsToItsEndInsideItsAreas) {
    for (int g = 1; g <= 32; ++g) {
        SCOPED_TRACE("entry " + std::to_string(g));
        LabRun lab({exercise(1, g, {g % 32 + 1, (g + 1) % 32 + 1})}, key::ENTER, false, Edition::of_1995);
        HeadlessRun& run = lab.run;
        answer(run, 2);
        run.until_idle();
        const Framebuffer before = lab.screen();
        run.press_extended(key::F2).until_idle();
        const Pixel o = testing::box_origin(Edition::of_1995, 3, g);
        for (int prompt = 1; prompt <= 5; ++prompt) {
            ASSERT_EQ(run.parked_in(), "read");
            ASSERT_TRUE(unchanged_outside_example(lab.screen(), before, g)) << "prompt " << prompt;
            const Framebuffer& s = lab.screen();
            if (prompt == 3) {
                // The A(oo) text's arrow shaft, (568..576, 89), three rows thick.
                for (int y : {88, 89, 90}) EXPECT_EQ(s.index_at(0, 572, y), LIGHT_MAGENTA) << "row " << y;
                // The Re axis near its left end and the Im axis between its arrow and the
                // origin (row 236, above every origin of box 3), three pixels across.
                for (int d = -1; d <= 1; ++d) {
                    EXPECT_EQ(s.index_at(0, 435, o.y + d), LIGHT_GREY) << "Re axis, row " << o.y + d;
                    EXPECT_EQ(s.index_at(0, o.x + d, 236), LIGHT_GREY) << "Im axis, column " << o.x + d;
                }
            }
            if (prompt == 5) {
                EXPECT_EQ(stray_end_marks(s, g), 0);
            }
            run.press(key::ENTER).until_idle();
        }
        EXPECT_TRUE(same_screen(lab.screen(), before));
    }
}
}  // namespace
}  // namespace lfc_afc
