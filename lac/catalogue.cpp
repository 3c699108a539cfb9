/*
 * Builds the numbered catalogue of LAC tasks and draws random ones that fit the plot. At compile
 * time each pair of form and arrangement from TASK_ROWS goes through slope_rule, which works out
 * the slope of every section between corners. At run time lac_task_of_number copies an entry into
 * a LacTask, draw_time_constant_indices and set_time_constants give it corner frequencies, and
 * draw_stability_task adds damping and gain and repeats until lac_fits_screen agrees. Corners are
 * numbered from 1 in ascending frequency throughout, and element 0 of the tables is a filler.
 */
#include "lac/catalogue.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "lac/plot.hpp"

namespace lac {
namespace {

// Forms 1..93: power of p, first-order factors {T, exponent}, their count, and the T of the
// second-order factor with the T of its damping term.
constexpr std::array<LacForm, FORM_COUNT + 1> LAC_FORMS{{
    {},
    {0, {{{1, 1}, {2, -1}, {3, -1}}}, 3, 0, 0},  // 1 K(T1p+1)/((T2p+1)(T3p+1))
    {0, {{{1, 1}, {2, -2}, {3, -1}}}, 3, 0, 0},  // 2 K(T1p+1)/((T2p+1)²(T3p+1))
    {0, {{{1, 1}, {2, -2}, {3, -2}}}, 3, 0, 0},  // 3 K(T1p+1)/((T2p+1)²(T3p+1)²)
    {0, {{{1, 2}, {2, -1}, {3, -2}}}, 3, 0, 0},  // 4 K(T1p+1)²/((T2p+1)(T3p+1)²)
    {0, {{{1, 2}, {2, -1}, {3, -3}}}, 3, 0, 0},  // 5 K(T1p+1)²/((T2p+1)(T3p+1)³)
    {0, {{{1, -1}, {2, -2}, {3, -1}}}, 3, 0, 0},  // 6 K/((T1p+1)(T2p+1)²(T3p+1))
    {0, {{{1, 1}, {2, 1}, {3, -3}}}, 3, 0, 0},  // 7 K(T1p+1)(T2p+1)/(T3p+1)³
    {0, {{{1, 1}, {2, -1}, {3, -1}, {4, -1}}}, 4, 0, 0},  // 8 K(T1p+1)/((T2p+1)(T3p+1)(T4p+1))
    {0, {{{1, 2}, {2, -1}, {3, -1}, {4, -1}}}, 4, 0, 0},  // 9 K(T1p+1)²/((T2p+1)(T3p+1)(T4p+1))
    {0, {{{1, 1}, {2, -1}, {3, -1}, {4, -2}}}, 4, 0, 0},  // 10 K(T1p+1)/((T2p+1)(T3p+1)(T4p+1)²)
    {0, {{{1, 2}, {2, -1}, {3, -2}, {4, -1}}}, 4, 0, 0},  // 11 K(T1p+1)²/((T2p+1)(T3p+1)²(T4p+1))
    {0, {{{1, 2}, {2, -2}, {3, -1}, {4, -2}}}, 4, 0, 0},  // 12 K(T1p+1)²/((T2p+1)²(T3p+1)(T4p+1)²)
    {0, {{{1, 1}, {2, 1}, {3, -1}, {4, -2}}}, 4, 0, 0},  // 13 K(T1p+1)(T2p+1)/((T3p+1)(T4p+1)²)
    {-1, {{{1, 1}, {2, -1}, {3, -1}}}, 3, 0, 0},  // 14 K(T1p+1)/(p(T2p+1)(T3p+1))
    {-1, {{{1, 1}, {2, -2}, {3, -1}}}, 3, 0, 0},  // 15 K(T1p+1)/(p(T2p+1)²(T3p+1))
    {-1, {{{1, 1}, {2, -2}, {3, -2}}}, 3, 0, 0},  // 16 K(T1p+1)/(p(T2p+1)²(T3p+1)²)
    {-1, {{{1, 2}, {2, -1}, {3, -2}}}, 3, 0, 0},  // 17 K(T1p+1)²/(p(T2p+1)(T3p+1)²)
    {-1, {{{1, 2}, {2, -1}, {3, -3}}}, 3, 0, 0},  // 18 K(T1p+1)²/(p(T2p+1)(T3p+1)³)
    {-1, {{{1, 1}, {2, 1}, {3, -3}}}, 3, 0, 0},  // 19 K(T1p+1)(T2p+1)/(p(T3p+1)³)
    {-1, {{{1, 1}, {2, -1}, {3, -1}, {4, -1}}}, 4, 0, 0},  // 20 K(T1p+1)/(p(T2p+1)(T3p+1)(T4p+1))
    {-1, {{{1, 2}, {2, -1}, {3, -1}, {4, -1}}}, 4, 0, 0},  // 21 K(T1p+1)²/(p(T2p+1)(T3p+1)(T4p+1))
    {-1, {{{1, 1}, {2, -1}, {3, -1}, {4, -2}}}, 4, 0, 0},  // 22 K(T1p+1)/(p(T2p+1)(T3p+1)(T4p+1)²)
    {-1, {{{1, 2}, {2, -1}, {3, -2}, {4, -1}}}, 4, 0, 0},  // 23 K(T1p+1)²/(p(T2p+1)(T3p+1)²(T4p+1))
    {-1, {{{1, 2}, {2, -2}, {3, -1}, {4, -2}}}, 4, 0, 0},  // 24 K(T1p+1)²/(p(T2p+1)²(T3p+1)(T4p+1)²)
    {-1, {{{1, 1}, {2, 1}, {3, -1}, {4, -2}}}, 4, 0, 0},  // 25 K(T1p+1)(T2p+1)/(p(T3p+1)(T4p+1)²)
    {-1, {{{1, 1}, {2, 1}, {3, -1}, {4, -1}}}, 4, 0, 0},  // 26 K(T1p+1)(T2p+1)/(p(T3p+1)(T4p+1))
    {-2, {{{1, 1}, {2, -1}, {3, -1}}}, 3, 0, 0},  // 27 K(T1p+1)/(p²(T2p+1)(T3p+1))
    {-2, {{{1, 1}, {2, -2}, {3, -1}}}, 3, 0, 0},  // 28 K(T1p+1)/(p²(T2p+1)²(T3p+1))
    {-2, {{{1, 2}, {2, -1}, {3, -2}}}, 3, 0, 0},  // 29 K(T1p+1)²/(p²(T2p+1)(T3p+1)²)
    {-2, {{{1, 2}, {2, -1}, {3, -3}}}, 3, 0, 0},  // 30 K(T1p+1)²/(p²(T2p+1)(T3p+1)³)
    {-2, {{{1, 1}, {2, 1}, {3, -3}}}, 3, 0, 0},  // 31 K(T1p+1)(T2p+1)/(p²(T3p+1)³)
    {-2, {{{1, 1}, {2, -1}, {3, -1}, {4, -1}}}, 4, 0, 0},  // 32 K(T1p+1)/(p²(T2p+1)(T3p+1)(T4p+1))
    {-2, {{{1, 2}, {2, -1}, {3, -1}, {4, -1}}}, 4, 0, 0},  // 33 K(T1p+1)²/(p²(T2p+1)(T3p+1)(T4p+1))
    {-2, {{{1, 2}, {2, -1}, {3, -2}, {4, -1}}}, 4, 0, 0},  // 34 K(T1p+1)²/(p²(T2p+1)(T3p+1)²(T4p+1))
    {-2, {{{1, 1}, {2, 1}, {3, -1}, {4, -2}}}, 4, 0, 0},  // 35 K(T1p+1)(T2p+1)/(p²(T3p+1)(T4p+1)²)
    {-2, {{{1, 1}, {2, 1}, {3, -1}, {4, -1}}}, 4, 0, 0},  // 36 K(T1p+1)(T2p+1)/(p²(T3p+1)(T4p+1))
    {-2, {{{1, 2}, {2, 1}, {3, -1}, {4, -1}}}, 4, 0, 0},  // 37 K(T1p+1)²(T2p+1)/(p²(T3p+1)(T4p+1))
    {-2, {{{1, 2}, {2, 1}, {3, -1}, {4, -2}}}, 4, 0, 0},  // 38 K(T1p+1)²(T2p+1)/(p²(T3p+1)(T4p+1)²)
    {-2, {{{1, 1}, {2, 1}, {3, 1}, {4, -2}}}, 4, 0, 0},  // 39 K(T1p+1)(T2p+1)(T3p+1)/(p²(T4p+1)²)
    {-2, {{{1, 2}, {2, -1}, {3, -1}}}, 3, 0, 0},  // 40 K(T1p+1)²/(p²(T2p+1)(T3p+1))
    {-2, {{{1, 1}, {2, 1}, {3, -1}}}, 3, 0, 0},  // 41 K(T1p+1)(T2p+1)/(p²(T3p+1))
    {-2, {{{1, 1}, {2, 1}, {3, -2}}}, 3, 0, 0},  // 42 K(T1p+1)(T2p+1)/(p²(T3p+1)²)
    {-3, {{{1, 2}, {2, -1}, {3, -2}}}, 3, 0, 0},  // 43 K(T1p+1)²/(p³(T2p+1)(T3p+1)²)
    {-3, {{{1, 2}, {2, -1}, {3, -1}}}, 3, 0, 0},  // 44 K(T1p+1)²/(p³(T2p+1)(T3p+1))
    {-3, {{{1, 1}, {2, 1}, {3, -1}}}, 3, 0, 0},  // 45 K(T1p+1)(T2p+1)/(p³(T3p+1))
    {-3, {{{1, 1}, {2, 1}, {3, -2}}}, 3, 0, 0},  // 46 K(T1p+1)(T2p+1)/(p³(T3p+1)²)
    {-3, {{{1, 1}, {2, 2}, {3, -1}}}, 3, 0, 0},  // 47 K(T1p+1)(T2p+1)²/(p³(T3p+1))
    {-3, {{{1, 1}, {2, 2}, {3, -2}}}, 3, 0, 0},  // 48 K(T1p+1)(T2p+1)²/(p³(T3p+1)²)
    {-3, {{{1, 2}, {2, -1}, {3, -1}, {4, -1}}}, 4, 0, 0},  // 49 K(T1p+1)²/(p³(T2p+1)(T3p+1)(T4p+1))
    {-3, {{{1, 1}, {2, 1}, {3, -1}, {4, -2}}}, 4, 0, 0},  // 50 K(T1p+1)(T2p+1)/(p³(T3p+1)(T4p+1)²)
    {-3, {{{1, 1}, {2, 1}, {3, -1}, {4, -1}}}, 4, 0, 0},  // 51 K(T1p+1)(T2p+1)/(p³(T3p+1)(T4p+1))
    {-3, {{{1, 2}, {2, 1}, {3, -1}, {4, -1}}}, 4, 0, 0},  // 52 K(T1p+1)²(T2p+1)/(p³(T3p+1)(T4p+1))
    {-3, {{{1, 2}, {2, 1}, {3, -1}, {4, -2}}}, 4, 0, 0},  // 53 K(T1p+1)²(T2p+1)/(p³(T3p+1)(T4p+1)²)
    {-3, {{{1, 1}, {2, 1}, {3, 1}, {4, -1}}}, 4, 0, 0},  // 54 K(T1p+1)(T2p+1)(T3p+1)/(p³(T4p+1))
    {-3, {{{1, 1}, {2, 1}, {3, 1}, {4, -2}}}, 4, 0, 0},  // 55 K(T1p+1)(T2p+1)(T3p+1)/(p³(T4p+1)²)
    {0, {{{1, 1}, {2, -1}}}, 2, 3, 4},  // 56 K(T1p+1)/((T2p+1)(T3²p²+T4p+1))
    {0, {{{1, 1}, {2, -2}}}, 2, 3, 4},  // 57 K(T1p+1)/((T2p+1)²(T3²p²+T4p+1))
    {0, {{{1, 2}, {2, -2}}}, 2, 3, 4},  // 58 K(T1p+1)²/((T2p+1)²(T3²p²+T4p+1))
    {0, {{{1, 2}, {2, -3}}}, 2, 3, 4},  // 59 K(T1p+1)²/((T2p+1)³(T3²p²+T4p+1))
    {0, {{{1, 2}, {2, -1}}}, 2, 3, 4},  // 60 K(T1p+1)²/((T2p+1)(T3²p²+T4p+1))
    {-1, {{{1, 1}, {2, -1}}}, 2, 3, 4},  // 61 K(T1p+1)/(p(T2p+1)(T3²p²+T4p+1))
    {-1, {{{1, 1}, {2, -2}}}, 2, 3, 4},  // 62 K(T1p+1)/(p(T2p+1)²(T3²p²+T4p+1))
    {-1, {{{1, 2}, {2, -2}}}, 2, 3, 4},  // 63 K(T1p+1)²/(p(T2p+1)²(T3²p²+T4p+1))
    {-1, {{{1, 2}, {2, -3}}}, 2, 3, 4},  // 64 K(T1p+1)²/(p(T2p+1)³(T3²p²+T4p+1))
    {-1, {{{1, 2}, {2, -1}}}, 2, 3, 4},  // 65 K(T1p+1)²/(p(T2p+1)(T3²p²+T4p+1))
    {-1, {{{1, 1}, {2, 1}}}, 2, 3, 4},  // 66 K(T1p+1)(T2p+1)/(p(T3²p²+T4p+1))
    {-2, {{{1, 1}, {2, -1}}}, 2, 3, 4},  // 67 K(T1p+1)/(p²(T2p+1)(T3²p²+T4p+1))
    {-2, {{{1, 2}, {2, -2}}}, 2, 3, 4},  // 68 K(T1p+1)²/(p²(T2p+1)²(T3²p²+T4p+1))
    {-2, {{{1, 2}, {2, -1}}}, 2, 3, 4},  // 69 K(T1p+1)²/(p²(T2p+1)(T3²p²+T4p+1))
    {-2, {{{1, 1}, {2, 1}}}, 2, 3, 4},  // 70 K(T1p+1)(T2p+1)/(p²(T3²p²+T4p+1))
    {-2, {{{1, 2}, {2, 1}}}, 2, 3, 4},  // 71 K(T1p+1)²(T2p+1)/(p²(T3²p²+T4p+1))
    {-3, {{{1, 2}, {2, -1}}}, 2, 3, 4},  // 72 K(T1p+1)²/(p³(T2p+1)(T3²p²+T4p+1))
    {-3, {{{1, 1}, {2, 1}}}, 2, 3, 4},  // 73 K(T1p+1)(T2p+1)/(p³(T3²p²+T4p+1))
    {-3, {{{1, 2}, {2, 1}}}, 2, 3, 4},  // 74 K(T1p+1)²(T2p+1)/(p³(T3²p²+T4p+1))
    {0, {{{1, 1}, {4, -1}}}, 2, 2, 3},  // 75 K(T1p+1)/((T4p+1)(T2²p²+T3p+1))
    {0, {{{1, 1}, {4, -2}}}, 2, 2, 3},  // 76 K(T1p+1)/((T4p+1)²(T2²p²+T3p+1))
    {0, {{{1, 2}, {4, -2}}}, 2, 2, 3},  // 77 K(T1p+1)²/((T4p+1)²(T2²p²+T3p+1))
    {0, {{{1, 2}, {4, -3}}}, 2, 2, 3},  // 78 K(T1p+1)²/((T4p+1)³(T2²p²+T3p+1))
    {0, {{{1, 2}, {4, -1}}}, 2, 2, 3},  // 79 K(T1p+1)²/((T4p+1)(T2²p²+T3p+1))
    {-1, {{{1, 1}, {4, -1}}}, 2, 2, 3},  // 80 K(T1p+1)/(p(T4p+1)(T2²p²+T3p+1))
    {-1, {{{1, 1}, {4, -2}}}, 2, 2, 3},  // 81 K(T1p+1)/(p(T4p+1)²(T2²p²+T3p+1))
    {-1, {{{1, 2}, {4, -2}}}, 2, 2, 3},  // 82 K(T1p+1)²/(p(T4p+1)²(T2²p²+T3p+1))
    {-1, {{{1, 2}, {4, -3}}}, 2, 2, 3},  // 83 K(T1p+1)²/(p(T4p+1)³(T2²p²+T3p+1))
    {-1, {{{1, 2}, {4, -1}}}, 2, 2, 3},  // 84 K(T1p+1)²/(p(T4p+1)(T2²p²+T3p+1))
    {-1, {{{1, 1}, {4, 1}}}, 2, 2, 3},  // 85 K(T1p+1)(T4p+1)/(p(T2²p²+T3p+1))
    {-2, {{{1, 1}, {4, -1}}}, 2, 2, 3},  // 86 K(T1p+1)/(p²(T4p+1)(T2²p²+T3p+1))
    {-2, {{{1, 2}, {4, -2}}}, 2, 2, 3},  // 87 K(T1p+1)²/(p²(T4p+1)²(T2²p²+T3p+1))
    {-2, {{{1, 2}, {4, -1}}}, 2, 2, 3},  // 88 K(T1p+1)²/(p²(T4p+1)(T2²p²+T3p+1))
    {-2, {{{1, 1}, {4, 1}}}, 2, 2, 3},  // 89 K(T1p+1)(T4p+1)/(p²(T2²p²+T3p+1))
    {-2, {{{1, 2}, {4, 1}}}, 2, 2, 3},  // 90 K(T1p+1)²(T4p+1)/(p²(T2²p²+T3p+1))
    {-3, {{{1, 2}, {4, -1}}}, 2, 2, 3},  // 91 K(T1p+1)²/(p³(T4p+1)(T2²p²+T3p+1))
    {-3, {{{1, 1}, {4, 1}}}, 2, 2, 3},  // 92 K(T1p+1)(T4p+1)/(p³(T2²p²+T3p+1))
    {-3, {{{1, 2}, {4, 1}}}, 2, 2, 3},  // 93 K(T1p+1)²(T4p+1)/(p³(T2²p²+T3p+1))
}};

// The task list in task order: a form and the arrangements of its consecutive tasks.
struct FormTasks {
    int form;
    // A row may use all ten places, as form 13 does, and then has no closing 0, so a reader must
    // also stop at ten.
    std::array<int, 10> arrangements;  // ended by 0
};

// The position in this list is the task number. Inserting or removing an entry renumbers
// everything after it, which would upset LAC_CORNER_COUNT, the second-order limit 234, and the
// range and exclusions in draw_stability_task. Repeated rows and arrangements give equal entries
// under several numbers, so a uniform draw over the numbers picks them more often.
constexpr FormTasks TASK_ROWS[] = {
    {1, {1, 2, 3}},  // tasks 1-3
    {2, {1, 2, 3, 4, 5, 6}},  // tasks 4-9
    {3, {1, 5, 3}},  // tasks 10-12
    {4, {1, 2, 3, 4, 5, 6}},  // tasks 13-18
    {5, {1, 2, 3, 4, 5, 6}},  // tasks 19-24
    {6, {1, 2, 5}},  // tasks 25-27
    {7, {2, 4, 6}},  // tasks 28-30
    {8, {7, 8, 9, 10}},  // tasks 31-34
    {9, {11, 12, 13, 14}},  // tasks 35-38
    {10, {7, 15, 16, 17, 18, 19, 20, 21, 22}},  // tasks 39-47
    {11, {23, 11, 24, 8, 9, 25, 12, 26, 27}},  // tasks 48-56
    {12, {18, 7, 17, 15, 16}},  // tasks 57-61
    {13, {7, 24, 11, 18, 17, 23, 15, 21, 19, 28}},  // tasks 62-71
    {14, {1, 2, 3}},  // tasks 72-74
    {15, {1, 2, 3, 4, 5, 6}},  // tasks 75-80
    {16, {1, 5}},  // tasks 81-82
    {17, {1, 2, 3, 4, 5, 6}},  // tasks 83-88
    {18, {1, 2, 4}},  // tasks 89-91
    {19, {2, 4}},  // tasks 92-93
    {20, {7, 8, 9, 10}},  // tasks 94-97
    {21, {11, 12, 13, 14}},  // tasks 98-101
    {22, {7, 15, 16, 17, 18, 21}},  // tasks 102-107
    {23, {23, 11, 24, 8, 12, 26}},  // tasks 108-113
    {24, {18, 7, 17, 15}},  // tasks 114-117
    {25, {7, 24, 11, 18, 17, 23, 15, 21}},  // tasks 118-125
    {26, {7, 11, 18, 12, 29, 28}},  // tasks 126-131
    {27, {1}},  // tasks 132
    {28, {1, 4}},  // tasks 133-134
    {29, {1, 2, 4}},  // tasks 135-137
    {30, {1, 2, 4}},  // tasks 138-140
    {31, {2, 4}},  // tasks 141-142
    {32, {7}},  // tasks 143
    {33, {11, 12}},  // tasks 144-145
    {34, {23, 11, 24, 8, 12}},  // tasks 146-150
    {35, {7, 24, 11, 18, 17, 23}},  // tasks 151-156
    {36, {7, 11, 18, 12}},  // tasks 157-160
    {37, {7, 11, 18, 15, 21}},  // tasks 161-165
    {38, {11, 18, 17, 23, 15, 21, 16}},  // tasks 166-172
    {39, {7, 24, 17}},  // tasks 173-175
    {40, {1, 5}},  // tasks 176-177
    {41, {2, 4, 6}},  // tasks 178-180
    {42, {1, 3}},  // tasks 181-182
    {43, {1, 1, 4, 4}},  // tasks 183-186
    {44, {1, 1}},  // tasks 187-188
    {45, {2, 2, 4, 4}},  // tasks 189-192
    {46, {1, 1}},  // tasks 193-194
    {47, {1, 4, 2, 3, 6}},  // tasks 195-199
    {48, {1, 1, 2, 2, 3, 3}},  // tasks 200-205
    {49, {11, 11}},  // tasks 206-207
    {50, {7, 7, 24, 24}},  // tasks 208-211
    {51, {7, 7}},  // tasks 212-213
    {52, {7, 7, 11, 11, 18, 18, 15, 15}},  // tasks 214-221
    {53, {11, 11, 18, 18, 17, 17, 23, 23}},  // tasks 222-229
    {54, {7, 24}},  // tasks 230-231
    {55, {7, 18}},  // tasks 232-233
    {56, {1, 2, 3, 4, 5, 6}},  // tasks 234-239
    {57, {1, 2, 3, 4, 5, 6}},  // tasks 240-245
    {58, {1, 2, 3, 4, 5, 6}},  // tasks 246-251
    {59, {1, 2, 4, 5}},  // tasks 252-255
    {60, {1, 2, 3, 4, 5, 6}},  // tasks 256-261
    {61, {1, 2, 3, 4, 5, 6}},  // tasks 262-267
    {62, {1, 2, 4, 5}},  // tasks 268-271
    {63, {1, 2, 4, 5}},  // tasks 272-275
    {64, {1, 2, 4, 5}},  // tasks 276-279
    {65, {1, 2, 3, 4, 5, 6}},  // tasks 280-285
    {66, {1, 3, 6}},  // tasks 286-288
    {67, {1, 4}},  // tasks 289-290
    {68, {1, 4}},  // tasks 291-292
    {69, {1, 2, 4}},  // tasks 293-295
    {70, {2, 3}},  // tasks 296-297
    {71, {1, 2, 3, 4, 5, 6}},  // tasks 298-303
    {67, {1, 4}},  // again, in tasks 304-318
    {68, {1, 4}},  // again, in tasks 304-318
    {69, {1, 2, 4}},  // again, in tasks 304-318
    {70, {2, 3}},  // again, in tasks 304-318
    {71, {1, 2, 3, 4, 5, 6}},  // again, in tasks 304-318
    {72, {1, 1, 1, 1, 1, 1, 1, 1}},  // tasks 319-326
    {73, {2, 2, 2, 2, 2, 2}},  // tasks 327-332
    {74, {1, 2, 4, 1, 2, 4, 1, 2, 4}},  // tasks 333-341
    {75, {1, 2, 3, 4, 5, 6}},  // tasks 342-347
    {76, {1, 2, 3, 4, 5, 6}},  // tasks 348-353
    {77, {1, 2, 3, 4, 5, 6}},  // tasks 354-359
    {78, {1, 2, 4, 5}},  // tasks 360-363
    {79, {1, 2, 3, 4, 5, 6}},  // tasks 364-369
    {80, {1, 2, 3, 4, 5, 6}},  // tasks 370-375
    {81, {1, 2, 4, 5}},  // tasks 376-379
    {82, {1, 2, 4, 5}},  // tasks 380-383
    {83, {1, 2, 4, 5}},  // tasks 384-387
    {84, {1, 2, 3, 4, 5, 6}},  // tasks 388-393
    {85, {1, 3, 6}},  // tasks 394-396
    {86, {1, 4}},  // tasks 397-398
    {87, {1, 4}},  // tasks 399-400
    {88, {1, 2, 4}},  // tasks 401-403
    {89, {2, 3}},  // tasks 404-405
    {90, {1, 2, 3, 4, 5, 6}},  // tasks 406-411
    {86, {1, 4}},  // again, in tasks 412-426
    {87, {1, 4}},  // again, in tasks 412-426
    {88, {1, 2, 4}},  // again, in tasks 412-426
    {89, {2, 3}},  // again, in tasks 412-426
    {90, {1, 2, 3, 4, 5, 6}},  // again, in tasks 412-426
    {91, {1, 1, 1, 1, 1, 1, 1, 1}},  // tasks 427-434
    {92, {2, 2, 2, 2, 2, 2}},  // tasks 435-440
    {93, {1, 2, 4, 1, 2, 4, 1, 2, 4}},  // tasks 441-449
};

// A to D are corner numbers: A is the corner of lowest frequency. They serve both as values in
// ARRANGEMENTS and as indices into the drawn order.
constexpr int A = 1, B = 2, C = 3, D = 4;

}  // namespace

// Row r tells which corner each slot of a form takes, with 0 for no corner. Rows 1 to 6 are the
// orders of three corners, and rows 7 to 29 those of four, except B A D C. A form must be paired
// with rows of its own corner count: a 0 met in a used slot would send its slope change to the
// unused element 0.
constexpr std::array<ArrangementRow, ARRANGEMENT_COUNT + 1> ARRANGEMENTS{{
    {},
    {0, A, B, C, 0}, {0, B, A, C, 0}, {0, C, A, B, 0}, {0, A, C, B, 0}, {0, B, C, A, 0},
    {0, C, B, A, 0},  // 1..6
    {0, A, B, C, D}, {0, B, A, C, D}, {0, C, A, B, D}, {0, D, A, B, C}, {0, A, C, B, D},
    {0, B, C, D, A}, {0, D, A, C, B}, {0, C, A, D, B}, {0, B, C, A, D}, {0, C, B, A, D},
    {0, A, C, D, B}, {0, A, D, B, C}, {0, C, D, A, B}, {0, D, C, A, B}, {0, B, D, A, C},
    {0, D, B, A, C}, {0, A, D, C, B}, {0, A, B, D, C}, {0, D, B, C, A}, {0, C, B, D, A},
    {0, D, C, B, A}, {0, C, D, B, A}, {0, B, D, C, A},  // 7..29
}};

namespace {

// Translates the number t of a time constant into its slot in an arrangement row, or 0 when it
// makes no corner of its own. Forms without a second-order factor have damping_t 0, so the first
// test does not touch their T1 to T4.
constexpr int arrangement_slot_of(int form, int t) {
    const LacForm& f = LAC_FORMS[form];
    if (t == f.damping_t) return 0;
    // From form 75 on the second-order factor holds T2, yet it still takes slot 3 as in forms 56
    // to 74, so T4 moves up to slot 2. Both groups can thus share the same arrangement rows.
    if (form >= 75) return t == 1 ? 1 : t == 4 ? 2 : t == 2 ? 3 : 0;
    // The extra one admits the second-order T. In form 56 that is T3, with two first-order factors
    // before it; in form 1, with three factors and no second-order one, T4 gives 0.
    return t <= f.factor_count + (f.second_order_t != 0 ? 1 : 0) ? t : 0;
}

// Form 2 with arrangement 2 (B A C) shows the rule: T1 adds +20 at corner 2, the squared T2 adds
// -40 at corner 1 and T3 adds -20 at corner 3. Starting from 0, the sections slope 0, -40, -20 and
// -40 dB per decade.
constexpr LacTaskEntry slope_rule(int form, int arrangement) {
    const LacForm& f = LAC_FORMS[form];
    const ArrangementRow& row = ARRANGEMENTS[arrangement];
    LacTaskEntry entry{form, arrangement, {}, 0};
    std::array<int, 5> change{};  // slope change at corners 1..4 in ascending frequency
    for (int i = 0; i < f.factor_count; ++i)
        change[row[arrangement_slot_of(form, f.factors[i].t)]] += 20 * f.factors[i].exponent;
    int corners = f.factor_count;
    // A second-order lag bends the asymptote by 40 dB per decade at a single corner. In form 61
    // with arrangement 2 that is corner 3, and the sections slope -20, -40, -20 and -60.
    if (f.second_order_t != 0) {
        entry.resonance_corner = row[arrangement_slot_of(form, f.second_order_t)];
        change[entry.resonance_corner] -= 40;
        ++corners;
    }
    // Filled first, so that sections beyond the last corner keep the marker. With three corners,
    // slopes 1 to 4 are real and slopes[5] stays marked.
    entry.slopes.fill(NO_SECTION_SLOPE);
    entry.slopes[0] = 0;
    entry.slopes[1] = 20 * f.p_power;
    // slopes[j] belongs to the section left of corner j and slopes[j + 1] to the one right of it,
    // so n corners give n + 1 sections.
    for (int j = 1; j <= corners; ++j) entry.slopes[j + 1] = entry.slopes[j] + change[j];
    return entry;
}

// Numbers tasks from 1 by counting before it stores; entry 0 keeps its default. The evaluation is
// constant, so a list longer than the entries array would fail to compile rather than write past
// the end.
constexpr LacTaskCatalogue build_catalogue() {
    LacTaskCatalogue catalogue{};
    int t = 0;
    for (const FormTasks& row : TASK_ROWS)
        for (int i = 0; i < 10 && row.arrangements[i] != 0; ++i)
            catalogue.entries[++t] = slope_rule(row.form, row.arrangements[i]);
    return catalogue;
}

}  // namespace

constexpr LacTaskCatalogue LAC_TASK_CATALOGUE = build_catalogue();

// The index is not checked; form 0 is the empty filler entry.
const LacForm& lac_form(int form) { return LAC_FORMS[form]; }

int arrangement_slot(int form, int t) { return arrangement_slot_of(form, t); }

// Fills only what follows from the number. Time constants, corner frequencies, damping and gain
// are still to be set by the functions below, and t must be a valid task number because nothing
// checks it.
LacTask lac_task_of_number(int t) {
    const LacTaskEntry& entry = LAC_TASK_CATALOGUE[t];
    LacTask task;
    task.number = t;
    task.form = entry.form;
    // Comes from a separate table and must agree with the corners slope_rule counted, since the
    // later code uses it to pick entries from slopes.
    task.corner_count = LAC_CORNER_COUNT[t];
    task.slopes = entry.slopes;
    task.section_slopes.fill(NO_SECTION_SLOPE);
    task.section_slopes[0] = 0;
    for (int j = 1; j <= 5; ++j) task.section_slopes[j] = entry.slopes[j];
    // Task 234 is the first with form 56, and every row from there on has a form with a
    // second-order factor.
    task.second_order = t >= 234;
    task.resonance_corner = entry.resonance_corner;
    return task;
}

// Draws one table index for each corner, strictly falling from A onwards, and then hands them to
// the slots. Each range depends on the index drawn before it, so the calls cannot be reordered,
// and scripted draws in tests rely on the same sequence and number of calls.
TimeConstantIndices draw_time_constant_indices(platform::Pc& pc, int t) {
    const int r = LAC_TASK_CATALOGUE[t].arrangement;
    TimeConstantIndices drawn;
    std::array<int, 5>& order = drawn.order;
    // With below(n) giving 0 to n - 1, this is 22 to 37. The range is high enough to leave room
    // for the smaller indices that follow.
    order[A] = pc.rng.below(16) + 22;
    if (r <= 6) {
        // Gives 8 up to one less than A. Starting at 8 guarantees that at least 1 to 7 remain for
        // C.
        order[B] = pc.rng.below(order[A] - 8) + 8;
        // At most B - 1 before the cap, and the cap can only lower it, so the indices stay
        // distinct. With B at 30 the draw reaches 29 and is cut to 22.
        order[C] = std::min(pc.rng.below(order[B] - 1) + 1, 22);
        order[D] = 0;
    } else {
        // Four corners need more room, so B starts at 15 and C at 8, which leaves at least 1 to 7
        // for D. Each index is again below the previous one.
        order[B] = pc.rng.below(order[A] - 15) + 15;
        order[C] = std::min(pc.rng.below(order[B] - 8) + 8, 29);
        order[D] = std::min(pc.rng.below(order[C] - 1) + 1, 22);
    }
    // Arrangement 2 (B A C) puts the index of B into slot 1 and that of A into slot 2; its fourth
    // letter is 0, so slot 4 stays 0.
    for (int slot = 1; slot <= 4; ++slot) {
        const int letter = ARRANGEMENTS[r][slot];
        drawn.slot[slot] = letter == 0 ? 0 : order[letter];
    }
    return drawn;
}

// Stores the same draw in two orders: T by its number in the formula, by way of the slots, and the
// corners by ascending frequency, by way of the order. The second holds only if
// TIME_CONSTANT_VALUES rises with its index, because corner 1 has the largest index.
void set_time_constants(LacTask& task, const TimeConstantIndices& indices) {
    task.time_constant_index = indices.slot;
    task.corner_order = indices.order;
    for (int t = 1; t <= 4; ++t) {
        const int slot = arrangement_slot(task.form, t);
        const int index = slot == 0 ? 0 : indices.slot[slot];
        // The T of the damping term has slot 0 and so gets NO_CORNER here; the caller has to
        // compute it afterwards.
        task.T[t] = index == 0 ? NO_CORNER : TIME_CONSTANT_VALUES[index];
    }
    // Clears corners left by an earlier draw, so entries past corner_count do not pass for real
    // ones.
    task.corner_frequencies.fill(NO_CORNER);
    for (int i = 1; i <= task.corner_count; ++i) {
        // A factor Tp+1 bends at w = 1/T, so a time constant of 0.5 puts its corner at 2.
        task.corner_frequencies[i] = 1 / TIME_CONSTANT_VALUES[indices.order[i]];
        task.corner_columns[i] = frequency_to_column(task.corner_frequencies[i]);
    }
    // Reads a corner frequency, so it has to follow the loop that fills them.
    task.resonance_frequency =
        task.second_order ? task.corner_frequencies[task.resonance_corner] : NO_CORNER;
}

// Keeps one task number for up to five usable tries with new time constants and gain, then picks
// another number. It returns only with a task that passed lac_fits_screen and has no limit on the
// number of rounds.
void draw_stability_task(platform::Pc& pc, LacTask& task) {
    constexpr int EXCLUDED[] = {13, 14, 16, 19, 22, 28};
    for (;;) {
        pc.gfx.set_colour(platform::CYAN);
        pc.gfx.set_line(platform::LineStyle::Solid, 1);
        // Wipes rows 21 to 61 of the screen again in every round, before the next number is drawn.
        for (int y = 21; y <= 61; ++y) pc.gfx.draw_line(0, y, 629, y);
        int t = 0;
        do {
            // Gives 3 to 341, which ends with the tasks of form 74; the excluded numbers are
            // simply drawn again. Forms 75 and later are therefore not reached from here.
            t = pc.rng.below(339) + 3;
        } while (std::find(std::begin(EXCLUDED), std::end(EXCLUDED), t) != std::end(EXCLUDED));
        task = lac_task_of_number(t);
        for (int attempt = 1; attempt <= 6; ++attempt) {
            set_time_constants(task, draw_time_constant_indices(pc, t));
            if (task.second_order) {
                const LacForm& form = lac_form(task.form);
                task.damping = 0.05;
                // The factor is T²p² + 2dTp + 1 with d the damping, so its middle coefficient is
                // 0.1 T here: 0.05 for a T of 0.5. It must follow set_time_constants, which resets
                // this entry on each try.
                task.T[form.damping_t] = 2 * task.damping * task.T[form.second_order_t];
            }
            // Drawn last, after all time constants, and before the fit test, which needs K for the
            // height of the curve.
            task.gain_index = pc.rng.below(37) + 1;
            task.K = GAIN_VALUES[task.gain_index];
            // The sixth try never yields a task, whatever the test says.
            if (lac_fits_screen(task) && attempt < 6) return;
        }
    }
}

// Walks along the asymptotic LAC in screen units, 100 columns to a decade and one row to a dB with
// y growing downwards, and tests its height at every step. The task must have its corners, slopes,
// K and resonance set beforehand.
bool lac_fits_screen(const LacTask& task) {
    const int n = task.corner_count;
    const std::array<int, 6>& s = task.slopes;
    // Columns of a frequency with other offsets than the plot's 280.
    const auto column = [](double w, int offset) {
        return static_cast<int>(std::round(100 * std::log10(w) + offset));
    };
    // Compared with the plot's offset of 280, the walk begins 50 columns, half a decade, before
    // the first corner and ends as far after the last, clamped to columns 20 and 620.
    const int x_start = std::max(column(task.corner_frequencies[1], 230), 20);
    const int x_end = std::min(column(task.corner_frequencies[n], 330), 620);
    const int x_res = task.second_order ? column(task.resonance_frequency, 260) : 0;
    // Start height: K = 1 gives row 150, and a larger K moves it up. With K = 10, a first slope of
    // -20 and a start at column 61 the result is 150 - 20 - 40 = 90.
    double y = 150 - 20 * std::log10(task.K) + s[1] * (261.0 - x_start) / 100;
    double y_eff = y;
    bool fits = true, high = false, low = false;
    for (int x = x_start; x < x_end + 5; x += 10) {
        int slope = s[1];
        // Corner columns ascend, so the last corner left of x decides the slope. A corner exactly
        // at x does not count until the next step.
        for (int j = 1; j <= n; ++j)
            if (task.corner_columns[j] < x) slope = s[j + 1];
        // A step of 10 columns is a tenth of a decade, so a slope of -40 lowers the curve by 4
        // rows.
        y -= slope / 10.0;
        // Near the resonance the height is judged 20 rows higher, to allow for the peak: with
        // damping 0.05 it is about 1/(2 * 0.05) = 10 times, or 20 dB. The lift goes into y_eff
        // alone, so the following steps are not shifted.
        y_eff = task.second_order && std::abs(x - x_res) < 10 ? y - 20 : y;
        if (y_eff < 67 || y_eff > 286) fits = false;
        if (y_eff < 141) high = true;
        if (y_eff > 169) low = true;
    }
    // The curve must come above row 141 and also below row 169, so it has to pass through the
    // middle band around row 150. A curve lying on one side of it is refused even if it fits the
    // plot.
    if (!(high && low)) return false;
    // Extends the last slope from the end of the walk to column 615 and requires the curve to be
    // at row 160 or lower there. From row 100 at column 515 a slope of -40 reaches only row 140,
    // so that task is refused; -60 would reach 160 and pass.
    const double z = y_eff - (615 - x_end) * s[n + 1] / 100.0;
    return fits && z >= 160;
}

}  // namespace lac
