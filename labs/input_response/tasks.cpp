/*
 * The code turns compact UTF-8 formula texts into code page 866 strings laid out on three lines,
 * and draws one of them as the header of a question. build_response_task_table walks the constant
 * texts, build_form places each one, and task_text_cp866 converts the characters, so the drawing
 * step only has to put finished strings on the screen. task_form is the range-checked way into the
 * table and counts tasks and forms from 1. The table is handed in by the caller, so it has to be
 * built before the first header is drawn.
 */
#include "labs/input_response/tasks.hpp"

#include <stdexcept>

#include "labs/input_response/widgets.hpp"
#include "platform/cp866.hpp"

namespace input_response {

using namespace platform;

namespace {

// One form as written: a one-line expression (no denominator), or a fraction whose numerator
// follows `before_numerator` blanks, whose bar is `bar` characters long and whose
// denominator follows `before_denominator` blanks.
struct FormText {
    // An empty denominator marks a one-line form; build_form chooses the layout by that alone. The
    // views must point at text that outlives them, which the string literals below do.
    std::string_view numerator, denominator{};
    // These count characters after conversion, where each character is one byte, not UTF-8 bytes.
    // With 1, 3, 1 the form k over p becomes " k", three bar characters and " p".
    int before_numerator = 0, bar = 0, before_denominator = 0;
};

struct TaskText {
    std::array<FormText, FORM_COUNT> forms;  // ramp, step, impulse
    std::string_view condition{};            // after the bar, in all three forms
};

// Leaves the denominator empty and the three counts at zero, which makes build_form take the
// one-line path.
constexpr FormText line(std::string_view expression) { return {expression}; }
constexpr FormText fraction(std::string_view numerator, std::string_view denominator, int u, int b,
                            int l) {
    return {numerator, denominator, u, b, l};
}

// After conversion OSC has 13 characters and LAGS has 14, so the bars of 15 and 16 used with them
// below leave one blank on either side. A longer spelling here needs wider bars in each task that
// uses it.
constexpr std::string_view OSC = "(T²p²+2Tξp+1)";
constexpr std::string_view LAGS = "(T₁p+1)(T₂p+1)";

// The tasks 1..29; tasks 28 and 29 exist in the impulse form only, which fills all three.
const std::array<TaskText, TASK_COUNT> TASK_TEXTS{{
    /* 1 */ {{line("kp"), line("k"), fraction("k", "p", 1, 3, 1)}},
    /* 2 */ {{line("k"), fraction("k", "p", 1, 3, 1), fraction("k", "p²", 1, 3, 1)}},
    /* 3 */ {{fraction("kp", "(Tp+1)", 3, 8, 1), fraction("k", "(Tp+1)", 4, 8, 1),
              fraction("k", "p(Tp+1)", 4, 9, 1)}},
    /* 4 */ {{fraction("k(Tp+1)", "p", 1, 9, 4), fraction("k(Tp+1)", "p²", 1, 9, 4),
              fraction("k(Tp+1)", "p³", 1, 9, 4)}},
    /* 5 */ {{fraction("kp²", LAGS, 7, 16, 1), fraction("kp", LAGS, 7, 16, 1),
              fraction("k", LAGS, 8, 16, 1)}},
    /* 6 */ {{fraction("kp", LAGS, 7, 16, 1), fraction("k", LAGS, 8, 16, 1),
              fraction("k", "p(T₁p+1)(T₂p+1)", 8, 17, 1)}},
    /* 7 */ {{fraction("kp²", OSC, 6, 15, 1), fraction("kp", OSC, 7, 15, 1),
              fraction("k", OSC, 7, 15, 1)}},
    /* 8 */ {{fraction("kp", OSC, 7, 15, 1), fraction("k", OSC, 7, 15, 1),
              fraction("k", "p(T²p²+2Tξp+1)", 8, 16, 1)}},
    /* 9 */ {{fraction("k", OSC, 7, 15, 1), fraction("k", "p(T²p²+2Tξp+1)", 8, 16, 1),
              fraction("k", "p²(T²p²+2Tξp+1)", 8, 17, 1)}},
    /* 10 */ {{fraction("kp²", "(T²p²+1)", 4, 10, 1), fraction("kp", "(T²p²+1)", 4, 10, 1),
               fraction("k", "(T²p²+1)", 5, 10, 1)}},
    /* 11 */ {{fraction("kp", "(T²p²+1)", 4, 10, 1), fraction("k", "(T²p²+1)", 5, 10, 1),
               fraction("k", "p(T²p²+1)", 5, 11, 1)}},
    /* 12 */ {{fraction("k", "(T²p²+1)", 5, 10, 1), fraction("k", "p(T²p²+1)", 5, 11, 1),
               fraction("k", "p²(T²p²+1)", 6, 12, 1)}},
    /* 13 */ {{line("k(Tp+1)"), fraction("k(Tp+1)", "p", 1, 9, 4), fraction("k(Tp+1)", "p²", 1, 9, 4)}},
    /* 14 */ {{fraction("kp³", "(Tp+1)", 3, 8, 1), fraction("kp²", "(Tp+1)", 3, 8, 1),
               fraction("kp", "(Tp+1)", 3, 8, 1)}},
    /* 15 */ {{fraction("k(T₁p+1)", "(T₂p+1)", 1, 10, 2), fraction("k(T₁p+1)", "p(T₂p+1)", 1, 10, 1),
               fraction("k(T₁p+1)", "p²(T₂p+1)", 2, 11, 1)},
              "T₁<T₂"},
    /* 16 */ {{fraction("k(T₁p+1)", "(T₂p+1)", 1, 11, 2), fraction("k(T₁p+1)", "p(T₂p+1)", 1, 10, 1),
               fraction("k(T₁p+1)", "p²(T₂p+1)", 2, 11, 1)},
              "T₁>T₂"},
    /* 17 */ {{fraction("k(T₃p+1)", LAGS, 4, 16, 1), fraction("k(T₃p+1)", "p(T₁p+1)(T₂p+1)", 5, 17, 1),
               fraction("k(T₃p+1)", "p²(T₁p+1)(T₂p+1)", 5, 18, 1)},
              "T₃>T₁+T₂"},
    /* 18 */ {{fraction("k(T₁p+1)", "((T₂p)²+2Tξp+1)", 5, 17, 1),
               fraction("k(T₁p+1)", "p((T₂p)²+2Tξp+1)", 6, 18, 1),
               fraction("k(T₁p+1)", "p²((T₂p)²+2Tξp+1)", 6, 19, 1)},
              "T₁>T₂ξ"},
    /* 19 */ {{fraction("kp(T₃p+1)", LAGS, 4, 16, 1), fraction("k(T₃p+1)", LAGS, 4, 16, 1),
               fraction("k(T₃p+1)", "p(T₁p+1)(T₂p+1)", 5, 17, 1)},
              "T₃>T₁+T₂"},
    /* 20 */ {{fraction("kp(T₁p+1)", "(T₂p+1)", 1, 11, 2), fraction("k(T₁p+1)", "(T₂p+1)", 1, 10, 2),
               fraction("k(T₁p+1)", "p(T₂p+1)", 1, 10, 1)},
              "T₁>T₂"},
    /* 21 */ {{fraction("kp(T₁p+1)", "(T₂p+1)", 1, 11, 2), fraction("k(T₁p+1)", "(T₂p+1)", 1, 10, 2),
               fraction("k(T₁p+1)", "p(T₂p+1)", 1, 10, 1)},
              "T₁<T₂"},
    /* 22 */ {{fraction("kp(T₁p+1)", "((T₂p)²+2Tξp+1)", 5, 17, 1),
               fraction("k(T₁p+1)", "((T₂p)²+2Tξp+1)", 5, 17, 1),
               fraction("k(T₁p+1)", "p((T₂p)²+2Tξp+1)", 5, 18, 1)},
              "T₁>T₂ξ"},
    /* 23 */ {{fraction("kp²(T₁p+1)", "(T₂p+1)", 1, 12, 3), fraction("kp(T₁p+1)", "(T₂p+1)", 1, 11, 2),
               fraction("k(T₁p+1)", "(T₂p+1)", 1, 10, 2)},
              "T₁<T₂"},
    /* 24 */ {{fraction("kp²(T₃p+1)", LAGS, 3, 16, 1), fraction("kp(T₃p+1)", LAGS, 4, 16, 1),
               fraction("k(T₃p+1)", LAGS, 4, 16, 1)},
              "T₃<T₁+T₂"},
    /* 25 */ {{fraction("kp²(T₃p+1)", "((T₂p)²+2Tξp+1)", 3, 17, 1),
               fraction("kp(T₃p+1)", "((T₂p)²+2Tξp+1)", 4, 17, 1),
               fraction("k(T₃p+1)", "((T₂p)²+2Tξp+1)", 4, 17, 1)}},
    /* 26 */ {{fraction("kp³", LAGS, 7, 16, 1), fraction("kp²", LAGS, 7, 16, 1),
               fraction("kp", LAGS, 7, 16, 1)}},
    /* 27 */ {{fraction("kp³", OSC, 6, 15, 1), fraction("kp²", OSC, 6, 15, 1),
               fraction("kp", OSC, 7, 15, 1)}},
    /* 28 */ {{fraction("kp²", LAGS, 7, 16, 1), fraction("kp²", LAGS, 7, 16, 1),
               fraction("kp²", LAGS, 7, 16, 1)}},
    /* 29 */ {{fraction("kp²", OSC, 6, 15, 1), fraction("kp²", OSC, 6, 15, 1),
               fraction("kp²", OSC, 6, 15, 1)}},
}};

// Stands in the order of the form numbers less one, so IMPULSE_FORM - 1 picks the last entry.
constexpr std::array<std::string_view, FORM_COUNT> INPUT_NAMES{"t", "1(t)", "δ(t)"};

// The characters this program installs as glyphs, in their UTF-8 spelling.
constexpr std::array<std::pair<std::string_view, std::uint8_t>, 7> GLYPH_CHARACTERS{{
    {"²", SUPERSCRIPT_2}, {"³", SUPERSCRIPT_3}, {"δ", DELTA}, {"₁", SUBSCRIPT_1},
    {"₂", SUBSCRIPT_2}, {"₃", SUBSCRIPT_3}, {"ξ", XI},
}};

// n must not be negative: the cast would turn it into a huge length and the string constructor
// would throw.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Lays out one form. Blanks and bar lengths come ready counted from the table; nothing is measured
// or centred here, so a changed formula needs its counts changed by hand.
TaskForm build_form(const FormText& text, std::string_view condition, std::string_view input) {
    TaskForm form;
    form.input = task_text_cp866(input);
    // Returning here leaves upper and lower empty, which is also how the tests tell a one-line
    // form from a fraction.
    if (text.denominator.empty()) {
        form.middle = task_text_cp866(text.numerator);
        return form;
    }
    form.upper = blanks(text.before_numerator) + task_text_cp866(text.numerator);
    // The bar is written straight in code page 866 and so bypasses the conversion. For the ramp
    // form of task 3 the counts 3, 8, 1 give "   kp", eight bar characters and " (Tp+1)".
    form.middle = std::string(static_cast<std::size_t>(text.bar), '\xC4');
    // The condition shares the line of the bar, two blanks after it. For the ramp form of task 15
    // that makes 10 + 2 + 5 = 17 characters, which counts towards the room left of the divider.
    if (!condition.empty()) form.middle += "  " + task_text_cp866(condition);
    form.lower = blanks(text.before_denominator) + task_text_cp866(text.denominator);
    return form;
}

}  // namespace

// Repeatedly finds the earliest glyph character, converts the plain text before it with cp866,
// appends the glyph code and cuts both off. For "kp²" the hit is at byte 2 with length 2, so "kp"
// is converted, the code of ² follows and nothing remains.
std::string task_text_cp866(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        // The end of the text with length 0 stands for "no glyph character left"; each hit nearer
        // to the start replaces it.
        std::size_t at = utf8.size(), length = 0;
        std::uint8_t code = 0;
        for (const auto& [spelling, glyph] : GLYPH_CHARACTERS) {
            const std::size_t found = utf8.find(spelling);
            // find returns npos, the largest size_t, when the spelling is absent, so a miss can't
            // pass this test.
            if (found < at) {
                at = found;
                length = spelling.size();
                code = glyph;
            }
        }
        out += cp866(utf8.substr(0, at));
        // Without a hit the whole rest has just been converted. Going on would append code 0 as a
        // stray zero byte.
        if (length == 0) break;
        out += static_cast<char>(code);
        utf8.remove_prefix(at + length);
    }
    return out;
}

