/*
 * Exercises the headless run through small programs written as lambdas. Each test scripts keys,
 * calls until_idle() and then checks the output, exit code, clock or screen while the program is
 * parked or finished. Expected values follow from the virtual clock, so they are exact and do not
 * depend on how fast the machine is. The groups cover the key protocol, virtual time, the
 * conditions for parking, and the ways a program ends.
 */
#include "platform/headless.hpp"
#include "platform/png.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace platform {
namespace {

TEST(HeadlessRun, ParksOnAReadAndEndsWithTheProgramsCode) {
    HeadlessRun run([](Pc& pc) {
        pc.gfx.set_colour(YELLOW);
        pc.gfx.draw_line(0, 0, 10, 0);
        const int first = pc.con.read_code();
        const int second = pc.con.read_code();
        // Exit code 7 requires both codes in the right order: the 0 first, then key::DOWN.
        return first == 0 && second == key::DOWN ? 7 : 1;
    });
    run.until_idle();
    EXPECT_FALSE(run.finished());
    EXPECT_EQ(run.parked_in(), "read");
    EXPECT_EQ(run.screen().visible_colour(5, 0), YELLOW);
    run.press_extended(key::DOWN).until_idle();
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), 7);
}

// ---------------------------------------------------------------------------------------
// The key protocol

TEST(KeyProtocol, AnExtendedKeyIsZeroThenItsCodeWhichCountsAsWaiting) {
    HeadlessRun run([](Pc& pc) {
        const int first = pc.con.read_code();
        const bool waiting = pc.con.key_waiting();
        const int second = pc.con.read_code();
        // The read before it reset the count of empty tests, so this single empty test returns
        // false instead of parking the program.
        const bool after = pc.con.key_waiting();
        pc.out << first << ' ' << waiting << ' ' << second << ' ' << after;
        return 0;
    });
    run.press_extended(key::PGDN).until_idle();
    EXPECT_EQ(run.output(), "0 1 81 0");
}

TEST(KeyProtocol, WholeKeysAndTheOneCodeKeyLeftByADroppedZero) {
    HeadlessRun run([](Pc& pc) {
        const Key arrow = pc.con.read_key();
        const Key letter = pc.con.read_key();
        pc.con.read_code();                   // one code read and dropped: the 0 of Left
        const Key left_over = pc.con.read_key();  // its second code reads as a plain "K"
        pc.out << arrow.extended() << int(arrow.second) << ' ' << letter.extended() << letter.first << ' '
               << left_over.extended() << left_over.first;
        return 0;
    });
    run.press_extended(key::UP).press('K').press_extended(key::LEFT).until_idle();
    // Each key prints its extended flag first: "1" and 72 for Up, "0" and K for the letter, then
    // "0" and K again, because the second code of Left is the same 75 as the letter K.
    EXPECT_EQ(run.output(), "172 0K 0K");
}

TEST(KeyProtocol, ReadLineTakesCodesUpToEnter) {
    HeadlessRun run([](Pc& pc) {
        pc.out << '[' << pc.con.read_line() << ']';
        pc.out << '[' << pc.con.read_line() << ']';
        // Reading 'q' here shows that each read_line() consumed its own Enter and nothing beyond
        // it; the second line is empty.
        return pc.con.read_code();
    });
    run.type("12,5").press(key::ENTER).press(key::ENTER).press('q').until_idle();
    EXPECT_EQ(run.output(), "[12,5][]");
    EXPECT_EQ(run.exit_code(), 'q');

    // The comparison is with raw code page 866 bytes, so it also checks that codes above 127 come
    // through the script unchanged.
    HeadlessRun cyrillic([](Pc& pc) { return pc.con.read_line() == "\x90\xEF" ? 0 : 1; });
    cyrillic.type("Ря").press(key::ENTER).until_idle();
    EXPECT_EQ(cyrillic.exit_code(), 0);
}

TEST(KeyProtocol, CtrlBreakSetsTheFlagAndDeliversNoCode) {
    HeadlessRun run([](Pc& pc) {
        const int code = pc.con.read_code();
        pc.out << code << ' ' << pc.con.break_flag();
        pc.con.clear_break_flag();
        pc.out << ' ' << pc.con.break_flag();
        return 0;
    });
    // Both items are due at time 0. The read applies the break first, then returns 97 for 'a', so
    // the flag is already set when the program looks at it.
    run.ctrl_break().press('a').until_idle();
    EXPECT_EQ(run.output(), "97 1 0");

    // A break that comes later, while the program waits for a key, does not wake the read.
    HeadlessRun later([](Pc& pc) {
        const int code = pc.con.read_code();
        pc.out << code << ' ' << pc.con.break_flag();
        return 0;
    });
    later.idle(500).ctrl_break().until_idle();
    EXPECT_EQ(later.parked_in(), "read");
    // The read jumped to the break at 500, set the flag, found the script empty and parked there.
    EXPECT_EQ(later.now_ms(), 500);
    later.press('x').until_idle();
    EXPECT_EQ(later.output(), "120 1");
}

