#include "labs/afc/worked_example.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/glyphs.hpp"
#include "kit/help_book.hpp"
#include "kit/screen_check.hpp"
#include "labs/afc/hodograph.hpp"
#include "platform/headless.hpp"

namespace afc {
namespace {

using kit::PANEL_RECT;
using kit::testing::ExpectedScreen;
using platform::Framebuffer;
using platform::HeadlessRun;
using platform::Pc;
namespace key = platform::key;
using namespace platform;  // the colours

// A cyan screen with a grey block under the panel, then the worked example of tf.
int run_worked_example(Pc& pc, int tf) {
    pc.gfx.set_background_colour(CYAN);
    pc.gfx.set_fill(FillStyle::Solid, LIGHT_GREY);
    pc.gfx.fill_bar(60, 30, 590, 320);
    show_worked_example(pc, tf);
    return 0;
}

// The page of tf drawn on a screen of its own.
Framebuffer page_of(int tf, int page, Edition edition = Edition::V32) {
    HeadlessRun run([tf, page, edition](Pc& pc) {
        pc.gfx.set_background_colour(CYAN);
        draw_worked_example_page(pc, tf, page, edition);
        return 0;
    });
    run.until_idle();
    return run.screen();
}

::testing::AssertionResult shows_page(const Framebuffer& screen, int tf, int page) {
    const Framebuffer want = page_of(tf, page);
    for (int y = PANEL_RECT.y1; y <= PANEL_RECT.y2; ++y)
        for (int x = PANEL_RECT.x1; x <= PANEL_RECT.x2; ++x)
            if (screen.index_at(0, x, y) != want.index_at(0, x, y))
                return ::testing::AssertionFailure() << "not page " << page << " at (" << x << "," << y << ")";
    return ::testing::AssertionSuccess();
}

TEST(WorkedExample, PagesWithinOneToThreeAndTheScreenRestored) {
    HeadlessRun run([](Pc& pc) { return run_worked_example(pc, 14); });
    run.until_idle();
    const Framebuffer under = [] {
        Framebuffer fb;
        fb.set_background_colour(CYAN);
        fb.set_fill(FillStyle::Solid, LIGHT_GREY);
        fb.fill_bar(60, 30, 590, 320);
        return fb;
    }();
    EXPECT_TRUE(shows_page(run.screen(), 14, 1));
    struct Step {
        int code;
        int page;
    };
    const Step steps[] = {{key::PGUP, 1}, {key::PGDN, 2}, {'x', 2}, {key::PGDN, 3},
                          {key::PGDN, 3}, {key::PGUP, 2}, {key::PGUP, 1}, {'Q', 2}};
    for (const Step& s : steps) {
        if (s.code == key::PGUP || s.code == key::PGDN) {
            run.press_extended(s.code);
        } else {
            run.press(s.code);  // "Q" has the code of PgDn's second code
        }
        run.until_idle();
        EXPECT_TRUE(shows_page(run.screen(), 14, s.page)) << "after code " << s.code;
    }
    // Page 3 was drawn once: PgDn on it neither redrew it nor beeped again.
    ASSERT_EQ(run.tones().size(), 2u);
    EXPECT_EQ(run.tones()[0].hz, 1000);
    EXPECT_EQ(run.tones()[1].at_ms - run.tones()[0].at_ms, 50);
    EXPECT_EQ(run.tones()[1].hz, 0);
    run.press(key::ENTER).until_idle();
    ASSERT_TRUE(run.finished());
    EXPECT_TRUE(kit::testing::page_unchanged(run.screen(), kit::testing::page_copy(under)));
}

// tf 1 at the plot origin (313,242): A(0) "=k" at +12,+7 and A(oo) "=k" at +12,+18, the
// angle 0 at +96,-5.
TEST(WorkedExample, LabelsOfTheFirstTwentyTwoTransferFunctions) {
    struct Call {
        int tf;
        std::vector<int> amplitude;              // zero kind, x, y, infinity kind, x, y
        std::vector<std::vector<int>> phases;    // value kind, negative, x, y
    };
    const Call calls[] = {
        {1, {2, 325, 249, 2, 325, 260}, {{1, 0, 409, 237}}},
        {7, {2, 316, 249, 5, 228, 214}, {{3, 0, 193, 237}, {2, 0, 286, 192}, {1, 0, 409, 237}}},
        {18, {5, 225, 290, 4, 311, 249}, {{2, 1, 286, 280}, {4, 1, 286, 192}, {3, 1, 193, 237}}},
        {20, {5, 202, 282, 9, 313, 264}, {{2, 1, 286, 280}, {1, 0, 409, 237}, {3, 1, 193, 237}}},
        {22, {2, 287, 249, 11, 343, 260}, {{2, 0, 286, 192}, {1, 0, 409, 237}}},
    };
    for (const Call& c : calls) {
        Framebuffer want, got;
        const std::vector<int>& a = c.amplitude;
        draw_amplitude_end_labels(want, a[0], a[1], a[2], a[3], a[4], a[5], WHITE);
        for (const std::vector<int>& p : c.phases) draw_phase_end_label(want, p[0], p[1], p[2], p[3], WHITE);
        draw_worked_example_labels(got, c.tf);
        EXPECT_TRUE(kit::testing::page_unchanged(got, kit::testing::page_copy(want))) << "tf " << c.tf;
    }
    for (int tf = 1; tf <= 22; ++tf) {
        Framebuffer fb;
        draw_worked_example_labels(fb, tf);
        EXPECT_GT(kit::testing::count_colour(fb, 0, 0, 639, 349, WHITE), 0) << "tf " << tf;
    }
    for (int tf : {0, 23, 24, 40, 57, 58}) {
        Framebuffer fb;
        draw_worked_example_labels(fb, tf);
        EXPECT_EQ(kit::testing::count_colour(fb, 0, 0, 639, 349, BLACK), 640 * 350) << "tf " << tf;
    }
}

// Edition 2.2's page 3 sweeps the amplitude-phase characteristic over w = 0.01..40, positive
// frequencies only: K/p² (tf 5, the point (-100/w, 0)) ends at -100/40 = -2.5, rounded to -3,
// so 3 px left of the origin (313,242), where edition 3.2's sweep up to w = 50 ends at -2.
// Every transfer function of the edition has its limit labels beside the plot.
TEST(WorkedExample, Edition22Page3SweepsPositiveFrequenciesAndHasEveryLabel) {
    const Framebuffer v22 = page_of(5, 3, Edition::V22), v32 = page_of(5, 3, Edition::V32);
    EXPECT_EQ(v22.pixel(310, 242), WHITE);
    EXPECT_EQ(v22.pixel(311, 242), LIGHT_GREY);  // the Re axis
    EXPECT_EQ(v32.pixel(311, 242), WHITE);
    EXPECT_EQ(v32.pixel(312, 242), LIGHT_GREY);
    for (int tf = 1; tf <= V22_TF_COUNT; ++tf) {
        const Framebuffer page = page_of(tf, 3, Edition::V22);
        Framebuffer labels;
        draw_worked_example_labels(labels, tf);
        int missing = 0;
        for (int y = PANEL_RECT.y1; y <= PANEL_RECT.y2; ++y)
            for (int x = PANEL_RECT.x1; x <= PANEL_RECT.x2; ++x)
                missing += labels.pixel(x, y) == WHITE && page.pixel(x, y) != WHITE ? 1 : 0;
        EXPECT_EQ(missing, 0) << "tf " << tf;
    }
}

// The label " 2" of the phase axes' 2pi, 86 px left of and 24 px above the origin, is drawn
// for the transfer functions whose phase kind is drawn at half scale (tf 45: kind 25), on
// page 2 at (453,252) and page 3 at (413,132).
TEST(WorkedExample, PhaseAxesOfTheHalvedKindsCarryTwoPi) {
    for (int tf : {45, 6}) {
        for (const auto& [page, x, y] : {std::tuple{2, 453, 252}, std::tuple{3, 413, 132}}) {
            const Framebuffer fb = page_of(tf, page);
            ExpectedScreen two(BLUE);
            if (tf == 45) two.text(x - 86, y - 24, 1, LIGHT_GREY, "2");
            EXPECT_TRUE(two.shown_in(fb, x - 86, y - 24, x - 79, y - 17)) << "tf " << tf << " page " << page;
        }
    }
}

// After the sweep the "please wait" line is gone: nothing white is left in the rows below
// the amplitude-phase plot (of transfer functions without labels, some of which go there).
TEST(WorkedExample, PleaseWaitIsErasedAfterTheSweep) {
    for (int tf : {23, 33, 45, 57}) {
        const Framebuffer fb = page_of(tf, 3);
        EXPECT_EQ(kit::testing::count_colour(fb, 138, 278, 505, 291, WHITE), 0) << "tf " << tf;
    }
}

}  // namespace
}  // namespace afc