ResponseTaskTable build_response_task_table() {
    ResponseTaskTable table;
    for (int t = 1; t <= TASK_COUNT; ++t) {
        const TaskText& text = TASK_TEXTS[static_cast<std::size_t>(t - 1)];
        // All three slots of tasks 28 and 29 hold the impulse form, so each must name the impulse
        // input too, whichever form is drawn at random.
        const bool impulse_only = t >= 28;
        for (int f = 1; f <= FORM_COUNT; ++f) {
            const std::size_t i = static_cast<std::size_t>(f - 1);
            const std::string_view input = INPUT_NAMES[impulse_only ? IMPULSE_FORM - 1 : i];
            table[static_cast<std::size_t>(t - 1)][i] = build_form(text.forms[i], text.condition, input);
        }
    }
    return table;
}

// The result refers into the table and is valid only as long as the table is, so don't pass a
// temporary one.
const TaskForm& task_form(const ResponseTaskTable& table, int task, int form) {
    // Checked before the subtraction below, because task 0 would otherwise wrap to a huge index
    // after the cast.
    if (task < 1 || task > TASK_COUNT || form < 1 || form > FORM_COUNT)
        throw std::out_of_range("no such task form");
    return table[static_cast<std::size_t>(task - 1)][static_cast<std::size_t>(form - 1)];
}

