#include "platform/png.hpp"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform {

namespace {

// libpng reports errors by longjmp, so this part keeps no objects with destructors.
bool write_rows(std::FILE* file, int w, int h, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool write_png(const Framebuffer& screen, const std::string& path) {
    std::error_code ignored;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    const int w = screen.width(), h = screen.height();
    std::vector<png_byte> rgb(static_cast<std::size_t>(w * h * 3));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = screen.visible_rgb(x, y);
            const auto i = static_cast<std::size_t>((y * w + x) * 3);
            rgb[i] = static_cast<png_byte>(c >> 16);
            rgb[i + 1] = static_cast<png_byte>(c >> 8);
            rgb[i + 2] = static_cast<png_byte>(c);
        }
    std::vector<png_bytep> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) rows[static_cast<std::size_t>(y)] = &rgb[static_cast<std::size_t>(y * w * 3)];
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = write_rows(file, w, h, rows.data());
    return std::fclose(file) == 0 && written;
}

std::string screenshot_path(const std::string& name) {
#ifdef LABS_DEFAULT_SCREENSHOT_DIR
    const char* fallback = LABS_DEFAULT_SCREENSHOT_DIR;
#else
    const char* fallback = "screenshots";
#endif
    const char* dir = std::getenv("LABS_SCREENSHOT_DIR");
    return (std::filesystem::path(dir && *dir ? dir : fallback) / name).string();
}

}  // namespace platform
