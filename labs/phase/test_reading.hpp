#pragma once
// Helpers of the lab's tests: typeset fragments read back as a person reads them, their ink,
// and the fragments whose ink overlaps.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/screen_check.hpp"
#include "labs/phase/fragments.hpp"
#include "platform/cp866.hpp"
#include "platform/framebuffer.hpp"

namespace phase::testing {

using platform::Framebuffer;

// The characters of a UTF-8 text, one per 8-pixel cell.
inline std::vector<std::string> characters_of(const std::string& utf8) {
    std::vector<std::string> out;
    for (char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) out.back() += c;
        else out.emplace_back(1, c);
    }
    return out;
}

struct Token {
    int x;
    int kind;  // 0 a character of the line, 1 a subscript digit, 2 an exponent digit
    std::string text;
};

// Which fragments a reading takes: a main row (and the rows below it up to main_rows - 1,
// where signs stand one row lower) and the columns x_from..x_to.
struct Band {
    int row;
    int main_rows = 1;
    int x_from = -1000, x_to = 10000;
};

// Reads one line of typeset text: the characters of the texts on the band's main rows (and
// pi glyphs there as "π"), each digit 3 to 6 rows lower as the subscript of the T 4 to 6
// pixels left of it, each digit 4 to 6 rows higher as an exponent ("²", "³") of the blank it stands
// over. A subscript without its T, or an exponent over a character, reads "?". Tokens more
// than a blank apart are separated by one blank; of two characters drawn in one cell the
// later is read (an overprint). `extra` adds tokens read elsewhere.
inline std::string read_row(const Fragments& fragments, const Band& band, std::vector<Token> extra = {}) {
    const int row = band.row;
    const auto main_row = [&](int y) { return y >= row && y < row + band.main_rows; };
    std::vector<Token> tokens;
    for (Token& t : extra)
        if (t.x >= band.x_from && t.x <= band.x_to) tokens.push_back(std::move(t));
    for (const Fragment& f : fragments) {
        if (f.piece == Piece::PI && main_row(f.y) && f.x >= band.x_from && f.x <= band.x_to)
            tokens.push_back({f.x, 0, "π"});
        if (f.piece != Piece::TEXT) continue;
        const std::vector<std::string> cells = characters_of(f.text);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int x = f.x + 8 * static_cast<int>(i);
            if (cells[i] == " " || x < band.x_from || x > band.x_to) continue;
            const bool digit = cells[i].size() == 1 && cells[i][0] >= '0' && cells[i][0] <= '9';
            if (main_row(f.y)) tokens.push_back({x, 0, cells[i]});
            else if (digit && f.y >= row + 3 && f.y <= row + 6) tokens.push_back({x, 1, cells[i]});
            else if (digit && f.y >= row - 6 && f.y <= row - 4) tokens.push_back({x, 2, cells[i]});
        }
    }
    std::stable_sort(tokens.begin(), tokens.end(), [](const Token& a, const Token& b) {
        return a.x != b.x ? a.x < b.x : a.kind < b.kind;
    });
    // An overprint: the later of two characters in one cell is what shows.
    std::vector<Token> shown;
    for (const Token& t : tokens) {
        if (!shown.empty() && shown.back().x == t.x && shown.back().kind == 0 && t.kind == 0) shown.back() = t;
        else shown.push_back(t);
    }
    const auto main_at = [&](int x) {
        for (const Token& t : shown)
            if (t.kind == 0 && t.x == x) return t.text;
        return std::string();
    };
    std::string out;
    int end = -1000;
    for (const Token& t : shown) {
        if (!out.empty() && t.x > end + 8) out += ' ';
        switch (t.kind) {
        case 0:
            out += t.text;
            end = t.x + 8;
            break;
        case 1: {
            int t_at = t.x - 6;
            for (int dx : {4, 5, 6})
                if (main_at(t.x - dx) == "T") t_at = t.x - dx;
            out += main_at(t_at) == "T" ? t.text : "?" + t.text;
            end = t_at + 16;
            break;
        }
        default:
            out += !main_at(t.x).empty() ? "?" : t.text == "2" ? "²" : t.text == "3" ? "³" : "?" + t.text;
            end = t.x + 8;
            break;
        }
    }
    return out;
}

// The pixels a fragment draws alone at (x, y), as indices x + 640 y; the framebuffer is
// left clear again.
inline std::vector<int> ink_pixels(Framebuffer& fb, const Fragment& f, int x, int y) {
    int x1 = f.x, y1 = f.y, x2 = f.x + 10, y2 = f.y + 8;
    if (f.piece == Piece::TEXT) x2 = f.x + 8 * static_cast<int>(characters_of(f.text).size());
    if (f.piece == Piece::LINE) {
        x1 = std::min(f.x, f.x2), x2 = std::max(f.x, f.x2), y1 = std::min(f.y, f.y2), y2 = std::max(f.y, f.y2);
    }
    fb.set_colour(platform::WHITE);
    draw_fragments(fb, x, y, {f});
    std::vector<int> pixels;
    for (int py = y + y1; py <= y + y2; ++py)
        for (int px = x + x1; px <= x + x2; ++px)
            if (fb.pixel(px, py) != 0) {
                pixels.push_back(px + fb.width() * py);
                fb.set_pixel(px, py, 0);
            }
    return pixels;
}

// The pairs of fragments (indices) that set a pixel in common; lines that meet (the strokes
// of one figure) are no overlap.
inline std::vector<std::pair<std::size_t, std::size_t>> overlapping_fragments(const Fragments& fragments, int x,
                                                                               int y) {
    Framebuffer fb;
    std::vector<int> text_owner(static_cast<std::size_t>(fb.width() * fb.height()), -1), line_owner = text_owner;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    const auto add = [&](int a, std::size_t b) {
        const std::pair<std::size_t, std::size_t> p{static_cast<std::size_t>(a), b};
        if (std::find(pairs.begin(), pairs.end(), p) == pairs.end()) pairs.push_back(p);
    };
    for (std::size_t b = 0; b < fragments.size(); ++b) {
        const bool line = fragments[b].piece == Piece::LINE;
        for (int p : ink_pixels(fb, fragments[b], x, y)) {
            const std::size_t i = static_cast<std::size_t>(p);
            if (text_owner[i] >= 0) add(text_owner[i], b);
            if (!line && line_owner[i] >= 0) add(line_owner[i], b);
            (line ? line_owner : text_owner)[i] = static_cast<int>(b);
        }
    }
    return pairs;
}

using kit::testing::describe;
using kit::testing::Ink;
using kit::testing::ink_of;

}  // namespace phase::testing
