// Both editions of the lab driven headless with scripted keys, their task draws fixed by
// scripted random values and their right answers worked out from the zeros and poles of
// the drawn task's W(p).
#include "labs/asymptotic_lac/asymptotic_lac_lab.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/golden.hpp"
#include "kit/screen_check.hpp"
#include "lac/reference_model.hpp"
#include "labs/asymptotic_lac/test_fixtures.hpp"
#include "labs/asymptotic_lac/screen_scripts.hpp"
#include "labs/asymptotic_lac/test_oracle.hpp"
#include "platform/headless.hpp"

namespace asymptotic_lac {
namespace {

using platform::HeadlessRun;
using testing::AnswerKey;
using testing::Entry;
using testing::TaskFixture;
namespace key = platform::key;

constexpr int BLUE = platform::BLUE, CYAN = platform::CYAN, RED = platform::RED, YELLOW = platform::YELLOW,
              WHITE = platform::WHITE, LIGHT_GREY = platform::LIGHT_GREY;

struct EditionCase {
    // Becomes part of the parameterised test's name, where GoogleTest allows letters, digits and
    // underscores: "2_2" gives edition_2_2.
    const char* name;
    const Edition* edition;
    // Picks the edition's side of a fixture: its header texts, its scripted draws and its answer
    // key.
    bool is_2_2;
};
// The order is fixed, because EDITION_22 and EDITION_21 below are taken by index.
const EditionCase EDITIONS[] = {{"2_2", &EDITION_2_2, true}, {"2_1", &EDITION_2_1, false}};

constexpr const char* OFF_PLOT = "Используйте значения частоты в пределах экрана";

// The console of the lab, noting each timed wait and whether the off-plot message stood on
// the status row meanwhile.
class WatchingConsole : public platform::Console {
public:
    struct Wait {
        int ms;
        bool off_plot_message;
        // Lets a test compare the whole list of waits with the expected one in a single check.
        bool operator==(const Wait&) const = default;
    };
    // Keeps references, so the wrapped console, the framebuffer and the list must outlive this
    // object; LabRun owns the list and builds the console inside the running program.
    WatchingConsole(platform::Console& inner, const platform::Framebuffer& gfx, std::vector<Wait>& waits)
        : inner_(inner), gfx_(gfx), waits_(waits) {}
    int read_code() override { return inner_.read_code(); }
    bool key_waiting() override { return inner_.key_waiting(); }
    bool break_flag() override { return inner_.break_flag(); }
    void clear_break_flag() override { inner_.clear_break_flag(); }
    void delay(int ms) override {
        // Looks at the screen before the wait is passed on, so the flag tells what the student
        // sees while it lasts. The place (60, 335) and the blue text must match exactly, or the
        // flag stays false.
        waits_.push_back({ms, lac::reference::text_drawn_at(gfx_, 60, 335, OFF_PLOT, BLUE)});
        inner_.delay(ms);
    }
    std::int32_t time_of_day() override { return inner_.time_of_day(); }
    void tone_on(int hz) override { inner_.tone_on(hz); }
    void tone_off() override { inner_.tone_off(); }
    std::uint64_t clock_seed() override { return inner_.clock_seed(); }

private:
    platform::Console& inner_;
    const platform::Framebuffer& gfx_;
    std::vector<Wait>& waits_;
};

// The lab started with its task draws scripted, past the title screen and the notice.
struct LabRun {
    const EditionCase& edition;
    // Declared before run, so the list exists before the program can add to it and is destroyed
    // after run.
    std::vector<WatchingConsole::Wait> waits;
    HeadlessRun run;
    // The program captures this, so a LabRun must stay where it was built; copying or moving one
    // would leave the lambda pointing at the old object.
    LabRun(const EditionCase& e, const std::vector<TaskFixture>& tasks, bool past_notice = true)
        : edition(e), run([this](platform::Pc& pc) {
              // The lab gets a Pc that differs in its console alone; graphics, random source and
              // output are those of the run, so the screen checks and the scripted draws still
              // apply.
              WatchingConsole con(pc.con, pc.gfx, waits);
              platform::Pc watched{pc.gfx, con, pc.rng, pc.out};
              return asymptotic_lac_lab_main(watched, *edition.edition);
          }) {
        // Queues the draws in task order before the first key is pressed, so the first fixture is
        // the first task the lab shows.
        for (const TaskFixture& f : tasks) testing::script_fixture(run.random(), f, e.is_2_2);
        run.press(key::ENTER).until_idle();  // the title screen
        // The notice reads a whole line, so any text will do before Enter. Afterwards the lab
        // stands at the first question of the first task.
        if (past_notice) run.type("go").press(key::ENTER).until_idle();
    }
    const platform::Framebuffer& screen() const { return run.screen(); }
    bool shows(int x, int y, const std::string& text, int colour) const {
        return lac::reference::text_drawn_at(run.screen(), x, y, text, colour);
    }
    AnswerKey key_of(const TaskFixture& f) const { return testing::answer_key(f, edition.is_2_2); }
    // Types a field's text and ends it with Enter.
    LabRun& field(const std::string& text) {
        // With an empty text this is Enter alone, which the tests use to end an answer already
        // typed, to leave a warning and to send an empty field.
        run.type(text).press(key::ENTER).until_idle();
        return *this;
    }
};

const EditionCase& EDITION_22 = EDITIONS[0];
const EditionCase& EDITION_21 = EDITIONS[1];

// This question opens an answer pass, so the tests take it as the sign that a task has come up or
// has come back.
bool asks_corner_count(const LabRun& lab) { return lab.shows(40, 296, "Укажите количество сопрягающих частот", YELLOW); }

::testing::AssertionResult header_shows(const LabRun& lab, const TaskFixture& f) {
    const std::array<const char*, 5>& texts = lab.edition.is_2_2 ? f.header_22 : f.header_21;
    struct Place {
        int label_x, y, value_x;
    };
    constexpr Place PLACES[] = {{280, 40, 296}, {380, 40, 404}, {480, 40, 504}, {330, 54, 354}, {430, 54, 454}};
    for (int i = 0; i <= 4; ++i) {
        // An empty text marks a value that this task's header does not have in this edition; its
        // place is not checked.
        if (texts[i][0] == '\0') continue;
        if (!lab.shows(PLACES[i].value_x, PLACES[i].y, texts[i], YELLOW))
            return ::testing::AssertionFailure() << "header value " << i << " is not " << texts[i];
    }
    if (!lab.shows(320, 26, "Значения параметров:", BLUE)) return ::testing::AssertionFailure() << "no header";
    return ::testing::AssertionSuccess();
}

// The white pixels of the plot's columns lie on the task's asymptote (with the exact
// second-order level where the resonance was answered yes), worked out from the zeros and
// poles, within the bound of what rounds: the pixel, the first column's step, the typed
// level, and each corner column's half-column shift of the slope change after it.
::testing::AssertionResult lac_drawn_on_asymptote(const LabRun& lab, const AnswerKey& key, const Entry& entry) {
    // The drawn line hangs on the level as typed, so its rounding against the exact gain shifts
    // the whole line and belongs in the bound.
    const double typed_level = std::stod(entry.reference_level);
    // Half a row for the pixel, then one column of the first slope: 100 columns make a decade and
    // one row is 1 dB, so a slope of -40 adds 0.4 row.
    double bound = 0.5 + std::abs(key.slopes.front()) / 100.0 + std::abs(typed_level - key.gain_db);
    std::vector<int> corner_columns;
    for (std::size_t i = 0; i < key.corners.size(); ++i) {
        // A corner is rounded to a column, at most half a column off, and the line after it is
        // displaced by that much of the slope change: from -20 to -60 adds 0.2 row.
        bound += std::abs(key.slopes[i + 1] - key.slopes[i]) * 0.5 / 100;
        // Frequency 1 falls on column 280 and a decade is 100 columns, so 10 gives 380 and 0.1
        // gives 180. The typed corner is used here, not the exact one, since that is what the
        // program drew.
        corner_columns.push_back(static_cast<int>(std::lround(100 * std::log10(std::stod(entry.corners[i])) + 280)));
    }
    // Allows for half a column at a slope of 40, which is 0.2 row.
    if (key.resonance) bound += 40 * 0.5 / 100;
    int checked = 0;
    // Columns 21 to 619 stand for 10^-2.59 to 10^3.39, just inside the plot's range of 10^-2.6 to
    // 10^3.4.
    for (int x = 21; x <= 619; ++x) {
        // The bend itself may sit up to half a column from the exact corner, so its column is not
        // compared; the columns beside it are.
        if (std::find(corner_columns.begin(), corner_columns.end(), x) != corner_columns.end()) continue;
        const double w = std::pow(10.0, (x - 280) / 100.0);
        // Row 200 is 0 dB and rows grow downwards: a level of +20 dB is expected at row 180, -30
        // dB at row 230.
        const double expected = 200 - key.level(w, key.resonance);
        // Where the asymptote leaves rows 71 to 281, that is, above 129 dB or below -81 dB, there
        // is nothing to compare.
        if (expected < 71 || expected > 281) continue;
        std::vector<int> white;
        for (int y = 70; y <= 282; ++y)
            if (lab.screen().visible_colour(x, y) == WHITE) white.push_back(y);
        // A column must hold exactly one white pixel, so a gap, a doubled line or a remnant of an
        // earlier drawing fails as well as a wrong level.
        if (white.size() != 1 || std::abs(white[0] - expected) > bound)
            return ::testing::AssertionFailure() << "column " << x << ": expected row " << expected << " within "
                                                 << bound << ", white rows found " << white.size()
                                                 << (white.empty() ? "" : " from " + std::to_string(white[0]));
        ++checked;
    }
    // Keeps the check from passing on a line that lies mostly off the plot, where few or no
    // columns would have been compared.
    if (checked < 300) return ::testing::AssertionFailure() << "only " << checked << " columns on the plot";
    return ::testing::AssertionSuccess();
}

// The count is drawn into a blank of the sentence: 29 characters of 8 pixels after x 220 lead to x
// 452, just before the full stop. Sentence and digit are therefore looked for separately.
bool tasks_left_shown(const LabRun& lab, int remaining) {
    return lab.shows(60, 335, "РЕШЕНИЕ ПРАВИЛЬНОЕ.", BLUE) &&
           lab.shows(220, 335, "КОЛИЧЕСТВО ЗАДАЧ ДО ЗАЧЕТА -  . Нажмите \"Enter\"", BLUE) &&
           lab.shows(452, 335, std::to_string(remaining), BLUE);
}

class EachEdition : public ::testing::TestWithParam<EditionCase> {};
// Runs the tests of this suite once for each edition.
INSTANTIATE_TEST_SUITE_P(AsymptoticLacLab, EachEdition, ::testing::ValuesIn(EDITIONS),
                         [](const auto& param_info) { return std::string("edition_") + param_info.param.name; });

// Plays the whole work without an error, then checks the end. The random draws of the five tasks
// are scripted in advance, so header, answers and drawn line are known for each one.
TEST_P(EachEdition, FiveTasksEnteredRightEndTheWork) {
    LabRun lab(GetParam(), testing::FIVE_TASKS);
    for (std::size_t i = 0; i < testing::FIVE_TASKS.size(); ++i) {
        const TaskFixture& f = testing::FIVE_TASKS[i];
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(asks_corner_count(lab));
        ASSERT_TRUE(header_shows(lab, f));
        const AnswerKey key = lab.key_of(f);
        const Entry entry = testing::right_entry(key);
        // Types a complete pass, from the number of corners to the reference level, with its
        // confirmations.
        testing::type_entry(lab.run, entry);
        lab.run.until_idle();
        ASSERT_FALSE(lab.run.finished());
        // The last task goes on to the completion screen at once.
        if (i + 1 < testing::FIVE_TASKS.size()) {
            EXPECT_TRUE(lac_drawn_on_asymptote(lab, key, entry));
            // After the first task i is 0 and 4 are left; after the fourth, 1.
            EXPECT_TRUE(tasks_left_shown(lab, static_cast<int>(testing::FIVE_TASKS.size() - i - 1)));
            lab.run.press(key::ENTER).until_idle();
        }
    }
    // Keys left over would mean that the program asked less than the script answered.
    EXPECT_EQ(lab.run.keys_left(), 0);
    kit::testing::ExpectedScreen done(CYAN);
    done.text(120, 140, 3, platform::LIGHT_GREEN, "РАБОТА ВЫПОЛНЕНА");
    // Compares the whole band, so anything left of the work screen beside the text fails too.
    EXPECT_TRUE(done.shown_in(lab.screen(), 0, 25, 639, 323));
    // Enter and a letter go first, to show that neither ends the program; then Esc must.
    lab.run.press(key::ENTER).press('y').until_idle();
    EXPECT_FALSE(lab.run.finished()) << "only the release key ends it";
    lab.run.press(key::ESC).until_idle();
    ASSERT_TRUE(lab.run.finished());
    EXPECT_EQ(lab.run.exit_code(), 0);
    EXPECT_EQ(lab.run.output(), "0\n");
}


// Copies rows 21 to 64, which hold the parameter header above the plot, so that equal copies
// before and after an error mean the same task is still shown.
std::vector<std::uint8_t> header_band(const LabRun& lab) {
    std::vector<std::uint8_t> rows;
    for (int y = 21; y <= 64; ++y)
        for (int x = 0; x < 640; ++x) rows.push_back(static_cast<std::uint8_t>(lab.screen().visible_colour(x, y)));
    return rows;
}

// One piece of the error line with its own place, since names and separators are looked for one by
// one.
struct Fragment {
    int x, y;
    const char* text;
};

// Task 1 entered with errors, then right: the error line names what was wrong, the same
// task comes back with its plot cleared, and solving it then does not lower the count.
TEST(AsymptoticLacLab, WrongGroupsAreNamedAndTheTaskAskedAgainWithoutCounting) {
    struct Case {
        const char* name;
        // Changes a copy of the right entry. The new values must still be ones the fields accept,
        // such as corners in ascending order, or the pass would ask again and never reach the
        // check.
        void (*spoil)(Entry&);
        std::vector<Fragment> line;
    };
    // A piece starts one pixel short of the full width of the piece before it: 18 characters of 8
    // pixels from x 251 put the full stop at 394, not 395. With all four groups wrong, the last
    // one moves down to y 304 and begins again at x 251.
    const Case cases[] = {
        {"corners", [](Entry& e) { e.corners[1] = "2.55"; }, {{251, 292, "сопрягающих частот"}, {394, 292, "."}}},
        {"slopes", [](Entry& e) { e.slopes[3] = "0"; }, {{251, 292, "наклонов ЛАХ"}, {346, 292, "."}}},
        {"resonance",
         [](Entry& e) {
             // Task 1 has no resonance, so a yes is the error; the frequency is needed because a
             // yes makes the program ask for one.
             e.resonance = true;
             e.resonance_frequency = "25";
         },
         {{251, 292, "резонанса"}, {322, 292, "."}}},
        {"reference", [](Entry& e) { e.reference_level = "25"; }, {{251, 292, "опорной точки"}, {354, 292, "."}}},
        {"all",
         [](Entry& e) {
             e.corners[1] = "2.55";
             e.slopes[3] = "0";
             e.resonance = true;
             e.resonance_frequency = "25";
             e.reference_level = "25";
         },
         {{251, 292, "сопрягающих частот"},
          {394, 292, ", "},
          {409, 292, "наклонов ЛАХ"},
          {504, 292, ", "},
          {519, 292, "резонанса"},
          {590, 292, ", "},
          {251, 304, "опорной точки"},
          {354, 304, "."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second task is there to show that the lab moves on after the first is solved, and
        // that a task without an error does count.
        LabRun lab(EDITION_22, {testing::TASK_1, testing::TASK_94});
        const std::vector<std::uint8_t> header = header_band(lab);
        const Entry right = testing::right_entry(lab.key_of(testing::TASK_1));
        Entry wrong = right;
        c.spoil(wrong);
        testing::type_entry(lab.run, wrong);
        lab.run.until_idle();
        EXPECT_TRUE(lab.shows(20, 292, "Вы ошиблись при определении:", RED));
        for (const Fragment& f : c.line) EXPECT_TRUE(lab.shows(f.x, f.y, f.text, RED)) << f.text;
        EXPECT_TRUE(lab.shows(40, 335, "Придется исправить ошибки. Нажмите \"Enter\"", BLUE));
        // The acknowledgement takes no calculator.
        lab.run.press_extended(key::F5).until_idle();
        EXPECT_EQ(lab.screen().visible_page(), 0);
        lab.run.press(key::ENTER).until_idle();

        ASSERT_TRUE(asks_corner_count(lab));
        EXPECT_EQ(header_band(lab), header) << "the same task";
        // The LAC is drawn in white, so no white pixel in this area means that the wrong line is
        // gone before the new entry begins.
        EXPECT_EQ(kit::testing::count_colour(lab.screen(), 15, 69, 625, 283, WHITE), 0) << "the plot cleared";
        testing::type_entry(lab.run, right);
        lab.run.until_idle();
        // Still 5, because this task had a failed pass; the next one, right at the first try,
        // brings it to 4.
        EXPECT_TRUE(tasks_left_shown(lab, 5));
        lab.run.press(key::ENTER).until_idle();
        ASSERT_TRUE(asks_corner_count(lab));
        testing::type_entry(lab.run, testing::right_entry(lab.key_of(testing::TASK_94)));
        lab.run.until_idle();
        EXPECT_TRUE(tasks_left_shown(lab, 4));
    }
}

// Whether a typed field was taken: the next field's box appears.
struct FieldCase {
    std::string typed;
    bool taken;
};

// Starts a new lab for each case, since a taken field moves the program on. The function reach
// answers up to the field under test, and the rectangle is the box of the field after it: blue
// panel while that box is missing, light grey once it opens.
void expect_field_cases(const std::vector<FieldCase>& cases, void (*reach)(LabRun&), int next_x1, int next_y1,
                        int next_x2, int next_y2) {
    for (const FieldCase& c : cases) {
        SCOPED_TRACE("\"" + c.typed + "\"");
        LabRun lab(EDITION_22, {testing::TASK_234});
        reach(lab);
        // Without this check a box that was already open would make a refused value look taken.
        EXPECT_TRUE(kit::testing::region_is(lab.screen(), next_x1, next_y1, next_x2, next_y2, BLUE)) << "before";
        lab.field(c.typed);
        EXPECT_EQ(bool(kit::testing::region_is(lab.screen(), next_x1, next_y1, next_x2, next_y2, LIGHT_GREY)), c.taken);
    }
}

TEST(AsymptoticLacLab, CornerFieldTakesNumbersOf00039To2005InAscendingOrder) {
    // The limits themselves are taken and their nearest neighbours refused. A leading blank and an
    // exponent count as a number, a blank inside or a comma does not. "1.0009" passes because its
    // sixth character is dropped and 1.000 is read.
    expect_field_cases(
        {{".0039", true}, {"2005", true}, {".0038", false}, {"2006", false}, {"nan", false}, {"inf", false},
         {"0x10", false}, {"1,5", false}, {"9e9", false}, {"-1", false}, {" 12", true}, {"1 2", false},
         {".5", true}, {"3e2", true}, {"", false}, {"1.0009", true}},
        [](LabRun& lab) { lab.field("3"); }, 430, 295, 470, 303);
    // The second corner must lie above the first.
    expect_field_cases({{"2", false}, {"1.9", false}, {"2.01", true}},
                       [](LabRun& lab) { lab.field("3").field("2"); }, 480, 295, 520, 303);
}

TEST(AsymptoticLacLab, SlopeFieldTakesAnyNumberOfThreeCharacters) {
    // There is no range here, so even 9e9 is taken. "-200" loses its fourth character and is read
    // as -20.
    expect_field_cases({{"-8", true}, {"9e9", true}, {"-200", true}, {"nan", false}, {"1,5", false}, {"", false}},
                       [](LabRun& lab) {
                           // Any three ascending corners do, since the pass is never finished; the
                           // Enter after them confirms the group and opens the first slope field.
                           lab.field("3").field("0.5").field("4").field("25");
                           lab.run.press(key::ENTER).until_idle();
                       },
                       430, 295, 454, 303);
}

TEST(AsymptoticLacLab, ResonanceFieldTakesFrequenciesOf00039To2005) {
    for (const FieldCase& c : std::vector<FieldCase>{{".0039", true}, {"2005", true}, {".0038", false},
                                                     {"2006", false}, {"inf", false}}) {
        SCOPED_TRACE(c.typed);
        LabRun lab(EDITION_22, {testing::TASK_234});
        // The right corners and slopes lead to the resonance question, and the values under test
        // go into the frequency field after a yes.
        testing::Entry e = testing::right_entry(lab.key_of(testing::TASK_234));
        lab.field("3");
        for (const std::string& w : e.corners) lab.field(w);
        lab.run.press(key::ENTER);
        for (const std::string& slope : e.slopes) lab.field(slope);
        lab.run.press(key::ENTER);
        lab.field("y");
        lab.field(c.typed);
        // The prompt that offers Esc belongs to the confirmation, which comes after the frequency
        // has been taken, so its presence shows the outcome.
        EXPECT_EQ(lab.shows(4, 335, "Для изменения ответа нажмите \"Esc\"", BLUE), c.taken);
    }
}

// The reference frequency must lie on the plot (10^-2.6 .. 10^3.4); one off it is refused
// with a message that stands for three seconds.
TEST(AsymptoticLacLab, ReferenceFrequencyOffThePlotIsRefusedWithAMessage) {
    struct Case {
        std::string typed;
        bool taken, message;
    };
    // The limits are about 0.002512 and 2511.9, so .0025 and 2512 lie just outside, .0026 and 2511
    // just inside. Text that is no number is refused without the message, while 1e9 is a number
    // and gets it.
    const Case cases[] = {{".0025", false, true}, {"2512", false, true}, {".0026", true, false},
                          {"2511", true, false},   {"nan", false, false}, {"1e9", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        LabRun lab(EDITION_22, {testing::TASK_1});
        testing::Entry e = testing::right_entry(lab.key_of(testing::TASK_1));
        lab.field("3");
        for (const std::string& w : e.corners) lab.field(w);
        lab.run.press(key::ENTER);
        for (const std::string& slope : e.slopes) lab.field(slope);
        lab.run.press(key::ENTER);
        // Without resonance the reference point is the next group, with its frequency asked first.
        lab.field("n");
        ASSERT_TRUE(lab.shows(40, 292, "Укажите координаты опорной точки", YELLOW));
        // Drawing the task has already caused a wait of its own, which must not be counted with
        // those of the field.
        lab.waits.clear();
        const std::int64_t before = lab.run.now_ms();
        lab.field(c.typed);
        EXPECT_EQ(lab.shows(4, 335, "Для изменения ответа нажмите \"Esc\"", BLUE), c.taken);
        if (c.message) {
            // Exactly one wait, with the message on the status row while it lasts. The run's clock
            // must have advanced by the same 3000 ms, so no other time passes.
            EXPECT_EQ(lab.waits, (std::vector<WatchingConsole::Wait>{{3000, true}}));
            EXPECT_EQ(lab.run.now_ms() - before, 3000);
            EXPECT_TRUE(lab.shows(44, 335, "Введя нужное число, нажмите \"Enter\"", BLUE)) << "asked again";
        } else {
            EXPECT_TRUE(lab.waits.empty());
        }
    }
}

TEST(AsymptoticLacLab, CharactersBeyondTheFieldAreNeitherStoredNorShown) {
    LabRun lab(EDITION_22, {testing::TASK_1});
    lab.field("3");
    lab.run.type("1.0009").until_idle();  // the sixth character of a frequency
    EXPECT_TRUE(lab.shows(381, 296, "1.000", RED));
    // Five characters of 8 pixels from x 381 end before 421, where a sixth would be drawn; the
    // panel must still be blue there.
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 421, 295, 428, 303, BLUE));
    // Takes the field as 1.000, so that 2.5 and 25 can follow in ascending order and the slopes
    // are reached.
    lab.run.press(key::ENTER).until_idle();
    lab.field("2.5").field("25");
    lab.run.press(key::ENTER).until_idle();
    lab.run.type("-200").until_idle();  // the fourth character of a slope
    EXPECT_TRUE(lab.shows(381, 296, "-20", RED));
    // The same check for a slope: three characters from x 381 end before 405.
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 405, 295, 412, 303, BLUE));
}

// Uses the largest count, which fills the upper row with five fields and needs one slope more than
// there are corners. The lower row starts again at x 380 with field 6.
TEST(AsymptoticLacLab, NineCornersFillTheLowerRowAndTenSlopesFollow) {
    LabRun lab(EDITION_22, {testing::TASK_1});
    lab.field("9");
    for (const char* w : {"0.01", "0.1", "1", "2", "5"}) lab.field(w);
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 380, 307, 420, 315, LIGHT_GREY)) << "field 6";
    for (const char* w : {"10", "20", "50"}) lab.field(w);
    // Fields are 50 pixels apart, so field 9, the fourth of the lower row, starts at 380 + 3 * 50
    // = 530.
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 530, 307, 570, 315, LIGHT_GREY)) << "field 9";
    lab.field("100");
    lab.run.press(key::ENTER).until_idle();
    EXPECT_TRUE(lab.shows(40, 292, "Укажите наклоны ЛАХ на участках", YELLOW));
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 380, 295, 404, 303, LIGHT_GREY)) << "slope field 1";
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 405, 285, 625, 316, BLUE)) << "the corner fields cleared";
    for (int i = 1; i <= 9; ++i) lab.field("0");
    // Field 10 is the fifth of the lower row, at 380 + 4 * 50 = 580. The check after it makes sure
    // that the box is 24 pixels wide, as for slopes, and not 40.
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 580, 307, 604, 315, LIGHT_GREY)) << "field 10";
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 605, 307, 610, 315, BLUE));
}