int draw_task_header(Pc& pc, const ResponseTaskTable& table, int task) {
    Framebuffer& gfx = pc.gfx;
    // Takes exactly one random draw per header, which matters where draws are scripted. The added
    // one shifts it to the form numbers that task_form accepts.
    const int form = pc.rng.below(FORM_COUNT) + 1;
    const TaskForm& text = task_form(table, task, form);
    const int middle = gfx.max_x() / 2;

    // The filled frame covers the previous header, so the new texts never mix with old ones.
    draw_3d_frame(gfx, 0, 0, gfx.max_x(), 50, false, true, 1);
    gfx.set_colour(BLUE);
    set_default_text_style(gfx);
    gfx.draw_text(30, 20, "W(p)=");
    // The three lines are 6 pixels apart, less than the 8 of a character cell, which keeps the
    // fraction close to its bar. The middle line is level with "W(p)=", where a one-line form also
    // stands.
    gfx.draw_text_cp866(75, 14, text.upper);
    gfx.draw_text_cp866(75, 20, text.middle);
    gfx.draw_text_cp866(75, 26, text.lower);

    gfx.set_colour(BLACK);
    // At a width of 640 the divider is at x 319, so a formula starting at 75 has room for 30
    // characters of 8 pixels.
    gfx.draw_line(middle, 5, middle, 45);
    gfx.draw_line(middle + 3, 5, middle + 3, 45);
    gfx.draw_text(middle + 20, 10, "Укажите реакцию звена с");
    gfx.draw_text(middle + 20, 20, "передаточной функцией W(p)");
    gfx.draw_text(middle + 20, 30, "на воздействие");

    gfx.set_colour(BLUE);
    // The 14 characters of the prompt start at middle + 20 and end at middle + 132, so this leaves
    // one blank cell. The input is already converted, hence the code page 866 call.
    gfx.draw_text_cp866(middle + 140, 30, "g(t)=" + text.input);
    return form;
}

}  // namespace input_response
