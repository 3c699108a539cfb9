/*
 * Checks the fraction layout of the LAC forms on three levels: the raw fragment list, the pixels
 * drawn in a framebuffer, and the fraction parsed back into a transfer function. The worked
 * examples pin exact coordinates for forms 1 and 93, while loops over the catalogue check rules
 * that must hold for each form. Pixel tests compare sets of inked points, so each drawing starts
 * on its own new framebuffer. The header tests then check number formatting and the places of the
 * values, and the last test compares whole sheets with stored pictures.
 */
#include "lac/typeset.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "kit/golden.hpp"
#include "lac/reference_model.hpp"

namespace lac {
namespace {

using namespace platform;

using Ink = std::set<std::pair<int, int>>;

// Ink is a pixel with a non-zero colour index, so anything drawn in colour 0 would count as
// background.
Ink ink_of(const Framebuffer& fb) {
    Ink ink;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x)
            if (fb.index_at(0, x, y) != 0) ink.insert({x, y});
    return ink;
}

// Uses a new framebuffer and its default colour, so the result holds this text alone and can be
// compared by pixel count with a drawing in another colour.
Ink ink_of_text(int x, int y, const std::string& text) {
    Framebuffer fb;
    fb.draw_text(x, y, text);
    return ink_of(fb);
}

TEST(LacTypeset, FragmentsOfTheWorkedFormsStandWhereWritten) {
    const std::vector<TextFragment> form1 = lac_form_fragments(100, 200, 1);
    // The subscript 1 at x 124 belongs to the T at 118: its text starts at 110 and the parenthesis
    // takes 8 pixels. The subscript overlaps that T's cell by 2 pixels, so fragments do not share
    // one 8-pixel grid.
    const std::vector<std::tuple<int, int, std::string>> expected1{
        {100, 200, "K"},
        {110, 200, "(T р+1)"},
        {124, 204, "1"},
        {100, 220, "(T р+1)(T р+1)"},
        {114, 224, "2      3"},
        {98, 206, std::string(14, '_')},
    };
    ASSERT_EQ(form1.size(), expected1.size());
    for (std::size_t i = 0; i < form1.size(); ++i)
        EXPECT_EQ(std::tie(form1[i].x, form1[i].y, form1[i].text), expected1[i]) << i;
    // Form 93 at the header's origin.
    std::map<std::string, std::pair<int, int>> at;
    // Keyed by text, so a repeated text keeps its last position. A text that is absent gives (0,
    // 0) through operator[] and fails the comparison.
    for (const TextFragment& f : lac_form_fragments(60, 28, 93)) at[f.text] = {f.x, f.y};
    EXPECT_EQ(at["2"], std::make_pair(124, 24));
    EXPECT_EQ(at["р (T р +T р+1)"], std::make_pair(60, 48));
    EXPECT_EQ(at["3  2 2"], std::make_pair(68, 43));
    EXPECT_TRUE(lac_form_fragments(60, 28, 0).empty());
    EXPECT_TRUE(lac_form_fragments(60, 28, 94).empty());
}

using reference::text_drawn_at;

TEST(LacTypeset, WorkedFormsOnTheScreen) {
    Framebuffer fb;
    typeset_lac_transfer_function(fb, 60, 28, 1, YELLOW);
    EXPECT_TRUE(text_drawn_at(fb, 60, 28, "K", YELLOW));
    EXPECT_TRUE(text_drawn_at(fb, 70, 28, "(T р+1)", YELLOW));
    EXPECT_TRUE(text_drawn_at(fb, 84, 32, "1", YELLOW));
    EXPECT_TRUE(text_drawn_at(fb, 60, 48, "(T р+1)(T р+1)", YELLOW));
    EXPECT_TRUE(text_drawn_at(fb, 74, 52, "2      3", YELLOW));
    // The bar: 14 underscores from x 58, one unbroken line on the cell's bottom row.
    for (int x = 50; x < 190; ++x)
        EXPECT_EQ(fb.index_at(0, x, 41), x >= 58 && x < 58 + 14 * 8 ? YELLOW : 0) << x;
    Framebuffer f93;
    typeset_lac_transfer_function(f93, 60, 28, 93, YELLOW);
    EXPECT_TRUE(text_drawn_at(f93, 124, 24, "2", YELLOW));
    EXPECT_TRUE(text_drawn_at(f93, 60, 48, "р (T р +T р+1)", YELLOW));
    EXPECT_TRUE(text_drawn_at(f93, 68, 43, "3  2 2", YELLOW));
    EXPECT_TRUE(text_drawn_at(f93, 90, 52, "2    3", YELLOW));
}

// The typeset fraction read back as W(p): each subscript digit goes into the blank after
// its T and each exponent into the blank after its parenthesis, р or T; the result must be
// the form's W(p).
std::string read_back(int form) {
    // The origin is arbitrary; what follows depends on offsets from it.
    constexpr int X = 100, Y = 100;
    struct Cell {
        char32_t base;
        std::string sub, sup;
    };
    // One line of the fraction can consist of several rows, as in form 1, where K and (T р+1) are
    // separate fragments with a gap of 2 pixels between them.
    struct Row {
        int x;
        std::vector<Cell> cells;
    };
    std::map<int, std::vector<Row>> rows;  // by dy: 0 numerator, 20 denominator
    const std::vector<TextFragment> fragments = lac_form_fragments(X, Y, form);
    // The Cyrillic р takes two bytes in UTF-8 but one cell on the screen. Skipping the second byte
    // keeps the cell index equal to the glyph position; otherwise each digit after a р would land
    // in the wrong cell.
    const auto decode = [](const std::string& s) {
        std::u32string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (static_cast<unsigned char>(s[i]) < 0x80) {
                out += static_cast<char32_t>(s[i]);
            } else {
                out += U'р';  // the only other letter the fractions use
                ++i;
            }
        }
        return out;
    };
    // The full-size rows have to be collected before any digit is placed, because the next loop
    // looks up cells in them.
    for (const TextFragment& f : fragments)
        if (f.y - Y == 0 || f.y - Y == 20) {
            Row row{f.x, {}};
            for (char32_t c : decode(f.text)) row.cells.push_back({c, "", ""});
            rows[f.y - Y].push_back(row);
        }
    for (const TextFragment& f : fragments) {
        const int dy = f.y - Y;
        if (dy == 0 || dy == 20 || dy == 6) continue;
        // Offsets below a row's top are subscripts; the remaining ones accepted below, -5, -4 and
        // 15, lie above it and are exponents.
        const bool sub = dy == 4 || dy == 5 || dy == 24 || dy == 25;
        EXPECT_TRUE(sub || dy == -5 || dy == -4 || dy == 15) << "form " << form << " dy " << dy;
        std::vector<Row>& line = rows[dy < 10 ? 0 : 20];
        for (std::size_t i = 0; i < f.text.size(); ++i) {
            if (f.text[i] == ' ') continue;
            // The middle of the digit picks the cell, since digits are set off the grid. In form 1
            // the subscript at 124 has its centre at 128, and (128 - 110) / 8 gives cell 2, the
            // blank after T.
            const int centre = f.x + 8 * static_cast<int>(i) + 4;
            Row* row = nullptr;
            // The extra cell admits an exponent just after the last parenthesis. It also makes
            // neighbouring rows overlap: K at 100 reaches to 115 while the next row starts at 110,
            // and the later row wins.
            for (Row& r : line)
                if (centre >= r.x && centre < r.x + 8 * static_cast<int>(r.cells.size() + 1)) row = &r;
            // The error texts do not begin with K, which is how the calling test tells them from a
            // fraction.
            if (!row) return "digit off its row";
            const std::size_t cell = static_cast<std::size_t>((centre - row->x) / 8);
            if (cell == row->cells.size()) row->cells.push_back({U' ', "", ""});
            // A digit in cell 0 has nothing before it, so it fails both placement checks below.
            const char32_t before = cell == 0 ? U' ' : row->cells[cell - 1].base;
            if (row->cells[cell].base != U' ') return "digit over a letter";
            if (sub && before != U'T') return "subscript not after T";
            if (!sub && before != U')' && before != U'р' && before != U'T') return "exponent misplaced";
            (sub ? row->cells[cell].sub : row->cells[cell].sup) += f.text[i];
        }
    }
    std::string text;
    for (int dy : {0, 20}) {
        if (dy == 20) text += '/';
        for (const Row& row : rows[dy])
            for (const Cell& c : row.cells) {
                // The parser's text uses the Latin p, so the Cyrillic letter is replaced here.
                if (c.base == U'р')
                    text += 'p';
                else if (c.base != U' ')
                    text += static_cast<char>(c.base);
                // One blank can hold both kinds of digit. In form 93 the cell after the first T
                // gets subscript 2 and exponent 2, and writing the subscript first gives T2²
                // rather than T²2.
                text += c.sub;
                for (char e : c.sup) text += e == '2' ? "²" : "³";
            }
    }
    return text;
}