TEST(AsymptoticLacLab, EscClearsAFieldAndTakesTheNextCodeAsTyped) {
    LabRun lab(EDITION_22, {testing::TASK_1});
    lab.field("3");
    lab.run.type("77").press(key::ESC).until_idle();
    // The box is plain grey again, so both typed characters are gone from sight.
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 380, 295, 420, 303, LIGHT_GREY));
    // "?" right after Esc is a character: no calculator, and the field is no number.
    lab.run.press('?').until_idle();
    EXPECT_EQ(lab.screen().visible_page(), 0);
    EXPECT_TRUE(lab.shows(381, 296, "?", RED));
    lab.field("");
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 380, 295, 420, 303, LIGHT_GREY)) << "asked again";
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 430, 295, 470, 303, BLUE));
    // Esc at the confirmation enters the whole group again.
    lab.field("0.25").field("2.5").field("25");
    lab.run.press(key::ESC).until_idle();
    EXPECT_TRUE(lab.shows(44, 335, "Введя нужное число, нажимайте \"Enter\"", BLUE));
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 380, 295, 420, 303, LIGHT_GREY));
    // The boxes of the second and third corner have to disappear too, since the group is entered
    // from its first field.
    EXPECT_TRUE(kit::testing::region_is(lab.screen(), 430, 285, 625, 316, BLUE));
}

