// Build-time converter: writes the C++ tables of the 8x8 bitmap font (code page 866 order)
// and of the small stroked font (Hershey strokes mapped to code page 866 codes).
// Usage: fontgen OUTPUT.cpp FONT.psf[.gz] SIMPLEX.jhf COMPLEX.jhf CYRILLIC_A.jhf CYRILLIC_B.jhf
//
// The stroked font is drawn 5 to 8 pixels high, where serifs and doubled strokes clot, so its
// strokes are single-stroke: the Latin characters are the simplex roman design (SIMPLEX),
// and so are the Cyrillic letters shaped like Latin ones; the other Cyrillic letters are
// the complex Cyrillic design (the only Cyrillic the Hershey sets have) reduced to single
// strokes, and so is the a (Latin and Cyrillic): the simplex a is single-storey and reads
// as an o at that size. Every character keeps the advance of the complex design (COMPLEX,
// CYRILLIC_A, CYRILLIC_B) that the screens are laid out with.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "font_sources.hpp"

namespace {

using fontgen::StrokeGlyph;
using fontgen::StrokePoint;

std::string read_text(const std::string& path) {
    const auto bytes = fontgen::read_file(path);
    return std::string(bytes.begin(), bytes.end());
}

const StrokeGlyph& at(const std::vector<StrokeGlyph>& font, char ascii, const char* name) {
    const std::size_t index = static_cast<std::size_t>(ascii - 32);
    if (index >= font.size()) throw std::runtime_error(std::string("glyph missing in ") + name);
    return font[index];
}

// The source font's capital Й has its breve on the top row right above the stems, where it
// merges with them into a flat top and reads as "А". The replacement is laid out as the
// font's Ё: the mark on the top row, a blank row, and the body of И five rows high (the
// stems and diagonal of и) down to the baseline.
fontgen::Glyph8x8 legible_capital_short_i(const fontgen::Glyph8x8& small_i) {
    fontgen::Glyph8x8 g = small_i;
    g[0] = 0x3C;  // ..####..
    g[1] = 0x00;
    return g;
}

constexpr int SMALL_I = 0xA8, CAPITAL_SHORT_I = 0x89;  // и, Й in code page 866

// The Russian alphabet in code page 866 order: capitals from 0x80, lower case from 0xA0 (а..п)
// and 0xE0 (р..я).
constexpr int LETTERS = 32;
int capital_code(int i) { return 0x80 + i; }
int small_code(int i) { return i < 16 ? 0xA0 + i : 0xE0 + (i - 16); }

// Where a Cyrillic letter's strokes come from.
enum class From {
    Complex,        // its complex glyph reduced to single strokes
    Latin,          // the simplex Latin letter of the same shape
    MirroredLatin,  // that letter mirrored (R gives Я)
    SmallCapital,   // lower case: the capital scaled to the x-height
    TwoKs,          // Ж: the arm and leg of the simplex K on both sides of one stem
};
struct Shape {
    From from;
    char latin = 0;
};
constexpr Shape C{From::Complex}, SMALL{From::SmallCapital};
constexpr Shape L(char latin) { return {From::Latin, latin}; }

constexpr Shape CAPITAL_SHAPES[LETTERS] = {
    L('A'), C, L('B'), C, C, L('E'), {From::TwoKs}, C,                  // А Б В Г Д Е Ж З
    C, C, L('K'), C, L('M'), L('H'), L('O'), C,                         // И Й К Л М Н О П
    L('P'), L('C'), L('T'), C, C, L('X'), C, C,                         // Р С Т У Ф Х Ц Ч
    C, C, C, C, C, C, C, {From::MirroredLatin, 'R'}};                   // Ш Щ Ъ Ы Ь Э Ю Я
constexpr Shape SMALL_SHAPES[LETTERS] = {
    C, C, C, C, C, L('e'), SMALL, C,                                    // а б в г д е ж з
    C, C, SMALL, C, C, C, L('o'), C,                                    // и й к л м н о п
    L('p'), L('c'), C, L('y'), C, L('x'), C, C,                         // р с т у ф х ц ч
    C, C, C, C, C, SMALL, C, SMALL};                                    // ш щ ъ ы ь э ю я

// Ж from the simplex K (stem first, then arm and leg): the K moved onto the stem's line,
// and its arm and leg mirrored to the other side.
StrokeGlyph two_ks(const StrokeGlyph& k) {
    const int stem = k.points.front().x;
    StrokeGlyph g{stem - k.right, k.right - stem, {}};
    for (StrokePoint p : k.points) g.points.push_back({p.x - stem, p.y, p.pen_up});
    for (std::size_t i = 2; i < k.points.size(); ++i)  // all but the stem
        g.points.push_back({stem - k.points[i].x, k.points[i].y, k.points[i].pen_up});
    return g;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: fontgen OUTPUT.cpp FONT.psf SIMPLEX.jhf COMPLEX.jhf CYRILLIC_A.jhf CYRILLIC_B.jhf\n";
        return 2;
    }
    try {
        auto bitmap = fontgen::parse_psf_8x8(fontgen::read_file(argv[2]));
        bitmap[CAPITAL_SHORT_I] = legible_capital_short_i(bitmap[SMALL_I]);
        const auto simplex = fontgen::parse_jhf(read_text(argv[3]));
        const auto latin = fontgen::parse_jhf(read_text(argv[4]));
        const auto cyr_a = fontgen::parse_jhf(read_text(argv[5]));  // А..Щ at A..Z, а..щ at a..z
        const auto cyr_b = fontgen::parse_jhf(read_text(argv[6]));  // all 32 letters, phonetic order

        // The complex glyph of each code: its advance, and for most Cyrillic letters its shape.
        std::vector<const StrokeGlyph*> complex(256, nullptr);
        for (int c = 0x20; c <= 0x7E; ++c) complex[c] = &at(latin, static_cast<char>(c), "latin");
        for (int i = 0; i < 26; ++i) {
            complex[capital_code(i)] = &at(cyr_a, static_cast<char>('A' + i), "cyrillic A");
            complex[small_code(i)] = &at(cyr_a, static_cast<char>('a' + i), "cyrillic A");
        }
        const char upper_rest[] = {']', '$', '_', 'C', 'U', '^'};  // Ъ Ы Ь Э Ю Я
        const char lower_rest[] = {'|', '&', '~', 0, 'u', '}'};    // ъ ы ь э ю я
        for (int i = 0; i < 6; ++i) {
            complex[capital_code(26 + i)] = &at(cyr_b, upper_rest[i], "cyrillic B");
            if (lower_rest[i]) complex[small_code(26 + i)] = &at(cyr_b, lower_rest[i], "cyrillic B");
        }
        const StrokeGlyph complex_small_e = fontgen::small_capital(*complex[capital_code(29)]);
        complex[small_code(29)] = &complex_small_e;  // э

        std::vector<StrokeGlyph> stroke(256);
        std::vector<bool> present(256, false);
        // A shape made from simplex letters moves into the place of the complex glyph; a
        // complex glyph reduced to single strokes keeps its place.
        auto simplex_letter = [&](char letter) -> const StrokeGlyph& { return at(simplex, letter, "simplex"); };
        auto shaped = [&](const Shape& shape, int code, const StrokeGlyph* capital) {
            switch (shape.from) {
                case From::Complex: return fontgen::single_stroke(*complex[code]);
                case From::Latin: return fontgen::placed_in(simplex_letter(shape.latin), *complex[code]);
                case From::MirroredLatin:
                    return fontgen::placed_in(fontgen::mirrored(simplex_letter(shape.latin)), *complex[code]);
                case From::SmallCapital: return fontgen::placed_in(fontgen::small_capital(*capital), *complex[code]);
                case From::TwoKs: return fontgen::placed_in(two_ks(simplex_letter('K')), *complex[code]);
            }
            throw std::logic_error("unknown shape");
        };
        for (int c = 0x20; c <= 0x7E; ++c) stroke[c] = shaped(L(static_cast<char>(c)), c, nullptr);
        stroke['a'] = fontgen::single_stroke(*complex['a']);  // double-storey, as а
        for (int i = 0; i < LETTERS; ++i) {
            const int capital = capital_code(i), small = small_code(i);
            stroke[capital] = shaped(CAPITAL_SHAPES[i], capital, nullptr);
            stroke[small] = shaped(SMALL_SHAPES[i], small, &stroke[capital]);
        }
        // The hooks of the 6 and the a and the tails of the 5 and the 9 end one point short:
        // their last points come within a pixel of the bowl at 5 pixels high and closed it
        // (a 6 or a 5 like an 8).
        for (int code : {int{'6'}, int{'a'}, small_code(0)}) {
            stroke[code].points.erase(stroke[code].points.begin());
            stroke[code].points.front().pen_up = true;
        }
        for (char digit : {'5', '9'}) stroke[digit].points.pop_back();
        stroke[0xF0] = stroke[capital_code(5)];  // Ё, Е without its dots
        stroke[0xF1] = stroke[small_code(5)];    // ё
        for (int c = 0; c < 256; ++c) present[c] = complex[c] || c == 0xF0 || c == 0xF1;

        std::ostringstream out;
        out << "// Generated by fontgen from the installed font packages; do not edit.\n"
               "#include \"platform/fonts.hpp\"\n\nnamespace platform::font_data {\n\n";
        out << "const std::uint8_t BITMAP_8X8[256][8] = {\n";
        for (int g = 0; g < 256; ++g) {
            out << "    {";
            for (int r = 0; r < 8; ++r) out << (r ? ", " : "") << static_cast<int>(bitmap[g][r]);
            out << "},\n";
        }
        out << "};\n\n";
        std::ostringstream points;
        out << "const StrokeGlyphInfo STROKE_GLYPHS[256] = {\n";
        int next = 0;
        for (int c = 0; c < 256; ++c) {
            if (!present[c]) {
                out << "    {-5, 5, 0, 0},\n";
                continue;
            }
            const auto& g = stroke[c];
            out << "    {" << g.left << ", " << g.right << ", " << next << ", " << g.points.size()
                << "},\n";
            for (const auto& p : g.points)
                points << "    {" << p.x << ", " << p.y << ", " << (p.pen_up ? 1 : 0) << "},\n";
            next += static_cast<int>(g.points.size());
        }
        out << "};\n\nconst StrokePointInfo STROKE_POINTS[] = {\n" << points.str()
            << "    {0, 0, 0}};\n\n}  // namespace platform::font_data\n";

        std::ofstream file(argv[1]);
        file << out.str();
        if (!file) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "fontgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
