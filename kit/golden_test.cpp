/*
 * Exercises the golden comparison on real files in a temporary folder, with blessing switched
 * through the environment. Most tests first bless a small screen to create the golden, turn
 * blessing off, and then compare the same or a changed screen. They look at the result, its
 * message and the pictures written. The environment belongs to the whole process, so the fixture
 * sets it up before each test and clears the blessing variable afterwards.
 */
#include "kit/golden.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/png.hpp"

namespace kit::testing {
namespace {

using platform::ColourPicture;
using platform::Framebuffer;
namespace fs = std::filesystem;

// A golden folder and a screenshot folder of the test's own, blessing off unless asked for.
class Golden : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so the tests of this fixture do not share files.
        root = fs::path(::testing::TempDir()) /
               ("golden_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an earlier run left. Neither subfolder is created here, so each test starts
        // without a golden.
        fs::remove_all(root);
        golden_dir = (root / "golden").string();
        shots = root / "shots";
        setenv("LABS_SCREENSHOT_DIR", shots.c_str(), 1);
        unsetenv("LABS_BLESS");
    }
    // Needed although the tests unset the variable themselves: a failing ASSERT_TRUE returns
    // before that line and would leave blessing on for the next test.
    void TearDown() override { unsetenv("LABS_BLESS"); }

    // A small screen: cyan background, a white bar (2,1)-(5,2).
    static Framebuffer screen() {
        Framebuffer fb(platform::Mode{12, 6, 1, 1.0});
        fb.set_background_colour(platform::CYAN);
        fb.set_fill(platform::FillStyle::Solid, platform::WHITE);
        fb.fill_bar(2, 1, 5, 2);
        return fb;
    }
    // Uses EXPECT_TRUE because the fatal ASSERT macros cannot be used in a function that returns a
    // value. After a failed read the picture is returned anyway.
    static ColourPicture read(const fs::path& path) {
        ColourPicture picture;
        std::string error;
        EXPECT_TRUE(platform::read_png(path.string(), picture, error)) << error;
        return picture;
    }

    fs::path root, shots;
    std::string golden_dir;
};

TEST_F(Golden, AMissingGoldenFailsAndTellsHowToBless) {
    const auto result = matches_golden_in(golden_dir, screen(), "title");
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("LABS_BLESS=1"), std::string::npos) << result.message();
    EXPECT_TRUE(fs::exists(shots / "title.actual.png"));
    // A failed check must not create the golden by itself, or the next run would pass without a
    // review.
    EXPECT_FALSE(fs::exists(fs::path(golden_dir) / "title.png"));
}

TEST_F(Golden, BlessingWritesTheScreenAsShownAndThenItMatches) {
    setenv("LABS_BLESS", "1", 1);
    EXPECT_TRUE(matches_golden_in(golden_dir, screen(), "title"));
    unsetenv("LABS_BLESS");
    const ColourPicture golden = read(fs::path(golden_dir) / "title.png");
    EXPECT_EQ(golden.at(0, 0), platform::CYAN) << "index 0 is kept as the background colour";
    EXPECT_EQ(golden.at(2, 1), platform::WHITE);
    EXPECT_EQ(golden.at(5, 2), platform::WHITE);
    // The bar ends at column 5, so this is the first background pixel to its right.
    EXPECT_EQ(golden.at(6, 2), platform::CYAN);
    EXPECT_TRUE(matches_golden_in(golden_dir, screen(), "title"));

    // The same colours drawn explicitly, not through index 0, show the same screen.
    Framebuffer explicit_cyan = screen();
    // With the background now black, the pixels of index 0 show black, so the loop finds them and
    // paints them cyan as a colour of their own.
    explicit_cyan.set_background_colour(platform::BLACK);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x)
            if (explicit_cyan.visible_colour(x, y) == platform::BLACK) explicit_cyan.set_pixel(x, y, platform::CYAN);
    EXPECT_TRUE(matches_golden_in(golden_dir, explicit_cyan, "title"));
}

TEST_F(Golden, AChangedScreenFailsWithWhereItDiffersAndADiffPicture) {
    setenv("LABS_BLESS", "1", 1);
    ASSERT_TRUE(matches_golden_in(golden_dir, screen(), "title"));
    unsetenv("LABS_BLESS");

    Framebuffer moved = screen();
    // Two pixels on the plain background, so both differences read as yellow (14) instead of cyan
    // (3).
    moved.set_pixel(9, 4, platform::YELLOW);
    moved.set_pixel(10, 5, platform::YELLOW);
    const auto result = matches_golden_in(golden_dir, moved, "title");
    EXPECT_FALSE(result);
    const std::string message = result.message();
    EXPECT_NE(message.find("2 pixels differ"), std::string::npos) << message;
    // The box includes both of its corners, which here are the two changed pixels themselves.
    EXPECT_NE(message.find("(9,4)-(10,5)"), std::string::npos) << message;
    EXPECT_NE(message.find("(9,4) shows 14 not 3"), std::string::npos) << message;

    EXPECT_EQ(read(shots / "title.actual.png").at(9, 4), platform::YELLOW);
    const ColourPicture diff = read(shots / "title.diff.png");
    EXPECT_EQ(diff.at(9, 4), platform::LIGHT_RED);
    EXPECT_EQ(diff.at(10, 5), platform::LIGHT_RED);
    // A pixel of the white bar, unchanged: 15 - 8 gives 7, light grey.
    EXPECT_EQ(diff.at(3, 1), platform::LIGHT_GREY) << "white dimmed";
    EXPECT_EQ(diff.at(0, 0), platform::DARK_GREY) << "cyan dimmed";

    setenv("LABS_BLESS", "1", 1);
    EXPECT_TRUE(matches_golden_in(golden_dir, moved, "title")) << "re-blessing takes the new screen";
    unsetenv("LABS_BLESS");
    EXPECT_TRUE(matches_golden_in(golden_dir, moved, "title"));
    // The first screen now fails, which shows that blessing replaced the golden.
    EXPECT_FALSE(matches_golden_in(golden_dir, screen(), "title"));
}

TEST_F(Golden, AScreenOfAnotherSizeFails) {
    setenv("LABS_BLESS", "1", 1);
    ASSERT_TRUE(matches_golden_in(golden_dir, screen(), "title"));
    unsetenv("LABS_BLESS");
    // One row taller than the golden. The message must name the golden's size, 12x6, as well as
    // the screen's.
    const auto result = matches_golden_in(golden_dir, Framebuffer(platform::Mode{12, 7, 1, 1.0}), "title");
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("12x6"), std::string::npos) << result.message();
}

TEST(GoldenDir, IsTheFolderBesideTheTestsSources) {
    // Paths are compared by their text, without looking at the disk, so the build must give the
    // folder in the same form as __FILE__.
    EXPECT_EQ(fs::path(LABS_GOLDEN_DIR), fs::path(__FILE__).parent_path() / "golden");
}

}  // namespace
}  // namespace kit::testing
