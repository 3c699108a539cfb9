/*
 * Builds the six help pages of the lab from one flat list of text lines, then overlays what the
 * font cannot show: psi and pi glyphs, radicals, frames and two figures. The page table cuts the
 * list into pages, and compile-time checks tie the two together. A page is drawn as frame, text,
 * yellow heading and hint, then figures. Glyph and figure coordinates are absolute pixels matched
 * to blanks in the text, so moving a line or changing its spacing means moving the matching
 * coordinates too. Colour and line style are shared framebuffer state that one drawing step leaves
 * to the next.
 */
#include "labs/afc/help_pages.hpp"

#include <array>
#include <string_view>

#include "kit/glyphs.hpp"

namespace afc {
namespace {

using platform::Framebuffer;
using platform::LineStyle;

// Line k (from 0) of a page is drawn at (88, 48 + 8k); the glyphs and figures of each page
// fall into blanks left for them in its lines.
constexpr std::array<std::string_view, 140> LINES = {
    "",  // lines are numbered from 1
    // page 1: lines 1..30
    "1. Амплитудно-частотной хаpактеpистикой (АЧХ) называется",
    "модуль частотной передаточной функции (ЧПФ) W(jw):",
    "",
    "                    A(w) = │W(jw)│ .",
    "",
    "  ЧПФ получают из передаточной функции (ПФ) W(р) заменой",
    "комплексной переменной р на jw (j - мнимая единица, w -",
    "круговая частота):",
    "                  W(jw) = W(р)│     .",
    "                              │р=jw",
    "  ЧПФ является комплексной функцией частоты w, и ее можно",
    "записать в алгебраической и показательной формах:",
    "",
    "",
    "                                      j (w)",
    "          W(jw) = U(w) + jV(w) = A(w)e     ,",
    "где  U(w) = Re W(jw)  - вещественная и",
    "     V(w) = Im W(jw)  - мнимая частотные характеристики,",
    "     A(w) = │W(jw)│   - АЧХ, или модуль ЧПФ,",
    "      (w) = arg W(jw) - ФЧХ, или аргумент ЧПФ.",
    "",
    "  Для расчета АЧХ удобен метод, при котором ПФ W(р)",
    "записывают в виде дроби, числитель и знаменатель которой",
    "разложены на простые сомножители:",
    "",
    "                    z1 * z2",
    "           W(р) = ───────── ,",
    "                    z3 * z4",
    "где zi - сомножители вида K, р, Tр + 1 и т.п.",
    // page 2: lines 30..53
    "",
    "  Сомножители второго и более высоких порядков с веще-",
    "ственными корнями предварительно разлагают на сомножители",
    "первой степени; квадратный трехчлен с комплексными корнями",
    "оставляют целиком. Заменив р на jw, получим",
    "",
    "                 z1(jw) * z2(jw)",
    "        W(jw) = ───────────────── ,",
    "                 z3(jw) * z4(jw)",
    "",
    "где каждый сомножитель zi(jw) = xi + jyi - комплексное",
    "число. Модуль произведения комплексных чисел равен произве-",
    "дению их модулей, а модуль частного - частному модулей,",
    "поэтому АЧХ есть произведение модулей сомножителей числи-",
    "теля, деленное на произведение модулей сомножителей",
    "знаменателя:",
    "",
    "                 │z1(jw)│ * │z2(jw)│",
    "        A(w) = ───────────────────── .",
    "                 │z3(jw)│ * │z4(jw)│",
    "  Модуль комплексного числа z = x + jy вычисляется так:",
    "",
    "    │z│ = │x + jy│ =   x*x + y*y .",
    // page 3: lines 53..73
    "",
    "2. Фазо-частотной хаpактеpистикой (ФЧХ) называется аpгумент",
    "частотной передаточной функции:",
    "",
    "                   (w) = arg W(jw) .",
    "",
    "  Аргумент произведения комплексных чисел равен сумме их",
    "аргументов, а аргумент частного - разности аргументов",
    "делимого и делителя. Поэтому для ЧПФ, записанной в виде",
    "",
    "                 z1(jw) * z2(jw)",
    "        W(jw) = ───────────────── ,",
    "                 z3(jw) * z4(jw)",
    "",
    "ФЧХ равна сумме аргументов сомножителей числителя за выче-",
    "том суммы аргументов сомножителей знаменателя:",
    "",
    "",
    "",
    "    (w) = (arg z1 + arg z2) - (arg z3 + arg z4) .     (1)",
    // page 4: lines 73..103
    "",
    "  Аргументом комплексного числа z = x + jy называется угол",
    "между положительным направлением вещественной оси и векто-",
    "ром, изображающим z на комплексной плоскости:   = arg z.",
    "Модуль r = │z│ - длина этого вектора (рис.1).",
    "",
    "  Значение угла   находят по его тангенсу.",
    "Главное значение арктангенса ограничено: оно равно углу",
    "лишь при -  /2 <   < +  /2 ,",
    "т.е. при x > 0",
    "(вектор в правой полуплоскости).",
    "",
    "Величины r и   - полярные координаты точки z,",
    "              j",
    "и тогда z = re   - показательная форма числа z.",
    "                                     Im",
    "  Из рис.1 видно, что",
    "                                  y",
    "                  tg   = y/x .",
    "",
    "  Поэтому                                  r",
    "   при x > 0:   = arctg(y/x),",
    "",
    "   при x < 0:  =  + arctg(y/x).                         Re",
    "При этом угол   отсчитывают",
    "против часовой стрелки.           0                   x",
    "                                            рис.1",
    "Для x > 0       = arctg(y/x)   (2)",
    "",
    "При x = 0 (сомножитель jw) вектор направлен по оси Im.",
    // page 5: lines 103..110
    "",
    "  Подставив (2) в (1), для сомножителей zi = xi + jyi с",
    "xi > 0 получим окончательное выражение ФЧХ:",
    "",
    "               y1        y2          y3        y4",
    "    (w) = arctg── + arctg── - ( arctg── + arctg── ) .",
    "               x1        x2          x3        x4",
    // page 6: lines 110..139
    "",
    "3. Амплитудно-фазовая частотная хаpактеpистика (АФХ) стpо-",
    "ится на комплексной плоскости как годограф ЧПФ, т.е. как",
    "кривая, которую описывает конец вектора",
    "                                j (w)",
    "    W(jw) = U(w) + jV(w) = A(w)e      при изменении",
    "частоты w от нуля до бесконечности. Каждой частоте соответ-",
    "ствует точка АФХ с абсциссой U(w) и ординатой V(w). Если",
    "провести в эту точку вектор из начала координат, то",
    "длина его равна A(w), а угол равен  (w).",
    "",
    "Углы отсчитывают от оси U против часовой стрелки.",
    "",
    "                       V",
    "                     │",
    "  Для ПФ, у          │",
    "которой сте-         │",
    "пень числи-          │",
    "теля меньше      V(w)│",
    "степени зна-         │",
    "менателя,            │",
    "АФХ стремит-         │ A(w)",
    "ся к нулю            │",
    " при w ->   .        │",
    "                     │",
    "                     │",
    "                     │                    w=0            U",
    "             ────────┼────────────────────────────────────",
    "                    0         U(w)             рис.2",
    "",
};

constexpr std::array<int, 7> PAGE_TABLE = {1, 30, 53, 73, 103, 110, 139};

// Characters of a UTF-8 text (its bytes that do not continue a character).
constexpr int characters(std::string_view text) {
    int n = 0;
    // Adds 1 for a byte that starts a character and 0 for a continuation byte (binary 10xxxxxx).
    // The Cyrillic "р" is the bytes D1 80, so it counts once, as it takes one cell on the screen.
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The limit is in character cells, not bytes: a full line of 61 cells of 8 px starting at x 88
// ends just before x 576.
constexpr bool lines_fit() {
    for (const std::string_view line : LINES)
        if (characters(line) > 61) return false;
    return true;
}

constexpr bool boundary_lines_empty() {
    for (std::size_t p = 1; p + 1 < PAGE_TABLE.size(); ++p)
        if (!LINES[static_cast<std::size_t>(PAGE_TABLE[p])].empty()) return false;
    return true;
}

static_assert(PAGE_TABLE.front() == 1 && PAGE_TABLE.back() == static_cast<int>(LINES.size()) - 1);
static_assert(lines_fit(), "a help line is longer than 61 characters");
static_assert(boundary_lines_empty(), "a line shared by two pages must be empty");

// Ends of a line in absolute screen pixels, with y growing downwards.
struct Segment {
    int x1, y1, x2, y2;
};

// N is deduced from the braced list at the call. Colour and line style are not set here, so the
// caller must select both first.
template <std::size_t N>
void draw_segments(Framebuffer& gfx, const Segment (&list)[N]) {
    for (const Segment& s : list) gfx.draw_line(s.x1, s.y1, s.x2, s.y2);
}

struct At {
    int x, y;
};

// The glyphs get their colour as an argument, but the line style is left to the caller: each page
// selects a solid line of width 1 before coming here.
template <std::size_t N>
void draw_psi_glyphs(Framebuffer& gfx, const At (&list)[N]) {
    for (const At& a : list) kit::draw_psi_glyph(gfx, a.x, a.y, platform::WHITE);
}

// The heading number is already part of the white page text. Drawing it again in yellow at the
// same cell recolours it, so this has to run after the text. Page 1 opens with its heading at y
// 48, while pages 3 and 6 open with the empty shared line, which puts theirs one row lower, at y
// 56.
void draw_heading_and_hint(Framebuffer& gfx, int page) {
    constexpr int YELLOW = platform::YELLOW;
    switch (page) {
    case 1:
        kit::draw_text_in_colour(gfx, 88, 48, YELLOW, "1.");
        kit::draw_text_in_colour(gfx, 189, 296, YELLOW, kit::HINT_FIRST_PAGE);
        break;
    case 3:
        kit::draw_text_in_colour(gfx, 88, 56, YELLOW, "2.");
        kit::draw_text_in_colour(gfx, 213, 296, YELLOW, kit::HINT_MIDDLE_PAGE);
        break;
    case 6:
        kit::draw_text_in_colour(gfx, 88, 56, YELLOW, "3.");
        kit::draw_text_in_colour(gfx, 189, 296, YELLOW, kit::HINT_LAST_PAGE);
        break;
    default:
        kit::draw_text_in_colour(gfx, 213, 296, YELLOW, kit::HINT_MIDDLE_PAGE);
        break;
    }
}

// Page 4, figure 1: the vector of z = x + jy on the complex plane, its projections, the
// angle arc and the labels psi; pi and psi of the text beside it; the frame of formula (2).
void draw_page_4_figures(Framebuffer& gfx) {
    gfx.set_colour(platform::LIGHT_GREY);
    gfx.set_line(LineStyle::Dashed, 1);
    // The projections of the point at (523,188): one runs to the imaginary axis at x 371, the
    // other to the real axis at y 244.
    draw_segments(gfx, {{371, 188, 523, 188}, {523, 244, 523, 188}});
    gfx.set_line(LineStyle::Solid, 1);
    // Both axes start at the origin (371,244), and each ends in two short strokes as an arrow
    // head. The last segment is the vector, which stops at (519,190), just short of the corner
    // where the dashed projections meet.
    draw_segments(gfx, {{371, 174, 371, 244},
                        {371, 244, 554, 244},
                        {371, 174, 369, 176},
                        {371, 174, 373, 176},
                        {554, 244, 550, 242},
                        {554, 244, 550, 246},
                        {371, 244, 519, 190}});
    // All but the last position fill blanks in the text. For example, the line with "угла" is the
    // seventh of the page, at y 96, and its blank cells 15 to 17 cover x 208 to 231, so its psi
    // stands at (213,97). The last one, (453,225), labels the angle in the figure.
    draw_psi_glyphs(gfx, {{213, 97},
                          {223, 114},
                          {190, 146},
                          {209, 154},
                          {253, 194},
                          {197, 218},
                          {197, 233},
                          {197, 242},
                          {197, 266},
                          {453, 74},
                          {453, 225}});
    // The first pi belongs to the formula for x < 0, the other two to the bounds of the principal
    // value at y 112.
    for (const At a : {At{221, 232}, At{173, 112}, At{269, 112}})
        kit::draw_pi_glyph(gfx, a.x, a.y, platform::WHITE);
    gfx.set_colour(platform::LIGHT_RED);
    // The frame ends at x 327, so the number "(2)", whose cells start at x 336, stays outside it.
    gfx.draw_rectangle(173, 258, 327, 278);
    gfx.set_colour(platform::LIGHT_GREY);
    // The angle arc is centred on the origin and opens counter-clockwise from the real axis; the
    // two strokes drawn after it from (440,220) are its arrow head.
    gfx.draw_arc(371, 244, 0, 25, 75);
    gfx.set_line(LineStyle::Solid, 1);
    draw_segments(gfx, {{440, 220, 437, 224}, {440, 220, 445, 223}});
}

// Page 6, figure 2: an amplitude-phase characteristic with its direction arrow, the vector
// A(w) at the angle psi(w), its projections and the arrow heads of the U and V axes (the
// axes themselves are box-drawing characters of the text); the psi glyphs and the infinity
// sign of the text.
void draw_page_6_figures(Framebuffer& gfx) {
    gfx.set_line(LineStyle::Solid, 1);
    draw_psi_glyphs(gfx, {{368, 122}, {351, 82}, {312, 234}});
    gfx.set_colour(platform::WHITE);
    // Two circles of radius 5 with centres 10 px apart touch at x 173 and read as an infinity
    // sign. They span x 163 to 183, within the three blank cells after "->".
    gfx.draw_circle(168, 235, 5);
    gfx.draw_circle(178, 235, 5);
    gfx.set_colour(platform::YELLOW);
    gfx.set_line(LineStyle::Solid, 3);
    // Both arcs are centred on column x 258, so their 90-degree ends lie on that same column. The
    // first, of radius 60, reaches furthest left at x 198, which is where the direction arrow has
    // its tip.
    gfx.draw_arc(258, 220, 90, 270, 60);
    gfx.draw_arc(258, 290, 12, 90, 150);
    draw_segments(gfx, {{198, 220, 203, 214}, {198, 220, 194, 213}});
    gfx.set_colour(platform::LIGHT_GREY);
    // Width 3 is still in force from the curve, so the vector, its head and the angle arc are
    // heavy as well. The vector is drawn twice, one pixel apart, which thickens it further.
    draw_segments(gfx, {{260, 266, 343, 198}, {261, 266, 344, 198}, {344, 197, 333, 198}, {345, 197, 344, 206}});
    gfx.draw_arc(260, 266, 0, 47, 55);
    draw_segments(gfx, {{299, 237, 298, 245}, {299, 237, 310, 239}});
    gfx.set_line(LineStyle::Dashed, 1);
    // From the vector's tip at (343,198), one projection drops to the U axis at y 266 and the
    // other runs left to the V axis at x 260.
    draw_segments(gfx, {{343, 198, 343, 266}, {343, 198, 260, 198}});
    gfx.set_colour(platform::WHITE);
    gfx.set_line(LineStyle::Solid, 1);
    // Each axis head is drawn twice with a shift of one pixel in x, the first four segments for U
    // and the last four for V.
    draw_segments(gfx, {{553, 267, 548, 265},
                        {553, 267, 548, 269},
                        {552, 267, 547, 265},
                        {552, 267, 547, 269},
                        {259, 158, 255, 163},
                        {259, 158, 263, 163},
                        {260, 158, 256, 163},
                        {260, 158, 264, 163}});
}

}  // namespace

const kit::HelpBook HELP_BOOK{LINES, PAGE_TABLE};

// Expects the page text to be on the screen already, since most of this fills its blanks. A page
// number outside 1 to 6 draws nothing and leaves colour and line style as they were.
void draw_help_figures(Framebuffer& gfx, int page) {
    switch (page) {
    case 1:
        gfx.set_line(LineStyle::Solid, 1);
        draw_psi_glyphs(gfx, {{400, 160}, {128, 200}});
        break;
    case 2:  // the radical over "x*x + y*y"
        gfx.set_colour(platform::WHITE);
        gfx.set_line(LineStyle::Solid, 1);
        // The radicand starts at cell 23 of its row, x 272, and its nine characters end at x 343.
        // The bar covers x 268 to 343 at y 222, two pixels above the text row at y 224; the other
        // two segments are the stem and the tick.
        draw_segments(gfx, {{268, 222, 343, 222}, {268, 222, 267, 232}, {267, 232, 262, 224}});
        break;
    case 3:
        gfx.set_line(LineStyle::Solid, 1);
        draw_psi_glyphs(gfx, {{232, 81}, {113, 202}});
        break;
    case 4:
        draw_page_4_figures(gfx);
        break;
    case 5:  // psi and the frame of the final formula
        gfx.set_line(LineStyle::Solid, 1);
        draw_psi_glyphs(gfx, {{112, 89}});
        gfx.set_colour(platform::YELLOW);
        gfx.set_line(LineStyle::Solid, 3);
        // The fraction formula takes three text rows, y 80 to 103, and the frame clears them on
        // both sides. Width 3 stays selected afterwards, so whatever draws next must choose its
        // own line style.
        gfx.draw_rectangle(93, 76, 547, 106);
        break;
    case 6:
        draw_page_6_figures(gfx);
        break;
    default:
        break;
    }
}

// The order matters: the text goes inside the frame, the yellow heading must cover its white copy,
// and the glyphs and figures go over the finished text.
void draw_help_page(Framebuffer& gfx, int page) {
    kit::draw_panel_frame(gfx, {kit::HELP_FOOTER_LEFT, kit::HELP_FOOTER_RIGHT});
    kit::draw_book_page_lines(gfx, HELP_BOOK, page, 88, 48, platform::WHITE);
    draw_heading_and_hint(gfx, page);
    draw_help_figures(gfx, page);
}

// Hands the kit's pager the page count and draw_help_page as the callback that draws a page by
// number; start_page is passed on as given.
void show_help_pages(platform::Pc& pc, int start_page) {
    kit::show_help_pages(pc, HELP_BOOK.page_count(), start_page, draw_help_page);
}

}  // namespace afc
