/*
 * The conversion table is checked against iconv, and the error paths against hand-made byte
 * strings. For each code, iconv supplies the expected UTF-8, which is then compared with the
 * result of both directions. The failing inputs are matched by a fragment of the message, so a
 * text refused for the wrong reason also fails the test.
 */
#include "platform/cp866.hpp"

#include <gtest/gtest.h>
#include <iconv.h>

#include <stdexcept>
#include <string>

namespace platform {
namespace {

// The C library's own CP866 table, as an independent reference.
std::string iconv_to_utf8(unsigned char code) {
    iconv_t cd = iconv_open("UTF-8", "CP866");
    if (cd == reinterpret_cast<iconv_t>(-1)) return "";
    char in[1] = {static_cast<char>(code)};
    char out[8] = {};
    char* in_ptr = in;
    char* out_ptr = out;
    std::size_t in_left = 1, out_left = sizeof out;
    // iconv lowers out_left by the bytes it writes, which gives the length of the result below.
    const std::size_t result = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1)) return "";
    return std::string(out, sizeof out - out_left);
}

// Control codes and 0x7F are left out. An empty reference string means iconv failed, and the
// assertion stops the test there.
TEST(Cp866, EveryCodeMatchesTheCLibrarysTable) {
    for (int code = 0x20; code <= 0xFF; ++code) {
        if (code == 0x7F) continue;
        SCOPED_TRACE(testing::Message() << "code " << std::hex << code);
        const std::string utf8 = iconv_to_utf8(static_cast<unsigned char>(code));
        ASSERT_FALSE(utf8.empty());
        EXPECT_EQ(utf8_of(cp866_to_unicode(static_cast<std::uint8_t>(code))), utf8);
        EXPECT_EQ(cp866(utf8), std::string(1, static_cast<char>(code)));
    }
}

TEST(Cp866, TextsConvertCharacterByCharacter) {
    EXPECT_EQ(cp866("Работа A(w)=█─│"), "\x90\xA0\xA1\xAE\xE2\xA0 A(w)=\xDB\xC4\xB3");
    EXPECT_EQ(cp866("ЁёЯя"), "\xF0\xF1\x9F\xEF");
    EXPECT_EQ(cp866(""), "");
}

TEST(Cp866, UnmappableOrMalformedTextThrows) {
    struct Case {
        const char* text;
        const char* named;  // part of the message
    };
    // E0 80 B0 has valid continuation bytes but decodes to 0x30, so it must reach the overlong
    // check. ED A0 80 is long enough and fails at the table lookup.
    const Case cases[] = {{"цена 5€", "U+20AC"},     {"Grüße", "U+00FC"},          {"—", "U+2014"},
                          {"\xC0\x80", "overlong"},  {"\xE0\x80\xB0", "overlong"}, {"\xD0", "truncated"},
                          {"a\x80", "malformed"},    {"\xED\xA0\x80", "U+D800"},   {"\xF8\x88\x80\x80", "malformed"}};
    for (const Case& c : cases) {
        try {
            cp866(c.text);
            ADD_FAILURE() << "no error for " << c.named;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(unicode_to_cp866(0x20AC), -1);
}

}  // namespace
}  // namespace platform
