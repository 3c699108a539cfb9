#pragma once
// Code page 866, the Russian DOS code page the labs' texts are drawn in.
// Texts live in the sources as UTF-8; they are converted here, at the drawing boundary.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Converts UTF-8 to code page 866 bytes. A character with no code page 866 code, or a
// malformed UTF-8 sequence, is a programming error: throws std::invalid_argument naming it.
std::string cp866(std::string_view utf8);

// The Unicode code point of a code page 866 byte (codes below 128 are ASCII).
char32_t cp866_to_unicode(std::uint8_t code);

// Code page 866 code of a Unicode code point, or -1 when it has none.
int unicode_to_cp866(char32_t code_point);

// One UTF-8 encoded code point.
std::string utf8_of(char32_t code_point);

}  // namespace platform
