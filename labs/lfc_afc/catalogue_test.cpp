// The edition of 1995 against the edition of 1997: entries 1..32 with a few values of their
// own, and nothing else changed.
#include "labs/lfc_afc/catalogue.hpp"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace lfc_afc {
namespace {

// An expected deviation of one entry. A zero field means the 1997 value stays, so a real override
// of 0 cannot be expressed; a label is judged by x alone, which leaves dy free to be 0, as in
// entry 2's {505, 0}.
struct Difference {
    int start_row = 0;          // 0: as in 1997
    double p2 = 0;
    double scale = 0;
    LabelPlace start_label{0, 0};
    LabelPlace end_label{0, 0};
};

// Every value in which the 1995 entries differ, as the edition's tables give them.
std::map<int, Difference> differences_1995() {
    std::map<int, Difference> d;
    const int start_rows[][2] = {{2, 130}, {8, 100}, {11, 80},  {12, 110}, {18, 50},  {19, 50},  {20, 50},
                                 {23, 100}, {24, 100}, {27, 140}, {28, 100}, {29, 80}, {30, 100}, {31, 100}};
    // operator[] creates a blank record on first use and reaches the same one afterwards, so the
    // tables may overlap: entry 31 gets its start row here and both labels further down.
    for (const auto& [g, y0] : start_rows) d[g].start_row = y0;
    d[10].p2 = 1;
    d[9].scale = 700;
    d[10].scale = 25;
    const int starts[][3] = {{2, 505, 0},  {13, 430, 30},  {14, 450, -35}, {16, 430, 42},
                             {18, 460, 50}, {23, 482, -35}, {24, 470, -32}, {25, 530, -35},
                             {29, 460, 47}, {31, 475, 47},  {32, 500, -30}};
    for (const auto& [g, x, dy] : starts) d[g].start_label = {x, dy};
    const int ends[][3] = {{3, 473, -3}, {8, 485, -24}, {20, 565, -15}, {31, 515, -33}};
    for (const auto& [g, x, dy] : ends) d[g].end_label = {x, dy};
    return d;
}

bool same_place(LabelPlace a, LabelPlace b) { return a.x == b.x && a.dy == b.dy; }

TEST(LfcAfcCatalogue, Edition1995IsEdition1997WithItsOwnValues) {
    const LfcAfcCatalogue& c95 = lfc_afc_catalogue(Edition::of_1995);
    const LfcAfcCatalogue& c97 = lfc_afc_catalogue(Edition::of_1997);
    EXPECT_EQ(c95.entry_count(), 32);
    EXPECT_EQ(c97.entry_count(), 114);
    const std::map<int, Difference> diff = differences_1995();
    for (int g = 1; g <= 32; ++g) {
        SCOPED_TRACE("entry " + std::to_string(g));
        // A const map has no operator[], and at() would throw for an unlisted entry, so a default
        // record takes its place.
        const Difference d = diff.count(g) ? diff.at(g) : Difference{};
        const LfcAfcEntry& a = c95.entry(g);
        const LfcAfcEntry& b = c97.entry(g);
        EXPECT_EQ(a.start_row, d.start_row != 0 ? d.start_row : b.start_row);
        // Catches a listed row that merely repeats the 1997 value, which the previous check would
        // accept. For an unlisted entry it compares 0 with the 1997 row and so requires that row
        // to be nonzero.
        EXPECT_NE(d.start_row, b.start_row) << "a listed start row must differ";
        EXPECT_EQ(a.break_count, b.break_count);
        // An override reaches the second time constant alone: entry 10 must give 1 at i = 2 and
        // its 1997 values at 1 and 3.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(a.time_constant_at(i), i == 2 && d.p2 != 0 ? d.p2 : b.time_constant_at(i));
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(a.slope_at(i), b.slope_at(i));
            EXPECT_EQ(a.multiplier_at(i), b.multiplier_at(i));
        }
        EXPECT_EQ(a.oscillator_time_constant, 10000);
        EXPECT_EQ(a.damping, 1);
        EXPECT_FALSE(is_oscillatory(Edition::of_1995, g));

        const AfcBoxLayout& la = c95.layout(g);
        const AfcBoxLayout& lb = c97.layout(g);
        EXPECT_EQ(la.afc_scale, d.scale != 0 ? d.scale : lb.afc_scale);
        EXPECT_EQ(la.im_axis_column, lb.im_axis_column);
        EXPECT_EQ(la.re_axis_offset, lb.re_axis_offset);
        EXPECT_TRUE(same_place(la.start_label_place, d.start_label.x != 0 ? d.start_label : lb.start_label_place));
        EXPECT_TRUE(same_place(la.end_label_place, d.end_label.x != 0 ? d.end_label : lb.end_label_place));
    }
    // The upper bound depends on the edition: 33 is a valid entry in 1997 but must throw here.
    EXPECT_THROW(c95.entry(33), std::out_of_range);
    EXPECT_THROW(c97.entry(0), std::out_of_range);
    EXPECT_NO_THROW(c97.entry(114));
}

// The oscillatory entries of 1997 are recognised by their numbers, and each has the one
// break at its time constant; the arrow-form start label goes with a falling start.
TEST(LfcAfcCatalogue, OscillatorsAndInfiniteStartsFollowTheData) {
    const LfcAfcCatalogue& c = lfc_afc_catalogue(Edition::of_1997);
    int oscillatory = 0;
    for (int g = 1; g <= 114; ++g) {
        const LfcAfcEntry& e = c.entry(g);
        oscillatory += is_oscillatory(Edition::of_1997, g);
        // Comparing two truth values tests both directions, so an oscillator holding 10000 fails
        // just as a plain entry with another value does.
        EXPECT_EQ(is_oscillatory(Edition::of_1997, g), e.oscillator_time_constant != 10000) << g;
        EXPECT_EQ(oscillator_break(e) != 0, is_oscillatory(Edition::of_1997, g)) << g;
        EXPECT_EQ(starts_at_infinity(g), e.slope_at(1) < 0) << g;
    }
    // The loop proves only that the sources agree with each other; the total also fails if they
    // all gain or lose the same entry.
    EXPECT_EQ(oscillatory, 51);
}

}  // namespace
}  // namespace lfc_afc
