#pragma once
#include <string>

#include "platform/framebuffer.hpp"

namespace platform {

// Writes the visible page as it is shown (index 0 as the background colour) to an RGB PNG
// file, creating missing directories. Returns false when the file cannot be written.
bool write_png(const Framebuffer& screen, const std::string& path);

// Where screenshots go: $LABS_SCREENSHOT_DIR, else the build's screenshot directory.
std::string screenshot_path(const std::string& name);

}  // namespace platform
