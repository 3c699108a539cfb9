// The converted 8x8 font against the installed source font it was made from.
#include "platform/fonts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "font_sources.hpp"
#include "platform/cp866.hpp"

namespace platform {
namespace {

using fontgen::Glyph8x8;

Glyph8x8 converted(int code) {
    Glyph8x8 g{};
    for (std::size_t r = 0; r < 8; ++r) g[r] = font_data::BITMAP_8X8[code][r];
    return g;
}

std::vector<Glyph8x8> source_font() { return fontgen::parse_psf_8x8(fontgen::read_file(LABS_CP866_FONT_FILE)); }

// The 66 letters of the Russian alphabet in code page 866.
std::vector<int> cyrillic_letters() {
    std::vector<int> codes;
    for (int c = 0x80; c <= 0xAF; ++c) codes.push_back(c);  // А..Я, а..п
    for (int c = 0xE0; c <= 0xF1; ++c) codes.push_back(c);  // р..я, Ё, ё
    return codes;
}

std::string letter(int code) { return utf8_of(cp866_to_unicode(static_cast<std::uint8_t>(code))); }

const int CAPITAL_I = unicode_to_cp866(U'И'), CAPITAL_SHORT_I = unicode_to_cp866(U'Й'),
          SMALL_I = unicode_to_cp866(U'и'), CAPITAL_YO = unicode_to_cp866(U'Ё');

TEST(ConvertedFont, EveryTwoCyrillicLettersAreToldApart) {
    const std::vector<int> letters = cyrillic_letters();
    ASSERT_EQ(letters.size(), 66u);
    for (std::size_t i = 0; i < letters.size(); ++i)
        for (std::size_t j = i + 1; j < letters.size(); ++j)
            EXPECT_NE(converted(letters[i]), converted(letters[j])) << letter(letters[i]) << " and " << letter(letters[j]);
}

TEST(ConvertedFont, OnlyTheCapitalShortIDiffersFromTheSourceFont) {
    const std::vector<Glyph8x8> source = source_font();
    for (int c = 0; c < 256; ++c) {
        if (c == CAPITAL_SHORT_I) continue;
        EXPECT_EQ(converted(c), source[static_cast<std::size_t>(c)]) << "code " << c;
    }
    EXPECT_NE(converted(CAPITAL_SHORT_I), source[static_cast<std::size_t>(CAPITAL_SHORT_I)]);
}

// Й is laid out as the font's Ё: the mark on the top row over a blank row, between the stems,
// and the body of И (as и draws it) down to the baseline. The source's Й fails this: its
// breve sits right on the stems.
TEST(ConvertedFont, TheCapitalShortIHasItsBreveApartAboveTheBodyOfI) {
    const Glyph8x8 short_i = converted(CAPITAL_SHORT_I), small_i = converted(SMALL_I);
    const Glyph8x8 capital_yo = converted(CAPITAL_YO);
    EXPECT_NE(capital_yo[0], 0);
    EXPECT_EQ(capital_yo[1], 0) << "the font's own layout of a capital with a mark";
    EXPECT_NE(short_i[0], 0) << "the breve";
    EXPECT_EQ(short_i[0] & 0xC3, 0) << "the breve lies between the stems";
    EXPECT_EQ(short_i[1], 0) << "the breve stands apart";
    for (int r = 2; r < 8; ++r) EXPECT_EQ(short_i[r], small_i[r]) << "row " << r << " is not the body of И";
    EXPECT_EQ(short_i[6], converted(CAPITAL_I)[6]) << "on the baseline";
}

}  // namespace
}  // namespace platform