TEST(LacTypeset, EveryFractionReadsBackAsItsTransferFunction) {
    for (int form = 1; form <= FORM_COUNT; ++form) {
        SCOPED_TRACE(reference::form_text(form));
        const std::string text = read_back(form);
        if (text.empty() || text[0] != 'K') {
            ADD_FAILURE() << text;
            continue;
        }
        const reference::Form typeset = reference::parse_form(text);
        const reference::Form expected = reference::parse_form(reference::form_text(form));
        EXPECT_EQ(typeset.p_power, expected.p_power) << text;
        // ASSERT ends the whole test here, because the loop below indexes both lists by the same
        // i.
        ASSERT_EQ(typeset.factors.size(), expected.factors.size()) << text;
        for (std::size_t i = 0; i < typeset.factors.size(); ++i)
            EXPECT_TRUE(typeset.factors[i].t == expected.factors[i].t &&
                        typeset.factors[i].exponent == expected.factors[i].exponent)
                << text;
        EXPECT_EQ(typeset.second_order_t, expected.second_order_t) << text;
        EXPECT_EQ(typeset.damping_t, expected.damping_t) << text;
    }
}

TEST(LacTypeset, EveryFractionFitsTheHeaderBandWithoutOverlaps) {
    for (int form = 1; form <= FORM_COUNT; ++form) {
        SCOPED_TRACE(form);
        Framebuffer fb;
        typeset_lac_transfer_function(fb, 60, 28, form, YELLOW);
        EXPECT_EQ(fb.colour(), YELLOW);
        const Ink all = ink_of(fb);
        // Pixels shared by two fragments count twice in this sum but once in the set, so the
        // totals agree only when nothing overlaps.
        std::size_t separate = 0;
        for (const TextFragment& f : lac_form_fragments(60, 28, form))
            separate += ink_of_text(f.x, f.y, f.text).size();
        EXPECT_EQ(all.size(), separate) << "fragments overlap";
        // The bar is longer than both rows; everything stands in the band, left of "K=".
        int bar_end = 0;
        for (const auto& [x, y] : all) {
            EXPECT_GE(y, 21);
            EXPECT_LE(y, 61);
            EXPECT_GE(x, 58);
            EXPECT_LT(x, 280);
            // The underscores ink the bottom row of their cell, y 41, so that row measures the bar
            // and the other rows measure the text.
            if (y == 28 + 6 + 7) bar_end = std::max(bar_end, x);
        }
        int row_end = 0;
        for (const auto& [x, y] : all)
            if (y != 28 + 6 + 7) row_end = std::max(row_end, x);
        // Text may end at most one cell, 8 pixels, to the right of the bar's last pixel.
        EXPECT_LE(row_end, bar_end + 8) << "a row runs past the bar";
    }
}