// The count: a digit, then Enter. 2.2 fills the box again after every key, 2.1 only after a
// digit, so there the last digit stays.
TEST_P(EachEdition, CornerCountTakesADigitOf1To9) {
    LabRun lab(GetParam(), {testing::TASK_1});
    // Edition 2.1 keeps the last digit in sight after another key; 2.2 shows an empty box although
    // the digit still counts.
    const bool kept = !GetParam().is_2_2;
    lab.run.press('3').press('x').until_idle();
    EXPECT_EQ(lab.shows(402, 296, "3", RED), kept);
    // A zero is a digit and is echoed like one, but it is refused at Enter. The empty field below
    // then leaves the warning and the question comes back.
    lab.field("0");
    EXPECT_TRUE(lab.shows(140, 335, "Нажмите \"Enter\" и отвечайте внимательнее", BLUE));
    EXPECT_EQ(lab.shows(402, 296, "0", RED), kept);
    lab.field("");
    EXPECT_TRUE(asks_corner_count(lab));
    lab.field("");
    EXPECT_TRUE(lab.shows(140, 335, "Нажмите \"Enter\" и отвечайте внимательнее", BLUE)) << "no digit";
    lab.field("");
    lab.run.press('4').press('x').until_idle();
    lab.field("");
    // The letter neither replaces nor clears the digit, so the corner frequencies are asked next.
    EXPECT_TRUE(lab.shows(40, 292, "Укажите значения сопрягающих частот", YELLOW)) << "4 kept after x";
}

