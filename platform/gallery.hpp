#pragma once
// The output of a gallery program: PNG pictures for a person to look at, written into the
// directory given as the program's only argument (`./lab gallery` runs every gallery into
// screenshots/). Galleries are programs, not tests: they check nothing.
#include <string>

#include "platform/framebuffer.hpp"

namespace platform {

class Gallery {
public:
    // Takes the directory from the command line; any other command line prints the usage
    // and ends the program with exit code 2.
    Gallery(int argc, char** argv);

    // Writes the visible page as it is shown to <dir>/<name>.png.
    void write(const Framebuffer& screen, const std::string& name);
    // Writes the rectangle (inclusive) enlarged `factor` times, for looking at single pixels.
    void write_zoomed(const Framebuffer& screen, int x1, int y1, int x2, int y2, int factor,
                      const std::string& name);

    // Reports how many pictures were written; 0 when all were, 1 when one could not be.
    int finish() const;

private:
    std::string program_, dir_;
    int written_ = 0, failed_ = 0;
};

// The rectangle (inclusive) of the visible page enlarged `factor` times, as it is shown.
Framebuffer zoomed(const Framebuffer& screen, int x1, int y1, int x2, int y2, int factor);

}  // namespace platform
