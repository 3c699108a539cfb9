#pragma once
// Helpers of the lab's tests: the ink drawn on a cleared screen.
#include <algorithm>
#include <string>

#include "platform/framebuffer.hpp"

namespace afc::testing {

using platform::Framebuffer;

// The smallest rectangle holding every pixel that is not index 0; empty when there is none.
struct Ink {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    bool empty() const { return x2 < x1; }
    bool inside(int left, int top, int right, int bottom) const {
        return empty() || (x1 >= left && y1 >= top && x2 <= right && y2 <= bottom);
    }
};

inline Ink ink_of(const Framebuffer& fb) {
    Ink ink{fb.width(), fb.height(), -1, -1};
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x)
            if (fb.index_at(fb.drawing_page(), x, y) != 0) {
                ink.x1 = std::min(ink.x1, x);
                ink.y1 = std::min(ink.y1, y);
                ink.x2 = std::max(ink.x2, x);
                ink.y2 = std::max(ink.y2, y);
            }
    if (ink.x2 < 0) return {};
    return ink;
}

inline std::string describe(const Ink& ink) {
    if (ink.empty()) return "nothing";
    return "(" + std::to_string(ink.x1) + "," + std::to_string(ink.y1) + ")-(" +
           std::to_string(ink.x2) + "," + std::to_string(ink.y2) + ")";
}

}  // namespace afc::testing
