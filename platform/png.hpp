#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framebuffer.hpp"

namespace platform {

// Writes the visible page as it is shown (index 0 as the background colour) to a PNG file
// with a palette of the 16 colours, creating missing directories. Returns false when the
// file cannot be written.
bool write_png(const Framebuffer& screen, const std::string& path);

// A picture as colour numbers 0..15, row by row.
struct ColourPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> colours;
    int at(int x, int y) const { return colours[static_cast<std::size_t>(y * width + x)]; }
};

// Reads a PNG (palette, grey or true colour) whose pixels all show one of the 16 colours.
// Returns false with a reason in `error` when the file is missing, is not a PNG or holds
// another colour.
bool read_png(const std::string& path, ColourPicture& picture, std::string& error);

// Where screenshots go: $LABS_SCREENSHOT_DIR, else the build's screenshot directory.
std::string screenshot_path(const std::string& name);

}  // namespace platform
