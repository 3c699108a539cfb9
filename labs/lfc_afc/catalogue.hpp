#pragma once
// The catalogue of the logarithmic-to-AFC lab: transfer functions given by what their
// logarithmic characteristics need (break time constants, slopes of the asymptotic LAC, its
// start row, phase multipliers, an oscillatory factor), and the per-entry placement of their
// amplitude-phase plots. Two editions share one table: the edition of 1997 has all 114
// entries; the edition of 1995 has entries 1..32 with a few values of its own.
#include <array>

namespace lfc_afc {

enum class Edition { of_1997, of_1995 };

// One catalogue row. Arrays are numbered from 1 (index 0 unused).
struct LfcAfcEntry {
    int break_count;                      // n, 1..3
    std::array<double, 4> time_constant;  // P1 > P2 > P3; break i at w = 1/Pi; unused cells 0
    double oscillator_time_constant;      // T0; 10000 when the entry has no oscillatory factor
    double damping;                       // xi; 1 when the entry has no oscillatory factor
    int start_row;                        // Y0, the screen row the LAC is integrated from
    std::array<double, 5> slope;          // SL1..SL n+1, dB per decade; unused cells -8
    std::array<int, 5> phase_multiplier;  // S1..S n+1; unused cells 0

    constexpr double time_constant_at(int i) const { return time_constant[static_cast<std::size_t>(i)]; }
    constexpr double slope_at(int i) const { return slope[static_cast<std::size_t>(i)]; }
    constexpr int multiplier_at(int i) const { return phase_multiplier[static_cast<std::size_t>(i)]; }
};

// Where a label of an amplitude-phase plot starts: a column and a row offset.
struct LabelPlace {
    int x, dy;
};

// The placement of an entry's amplitude-phase plot in a box.
struct AfcBoxLayout {
    double afc_scale;             // C, pixels per unit modulus at w = 1 before the break factors
    int im_axis_column;           // x0, the column of the Im axis and the origin
    int re_axis_offset;           // the row of the Re axis relative to the box's centre row
    LabelPlace start_label_place; // dy relative to the centre row minus 10
    LabelPlace end_label_place;   // dy relative to the centre row plus 5
};

// What the two editions' plots differ in besides the table values.
struct EditionTraits {
    int entry_count;          // 114 or 32
    int row_offset;           // the logarithmic plot lies this many rows lower (0 or 15)
    int start_level_shift;    // the LAC is integrated from Y0 plus this (-15 or 0)
    bool oscillators;         // entries 52..89 and 102..114 carry an oscillatory factor
    bool psi_restores_colour; // the phase axis label is the colour-restoring psi glyph
};

const EditionTraits& edition_traits(Edition edition);

struct LfcAfcCatalogue {
    Edition edition;
    std::array<LfcAfcEntry, 115> entries;   // entries[1..entry_count]
    std::array<AfcBoxLayout, 115> layouts;  // layouts[1..entry_count]

    const EditionTraits& traits() const { return edition_traits(edition); }
    int entry_count() const { return traits().entry_count; }
    // Entry g of the edition; g outside 1..entry_count throws std::out_of_range.
    const LfcAfcEntry& entry(int g) const;
    const AfcBoxLayout& layout(int g) const;
};

const LfcAfcCatalogue& lfc_afc_catalogue(Edition edition);

// The entries of the edition of 1997 with an oscillatory factor.
bool is_oscillatory_number(int g);  // 52..89 and 102..114
// Whether entry g of the edition has an oscillatory factor.
bool is_oscillatory(Edition edition, int g);

// Whether the entry's amplitude-phase plot comes from infinity (its LAC starts falling), so
// that its start label is "w -> 0": entries 9..25, 29..32 and 79..114.
bool starts_at_infinity(int g);

// The break of entry g whose time constant is the oscillator's (within 0.001), 0 for none.
int oscillator_break(const LfcAfcEntry& entry);

}  // namespace lfc_afc
