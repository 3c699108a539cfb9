/*
 * Checks the PNG writer and reader against each other and against files the reader has to refuse.
 * One test draws a small page, writes it and reads it back as colour numbers; the other gives the
 * reader a missing path, a text file and a true-colour picture, and looks for the reason in the
 * error text.
 */
#include "platform/png.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace platform {
namespace {

std::string temp_path(const std::string& name) { return ::testing::TempDir() + "png_test_" + name; }

// An odd width checks the packing of two pixels a byte at the row's end.
TEST(Png, ThePictureReadsBackAsTheColoursShown) {
    Framebuffer fb(Mode{17, 3, 1, 1.0});
    fb.set_background_colour(CYAN);
    // Column x gets colour x, so two swapped neighbours would show; column 16 is the odd one out.
    for (int x = 0; x < 16; ++x) fb.set_pixel(x, 1, x);
    fb.set_pixel(16, 2, WHITE);
    const std::string path = temp_path("round_trip.png");
    ASSERT_TRUE(write_png(fb, path));

    ColourPicture picture;
    std::string error;
    ASSERT_TRUE(read_png(path, picture, error)) << error;
    ASSERT_EQ(picture.width, 17);
    ASSERT_EQ(picture.height, 3);
    EXPECT_EQ(picture.at(0, 1), CYAN) << "index 0 is shown as the background colour";
    for (int x = 1; x < 16; ++x) EXPECT_EQ(picture.at(x, 1), x);
    EXPECT_EQ(picture.at(16, 2), WHITE);
    EXPECT_EQ(picture.at(16, 0), CYAN);
    EXPECT_EQ(picture.at(15, 2), CYAN);
}

// An RGB picture whose second pixel is #010203, written the way an image editor might.
void write_rgb_picture(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // A fatal assertion needs a function returning void, and leaves only this helper: the calling
    // test goes on.
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, 2, 1, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_byte row[] = {0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03};
    png_write_row(png, row);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

TEST(Png, PicturesThatAreNotOfTheSixteenColoursAreRefused) {
    ColourPicture picture;
    std::string error;
    EXPECT_FALSE(read_png(temp_path("missing.png"), picture, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;

    const std::string text = temp_path("text.png");
    // The unnamed stream closes at the end of the statement, so the text is written out before the
    // reader opens it.
    std::ofstream(text) << "not a picture";
    EXPECT_FALSE(read_png(text, picture, error));
    EXPECT_NE(error.find("not a PNG"), std::string::npos) << error;

    const std::string rgb = temp_path("rgb.png");
    write_rgb_picture(rgb);
    EXPECT_FALSE(read_png(rgb, picture, error));
    // White at (0,0) is one of the sixteen colours, so the first pixel to refuse is the second
    // one.
    EXPECT_NE(error.find("(1,0)"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