// Answers up to the resonance question, then tries Enter without an answer, a capital letter and a
// key that is no answer. Question, box and frequency prompt stand at different places in the two
// editions, so their places come from the Edition.
TEST_P(EachEdition, ResonanceQuestionWantsYOrN) {
    LabRun lab(GetParam(), {testing::TASK_1});
    const Edition& e = *GetParam().edition;
    const Entry right = testing::right_entry(lab.key_of(testing::TASK_1));
    lab.field("3");
    for (const std::string& w : right.corners) lab.field(w);
    lab.run.press(key::ENTER);
    for (const std::string& slope : right.slopes) lab.field(slope);
    lab.run.press(key::ENTER).until_idle();
    EXPECT_TRUE(lab.shows(e.resonance_question.x, e.resonance_question.y, std::string(e.resonance_question.text), YELLOW));
    lab.field("");
    EXPECT_TRUE(lab.shows(140, 335, "Нажмите \"Enter\" и отвечайте внимательнее", BLUE));
    lab.field("");
    lab.run.press('Y').until_idle();
    EXPECT_TRUE(lab.shows(e.resonance_box_x + 2, 296, "Y", RED));
    // Another key keeps the answer; 2.1 also keeps it in sight, 2.2 fills the box again.
    lab.run.press('x').until_idle();
    EXPECT_EQ(lab.shows(e.resonance_box_x + 2, 296, "Y", RED), !GetParam().is_2_2);
    EXPECT_EQ(bool(kit::testing::region_is(lab.screen(), e.resonance_box_x, 294, e.resonance_box_x + 10, 305,
                                           LIGHT_GREY)),
              GetParam().is_2_2);
    // Enter takes the Y although x was pressed last.
    lab.field("");
    for (const kit::TextAt& line : e.resonance_prompt)
        if (!line.text.empty()) {
            EXPECT_TRUE(lab.shows(line.x, line.y, std::string(line.text), YELLOW));
        }
    lab.run.type("0.4").until_idle();
    EXPECT_TRUE(lab.shows(e.resonance_field.echo_x, e.resonance_field.echo_y, "0.4", RED));
}

