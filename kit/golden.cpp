/*
 * Compares a screen with a stored picture and, when they differ, either replaces the picture or
 * reports the difference. matches_golden_in reads the golden, counts the differing pixels and
 * returns at once on a match. Otherwise the blessing switch decides: with it on, the screen is
 * written as the new golden; with it off, the screen is saved and the failure message depends on
 * whether the golden could not be read, has another size or has other pixels. A diff picture is
 * made in that last case only.
 */
#include "kit/golden.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "platform/png.hpp"

namespace kit::testing {

namespace {

using platform::ColourPicture;
using platform::Framebuffer;

// The null test must come first, because getenv returns null for an unset variable. Only the exact
// value 1 counts; "0" or "true" leave blessing off.
bool blessing() {
    const char* bless = std::getenv("LABS_BLESS");
    return bless && std::string(bless) == "1";
}

// The colour a pixel of the golden takes in the diff picture when the screen agrees with
// it: bright colours become their dark forms, dark ones dark grey, so that light red (the
// differing pixels) stands out.
int dimmed(int colour) {
    // A bright colour lies 8 above its dark form, so white 15 becomes light grey 7. Light red
    // itself becomes red and cannot be taken for a differing pixel.
    if (colour >= platform::LIGHT_BLUE) return colour - 8;
    if (colour >= platform::BLUE && colour <= platform::LIGHT_GREY) return platform::DARK_GREY;
    return platform::BLACK;
}

const char* const HOW_TO_BLESS =
    "after reviewing the screen, bless it with LABS_BLESS=1 ./lab test "
    "(or LABS_BLESS=1 ctest --test-dir build -R <test>)";

}  // namespace

::testing::AssertionResult matches_golden_in(const std::string& golden_dir,
                                             const Framebuffer& screen, const std::string& name) {
    const std::string golden = (std::filesystem::path(golden_dir) / (name + ".png")).string();
    ColourPicture want;
    std::string error;
    // The file is looked for first, so a golden that does not exist leaves error empty, which
    // later selects the "no golden" message.
    const bool have = std::filesystem::exists(golden) && platform::read_png(golden, want, error);

    // The box starts inside out, with its minimum past the screen and its maximum at -1, so the
    // first differing pixel sets all four edges.
    int differ = 0, x1 = screen.width(), y1 = screen.height(), x2 = -1, y2 = -1;
    std::ostringstream first;
    const bool same_size = have && want.width == screen.width() && want.height == screen.height();
    if (same_size) {
        for (int y = 0; y < want.height; ++y)
            for (int x = 0; x < want.width; ++x) {
                const int got = screen.visible_colour(x, y), expected = want.at(x, y);
                if (got == expected) continue;
                // Counts every difference but describes only the first four, which keeps the
                // message short.
                if (++differ <= 4) first << " (" << x << "," << y << ") shows " << got << " not " << expected << ";";
                x1 = std::min(x1, x);
                y1 = std::min(y1, y);
                x2 = std::max(x2, x);
                y2 = std::max(y2, y);
            }
        // Returns before the blessing test, so a golden that already matches is not rewritten.
        if (differ == 0) return ::testing::AssertionSuccess();
    }

    // Reached with a missing or unreadable golden, another size or differing pixels; blessing
    // settles each of these by writing the screen.
    if (blessing()) {
        if (!platform::write_png(screen, golden))
            return ::testing::AssertionFailure() << "cannot write the golden " << golden;
        std::cout << "blessed " << golden << "\n";
        return ::testing::AssertionSuccess();
    }

    const std::string actual = platform::screenshot_path(name + ".actual.png");
    platform::write_png(screen, actual);
    if (!have) {
        ::testing::AssertionResult result = ::testing::AssertionFailure();
        if (!error.empty()) result << error << "; ";
        else result << "no golden " << golden << "; ";
        return result << "the screen is in " << actual << "; " << HOW_TO_BLESS;
    }
    if (!same_size)
        return ::testing::AssertionFailure()
               << "the golden " << golden << " is " << want.width << "x" << want.height
               << ", the screen " << screen.width() << "x" << screen.height() << "; the screen is in "
               << actual << "; " << HOW_TO_BLESS;

    // The sizes are equal by now, so one pair of coordinates serves the golden, the screen and the
    // diff.
    Framebuffer diff(platform::Mode{want.width, want.height, 1, 1.0});
    for (int y = 0; y < want.height; ++y)
        for (int x = 0; x < want.width; ++x) {
            const int expected = want.at(x, y);
            diff.set_pixel(x, y, screen.visible_colour(x, y) == expected ? dimmed(expected) : platform::LIGHT_RED);
        }
    const std::string diff_path = platform::screenshot_path(name + ".diff.png");
    platform::write_png(diff, diff_path);
    return ::testing::AssertionFailure()
           << differ << " pixels differ from the golden " << golden << " within (" << x1 << "," << y1
           << ")-(" << x2 << "," << y2 << "):" << first.str() << " the screen is in " << actual
           << ", the differences in " << diff_path << "; if the change is right, " << HOW_TO_BLESS;
}

}  // namespace kit::testing
