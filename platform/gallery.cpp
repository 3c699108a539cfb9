/*
 * Saves framebuffers as PNG files in the directory named on the command line and counts successes
 * and failures. A failed write is reported and counted but does not stop later ones; finish() then
 * turns the failure count into the exit code.
 */
#include "platform/gallery.hpp"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/png.hpp"

namespace platform {

Gallery::Gallery(int argc, char** argv) {
    program_ = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "gallery";
    if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
        std::cerr << "usage: " << program_ << " OUTPUT_DIRECTORY\n"
                  << "Writes the program's PNG pictures into OUTPUT_DIRECTORY.\n";
        std::exit(2);
    }
    dir_ = argv[1];
}

void Gallery::write(const Framebuffer& screen, const std::string& name) {
    const std::string path = (std::filesystem::path(dir_) / (name + ".png")).string();
    if (write_png(screen, path)) {
        ++written_;
    } else {
        ++failed_;
        std::cerr << program_ << ": cannot write " << path << "\n";
    }
}

void Gallery::write_zoomed(const Framebuffer& screen, int x1, int y1, int x2, int y2, int factor,
                           const std::string& name) {
    write(zoomed(screen, x1, y1, x2, y2, factor), name);
}

int Gallery::finish() const {
    std::cout << program_ << ": " << written_ << " pictures in " << dir_ << "\n";
    return failed_ == 0 ? 0 : 1;
}

Framebuffer zoomed(const Framebuffer& screen, int x1, int y1, int x2, int y2, int factor) {
    // Both corners belong to the rectangle, hence the + 1: columns 10 to 12 at factor 4 give (12 -
    // 10 + 1) * 4 = 12 output pixels. The integer divisions below map output x 0 to 3 to column 10
    // and 4 to 7 to column 11.
    Framebuffer out(Mode{(x2 - x1 + 1) * factor, (y2 - y1 + 1) * factor, 1, 1.0});
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.set_pixel(x, y, screen.visible_colour(x1 + x / factor, y1 + y / factor));
    return out;
}

}  // namespace platform
