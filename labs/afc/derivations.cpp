#include "labs/afc/derivations.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "kit/glyphs.hpp"
#include "labs/afc/catalogue.hpp"
#include "labs/afc/formula.hpp"

namespace afc {
namespace {

// The room right of each block's origin on the worked-example panel, whose frame leaves the
// columns up to 563 free (a margin of 7 px is kept): block 1 stands at x 148, block 2 at 163,
// block 3 at 208, block 4 at 218.
constexpr int PANEL_EDGE = 556;
constexpr int FACTORISATION_ROOM = PANEL_EDGE - 148;
constexpr int FREQUENCY_FACTORISATION_ROOM = PANEL_EDGE - 163;
constexpr int MODULUS_ROOM = PANEL_EDGE - 208;
constexpr int ARGUMENT_ROOM = PANEL_EDGE - 218;

// A text row and the marks drawn over its character cells: radical signs (their bar 8 px
// above the row), raised squares and pi glyphs placed in blanks of the text.
struct Mark {
    enum Kind { RADICAL, SQUARE, PI } kind;
    int cell;
    int nudge = 0;  // PI: pixels right of the cell's left edge
};

struct Row {
    std::string text;
    int cells = 0;
    std::vector<Mark> marks;

    Row() = default;
    explicit Row(std::string_view s) { add(s); }

    Row& add(std::string_view s) {
        text += s;
        cells += afc::cells(s);
        return *this;
    }
    Row& add(const Row& r) {
        for (Mark m : r.marks) {
            m.cell += cells;
            marks.push_back(m);
        }
        text += r.text;
        cells += r.cells;
        return *this;
    }
    // A mark at the cell `at` counted from the row's current end.
    Row& mark(Mark::Kind kind, int at, int nudge = 0) {
        marks.push_back({kind, cells + at, nudge});
        return *this;
    }
    int width() const { return 8 * cells; }
    // The width with the radical signs, whose bar may end past the text.
    int ink_width() const {
        int w = width();
        for (const Mark& m : marks)
            if (m.kind == Mark::RADICAL) w = std::max(w, 8 * m.cell + 61);
        return w;
    }
};

void draw_row(Framebuffer& gfx, int x, int y, const Row& row, int colour) {
    gfx.draw_text(x, y, row.text);
    for (const Mark& m : row.marks) {
        const int mx = x + 8 * m.cell;
        switch (m.kind) {
        case Mark::RADICAL: kit::draw_radical_sign(gfx, mx, y - 8, colour); break;
        case Mark::SQUARE: gfx.draw_text(mx, y - 5, "2"); break;
        case Mark::PI: kit::draw_pi_glyph(gfx, mx + m.nudge, y, colour); break;
        }
    }
}

// Entries joined by a separator into one row.
Row joined(const std::vector<Row>& entries, std::string_view separator) {
    Row r;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) r.add(separator);
        r.add(entries[i]);
    }
    return r;
}

// The entries after one another, separated by blanks, on a first row starting at first_x as
// long as they end within room, the others on a second row.
struct Split {
    Row first, rest;
};
Split split_to_fit(const std::vector<Row>& entries, int first_x, int room) {
    Split s;
    for (const Row& e : entries) {
        const bool fits = s.rest.cells == 0 && first_x + s.first.width() + (s.first.cells > 0 ? 8 : 0) + e.ink_width() <= room;
        Row& target = fits ? s.first : s.rest;
        if (target.cells > 0) target.add(" ");
        target.add(e);
    }
    return s;
}

