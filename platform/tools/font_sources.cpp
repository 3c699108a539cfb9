#include "font_sources.hpp"

#include <zlib.h>

#include <cctype>
#include <stdexcept>

namespace fontgen {

std::vector<Glyph8x8> parse_psf_8x8(const std::vector<std::uint8_t>& data) {
    std::size_t offset = 0, count = 0, height = 0, width = 8, bytes_per_glyph = 0;
    if (data.size() >= 4 && data[0] == 0x36 && data[1] == 0x04) {
        count = (data[2] & 0x01) ? 512 : 256;
        height = data[3];
        bytes_per_glyph = height;
        offset = 4;
    } else if (data.size() >= 32 && data[0] == 0x72 && data[1] == 0xB5 && data[2] == 0x4A &&
               data[3] == 0x86) {
        auto u32 = [&](std::size_t at) {
            return std::size_t{data[at]} | std::size_t{data[at + 1]} << 8 |
                   std::size_t{data[at + 2]} << 16 | std::size_t{data[at + 3]} << 24;
        };
        offset = u32(8);
        count = u32(16);
        bytes_per_glyph = u32(20);
        height = u32(24);
        width = u32(28);
    } else {
        throw std::runtime_error("not a PSF font");
    }
    if (width != 8 || height != 8 || bytes_per_glyph != 8)
        throw std::runtime_error("PSF font is not 8x8");
    if (count < 256 || data.size() < offset + 256 * 8)
        throw std::runtime_error("PSF font holds fewer than 256 glyphs");
    std::vector<Glyph8x8> glyphs(256);
    for (std::size_t g = 0; g < 256; ++g)
        for (std::size_t r = 0; r < 8; ++r) glyphs[g][r] = data[offset + g * 8 + r];
    return glyphs;
}

std::vector<StrokeGlyph> parse_jhf(const std::string& text) {
    std::vector<StrokeGlyph> glyphs;
    std::size_t pos = 0;
    auto skip_line_ends = [&] {
        while (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r')) ++pos;
    };
    skip_line_ends();
    while (pos < text.size()) {
        if (pos + 8 > text.size()) throw std::runtime_error("truncated .jhf glyph header");
        const std::string count_text = text.substr(pos + 5, 3);
        int count = 0;
        bool digits = false;
        for (char c : count_text) {
            if (c == ' ') continue;
            if (!std::isdigit(static_cast<unsigned char>(c)))
                throw std::runtime_error("bad .jhf vertex count");
            count = count * 10 + (c - '0');
            digits = true;
        }
        if (!digits || count < 1) throw std::runtime_error("bad .jhf vertex count");
        pos += 8;
        std::string pairs;
        while (pairs.size() < static_cast<std::size_t>(count) * 2) {
            if (pos >= text.size()) throw std::runtime_error("truncated .jhf vertex list");
            const char c = text[pos++];
            if (c == '\n' || c == '\r') continue;
            pairs += c;
        }
        StrokeGlyph glyph;
        glyph.left = pairs[0] - 'R';
        glyph.right = pairs[1] - 'R';
        bool pen_up = false;
        for (std::size_t i = 2; i < pairs.size(); i += 2) {
            if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
                pen_up = true;
                continue;
            }
            glyph.points.push_back({pairs[i] - 'R', pairs[i + 1] - 'R', pen_up});
            pen_up = false;
        }
        glyphs.push_back(std::move(glyph));
        // The rest of the line after the vertex list is ignored.
        while (pos < text.size() && text[pos] != '\n') ++pos;
        skip_line_ends();
    }
    return glyphs;
}

std::vector<std::uint8_t> read_file(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");  // reads plain files too
    if (!file) throw std::runtime_error("cannot open " + path);
    std::vector<std::uint8_t> data;
    std::uint8_t buffer[4096];
    int n = 0;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + n);
    const bool failed = n < 0;
    gzclose(file);
    if (failed) throw std::runtime_error("cannot read " + path);
    return data;
}

}  // namespace fontgen
