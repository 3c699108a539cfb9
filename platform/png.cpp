/*
 * Converts between the framebuffer's 16-colour page and PNG files through libpng. Writing packs
 * the visible colours into half bytes and hands row pointers to libpng; reading expands the
 * picture to RGB and then looks each pixel up in the palette. Both directions take the palette
 * from colour_rgb, so a written screenshot reads back as the same colour numbers. File and libpng
 * failures are returned as false, and the reader adds a message.
 */
#include "platform/png.hpp"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace platform {

namespace {

// unique_ptr does not call its deleter on a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports errors by longjmp, so the two parts below keep no objects with destructors.
// The picture is written with 4 bits a pixel, two pixels a byte, the left one high.
bool write_rows(std::FILE* file, int w, int h, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        // Covers both failures: libpng's destroy function accepts a null png or info pointer.
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // setjmp returns 0 at first and nonzero when a later libpng call fails and jumps back here.
    // Both pointers are set before it and not changed afterwards, so they are still valid for the
    // cleanup.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_color palette[16];
    for (int c = 0; c < 16; ++c) {
        const std::uint32_t rgb = colour_rgb(c);
        // The casts keep the low byte of each shift: 0x5500AA gives 0x55, 0x00 and 0xAA.
        palette[c] = {static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8),
                      static_cast<png_byte>(rgb)};
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, 16);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Reads the whole picture as 8-bit RGB rows into `rgb`; false on any libpng error.
bool read_rgb(std::FILE* file, int& w, int& h, std::vector<png_byte>& rgb) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    png_set_expand(png);  // palette and small grey to RGB or grey of 8 bits
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    const int passes = png_set_interlace_handling(png);
    // Applies the transformations requested above, so it must follow them and precede the row size
    // query.
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // Three bytes a pixel confirms that the rows really are 8-bit RGB. The size limit keeps the
    // arithmetic in range: 16384 * 16384 * 3 = 805306368 fits the 32-bit row index, and the pixel
    // count fits an int.
    if (png_get_rowbytes(png, info) != width * 3 || width > 16384 || height > 16384) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    rgb.resize(static_cast<std::size_t>(width) * height * 3);
    // An interlaced picture takes several passes, each refining the same rows, so the buffer must
    // keep its contents between them.
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, &rgb[y * width * 3], nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

bool write_png(const Framebuffer& screen, const std::string& path) {
    std::error_code ignored;
    const auto parent = std::filesystem::path(path).parent_path();
    // The error is ignored because a missing directory makes the fopen below fail anyway.
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    const int w = screen.width(), h = screen.height();
    // Rounds up, so an odd width gets a last half-filled byte: 5 pixels take 3 bytes.
    const int row_bytes = (w + 1) / 2;
    std::vector<png_byte> packed(static_cast<std::size_t>(row_bytes * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto c = static_cast<png_byte>(screen.visible_colour(x, y));
            // The OR relies on the buffer starting at zero and on colours of 0 to 15. Colours 12
            // and 5 side by side give 0xC0, then 0xC5.
            packed[static_cast<std::size_t>(y * row_bytes + x / 2)] |= static_cast<png_byte>(x % 2 ? c : c << 4);
        }
    std::vector<png_bytep> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) rows[static_cast<std::size_t>(y)] = &packed[static_cast<std::size_t>(y * row_bytes)];
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = write_rows(file, w, h, rows.data());
    // fclose comes first so that the file is closed even after a failed write; its result also
    // catches errors in flushing buffered data.
    return std::fclose(file) == 0 && written;
}

bool read_png(const std::string& path, ColourPicture& picture, std::string& error) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    png_byte signature[8] = {};
    if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
        error = path + " is not a PNG file";
        return false;
    }
    // read_rgb expects the signature as well, so the file goes back to its start.
    std::rewind(file.get());
    int w = 0, h = 0;
    std::vector<png_byte> rgb;
    if (!read_rgb(file.get(), w, h, rgb)) {
        error = path + " cannot be read as a PNG picture";
        return false;
    }
    picture.width = w;
    picture.height = h;
    // From here on the picture is being changed: if an unknown colour stops the loop, it keeps the
    // new size and the pixels matched so far.
    picture.colours.assign(static_cast<std::size_t>(w * h), 0);
    for (std::size_t i = 0; i < picture.colours.size(); ++i) {
        const std::uint32_t want = std::uint32_t{rgb[3 * i]} << 16 | std::uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
        int colour = 0;
        while (colour < 16 && colour_rgb(colour) != want) ++colour;
        if (colour == 16) {
            error = path + ": the pixel (" + std::to_string(static_cast<int>(i) % w) + "," +
                    std::to_string(static_cast<int>(i) / w) + ") shows none of the 16 colours";
            return false;
        }
        picture.colours[i] = static_cast<std::uint8_t>(colour);
    }
    return true;
}

std::string screenshot_path(const std::string& name) {
#ifdef LABS_DEFAULT_SCREENSHOT_DIR
    const char* fallback = LABS_DEFAULT_SCREENSHOT_DIR;
#else
    const char* fallback = "screenshots";
#endif
    const char* dir = std::getenv("LABS_SCREENSHOT_DIR");
    // An unset or empty variable selects the fallback. An absolute name replaces the directory
    // altogether, as the path operator / does.
    return (std::filesystem::path(dir && *dir ? dir : fallback) / name).string();
}

}  // namespace platform