TEST(LacTypeset, FormOutsideTheCatalogueOnlySetsTheColour) {
    Framebuffer fb;
    typeset_lac_transfer_function(fb, 60, 28, 94, LIGHT_GREEN);
    EXPECT_EQ(fb.colour(), LIGHT_GREEN);
    EXPECT_TRUE(ink_of(fb).empty());
}

TEST(LacHeader, ValuesAreCutToSixCharacters) {
    // Rounding to 4 decimals comes before the cut: 0.00008 becomes 0.0001, while 12.5 becomes
    // 12.5000 and loses its last zero. For 10000 the cut falls right after the point, which stays.
    const std::pair<double, const char*> cases[] = {{0.0008, "0.0008"},  {12.5, "12.500"}, {200, "200.00"},
                                                    {10000, "10000."},   {125, "125.00"},  {2, "2.0000"},
                                                    {0.00008, "0.0001"}, {0.025, "0.0250"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(format_header_value(value), text) << value;
}

TEST(LacHeader, ShowsTheTaskValuesAtTheirPlaces) {
    // Task 72: K = 2, T = 5, 0.5, 0.05, three corners.
    const LacTask task =
        reference::draw_scripted_stability_task({{339, 69}, {16, 5}, {19, 12}, {19, 12}, {37, 13}});
    Framebuffer fb;
    show_lac_task_header(fb, task);
    EXPECT_TRUE(text_drawn_at(fb, 320, 24, "Значения параметров:", BLUE));
    EXPECT_TRUE(text_drawn_at(fb, 10, 37, "W(р)=", YELLOW));
    EXPECT_TRUE(text_drawn_at(fb, 280, 38, "K=", YELLOW));
    EXPECT_TRUE(text_drawn_at(fb, 296, 38, "2.0000", YELLOW));
    // The label's blank leaves room for the subscript: T starts at 380, the digit at 386, and the
    // value follows three cells on at 404.
    EXPECT_TRUE(text_drawn_at(fb, 380, 38, "T =", YELLOW));
    EXPECT_TRUE(text_drawn_at(fb, 386, 42, "1", YELLOW));
    EXPECT_TRUE(text_drawn_at(fb, 404, 38, "5.0000", YELLOW));
    EXPECT_TRUE(text_drawn_at(fb, 504, 38, "0.5000", YELLOW));
    EXPECT_TRUE(text_drawn_at(fb, 336, 55, "3", YELLOW));
    EXPECT_TRUE(text_drawn_at(fb, 354, 52, "0.0500", YELLOW));
    for (const auto& [x, y] : ink_of(fb)) {
        EXPECT_GE(y, 21);
        EXPECT_LE(y, 61);
        EXPECT_FALSE(x >= 430 && y >= 52) << "no T4 for three corners";
    }
    // A second-order task shows T4, the damping term; the other lab's header is 2 rows lower.
    LacTask second = lac_task_of_number(234);
    // The value at index 4 is the one shown as T4, so indices match the subscripts.
    second.T = {0, 20, 1, 0.01, 0.001};
    second.K = 1;
    Framebuffer shifted;
    show_lac_task_header(shifted, second, 2);
    EXPECT_TRUE(text_drawn_at(shifted, 430, 54, "T =", YELLOW));
    EXPECT_TRUE(text_drawn_at(shifted, 436, 57, "4", YELLOW));
    EXPECT_TRUE(text_drawn_at(shifted, 454, 54, "0.0010", YELLOW));
    EXPECT_TRUE(text_drawn_at(shifted, 320, 26, "Значения параметров:", BLUE));
}

// Every typeset form on the sheets of the gallery, pinned as reviewed golden pictures.
TEST(LacTypesetGolden, EveryFormMatchesItsReviewedSheet) {
    // Each sheet is named after its first form, so changing FORMS_PER_SHEET also changes the names
    // of the pictures looked up.
    for (int first = 1; first <= FORM_COUNT; first += reference::FORMS_PER_SHEET) {
        const std::string name = "lac_forms_" + std::to_string(first);
        SCOPED_TRACE(name);
        EXPECT_TRUE(kit::testing::matches_golden(reference::typeset_forms_sheet(first), name));
    }
}

}  // namespace
}  // namespace lac