TEST(KeyProtocol, KeysLeftCountsCodesNotYetRead) {
    HeadlessRun run([](Pc& pc) {
        pc.con.read_code();
        return pc.con.read_code();
    });
    run.press('a').press_extended(key::F1).press('b');
    // One code for 'a', two for F1 and one for 'b'. The two reads then take 'a' and the 0 of F1.
    EXPECT_EQ(run.keys_left(), 4);
    run.until_idle();
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(run.keys_left(), 2);  // the second code of F1, then 'b'
}

// ---------------------------------------------------------------------------------------
// Virtual time

TEST(VirtualClock, DelaysAndReadsMoveTheClock) {
    HeadlessRun run(
        [](Pc& pc) {
            const std::int32_t t0 = pc.con.time_of_day();
            pc.con.delay(1000);
            const std::int32_t t1 = pc.con.time_of_day();
            pc.con.delay(50);
            const std::int32_t t2 = pc.con.time_of_day();
            pc.con.read_code();  // due two seconds later
            const std::int32_t t3 = pc.con.time_of_day();
            pc.out << t0 << ' ' << t1 - t0 << ' ' << t2 - t1 << ' ' << t3 - t2;
            return 0;
        },
        {.start_time = 10 * 360000});
    run.idle(3050).press(key::ENTER).until_idle();
    // Times are in hundredths: 1000 ms is 100 and 50 ms is 5. The read then jumps from 1050 to the
    // key's due time of 3050, which is 200 more.
    EXPECT_EQ(run.output(), "3600000 100 5 200");
    EXPECT_EQ(run.now_ms(), 3050);
}

TEST(VirtualClock, TimeOfDayWrapsAtMidnight) {
    HeadlessRun run(
        [](Pc& pc) {
            const std::int32_t before = pc.con.time_of_day();
            pc.con.delay(1000);
            pc.out << before << ' ' << pc.con.time_of_day();
            return 0;
        },
        {.start_time = 23 * 360000 + 59 * 6000 + 59 * 100 + 50});
    run.until_idle();
    EXPECT_EQ(run.output(), "8639950 50");
}

TEST(VirtualClock, AKeyPollLoopSeesAKeyOnceItsIdleTimeHasPassed) {
    HeadlessRun run([](Pc& pc) {
        int polls = 0;
        while (!pc.con.key_waiting()) {
            ++polls;
            pc.con.delay(100);
        }
        pc.out << polls << ' ' << pc.con.read_code();
        return 0;
    });
    // Each empty test moves the clock one 10 ms step: 110 ms a round; the key is due at 500.
    run.idle(500).press('k').until_idle();
    // The tests fall at 0, 110, 220, 330 and 440, all before 500. The sixth, at 550, finds the
    // key, and the read does not turn the clock back to the due time.
    EXPECT_EQ(run.output(), "5 107");
    EXPECT_EQ(run.now_ms(), 550);
}

// ---------------------------------------------------------------------------------------
// Where a program parks

TEST(Parking, ABlinkingPromptParksOnItsSecondEmptyKeyTest) {
    HeadlessRun run([](Pc& pc) {
        int blinks = 0;
        for (;;) {
            pc.gfx.set_colour(blinks % 2 ? WHITE : YELLOW);
            pc.gfx.draw_line(0, 0, 100, 0);
            ++blinks;
            pc.con.delay(1000);
            if (pc.con.key_waiting()) break;
        }
        pc.con.read_code();
        return blinks;
    });
    run.until_idle();
    EXPECT_EQ(run.parked_in(), "poll");
    // The first delay ends at 1000, the empty test adds 10 and the second delay ends at 2010,
    // where the second empty test parks without a step. The line was last drawn with blinks at 1,
    // hence WHITE.
    EXPECT_EQ(run.now_ms(), 2010);
    EXPECT_EQ(run.screen().visible_colour(50, 0), WHITE);
    run.press(key::SPACE).until_idle();
    EXPECT_EQ(run.exit_code(), 2);
}

TEST(Parking, OneEmptyKeyTestBeforeAReadDoesNotPark) {
    HeadlessRun run([](Pc& pc) {
        if (pc.con.key_waiting()) pc.con.read_code();  // drain what was typed ahead
        return pc.con.read_code();
    });
    run.until_idle();
    // The empty test returned false at once, so the program went on to the read and parked there.
    EXPECT_EQ(run.parked_in(), "read");
    run.press('y').until_idle();
    EXPECT_EQ(run.exit_code(), 'y');
}

// The timed answer wait of the matching game: a busy loop on the key test and the clock.
int timed_answer(Pc& pc) {
    const std::int32_t start = pc.con.time_of_day();
    while (!pc.con.key_waiting())
        if (pc.con.time_of_day() - start >= 6000) return -1;  // 60 s are up
    return pc.con.read_code();
}

