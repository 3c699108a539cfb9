/*
 * Questions the student about the number of corner frequencies, their values, the section slopes,
 * a resonance and a reference point, and stores the answers in lab.student. Each ask function
 * writes its prompt and hints, then reads keys until the answer is acceptable; the later ones also
 * update the plot from the stored answers. ask_digit has to come first, because its count sizes
 * the groups of frequencies and slopes, and the redrawing steps rely on both. Keys normally pass
 * through read_answer_code, which lets the student open the calculator in the middle of an answer.
 */
#include "labs/asymptotic_lac/answers.hpp"

#include "lac/calculator.hpp"
#include "lac/number_field.hpp"
#include "lac/prompts.hpp"
#include "labs/asymptotic_lac/calculator.hpp"

namespace asymptotic_lac {

using namespace platform;

namespace {

constexpr const char* NUMBER_HINT = "Введя нужное число, нажмите \"Enter\"";
constexpr const char* CHANGE_NUMBER_HINT = ". Для изменения числа нажмите \"Esc\"";
constexpr const char* ANSWER_AGAIN = "Нажмите \"Enter\" и отвечайте внимательнее";

void fill_box(Framebuffer& gfx, int x1, int y1, int x2, int y2) {
    gfx.set_fill(FillStyle::Solid, LIGHT_GREY);
    gfx.fill_bar(x1, y1, x2, y2);
}

// Clears the whole band first, so a message of two parts must add its second part with
// lac::write_status, or the first would be lost.
void show_status(Framebuffer& gfx, int x, const char* text) {
    lac::clear_status_band(gfx);
    lac::write_status(gfx, x, text);
}

// The hints of the fields of a group.
void show_group_hints(Framebuffer& gfx) {
    show_status(gfx, 44, "Введя нужное число, нажимайте \"Enter\"");
    // This hint's first part is two characters longer than that of a single field, so the second
    // part starts 16 px further right, at 338 instead of 322.
    lac::write_status(gfx, 338, CHANGE_NUMBER_HINT);
}

// The hints of a single field.
void show_field_hints(Framebuffer& gfx) {
    show_status(gfx, 44, NUMBER_HINT);
    lac::write_status(gfx, 322, CHANGE_NUMBER_HINT);
}

void wait_for_enter_with_calculator(Pc& pc, AsymptoticLacLab& lab) {
    // Other keys are read and dropped, though the calculator still opens.
    while (read_answer_code(pc, lab) != key::ENTER) {
    }
}

// A one-key answer in the grey box at (x, 294): the last accepted code typed before Enter,
// 0 for none. The box is filled again after every code (edition 2.1: after an accepted one),
// and an accepted code is echoed in red.
int read_key_answer(Pc& pc, AsymptoticLacLab& lab, int x, bool (*accepted)(int code)) {
    Framebuffer& gfx = pc.gfx;
    fill_box(gfx, x, 294, x + 10, 305);
    int answer = 0;
    for (;;) {
        const int code = read_answer_code(pc, lab);
        const bool taken = accepted(code);
        if (taken || !lab.edition.answer_box_kept) fill_box(gfx, x, 294, x + 10, 305);
        if (taken) {
            fill_box(gfx, x, 295, x + 10, 305);
            gfx.set_colour(RED);
            gfx.draw_text_cp866(x + 2, 296, std::string(1, static_cast<char>(code)));
            // A later accepted code replaces an earlier one, and a refused code changes nothing:
            // '3', 'x', '5', Enter returns '5'. Both predicates refuse Enter, so it is never
            // stored as an answer.
            answer = code;
        }
        if (code == key::ENTER) return answer;
    }
}

bool is_digit(int code) { return code >= '0' && code <= '9'; }
bool is_yes_or_no(int code) { return code == 'Y' || code == 'y' || code == 'N' || code == 'n'; }

// The fields 1..count of a group read until each is taken and the group is confirmed.
template <typename Accepts>
void read_group(Pc& pc, AsymptoticLacLab& lab, int count, int width, double* values, Accepts accepts) {
    Framebuffer& gfx = pc.gfx;
    // Refusing the confirmation starts the whole group again from field 1. The hints are written
    // anew on each pass because confirm_entry has replaced them in the status band.
    do {
        show_group_hints(gfx);
        clear_prompt_band_fields(gfx);
        for (int i = 1; i <= count; ++i) {
            std::optional<double> value;
            // A field that holds no number or a refused one is simply read again, without a
            // message. The empty value is tested first, so accepts always gets a real number.
            do {
                value = read_number_field(pc, lab, width, group_field(i, width == SLOPE_WIDTH));
            } while (!value || !accepts(i, *value));
            // Fields count from 1, so element 0 is not written and the array needs count + 1
            // elements. Storing at once lets accepts compare field i with field i - 1 of the same
            // pass.
            values[i] = *value;
        }
    } while (!confirm_entry(pc, lab));
}

bool frequency_in_range(double w) { return w >= MIN_FREQUENCY && w <= MAX_FREQUENCY; }

}  // namespace

int read_answer_code(Pc& pc, AsymptoticLacLab& lab) {
    // The calculator returns a code of its own, which then counts as the student's next key. The
    // loop covers the case where that code asks for the calculator again.
    int code = pc.con.read_code();
    while (code == lac::CALCULATOR_KEY) code = run_construction_calculator(pc, lab.edition);
    return code;
}

std::optional<double> read_number_field(Pc& pc, AsymptoticLacLab& lab, int width, const FieldPlace& place) {
    Framebuffer& gfx = pc.gfx;
    lac::NumberField field(width);
    fill_box(gfx, place.x1, place.y1, place.x2, place.y2);
    for (;;) {
        int code = read_answer_code(pc, lab);
        // Esc empties the box and the field together, so the echo and the stored text stay in
        // step. The next key is read straight from the console, so the calculator key does not
        // open the calculator at this point.
        if (code == key::ESC) {
            fill_box(gfx, place.x1, place.y1, place.x2, place.y2);
            field.blank();
            code = pc.con.read_code();
        }
        if (code == key::ENTER) break;
        if (code == key::ESC) {
            ++field.position;  // an Esc right after Esc leaves its position blank
            continue;
        }
        // type gives the position, counted from 1, at which it put the character, and the echo
        // goes to the matching 8 px cell: with echo_x 351, the third character lands at x 367. A
        // result of 0 means that there is nothing to echo.
        if (const int at = field.type(code); at > 0) {
            gfx.set_colour(RED);
            gfx.draw_text_cp866(place.echo_x + 8 * (at - 1), place.echo_y,
                                field.text.substr(static_cast<std::size_t>(at - 1), 1));
        }
    }
    return lac::field_value(field);
}

// Gives true on Enter and false on Esc, ignoring other keys. Its message stays in the status band,
// so a caller that asks again must write its own hints first.
bool confirm_entry(Pc& pc, AsymptoticLacLab& lab) {
    show_status(pc.gfx, 4, "Для изменения ответа нажмите \"Esc\"");
    lac::write_status(pc.gfx, 274, ". Иначе для продолжения работы нажмите \"Enter\"");
    for (;;) {
        const int code = read_answer_code(pc, lab);
        if (code == key::ENTER) return true;
        if (code == key::ESC) return false;
    }
}

FieldPlace group_field(int i, bool slope_box) {
    // Fields 1 to 5 fill the upper row and later ones the lower, in the same columns: field 1
    // starts at x 50 + 330 = 380 and field 6 at 300 + 80 = 380. The echo starts 1 px inside the
    // box.
    const int box_width = slope_box ? 24 : 40;
    if (i <= 5) return {50 * i + 330, 295, 50 * i + 330 + box_width, 303, 50 * i + 331, 296};
    return {50 * i + 80, 307, 50 * i + 80 + box_width, 315, 50 * i + 81, 308};
}

void ask_digit(Pc& pc, AsymptoticLacLab& lab) {
    Framebuffer& gfx = pc.gfx;
    StudentLac& student = lab.student;
    for (;;) {
        clear_prompt_band(gfx);
        write_prompt(gfx, {40, 296, "Укажите количество сопрягающих частот"});
        show_status(gfx, 140, NUMBER_HINT);
        const int digit = read_key_answer(pc, lab, 400, is_digit);
        // Enter without a digit gives 0, the same count as a typed '0', and the range check below
        // refuses both.
        student.corner_count = digit == 0 ? 0 : digit - '0';
        if (student.corner_count >= 1 && student.corner_count <= MAX_CORNERS) return;
        show_status(gfx, 140, ANSWER_AGAIN);
        wait_for_enter_with_calculator(pc, lab);
    }
}

void ask_corner_frequencies(Pc& pc, AsymptoticLacLab& lab) {
    Framebuffer& gfx = pc.gfx;
    StudentLac& student = lab.student;
    clear_prompt_band(gfx);
    write_prompt(gfx, {40, 292, "Укажите значения сопрягающих частот"});
    write_prompt(gfx, {60, 304, "в порядке возрастания"});
    read_group(pc, lab, student.corner_count, FREQUENCY_WIDTH, student.corner_frequencies.data(),
               [&](int i, double w) {
                   // Frequencies must rise strictly: after 2, another 2 is refused and 5 is taken.
                   // Testing i == 1 first keeps the unused element 0 out of the comparison.
                   return frequency_in_range(w) && (i == 1 || w > student.corner_frequencies[i - 1]);
               });
    // The marks are drawn from the stored corners, so their columns are worked out first.
    set_corner_columns(student);
    draw_student_corner_marks(gfx, student);
}

void ask_section_slopes(Pc& pc, AsymptoticLacLab& lab) {
    Framebuffer& gfx = pc.gfx;
    StudentLac& student = lab.student;
    clear_prompt_band(gfx);
    write_prompt(gfx, {40, 292, "Укажите наклоны ЛАХ на участках"});
    write_prompt(gfx, {40, 304, "последовательно слева направо"});
    // The corners divide the plot into one more section than there are corners, so 3 corners ask
    // for 4 slopes. Any number is accepted as a slope.
    read_group(pc, lab, student.corner_count + 1, SLOPE_WIDTH, student.slopes.data(), [](int, double) { return true; });
    place_student_lac(pc, student);
    draw_student_lac(gfx, student, lab.task.damping);
}

void ask_resonance(Pc& pc, AsymptoticLacLab& lab) {
    Framebuffer& gfx = pc.gfx;
    StudentLac& student = lab.student;
    const Edition& edition = lab.edition;
    clear_prompt_band(gfx);
    for (;;) {
        write_prompt(gfx, edition.resonance_question);
        show_status(gfx, 140, "Введя нужный ответ, нажмите \"Enter\"");
        // Reset on each attempt, so no earlier answer survives while the question is open.
        student.resonance_answer = NO_ANSWER;
        const int answer = read_key_answer(pc, lab, edition.resonance_box_x, is_yes_or_no);
        if (answer != 0) {
            student.resonance_answer = answer == 'Y' || answer == 'y' ? 1 : 0;
            break;
        }
        show_status(gfx, 140, ANSWER_AGAIN);
        wait_for_enter_with_calculator(pc, lab);
    }
    // A "no" ends here with the plot untouched and resonance_frequency not written.
    if (student.resonance_answer != 1) return;

    clear_prompt_band(gfx);
    for (const kit::TextAt& line : edition.resonance_prompt)
        if (!line.text.empty()) write_prompt(gfx, line);
    for (;;) {
        show_field_hints(gfx);
        const std::optional<double> f = read_number_field(pc, lab, FREQUENCY_WIDTH, edition.resonance_field);
        // The tests run from left to right, so the student is asked to confirm only a number
        // within range. Esc at the confirmation reads the field again.
        if (!f || !frequency_in_range(*f) || !confirm_entry(pc, lab)) continue;
        student.resonance_frequency = *f;
        break;
    }
    // The curve is drawn again from the grid up, now that the resonance frequency is stored.
    draw_lac_plot_grid(gfx);
    draw_student_corner_marks(gfx, student);
    draw_student_lac(gfx, student, lab.task.damping);
}

void ask_reference_point(Pc& pc, AsymptoticLacLab& lab) {
    Framebuffer& gfx = pc.gfx;
    StudentLac& student = lab.student;
    clear_prompt_band(gfx);
    write_prompt(gfx, {40, 292, "Укажите координаты опорной точки"});
    write_prompt(gfx, {40, 304, "для первого участка ЛАХ:"});
    gfx.set_colour(WHITE);
    gfx.draw_text(286, 304, "частота       , значение ЛАХ");
    for (;;) {
        show_field_hints(gfx);
        const std::optional<double> w = read_number_field(pc, lab, FREQUENCY_WIDTH, {350, 303, 390, 311, 351, 304});
        if (!w) continue;
        // Both limits are allowed. The message stays for the length of the delay, after which the
        // next pass puts the hints back.
        if (*w < PLOT_LOW_FREQUENCY || *w > PLOT_HIGH_FREQUENCY) {
            show_status(gfx, 60, "Используйте значения частоты в пределах экрана");
            pc.con.delay(OFF_PLOT_MESSAGE_MS);
            continue;
        }
        if (!confirm_entry(pc, lab)) continue;
        student.reference_frequency = *w;
        break;
    }
    // The frequency is already confirmed and stored, so Esc here repeats the level alone.
    for (;;) {
        show_field_hints(gfx);
        const std::optional<double> level = read_number_field(pc, lab, SLOPE_WIDTH, {520, 303, 544, 311, 521, 304});
        if (!level || !confirm_entry(pc, lab)) continue;
        student.reference_level = *level;
        break;
    }
    draw_lac_plot_grid(gfx);
    draw_student_corner_marks(gfx, student);
    // Uses the frequency and level just stored, and must come before the drawing so that the curve
    // appears in its new place.
    place_at_reference_point(student);
    draw_reference_line(gfx, student);
    draw_student_lac(gfx, student, lab.task.damping);
}

}  // namespace asymptotic_lac