TEST(AsymptoticLacLab, F5OpensTheCalculatorFromEveryQuestionAndHandsTheNextKeyBack) {
    // Task 234 has a resonance, so a pass through it also meets the frequency field; Task 1
    // follows to reach the warning.
    LabRun lab(EDITION_22, {testing::TASK_234, testing::TASK_1});
    const Entry e = testing::right_entry(lab.key_of(testing::TASK_234));
    // F5 at a question: the calculator on page 1, page 0 untouched, and the key typed after
    // F5 closes it taken by the question.
    const auto f5_then = [&](const char* where, const std::string& keys) {
        SCOPED_TRACE(where);
        // Page 0 is copied before the calculator opens and compared after it closes, which shows
        // that the question is restored without being drawn again differently.
        const std::vector<std::uint8_t> before = kit::testing::page_copy(lab.screen());
        lab.run.press_extended(key::F5).until_idle();
        EXPECT_EQ(lab.screen().visible_page(), 1);
        lab.run.press_extended(key::F5).until_idle();
        EXPECT_EQ(lab.screen().visible_page(), 0);
        EXPECT_TRUE(kit::testing::page_unchanged(lab.screen(), before));
        lab.run.type(keys).until_idle();
    };
    f5_then("count", "3");
    EXPECT_TRUE(lab.shows(402, 296, "3", RED));
    lab.field("");
    f5_then("corner", "0");
    lab.field(".5");  // "0.5", the F5 in the middle taking nothing
    f5_then("corner mid-field", "");
    // F5 directly after a closed calculator opens it again. Both codes are used up by that, so 4
    // is still the first character of the second corner.
    lab.run.press_extended(key::F5).press_extended(key::F5).type("4").until_idle();
    EXPECT_TRUE(lab.shows(431, 296, "4", RED));
    lab.field("");
    lab.field(e.corners[2]);
    // The carriage return is Enter, here the key that confirms the group.
    f5_then("confirmation", "\r");
    EXPECT_TRUE(lab.shows(40, 292, "Укажите наклоны ЛАХ на участках", YELLOW));
    f5_then("slope", e.slopes[0]);
    lab.field("");
    for (std::size_t i = 1; i < e.slopes.size(); ++i) lab.field(e.slopes[i]);
    lab.run.press(key::ENTER).until_idle();
    f5_then("resonance", "y");
    EXPECT_TRUE(lab.shows(462, 296, "y", RED));
    lab.field("");
    f5_then("resonance frequency", e.resonance_frequency);
    lab.field("");
    lab.run.press(key::ENTER).until_idle();
    f5_then("reference frequency", "1");
    lab.field("");
    lab.run.press(key::ENTER).until_idle();
    f5_then("reference level", e.reference_level);
    lab.field("");
    lab.run.press(key::ENTER).until_idle();
    EXPECT_TRUE(tasks_left_shown(lab, 4));
    // The count message takes no calculator either.
    lab.run.press_extended(key::F5).until_idle();
    EXPECT_EQ(lab.screen().visible_page(), 0);
    lab.run.press(key::ENTER).until_idle();
    // The warning after a missing digit.
    lab.field("");
    f5_then("warning", "\r");
    EXPECT_TRUE(asks_corner_count(lab));
}