TEST(Parking, ABusyWaitParksUnlessIdleTimeIsScripted) {
    HeadlessRun waits(timed_answer);
    waits.until_idle();
    EXPECT_EQ(waits.parked_in(), "poll");
    waits.press('3').until_idle();
    EXPECT_EQ(waits.exit_code(), '3');

    HeadlessRun times_out(timed_answer);
    // Idle time without a key keeps the empty tests from parking. After 6000 of them the clock
    // stands at 60000 and the program gives up, 1000 ms before the scripted idle time ends.
    times_out.idle(61000).until_idle();
    EXPECT_TRUE(times_out.finished());
    EXPECT_EQ(times_out.exit_code(), -1);
    EXPECT_EQ(times_out.now_ms(), 60000);
}

TEST(Parking, AnHourWithoutAKeyReadParksAnEndlessAnimation) {
    HeadlessRun run([](Pc& pc) {
        for (;;) pc.con.delay(1000);
        // Control does not get here, but the statement gives the lambda its int return type.
        return 0;
    });
    run.until_idle();
    // The program never tests for a key; a park made by delay() carries the same name as one made
    // by a key test.
    EXPECT_EQ(run.parked_in(), "poll");
    EXPECT_GE(run.now_ms(), 3'600'000);
}

// ---------------------------------------------------------------------------------------
// Outputs and ending

TEST(Outputs, TonesAreLoggedWithTheirVirtualTimes) {
    HeadlessRun run([](Pc& pc) {
        pc.con.delay(250);
        pc.con.tone_on(1000);
        pc.con.delay(100);
        pc.con.tone_off();
        pc.con.delay(500);
        pc.con.tone_on(1000);
        pc.con.delay(100);
        pc.con.tone_off();
        return 0;
    });
    run.until_idle();
    // Switching a tone takes no virtual time, so the stamps are sums of the delays: 250, 250 +
    // 100, 350 + 500 and 850 + 100. A frequency of 0 records the tone going off.
    const std::vector<ToneEvent> expected = {{250, 1000}, {350, 0}, {850, 1000}, {950, 0}};
    EXPECT_EQ(run.tones(), expected);
}

// Records that its scope was left, by return or by exception. The bool it refers to must outlive
// it.
struct Flag {
    bool& set;
    ~Flag() { set = true; }
};

TEST(Outputs, ExitFromAnywhereOutputSeedAndFailures) {
    HeadlessRun run(
        [](Pc& pc) {
            pc.out << 0 << '\n';
            pc.rng.seed(pc.con.clock_seed());
            pc.out << pc.rng.below(100) << '\n';
            // The exit is called from a nested lambda to show that it leaves the whole program:
            // the 9 below is not returned.
            [&] { pc.exit(3); }();
            return 9;
        },
        {.seed = 1});
    run.until_idle();
    EXPECT_EQ(run.exit_code(), 3);
    EXPECT_EQ(run.output(), "0\n65\n");  // seed 1: splitmix64's first output mod 100

    // The return type is spelled out because a body that only throws would be deduced as void.
    HeadlessRun failing([](Pc&) -> int { throw std::logic_error("broken"); });
    // The exception crosses from the program's thread to the test's thread. The run then counts as
    // finished but has no exit code.
    EXPECT_THROW(failing.until_idle(), std::logic_error);
    EXPECT_TRUE(failing.finished());
    EXPECT_FALSE(failing.exit_code().has_value());

    HeadlessRun closed([](Pc&) -> int { throw QuitRequested{}; });
    closed.until_idle();
    EXPECT_EQ(closed.exit_code(), 0);
}

TEST(Outputs, DestroyingARunUnwindsTheParkedProgram) {
    bool unwound = false;
    {
        HeadlessRun run([&](Pc& pc) {
            Flag flag{unwound};
            return pc.con.read_code();
        });
        run.until_idle();
        EXPECT_FALSE(unwound);
    }
    EXPECT_TRUE(unwound);
}

TEST(Outputs, TheScreenshotIsWritten) {
    HeadlessRun run([](Pc& pc) {
        pc.gfx.set_background_colour(CYAN);
        pc.gfx.clear_page();
        pc.gfx.set_text_style(Font::Bitmap8x8, 2);
        pc.gfx.draw_text(200, 160, "Снимок экрана");
        return pc.con.read_code();
    });
    run.until_idle();
    ASSERT_TRUE(run.screenshot("headless_screenshot.png"));
    ColourPicture picture;
    std::string error;
    ASSERT_TRUE(read_png(screenshot_path("headless_screenshot.png"), picture, error)) << error;
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 350);
    EXPECT_EQ(picture.at(0, 0), CYAN);
    EXPECT_EQ(picture.at(200, 160), run.screen().visible_colour(200, 160));
    int lit = 0;
    // The text has 13 characters of 8 pixels at scale 2, so it spans 13 * 16 = 208 columns from x
    // = 200. Row 166 is 6 pixels below its top edge and crosses the letters.
    for (int x = 200; x < 200 + 13 * 16; ++x) lit += picture.at(x, 166) == WHITE;
    EXPECT_GT(lit, 20) << "the text is in the picture";
}

}  // namespace
}  // namespace platform
