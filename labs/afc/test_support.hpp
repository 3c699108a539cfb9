#pragma once
// Helpers of the lab's tests: the ink drawn on a cleared screen.
#include "kit/screen_check.hpp"
#include "platform/framebuffer.hpp"

namespace afc::testing {

using kit::testing::describe;
using kit::testing::Ink;
using kit::testing::ink_of;
using platform::Framebuffer;

}  // namespace afc::testing