TEST(AsymptoticLacLab, NoticeOnTheCalculatorStandsUntilALineIsTyped) {
    // The last argument keeps the run on the notice, which other runs pass at once.
    LabRun lab(EDITION_22, {testing::TASK_1}, false);
    EXPECT_TRUE(lab.shows(30, 335, "ВАМ НЕОБХОДИМО ПРАВИЛЬНО РЕШИТЬ   ЗАДАЧ", BLUE));
    // The number goes into a blank of the sentence: 32 characters of 8 pixels after x 30 lead to x
    // 286.
    EXPECT_TRUE(lab.shows(286, 335, "5", BLUE));
    EXPECT_TRUE(lab.shows(50, 100, "WARNING!", WHITE));
    EXPECT_TRUE(lab.shows(50, 120, "Чтобы воспользоваться встроеным в программу калькулятором", WHITE));
    EXPECT_TRUE(lab.shows(50, 140, "во время действия основной программы нажмите клавишу : F5", WHITE));
    EXPECT_TRUE(lab.shows(50, 160, "Для возврата в основную программу также нажмите F5", WHITE));
    EXPECT_TRUE(lab.shows(250, 300, "Нажмите \"Enter\"", WHITE));
    // Letters and F5 both go into the line being read, so neither closes the notice and the
    // calculator stays shut.
    lab.run.type("abc").press_extended(key::F5).until_idle();
    EXPECT_TRUE(lab.shows(50, 100, "WARNING!", WHITE)) << "until Enter";
    EXPECT_EQ(lab.screen().visible_page(), 0);
    lab.waits.clear();
    lab.run.press(key::ENTER).until_idle();
    EXPECT_TRUE(asks_corner_count(lab));
    // The first task is drawn once Enter is pressed; its single wait of 1000 ms shows that the
    // scripted values were accepted without a second draw.
    EXPECT_EQ(lab.waits, (std::vector<WatchingConsole::Wait>{{1000, false}})) << "one draw attempt";
    EXPECT_TRUE(header_shows(lab, testing::TASK_1));
}

// Plays the same scripts as the gallery, so a screen viewed there and its golden come from the
// same keys.
TEST(AsymptoticLacLab, DistinctScreensMatchTheirGoldens) {
    for (const testing::ScreenScript& screen : testing::distinct_screens()) {
        HeadlessRun run(testing::program_of(*screen.edition));
        screen.drive(run, *screen.edition);
        run.until_idle();
        // A key left unread means that the script and the questions no longer match, even if the
        // picture happens to agree.
        EXPECT_EQ(run.keys_left(), 0) << screen.name;
        EXPECT_TRUE(kit::testing::matches_golden(run.screen(), screen.name));
    }
}

}  // namespace
}  // namespace asymptotic_lac
