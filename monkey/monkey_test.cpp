// The monkey: its random keys, the faults it tells apart on small programs made to show each
// one, the reduction of a faulty run, and a few seeds of random keys on every lab program.
#include "monkey/monkey.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <set>
#include <stdexcept>
#include <string>

#include "monkey/labs.hpp"
#include "platform/cp866.hpp"

namespace monkey {
namespace {

namespace key = platform::key;
using platform::Pc;

// Counts what random_steps() counts as keys: idle times and waits are extra steps and do not use
// up its `keys`.
int count_keys(const std::vector<Step>& steps) {
    return static_cast<int>(std::count_if(steps.begin(), steps.end(), [](const Step& s) {
        return s.kind == Step::Code || s.kind == Step::Extended || s.kind == Step::Break;
    }));
}

TEST(MonkeyKeys, ASeedGivesItsOwnStepsEveryTime) {
    const std::vector<Step> a = random_steps(42, 500);
    EXPECT_EQ(a, random_steps(42, 500));
    EXPECT_NE(a, random_steps(43, 500));
    EXPECT_EQ(count_keys(a), 500);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.back().kind, Step::Wait);
    EXPECT_EQ(random_steps(1, 0), (std::vector<Step>{{Step::Wait, 0}}));
    // Every fifth seed's clock starts shortly before midnight.
    EXPECT_EQ(start_time_of(1), 12 * 360000);
    // 23:58:00, the earliest start such a seed can have; seed 4 itself starts four seconds later.
    EXPECT_GE(start_time_of(4), 23 * 360000 + 58 * 6000);
    EXPECT_LT(start_time_of(4), 24 * 360000);
}

TEST(MonkeyKeys, TheMixHasEveryKindOfKeyAStudentCanPress) {
    // Seed 7 draws from the menu mix without bursts (7 % 3 == 1, 7 / 3 % 2 == 0). The list has to
    // be long: code 0 comes only from the 9 in 100 draws of any code at all, about 20000 * 0.09 /
    // 256 = 7 times.
    const std::vector<Step> steps = random_steps(7, 20000);
    auto has = [&](Step::Kind kind, auto&& pred) {
        return std::any_of(steps.begin(), steps.end(), [&](const Step& s) { return s.kind == kind && pred(s.value); });
    };
    auto is = [](int v) { return [v](int x) { return x == v; }; };
    for (int second : {key::UP, key::DOWN, key::LEFT, key::RIGHT, key::F1, key::F2, key::F5, key::PGUP, key::PGDN})
        EXPECT_TRUE(has(Step::Extended, is(second))) << second;
    for (int code : {key::ESC, key::ENTER, key::SPACE, key::BACKSPACE, 0, 255, int{'.'}, int{','}, int{'Y'}, int{'n'}})
        EXPECT_TRUE(has(Step::Code, is(code))) << code;
    EXPECT_TRUE(has(Step::Code, [](int v) { return v >= '0' && v <= '9'; }));
    EXPECT_TRUE(has(Step::Code, [](int v) { return v >= 'a' && v <= 'z'; }));
    // Through unsigned char, because a plain char may be signed and the letter's code, above 127,
    // would then come out negative and match no step.
    const int cyrillic_da = static_cast<unsigned char>(platform::cp866("Д")[0]);
    EXPECT_TRUE(has(Step::Code, is(cyrillic_da)));
    EXPECT_TRUE(has(Step::Code, [](int v) { return v >= 0xE0 && v <= 0xEF; }));  // р..я
    EXPECT_TRUE(has(Step::Extended, [](int v) { return v > key::DEL; }));        // codes no key gives
    EXPECT_TRUE(has(Step::Break, [](int) { return true; }));
    EXPECT_TRUE(has(Step::Idle, [](int v) { return v >= 1000; }));
    for (const Step& s : steps) {
        if (s.kind == Step::Code || s.kind == Step::Extended) {
            EXPECT_TRUE(s.value >= 0 && s.value <= 255);
        }
    }
}

TEST(MonkeyKeys, StepsAsWordsAndAsAScript) {
    const std::vector<Step> steps = {{Step::Code, 13},   {Step::Extended, 72}, {Step::Break, 0},
                                     {Step::Idle, 250},  {Step::Code, 'y'},    {Step::Wait, 0},
                                     {Step::Code, 0xA4}, {Step::Extended, 200}};
    EXPECT_EQ(steps_text(steps), "c13 e72 b i250 c121 w c164 e200");
    EXPECT_EQ(parse_steps(steps_text(steps)), steps);
    EXPECT_EQ(steps_script(steps),
              "run.press(key::ENTER).press_extended(key::UP).ctrl_break().idle(250).press('y').until_idle();\n"
              "run.press(164).press_extended(200);\n");
    // In turn: a code over a byte, an unknown kind, a missing number, a sign, a letter after the
    // digits, and a number on a wait, which takes none.
    for (const char* bad : {"c256", "x1", "c", "i-5", "e12a", "w2"})
        EXPECT_THROW(parse_steps(bad), std::invalid_argument) << bad;
}

TEST(MonkeyReduction, KeepsOnlyTheStepsTheFaultNeeds) {
    // The fault: an Esc somewhere after an F1.
    auto fails = [](const std::vector<Step>& steps) {
        // The search for Esc starts at the F1, so an Esc before it does not count.
        auto f1 = std::find(steps.begin(), steps.end(), Step{Step::Extended, key::F1});
        return f1 != steps.end() && std::find(f1, steps.end(), Step{Step::Code, key::ESC}) != steps.end();
    };
    std::vector<Step> steps = parse_steps("c1 c2 i100 e59 c3 w c4 e72 c5 c6 c27 c7 w");
    ASSERT_TRUE(fails(steps));
    // Thirteen steps start with runs of 6, and neither half can go, as one holds e59 and the other
    // c27. Runs of 3 remove "c1 c2 i100" and "c4 e72 c5"; single steps then remove c3, w, c6 and
    // c7. The last w stays because reduce_steps() never tries without it.
    EXPECT_EQ(steps_text(reduce_steps(steps, fails)), "e59 c27 w");
}

// Small programs, each with one way of going wrong when it reads an F1.
std::atomic<bool> spinning{false};

// Returns only at F1. Other keys are read and dropped, except Esc, which ends the program with
// exit code 0, so the steps of a test must not have an Esc before the F1.
int until_f1(Pc& pc) {
    for (;;) {
        const platform::Key k = pc.con.read_key();
        if (k.extended() && k.second == key::F1) return 1;
        if (k.first == key::ESC) pc.exit(0);
    }
}

struct FaultCase {
    const char* name;
    platform::Program program;
    Verdict verdict;
    const char* detail;  // a part of the outcome's detail
};

// Programs that loop on the console without an end are Ok or Stalled depending on whether keys are
// left unread. The drawing case counts on run_steps() making the screen strict, and the spinning
// one leaves its loop only when the test clears the flag.
const FaultCase FAULTS[] = {
    {"reads every key", [](Pc& pc) -> int { for (;;) pc.con.read_code(); }, Verdict::Ok, ""},
    {"ends with an exit code of its own", [](Pc& pc) -> int { until_f1(pc); pc.exit(0); }, Verdict::Ok, ""},
    {"ends with an exit code it never gives", [](Pc& pc) -> int { until_f1(pc); pc.exit(3); }, Verdict::BadExit,
     "exit code 3"},
    {"throws", [](Pc& pc) -> int { until_f1(pc); throw std::out_of_range("index 5 of 4"); }, Verdict::Exception,
     "index 5 of 4"},
    {"draws at a coordinate of a NaN", [](Pc& pc) { until_f1(pc); pc.gfx.draw_line(INT_MIN, 0, 10, 10); return 0; },
     Verdict::Exception, "refuses draw_line(-2147483648, 0, 10, 10)"},
    {"waits in a delay loop with keys typed",
     [](Pc& pc) -> int { until_f1(pc); for (;;) pc.con.delay(55); }, Verdict::Stalled, "no key taken"},
    {"tests for a key and never reads it",
     [](Pc& pc) -> int { until_f1(pc); for (;;) pc.con.key_waiting(); }, Verdict::Stalled, "no key taken"},
    {"spins without calling the console",
     [](Pc& pc) { until_f1(pc); spinning = true; while (spinning) {} return 0; }, Verdict::Hung, "real time"},
};

TEST(MonkeyFaults, EachKindOfFaultIsToldApart) {
    const Lab lab_with = {"test", nullptr, platform::MODE_640x350, {0}};
    Limits limits;
    // Ends the key_waiting() loop soon, as it adds no virtual time while a key waits. The
    // delay(55) loop still ends by virtual time, after 65,455 calls.
    limits.stall_calls = 200'000;
    // The spinning case lasts this long in real time.
    limits.real_time_limit_s = 1;
    // F1 and then keys enough that some are still waiting when the program goes wrong.
    const std::vector<Step> steps = parse_steps("c65 i100 e75 w c13 e59 c1 c2 c3 w c4 w");
    for (const FaultCase& c : FAULTS) {
        SCOPED_TRACE(c.name);
        Lab lab = lab_with;
        lab.program = c.program;
        const Outcome o = run_steps(lab, 1, steps, limits);
        spinning = false;  // a hung program may end now
        EXPECT_EQ(o.verdict, c.verdict) << o.detail;
        // An empty detail is found in any text, so the Ok cases pass here.
        EXPECT_NE(o.detail.find(c.detail), std::string::npos) << o.detail;
        // The program that reads every key is Ok without ever finishing, and so has no exit code
        // to compare.
        if (c.verdict == Verdict::Ok && o.finished) {
            EXPECT_EQ(o.exit_code, 0);
        }
        // After a hang keys_read is -1, not a count.
        if (c.verdict != Verdict::Hung) {
            EXPECT_GE(o.keys_read, 4);
        }
    }
}

TEST(MonkeyFaults, AProgramWaitingForAKeyIsNoFault) {
    // Parked at a read, at a polling loop and in a long delay loop with no key typed.
    const platform::Program waits[] = {
        [](Pc& pc) { until_f1(pc); pc.con.read_code(); return 0; },
        [](Pc& pc) -> int { until_f1(pc); while (!pc.con.key_waiting()) pc.con.delay(100); pc.exit(0); },
        [](Pc& pc) -> int { until_f1(pc); for (;;) pc.con.delay(1000); },
    };
    for (const auto& program : waits) {
        const Outcome o = run_steps({"test", program, platform::MODE_640x350, {0}}, 1, parse_steps("e59 w i5000 w"));
        EXPECT_EQ(o.verdict, Verdict::Ok) << o.detail;
        EXPECT_FALSE(o.finished);
    }
}

// A few seeds of random keys on every lab; lab_monkey runs many more.
class LabMonkey : public ::testing::TestWithParam<std::string> {};

TEST_P(LabMonkey, RandomKeysBringOutNoFault) {
    const Lab* lab = find_lab(GetParam());
    ASSERT_NE(lab, nullptr);
    // Seeds 1 to 24 take each of the three manners, with and without bursts, four times; seeds 4,
    // 9, 14, 19 and 24 also run past midnight if they last long enough.
    constexpr int SEEDS = 24, KEYS = 2500;
    for (std::uint64_t seed = 1; seed <= SEEDS; ++seed) {
        const Outcome o = run_steps(*lab, seed, random_steps(seed, KEYS));
        // EXPECT rather than ASSERT, so the seeds after a fault still run, and each fault prints
        // the command that repeats it.
        EXPECT_FALSE(o.fault()) << lab->name << " seed " << seed << ": " << verdict_name(o.verdict) << ": "
                                << o.detail << "\n  again: lab_monkey " << lab->name << " 1 " << KEYS << " --first "
                                << seed << " --reduce";
    }
}

// A few seeds from every distinct screen of the labs whose golden tests reach them.
class LabMonkeyFromScreens : public ::testing::TestWithParam<std::string> {};

TEST_P(LabMonkeyFromScreens, RandomKeysFromEveryScreenBringOutNoFault) {
    // Seeds 1, 2 and 3 give one run in each manner: menu keys, typing, and any bytes in bursts.
    // All three start at noon.
    constexpr int SEEDS = 3, KEYS = 400;
    int screens = 0;
    for (const Lab& lab : screen_labs()) {
        // The "@" ends the lab's name, so "afc_lab" does not also take the screens of
        // "afc_lab_v22".
        if (lab.name.rfind(GetParam() + "@", 0) != 0) continue;
        ++screens;
        for (std::uint64_t seed = 1; seed <= SEEDS; ++seed) {
            const Outcome o = run_steps(lab, seed, random_steps(seed, KEYS));
            EXPECT_FALSE(o.fault()) << lab.name << " seed " << seed << ": " << verdict_name(o.verdict) << ": "
                                    << o.detail << "\n  again: lab_monkey " << lab.name << " 1 " << KEYS
                                    << " --first " << seed << " --reduce";
        }
    }
    // Without this, a name that matches no screen would pass with nothing run.
    EXPECT_GT(screens, 0);
}

// The names are listed by hand, so a lab that gains screens is run here only once it is added.
// They also serve as test names, for which GoogleTest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryScreen, LabMonkeyFromScreens,
                         ::testing::Values("afc_lab", "stability_lab", "asymptotic_lac_lab", "asymptotic_lac_lab_v21",
                                           "links_match", "phase_char_lab", "afc_lab_v22",
                                           "lfc_afc_lab", "lfc_afc_lab_95", "links_quiz", "links_quiz_v12",
                                           "input_response_lab", "input_response_lab_640x350"),
                         [](const ::testing::TestParamInfo<std::string>& lab) { return lab.param; });

// Taken from all_labs(), so a lab added there is tested with no change here.
std::vector<std::string> lab_names() {
    std::vector<std::string> names;
    for (const Lab& l : all_labs()) names.push_back(l.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryLab, LabMonkey, ::testing::ValuesIn(lab_names()),
                         [](const ::testing::TestParamInfo<std::string>& lab) { return lab.param; });

}  // namespace
}  // namespace monkey