std::string repeated(std::string_view s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// The left edge of a text of `cells` cells centred over a bar of `bar_cells` cells at bar_x.
int centred(int bar_x, int bar_cells, int cells) { return bar_x + (8 * bar_cells - 8 * cells) / 2; }

// One factor z<index> of a transfer function; the gain has Factor::NONE.
struct Z {
    Factor factor;
    int index;
};

struct Factors {
    std::vector<Z> numerator, denominator;
    int count() const { return static_cast<int>(numerator.size() + denominator.size()); }
};

Factors factors_of(int tf) {
    Factors f;
    int index = 1;
    f.numerator.push_back({Factor::NONE, index++});
    for (Factor x : TF_FACTORS[tf].numerator)
        if (x != Factor::NONE) f.numerator.push_back({x, index++});
    for (Factor x : TF_FACTORS[tf].denominator)
        if (x != Factor::NONE) f.denominator.push_back({x, index++});
    return f;
}

// "z1", "z2", ...; a transfer function of one factor calls it "z".
std::string z_name(const Factors& f, const Z& z) {
    return f.count() == 1 ? std::string("z") : "z" + std::to_string(z.index);
}

// Runs of equal neighbours, for the chained forms "z2=z3=...".
template <typename Same>
std::vector<std::vector<Z>> runs(const std::vector<Z>& zs, Same same) {
    std::vector<std::vector<Z>> out;
    for (const Z& z : zs) {
        if (!out.empty() && same(out.back().back(), z)) out.back().push_back(z);
        else out.push_back({z});
    }
    return out;
}

std::vector<Z> all_of(const Factors& f) {
    std::vector<Z> all = f.numerator;
    all.insert(all.end(), f.denominator.begin(), f.denominator.end());
    return all;
}

// ---- Blocks 1 and 2: W(p) and W(jw) as products of factors ----

// The factor as W(p) writes it (block 1: the Latin p for tf 2..22, except the factor Tр+1 of
// tf 6 and z2 of tf 7) or as W(jw) writes it (block 2).
std::string_view factor_text(int tf, const Z& z, bool frequency) {
    const bool written_1_plus = tf >= 23 && tf <= 51;  // 1+Tp rather than Tp+1
    if (frequency) {
        switch (z.factor) {
        case Factor::NONE: return "k";
        case Factor::P: return "jw";
        case Factor::LAG: return written_1_plus ? "1+Tjw" : "Tjw+1";
        case Factor::LAG2: return "2Tjw+1";
        case Factor::NON_MIN: return "1-Tjw";
        case Factor::UNSTABLE: return "-1+Tjw";
        }
    }
    const bool latin = tf <= 22 && tf != 6 && !(tf == 7 && z.index == 2);
    switch (z.factor) {
    case Factor::NONE: return "k";
    case Factor::P: return latin ? "p" : "р";
    case Factor::LAG: return written_1_plus ? "1+Tр" : latin ? "Tp+1" : "Tр+1";
    case Factor::LAG2: return latin ? "2Tp+1" : "2Tр+1";
    case Factor::NON_MIN: return "1-Tр";
    case Factor::UNSTABLE: return "-1+Tр";
    }
    return "";
}

// "z1*z2*...", or with each name between verticals, "│z1│*│z2│*...".
std::string product(const Factors& f, const std::vector<Z>& zs, std::string_view vertical = "") {
    std::string s;
    for (const Z& z : zs) {
        if (!s.empty()) s += "*";
        s += std::string(vertical) + z_name(f, z) + std::string(vertical);
    }
    return s;
}

int bar_end(const Formula& form) {
    for (const Fragment& p : form)
        if (p.piece == Piece::BAR) return p.x + 8 * p.count;
    return 0;
}

// Hand-placed: the numerator and denominator of block 2 of tf 35 stand 2 px off the centre.
int numerator_nudge(int tf, bool frequency) { return frequency && tf == 35 ? 2 : 0; }
int denominator_nudge(int tf, bool frequency) { return frequency && tf == 35 ? -2 : 0; }

void typeset_factorisation(Framebuffer& gfx, int x, int y, int tf, int colour, bool frequency, Edition edition) {
    gfx.set_colour(colour);
    if (!in_edition(tf, TF_COUNT, edition)) return;
    const Formula& form = frequency ? frequency_response_form(tf) : transfer_function_form(tf);
    const int shift = frequency ? -8 : 0;  // the form's origin, relative to x
    const int room = frequency ? FREQUENCY_FACTORISATION_ROOM : FACTORISATION_ROOM;
    const Factors f = factors_of(tf);
    const std::vector<Z> all = all_of(f);

    // The short list: "z1 = k; z2 = ..."; the long one chains equal factors and drops "где":
    // "z1=k, z2=z3=jw, ...,".
    std::vector<Row> short_entries, long_entries;
    for (const Z& z : all) short_entries.push_back(Row(z_name(f, z)).add(" = ").add(factor_text(tf, z, frequency)));
    for (const auto& run : runs(all, [&](const Z& a, const Z& b) {
             return factor_text(tf, a, frequency) == factor_text(tf, b, frequency);
         })) {
        Row e;
        for (const Z& z : run) e.add(z_name(f, z)).add("=");
        long_entries.push_back(e.add(factor_text(tf, run.front(), frequency)).add(","));
    }
    const Row short_list = joined(short_entries, "; ");
    const std::string top = product(f, f.numerator), bottom = product(f, f.denominator);

    if (f.denominator.empty()) {
        // " = z1*z2 , где ..." on the form's row, its "=" 6 px right of the form.
        const int s = shift + formula_right_edge(form) - 2;
        const Row row = Row(" = ").add(top).add(" , где ").add(short_list);
        if (s + row.ink_width() <= room) {
            draw_row(gfx, x + s, y + 10, row, colour);
            return;
        }
        // A long list follows the product and continues on the row y+20 under its start.
        const Row head = Row(" = ").add(top).add(", ");
        const int list_x = s + head.width();
        const Split list = split_to_fit(long_entries, list_x, room);
        draw_row(gfx, x + s, y + 10, Row(head).add(list.first), colour);
        draw_row(gfx, x + list_x, y + 20, list.rest, colour);
        return;
    }

    // A fraction of the factor names over a bar of 4 to 9 box-drawing dashes; its "=" stands
    // 16 px right of the form's bar and clear of the form's longer rows.
    const int eq = shift + std::max(bar_end(form) + 16, formula_right_edge(form) + 4);
    const int bar_cells = std::clamp(std::max(cells(top), cells(bottom)) + 2, 4, 9);
    const std::string bar_text = repeated("─", bar_cells);
    const Row row = Row(" = ").add(bar_text).add(" , где ").add(short_list);
    int bar_x;
    if (eq - 8 + row.ink_width() <= room) {
        draw_row(gfx, x + eq - 8, y + 10, row, colour);
        bar_x = eq + 16;
    } else {
        // A long list goes right of the bar, split over the rows y and y+17.
        draw_row(gfx, x + eq, y + 10, Row("=").add(bar_text).add(","), colour);
        bar_x = eq + 8;
        const int list_x = eq + 8 * bar_cells + 40;
        const std::size_t half = (long_entries.size() + 1) / 2;
        const auto middle = long_entries.begin() + static_cast<long>(half);
        draw_row(gfx, x + list_x, y, joined(std::vector<Row>(long_entries.begin(), middle), " "), colour);
        draw_row(gfx, x + list_x, y + 17, joined(std::vector<Row>(middle, long_entries.end()), " "), colour);
    }
    gfx.draw_text(x + centred(bar_x, bar_cells, cells(top)) + numerator_nudge(tf, frequency), y, top);
    gfx.draw_text(x + centred(bar_x, bar_cells, cells(bottom)) + denominator_nudge(tf, frequency), y + 20, bottom);
}

// ---- Block 3: the modulus ----

// The square root of T²w²+1 (or 4T²w²+1) after two blanks, the radical over the second.
Row radicand(Factor factor) {
    Row r;
    if (factor == Factor::LAG2) return r.mark(Mark::RADICAL, 1).mark(Mark::SQUARE, 4).mark(Mark::SQUARE, 6).add("  4T w +1");
    return r.mark(Mark::RADICAL, 1).mark(Mark::SQUARE, 3).mark(Mark::SQUARE, 5).add("  T w +1");
}

// The modulus of a factor in full ("│jw│=w", "│1+Tjw│=" and the root) or given directly;
// 1-Tp and -1+Tp have the modulus of Tp+1.
Row modulus_value(Factor factor, bool direct) {
    switch (factor) {
    case Factor::NONE: return Row("k");
    case Factor::P: return Row(direct ? "w" : "│jw│=w");
    case Factor::LAG2: return direct ? radicand(factor) : Row("│2Tjw+1│=").add(radicand(factor));
    case Factor::LAG:
    case Factor::NON_MIN:
    case Factor::UNSTABLE: return direct ? radicand(factor) : Row("│1+Tjw│=").add(radicand(factor));
    }
    return {};
}

// "│z2│=│z3│=value" for each run of equal factors.
std::vector<Row> modulus_entries(const Factors& f, const std::vector<Z>& zs, bool direct) {
    std::vector<Row> entries;
    for (const auto& run : runs(zs, [](const Z& a, const Z& b) { return a.factor == b.factor; })) {
        Row e;
        for (const Z& z : run) e.add("│" + z_name(f, z) + "│=");
        entries.push_back(e.add(modulus_value(run.front().factor, direct)));
    }
    return entries;
}

// The transfer function whose factors derive the modulus of an A(w) expression kind.
int modulus_source(int kind) {
    constexpr int SOURCES[] = {34, 46, 52, 53, 54, 55, 56, 57};  // kinds 23..30
    return kind <= 22 ? kind : SOURCES[kind - 23];
}

// Kinds 1..22: the product of moduli (a single row or a fraction over a bar of dashes), then
// " ; " and the moduli in full on the row y+10; those that do not fit there go on the row
// y+30, which starts under the list when it fits and else ends at the panel's edge.
struct FullModuli {
    int list_x, rest_x;
    Row first, rest;
};

FullModuli lay_out_full_moduli(const std::vector<Row>& entries, int list_x) {
    std::vector<Row> upper, lower;
    int upper_end = list_x;
    for (const Row& e : entries) {
        const int end = upper_end + (upper.empty() ? 0 : 8) + e.ink_width() + 8;  // with its ";"
        if (end <= MODULUS_ROOM) {
            upper.push_back(e);
            upper_end = end - e.ink_width() + e.width();
        } else {
            lower.push_back(e);
        }
    }
    const Row* last = lower.empty() ? &upper.back() : &lower.back();
    for (std::vector<Row>* row : {&upper, &lower})
        for (Row& e : *row)
            if (&e != last) e.add(";");
    FullModuli m{list_x, list_x, joined(upper, " "), joined(lower, " ")};
    if (list_x + m.rest.ink_width() > MODULUS_ROOM) m.rest_x = std::max(0, MODULUS_ROOM - m.rest.ink_width());
    return m;
}

void typeset_full_moduli(Framebuffer& gfx, int x, int y, const Factors& f, int colour) {
    if (f.count() == 1) {
        draw_row(gfx, x, y + 10, Row("│z│;  │z│=k"), colour);
        return;
    }
    const std::vector<Row> entries = modulus_entries(f, all_of(f), false);
    const std::string top = product(f, f.numerator, "│"), bottom = product(f, f.denominator, "│");
    if (bottom.empty()) {
        const Row head = Row(top).add(" ; ");
        const FullModuli m = lay_out_full_moduli(entries, head.width());
        draw_row(gfx, x, y + 10, Row(head).add(m.first), colour);
        draw_row(gfx, x + m.rest_x, y + 30, m.rest, colour);
        return;
    }
    // The bar is 2 cells longer than the longer name row, or just as long when the list then
    // keeps clear of the space under the fraction or else fits the panel where the longer
    // bar's does not.
    const int longest = std::max(cells(top), cells(bottom));
    const FullModuli loose = lay_out_full_moduli(entries, 8 * (longest + 5));
    const FullModuli tight = lay_out_full_moduli(entries, 8 * (longest + 3));
    auto clear = [](const FullModuli& m) { return m.rest_x == m.list_x; };
    auto fits = [](const FullModuli& m) { return m.rest_x + m.rest.ink_width() <= MODULUS_ROOM; };
    const bool take_loose = clear(loose) || (!clear(tight) && fits(loose));
    const FullModuli& m = take_loose ? loose : tight;
    const int bar_cells = take_loose ? longest + 2 : longest;
    gfx.draw_text(x + centred(0, bar_cells, cells(top)), y, top);
    draw_row(gfx, x, y + 10, Row(repeated("─", bar_cells)).add(" ; ").add(m.first), colour);
    gfx.draw_text(x + centred(0, bar_cells, cells(bottom)), y + 20, bottom);
    draw_row(gfx, x + m.rest_x, y + 30, m.rest, colour);
}

// Kinds 23..30: the fraction of moduli, and right of it the moduli given directly, those of
// the numerator on the row y and those of the denominator on the row y+20.
void typeset_direct_moduli(Framebuffer& gfx, int x, int y, const Factors& f, int colour) {
    const std::string top = product(f, f.numerator, "│"), bottom = product(f, f.denominator, "│");
    std::vector<Row> upper = modulus_entries(f, f.numerator, true);
    std::vector<Row> lower = modulus_entries(f, f.denominator, true);
    if (lower.empty()) {  // no denominator: the numerator's moduli take both rows
        const std::size_t half = (upper.size() + 1) / 2;
        lower.assign(upper.begin() + static_cast<long>(half), upper.end());
        upper.resize(half);
    }
    const Row upper_row = joined(upper, " "), lower_row = joined(lower, " ");
    const int list_width = std::max(upper_row.ink_width(), lower_row.ink_width());
    const int longest = std::max(cells(top), cells(bottom));
    // The widest layout that fits: a bar 4 cells longer than the names and the list 48 px
    // right of it, or tighter.
    struct Spacing {
        int extra_cells, gap;
    };
    Spacing spacing{0, 8};
    for (Spacing s : {Spacing{4, 48}, Spacing{2, 24}, Spacing{0, 8}}) {
        if (8 * (longest + s.extra_cells + 1) + s.gap + list_width <= MODULUS_ROOM) {
            spacing = s;
            break;
        }
    }
    const int bar_cells = longest + spacing.extra_cells;
    if (bottom.empty()) {
        draw_row(gfx, x, y + 10, Row(top).add(";"), colour);
    } else {
        gfx.draw_text(x + centred(0, bar_cells, cells(top)), y, top);
        draw_row(gfx, x, y + 10, Row(repeated("─", bar_cells)).add(";"), colour);
        gfx.draw_text(x + centred(0, bar_cells, cells(bottom)), y + 20, bottom);
    }
    const int list_x = 8 * (bar_cells + 1) + spacing.gap;
    draw_row(gfx, x + list_x, y, upper_row, colour);
    draw_row(gfx, x + list_x, y + 20, lower_row, colour);
}

// ---- Block 4: the argument ----

// The argument of a factor: the long forms "arctg wT/1 = arctg wT" of tf 1..22 (with the
// Latin c up to tf 21, and for tf 22 in edition 2.2), the short ones with the Cyrillic с
// from tf 23 on.
Row argument_value(int tf, Factor factor, Edition edition) {
    const bool long_form = tf <= 22;
    const std::string_view arctg = tf <= 21 || edition == Edition::V22 ? "arctg" : "arсtg";
    Row r;
    switch (factor) {
    case Factor::NONE: return r.add(" 0");
    case Factor::P:
        if (long_form) r.add(" ").add(arctg).add(" w/0 =");
        return r.mark(Mark::PI, 0, 5).add("  /2");
    case Factor::LAG:
        if (long_form) return r.add(" ").add(arctg).add(" wT/1 = ").add(arctg).add(" wT");
        return r.add(" arсtg wT");
    case Factor::LAG2:
        if (long_form) return r.add(" ").add(arctg).add(" 2wT/1 = ").add(arctg).add(" 2wT");
        return r.add(" arсtg2wT");
    case Factor::NON_MIN: return r.add(" -arсtg wT");
    case Factor::UNSTABLE: return r.mark(Mark::PI, 0).add("  -arсtg wT");
    }
    return r;
}

std::string arg_of(const Factors& f, const Z& z) { return "arg(" + z_name(f, z) + ")"; }

// Blanks between the sum and "arg(z1)= 0" on the first row.
int sum_gap(int tf) {
    if (tf == 1) return 5;
    if (tf == 23) return 1;
    return 4;
}

// Hand-placed starts (in cells) of the value rows y+26 and y+36, or -1 for the rule.
int value_row_start(int tf, int row) {
    if (tf == 10) return row == 0 ? 15 : 12;
    return -1;
}

void typeset_arguments(Framebuffer& gfx, int x, int y, int tf, int colour, Edition edition) {
    const Factors f = factors_of(tf);
    std::string sum = arg_of(f, f.numerator.front());
    for (std::size_t i = 1; i < f.numerator.size(); ++i) sum += "+" + arg_of(f, f.numerator[i]);
    for (const Z& z : f.denominator) sum += "-" + arg_of(f, z);
    sum += ";";

    std::vector<Row> entries;
    for (const auto& run : runs(all_of(f), [](const Z& a, const Z& b) { return a.factor == b.factor; })) {
        Row e;
        for (const Z& z : run) e.add(arg_of(f, z)).add("=");
        entries.push_back(e.add(argument_value(tf, run.front().factor, edition)));
    }
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) entries[i].add(";");

    // The first row: the sum and, when it fits, the gain's argument.
    Row first(sum);
    std::vector<Row> values(entries.begin() + 1, entries.end());
    const Row with_gain = Row(sum).add(std::string(static_cast<std::size_t>(sum_gap(tf)), ' ')).add(entries.front());
    if (with_gain.width() <= ARGUMENT_ROOM) first = with_gain;
    else values.insert(values.begin(), entries.front());
    draw_row(gfx, x, y + 16, first, colour);

    // The values on the rows y+26 and y+36 (a single one on y+36), right-aligned under the
    // end of the first row as far as they fit.
    std::vector<Row> rows;
    if (values.size() == 1) {
        rows = {Row(), values[0]};
    } else if (!values.empty()) {
        const auto middle = values.begin() + static_cast<long>((values.size() + 1) / 2);
        rows = {joined(std::vector<Row>(values.begin(), middle), " "),
                joined(std::vector<Row>(middle, values.end()), " ")};
    }
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].cells == 0) continue;
        int start = value_row_start(tf, static_cast<int>(k));
        if (start < 0) start = std::clamp(first.cells - rows[k].cells, 0, ARGUMENT_ROOM / 8 - rows[k].cells);
        draw_row(gfx, x + 8 * start, y + 26 + 10 * static_cast<int>(k), rows[k], colour);
    }
}

}  // namespace

void typeset_tf_factorisation(Framebuffer& gfx, int x, int y, int tf, int colour, Edition edition) {
    typeset_factorisation(gfx, x, y, tf, colour, false, edition);
}

void typeset_frequency_factorisation(Framebuffer& gfx, int x, int y, int tf, int colour, Edition edition) {
    typeset_factorisation(gfx, x, y, tf, colour, true, edition);
}

void typeset_modulus_derivation(Framebuffer& gfx, int x, int y, int kind, int colour, Edition edition) {
    gfx.set_colour(colour);
    if (!in_edition(kind, AMPLITUDE_EXPRESSION_KINDS, edition)) return;
    const Factors f = factors_of(modulus_source(kind));
    if (kind <= 22) typeset_full_moduli(gfx, x, y, f, colour);
    else typeset_direct_moduli(gfx, x, y, f, colour);
}

void typeset_argument_derivation(Framebuffer& gfx, int x, int y, int tf, int colour, Edition edition) {
    gfx.set_colour(colour);
    if (!in_edition(tf, TF_COUNT, edition)) return;
    typeset_arguments(gfx, x, y, tf, colour, edition);
}

}  // namespace afc
