// The converted fonts against the installed source fonts they were made from.
#include "platform/fonts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "font_sources.hpp"
#include "platform/cp866.hpp"
#include "platform/framebuffer.hpp"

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

std::vector<fontgen::StrokeGlyph> hershey(const std::string& name) {
    const auto bytes = fontgen::read_file(std::string(LABS_HERSHEY_DIR) + "/" + name);
    return fontgen::parse_jhf(std::string(bytes.begin(), bytes.end()));
}

// The screens are laid out with the advances of the complex Hershey design, so the
// single-stroke glyphs keep them: the widths of the menu lines and of "arg(z" that the lab
// layouts rely on stay what they were.
TEST(StrokedFont, EveryCharacterKeepsTheAdvanceOfTheComplexDesign) {
    const auto latin = hershey("timesr.jhf"), cyrillic_a = hershey("cyrilc_1.jhf"), cyrillic_b = hershey("cyrillic.jhf");
    auto expect_bounds = [](int code, const fontgen::StrokeGlyph& source) {
        const auto& g = font_data::STROKE_GLYPHS[code];
        EXPECT_EQ(g.left, source.left) << letter(code);
        EXPECT_EQ(g.right, source.right) << letter(code);
    };
    for (int c = 0x20; c <= 0x7E; ++c) expect_bounds(c, latin[static_cast<std::size_t>(c - 0x20)]);
    // cyrilc_1 holds А..Щ and а..щ at the places of A..Z and a..z, cyrillic the rest.
    for (int i = 0; i < 26; ++i) {
        expect_bounds(unicode_to_cp866(U'А' + static_cast<char32_t>(i)), cyrillic_a[static_cast<std::size_t>('A' + i - 0x20)]);
        expect_bounds(unicode_to_cp866(U'а' + static_cast<char32_t>(i)), cyrillic_a[static_cast<std::size_t>('a' + i - 0x20)]);
    }
    const std::pair<char32_t, char> rest[] = {{U'Ъ', ']'}, {U'Ы', '$'}, {U'Ь', '_'}, {U'Э', 'C'}, {U'Ю', 'U'}, {U'Я', '^'},
                                              {U'ъ', '|'}, {U'ы', '&'}, {U'ь', '~'}, {U'ю', 'u'}, {U'я', '}'}};
    for (auto [cyrillic, at] : rest) expect_bounds(unicode_to_cp866(cyrillic), cyrillic_b[static_cast<std::size_t>(at - 0x20)]);

    Framebuffer fb;
    fb.set_text_style(Font::SmallStroked, 4);
    EXPECT_EQ(fb.text_width("F2 - PАЗБОP ПPАВИЛЬHОГО ОТВЕТА.    ENTER - пpодолжение pаботы"), 413);
    EXPECT_EQ(fb.text_width("arg(z"), 29);
}

}  // namespace
}  // namespace platform
