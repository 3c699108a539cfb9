#include "labs/phase/help_pages.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "kit/glyphs.hpp"
#include "labs/phase/worked_example.hpp"

namespace phase {
namespace {

using platform::Font;
using platform::Framebuffer;
using platform::LineStyle;

constexpr int WHITE = platform::WHITE, GREY = platform::LIGHT_GREY;

// Line k (from 0) of a page is drawn at (88, 48 + 8k); the glyphs, figures and formulas of
// each page fall into blanks left for them in its lines. The Laplace variable is the Latin p
// here, as in the quoted lines; Latin p letters stand inside a few Cyrillic words as stored.
constexpr std::array<std::string_view, 160> LINES = {
    "",  // lines are numbered from 1
    // page 1: lines 1..31
    "  Фазо-частотной хаpактеpистикой (ФЧХ) называется аpгумент",
    "частотной пеpедаточной функции (ЧПФ):",
    "",
    "                    (w) = arg W(jw).",
    "",
    "  ЧПФ получают из передаточной функции (ПФ) W(p) заменой",
    "оператора p на jw (j - мнимая единица, w - круговая",
    "частота):",
    "                  W(jw) = W(p)│     .",
    "                              │p=jw",
    "  ЧПФ - комплексная функция частоты, ее можно записать в",
    "алгебраической и показательной формах:",
    "",
    "",
    "                                      j (w)",
    "          W(jw) = U(w) + jV(w) = A(w)e    ,",
    "где  U(w) = Re W(jw) и V(w) = Im W(jw) - вещественная и",
    "     мнимая частотные характеристики,",
    "     A(w) = │W(jw)│ - АЧХ, или модуль ЧПФ,",
    "      (w) - ФЧХ, или аpгумент ЧПФ.",
    "",
    "  Для нахождения ФЧХ удобно записать ЧПФ в виде дроби,",
    "числитель и знаменатель которой - произведения простых",
    "сомножителей, комплексных функций частоты:",
    "",
    "                    z1 * z2",
    "           W(jw) = ─────────  ,",
    "                    z3 * z4",
    "",
    "где z1 = k , z2 = 1 + jwT , z3 =jw и т.д.",
    "",
    // page 2: lines 31..52
    "   Тепеpь аpгумент ЧПФ коppектно и удобно находится",
    "как разность сумм аргументов сомножителей числителя и",
    "знаменателя:",
    "    (w) = (arg z1 + arg z2) - (arg z3 + arg z4),",
    "",
    "  Аргумент комплексного числа Z = x + jy - это",
    "угол, который образует вектор Z с    Im                Z",
    "положительным направлением       y",
    "вещественной оси (рис.1).",
    "Угол отсчитывают от этой оси",
    "против часовой стрелки.",
    "  Для вектора в правой",
    "полуплоскости (x > 0)",
    "arg Z = arctg(y/x).                                     Re",
    "",
    "                                  0                   x",
    "                                            рис.1",
    "  В данной лабораторной работе использован ограниченный",
    "набор сомножителей ПФ (индексы при T варьируются):",
    "",
    "",
    // page 3: lines 52..81
    "  В заданную ПФ сомножители этих видов входят в разных",
    "сочетаниях. Для первых четырех видов arg Z равен главному",
    "значению арктангенса, которое при любых w заключено",
    "в пределах (рис.2)    -  /2 <  <  /2, и поэтому",
    "подробно рассмотрим только",
    "два последних вида.         Im",
    "Векторы сомножителей",
    "показаны на рис.2.",
    "Для w>0:",
    "",
    "",
    "",
    "",
    "",
    "",
    "Индексы при углах -",
    "номера видов в списке.",
    "  Для двух последних",
    "видов главное значение   0                              Re",
    "арктангенса может не",
    "совпадать с аргументом:",
    "вектор -1+jwT лежит",
    "во второй четверти,",
    "а вектор квадратного",
    "трехчлена переходит туда",
    "при больших частотах.",
    "Эти случаи рассмотрены",
    "далее.                                             рис.2",
    "",
    // page 4: lines 81..108
    "  Для определения аргумента Z = -1+Tjw обратимся к рис.3.",
    "Конец вектора Z лежит во второй четверти, и его аргумент",
    "заключен в пределах",
    "от  /2 до  , где главное значение арктангенса уже",
    "не совпадает с ним.",
    "                            Im",
    "  Z                    wT",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "                                                        Re",
    "",
    "  -1                       0                     1   рис.3",
    "  Вектор 1+jwT, зеркальный вектору Z относительно мнимой",
    "оси, лежит в первой четверти, и его аргумент равен",
    "главному значению arctg(wT). Аргумент Z дополняет этот",
    "угол до развернутого, поэтому при w>0",
    "",
    "",
    "       (w)=  +   =  -   =  -arctg(wT/1)=  -arctg(wT).",
    "",
    // page 5: lines 108..138
    "  Определяя аргумент Z = T p +T p+1, следует учесть,что при",
    "соотношении постоянных",
    "времени, заданном для T  и T  (T  >T /2), трехчлен имеет",
    "комплексные корни и не",
    "может быть разложен на простые сомножители. Формально",
    "по правилам для простых сомножителей получается",
    "",
    "",
    "",
    "",
    "",
    "но оно справедливо не во всем диапазоне",
    "         частот от 0 до    . Рассмотрим два случая. Первый,",
    "",
    "",
    "кости находится в первой четверти (рис.4), и формула (1)",
    "дает верное значение аргумента.",
    "Вещественная часть     Im",
    "Z положительна,   wT",
    "мнимая тоже, и",
    "вектор Z лежит в",
    "первой четверти.",
    "Его аргумент равен",
    "главному значению",
    "арктангенса, т.е.",
    "формула (1) верна",
    "для всех частот,                                     рис.4",
    "меньших частоты                       1-T w       Re",
    "сопряжения.        0",
    "",
    // page 6: lines 138..159
    "",
    "отрицательной, и конец вектора Z переходит во вторую",
    "четверть (рис.5). С учетом рис.3",
    "и рис.5 формула (1) для",
    "этих частот примет вид",
    "",
    "                            Im",
    "  Z                         Главное значение арктангенса",
    "                            дает здесь угол вектора Z с",
    "                            отрицательной вещественной",
    "                            полуосью, взятый со знаком",
    "                                     минус; аргумент Z",
    "                                     больше него на",
    "                                     развернутый угол, как",
    "                                     и у сомножителя",
    "                                     -1+Tjw.",
    "",
    "                                                        Re",
    "",
    "                           0                  рис.5",
    "  Тогда окончательное выражение для ФЧХ примет вид:",
};

constexpr std::array<int, 7> PAGE_TABLE = {1, 31, 52, 81, 108, 138, 159};

struct Segment {
    int x1, y1, x2, y2;
};

void draw_segments(Framebuffer& gfx, std::initializer_list<Segment> segments) {
    for (const Segment& s : segments) gfx.draw_line(s.x1, s.y1, s.x2, s.y2);
}

struct At {
    int x, y;
};

void draw_psi_glyphs(Framebuffer& gfx, std::initializer_list<At> places) {
    for (const At& a : places) kit::draw_psi_glyph(gfx, a.x, a.y, WHITE);
}

void draw_pi_glyphs(Framebuffer& gfx, std::initializer_list<At> places) {
    for (const At& a : places) kit::draw_pi_glyph(gfx, a.x, a.y, WHITE);
}

struct TextAt {
    int x, y;
    const char* text;
};

void draw_texts(Framebuffer& gfx, int colour, std::initializer_list<TextAt> texts) {
    for (const TextAt& t : texts) kit::draw_text_in_colour(gfx, t.x, t.y, colour, t.text);
}

// Texts in the small stroked font at a size, then the 8x8 font again.
void draw_small_texts(Framebuffer& gfx, int size, std::initializer_list<TextAt> texts) {
    gfx.set_text_style(Font::SmallStroked, size);
    draw_texts(gfx, WHITE, texts);
    gfx.set_text_style(Font::Bitmap8x8, 1);
}

// An angle of a figure: an arc about the origin, with an arrow head at `tip` pointing in the
// direction `towards` (degrees, counter-clockwise from the right) unless `towards` is NONE.
struct AngleArc {
    int from, to, radius;
    At tip;
    int towards;
};
constexpr int NONE = 1000;

// A figure of vectors on the complex plane: dashed projections (the first drawn by the
// paging hint), the Im axis from `top` to `bottom` and the Re axis from `left` to `right`
// with their arrow heads, the vectors from the origin to their tips and the angle arcs, all in
// light grey with solid lines once the projections are drawn.
struct VectorFigure {
    At origin;
    int top, bottom, left, right;
    std::initializer_list<Segment> projections;
    std::initializer_list<At> tips;
    std::initializer_list<AngleArc> angles;
};

// The two strokes of an arrow head at (x, y) on an arc, the arc running on in the direction
// `degrees` (counter-clockwise from the right, up on the screen positive).
void draw_arc_arrow(Framebuffer& gfx, int x, int y, int degrees) {
    for (int side : {-35, 35}) {
        const double back = (degrees + 180 + side) * std::numbers::pi / 180;
        gfx.draw_line(x, y, x + static_cast<int>(std::lround(5 * std::cos(back))),
                      y - static_cast<int>(std::lround(5 * std::sin(back))));
    }
}

void solid(Framebuffer& gfx) { gfx.set_line(LineStyle::Solid, 1); }

void draw_vector_figure(Framebuffer& gfx, const VectorFigure& f) {
    // The paging hint of every page but the first starts the figure: it leaves light grey and
    // the dashed style set and draws the first projection.
    gfx.set_colour(GREY);
    gfx.set_line(LineStyle::Dashed, 1);
    draw_segments(gfx, f.projections);
    solid(gfx);
    const int x = f.origin.x, y = f.origin.y;
    draw_segments(gfx, {{x, f.top, x, f.bottom},
                        {x, f.top, x - 2, f.top + 2},
                        {x, f.top, x + 2, f.top + 2},
                        {f.left, y, f.right, y},
                        {f.right, y, f.right - 4, y - 2},
                        {f.right, y, f.right - 4, y + 2}});
    for (const At& tip : f.tips) gfx.draw_line(x, y, tip.x, tip.y);
    for (const AngleArc& a : f.angles) {
        gfx.draw_arc(x, y, a.from, a.to, a.radius);
        if (a.towards != NONE) draw_arc_arrow(gfx, a.tip.x, a.tip.y, a.towards);
    }
}

void draw_page_1(Framebuffer& gfx) { draw_psi_glyphs(gfx, {{237, 74}, {400, 162}, {127, 202}}); }

// Page 2: the difference of the arguments, figure 1 (the argument of Z as the angle of its
// vector) and the list of the six kinds of factor.
void draw_page_2(Framebuffer& gfx) {
    draw_vector_figure(gfx, {{371, 172}, 104, 172, 371, 554, {{371, 116, 523, 116}, {523, 170, 523, 116}},
                             {{519, 118}}, {{0, 25, 75, {440, 148}, 115}}});
    draw_psi_glyphs(gfx, {{111, 82}, {453, 153}});
    draw_texts(gfx, WHITE, {{118, 222, "1)  Z = K ;"},
                            {118, 232, "2)  Z = p       ( Z = jw );"},
                            {118, 242, "3)  Z = Tp+1    ( Z = Tjw+1 );"},
                            {118, 252, "4)  Z = 1-Tp    ( Z = 1-Tjw );"},
                            {118, 262, "5)  Z = -1+Tp   ( Z = -1+Tjw );"},
                            {118, 278, "6)  Z = T p +T p+1    ( Z = jwT +1-T w  ), при T <2T ;"},
                            {190, 273, "2"}, {206, 273, "2"}, {406, 273, "2"}, {422, 273, "2"},
                            {188, 282, "1"}, {228, 282, "2"}, {364, 282, "2"}, {406, 282, "1"},
                            {500, 282, "2"}, {532, 282, "1"}});
}

// Page 3: the principal value's bounds, figure 2 (the vectors of jw, Tjw+1 and 1-Tjw) and
// the arguments of the first four kinds.
void draw_page_3(Framebuffer& gfx) {
    draw_vector_figure(gfx, {{299, 196}, 102, 284, 299, 543,
                             {{299, 116, 483, 116}, {483, 276, 483, 116}, {299, 276, 483, 276}},
                             {{483, 116}, {483, 276}},
                             {{0, 30, 110, {396, 155}, 120}, {332, 360, 95, {383, 232}, 242}, {0, 90, 73, {303, 140}, 180}}});
    draw_psi_glyphs(gfx, {{413, 176}, {398, 216}, {343, 140}, {323, 82}});
    draw_small_texts(gfx, 4, {{420, 178, "3"}, {405, 218, "4"}, {350, 142, "2"}});
    draw_pi_glyphs(gfx, {{275, 80}, {349, 80}, {178, 144}});
    draw_texts(gfx, WHITE, {{108, 134, "1)   (w)=0;"},
                            {108, 144, "2)   (w)= /2;"},
                            {108, 154, "3)   (w)=arctg(Tw);"},
                            {108, 164, "4)   (w)=-arctg(Tw)."}});
    draw_psi_glyphs(gfx, {{140, 136}, {140, 146}, {140, 156}, {140, 166}});
    gfx.set_colour(WHITE);
    draw_segments(gfx, {{312, 85, 315, 88}, {312, 86, 315, 89}, {336, 85, 339, 88}, {336, 86, 339, 89}});
}

// Page 4: the argument of -1+Tjw from its mirror image 1+Tjw, figure 3.
void draw_page_4(Framebuffer& gfx) {
    draw_vector_figure(gfx, {{299, 196}, 102, 206, 105, 543,
                             {{115, 116, 483, 116}, {483, 196, 483, 116}, {115, 196, 115, 116}},
                             {{483, 116}, {115, 116}},
                             {{0, 30, 110, {}, NONE}, {0, 150, 75, {234, 167}, 240}, {150, 180, 110, {202, 155}, 60}}});
    draw_psi_glyphs(gfx, {{413, 176}, {245, 137}, {173, 176}, {133, 258}, {201, 258}, {261, 258}});
    draw_pi_glyphs(gfx, {{108, 80}, {163, 80}, {179, 256}, {237, 256}, {291, 256}, {411, 256}});
    draw_small_texts(gfx, 3, {{209, 260, "3"}, {181, 178, "3"}, {269, 260, "2"}, {421, 178, "2"}});
}

// Page 5: the argument of the quadratic factor, formula (1) and its first case, figure 4.
void draw_page_5(Framebuffer& gfx) {
    draw_vector_figure(gfx, {{259, 284}, 195, 292, 255, 503, {{259, 204, 443, 204}, {443, 284, 443, 204}},
                             {{443, 204}}, {{0, 30, 110, {356, 243}, 120}}});
    draw_psi_glyphs(gfx, {{370, 262}, {118, 126}});
    draw_texts(gfx, WHITE, {// T1²p²+T2p+1 in the first line, the subscripts of the third
                            {297, 51, "2"}, {295, 60, "1"}, {313, 51, "2"}, {335, 60, "2"},
                            {271, 76, "1"}, {311, 76, "2"}, {343, 76, "1"}, {375, 76, "2"},
                            // formula (1)
                            {118, 124, " (w)=argZ=arg(jwT +1-T w )=arctg               (1)  "},
                            {252, 128, "2"}, {292, 128, "1"}, {294, 119, "2"}, {310, 119, "2"},
                            {387, 114, "wT "}, {379, 135, "1-w T "},
                            {401, 118, "2"}, {403, 130, "2"}, {419, 130, "2"}, {417, 139, "1"},
                            // the first case
                            {88, 164, "при Т w <1 (w<1/T ).Изображающая точка на комплексной плос-"},
                            {126, 168, "1"}, {128, 159, "2"}, {144, 159, "2"}, {222, 168, "1"},
                            // figure 4: the imaginary part wT2, the real part 1-T1²w²
                            {245, 204, "2"}, {413, 276, "1"}, {415, 267, "2"}, {431, 267, "2"}});
    gfx.set_colour(WHITE);
    draw_segments(gfx, {{377, 128, 427, 128}});
    gfx.draw_ellipse(287, 156, 0, 360, 3, 2);  // the infinity sign
    gfx.draw_ellipse(293, 156, 0, 360, 3, 2);
}

// Page 6: the second case, figure 5, and the final two-case formula.
void draw_page_6(Framebuffer& gfx) {
    draw_vector_figure(gfx, {{299, 204}, 110, 214, 105, 543, {{115, 124, 299, 124}, {115, 204, 115, 124}},
                             {{115, 124}}, {{0, 150, 75, {234, 175}, 240}}});
    draw_psi_glyphs(gfx, {{245, 145}, {323, 90}, {173, 257}});
    draw_pi_glyphs(gfx, {{369, 88}});
    draw_texts(gfx, WHITE, {// the second case: T1²w² > 1 (w > 1/T1)
                            {96, 53, "Второй,при Т w >1 (w>1/T ).Вещественная часть Z становится"},
                            {190, 57, "1"}, {192, 48, "2"}, {208, 48, "2"}, {286, 57, "1"},
                            // the argument for w > 1/T1
                            {323, 88, " (w)=  -arctg        , w>1/T "},
                            {443, 78, "wT "}, {435, 99, "T w -1"},
                            {457, 82, "2"}, {443, 94, "2"}, {459, 94, "2"}, {441, 103, "1"}, {545, 92, "1"},
                            {173, 255, " (w)="}});
    gfx.set_colour(WHITE);
    draw_segments(gfx, {{432, 92, 482, 92}});
    draw_two_case_quadratic_phase(gfx, 23, 285, "1", "2");
}

void draw_footer_hint(Framebuffer& gfx, int page) {
    if (page == 1) kit::draw_text_in_colour(gfx, 189, 296, platform::YELLOW, kit::HINT_FIRST_PAGE);
    else if (page == 6) kit::draw_text_in_colour(gfx, 213, 296, platform::YELLOW, kit::HINT_LAST_PAGE);
    else kit::draw_text_in_colour(gfx, 213, 296, platform::YELLOW, kit::HINT_MIDDLE_PAGE);
}

}  // namespace

const kit::HelpBook PHASE_HELP_BOOK{LINES, PAGE_TABLE};

void draw_phase_help_figures(Framebuffer& gfx, int page) {
    solid(gfx);
    switch (page) {
    case 1: draw_page_1(gfx); break;
    case 2: draw_page_2(gfx); break;
    case 3: draw_page_3(gfx); break;
    case 4: draw_page_4(gfx); break;
    case 5: draw_page_5(gfx); break;
    case 6: draw_page_6(gfx); break;
    default: break;
    }
    solid(gfx);
    gfx.set_text_style(Font::Bitmap8x8, 1);
}

void draw_phase_help_page(Framebuffer& gfx, int page) {
    kit::draw_panel_frame(gfx, {kit::HELP_FOOTER_LEFT, kit::HELP_FOOTER_RIGHT});
    kit::draw_book_page_lines(gfx, PHASE_HELP_BOOK, page, 88, 48, WHITE);
    draw_footer_hint(gfx, page);
    draw_phase_help_figures(gfx, page);
}

void show_phase_help_pages(platform::Pc& pc) {
    kit::show_help_pages(pc, PHASE_HELP_BOOK.page_count(), 1, draw_phase_help_page);
}

}  // namespace phase
