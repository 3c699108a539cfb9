// The task texts read back as formulas: the three forms of a task describe one response
// (ramp form = step form × p, impulse form = step form ÷ p), the curves are computed from
// the impulse form the header shows, the printed conditions hold for the curves'
// parameters, and every fraction is laid out over its bar.
#include "labs/input_response/tasks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "labs/input_response/curves.hpp"
#include "labs/input_response/widgets.hpp"
#include "platform/cp866.hpp"

namespace input_response {
namespace {

constexpr char BAR = '\xC4';

// Strips leading blanks only, since build_form adds none at the end. A text of blanks alone gives
// an empty string.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? "" : s.substr(first);
}

// A product as written: k, powers of p and bracketed factors.
struct Product {
    // Counted rather than flagged, so that a doubled or missing k shows up in the comparison of
    // the forms.
    int k = 0;        // how many k
    int p_power = 0;  // the power of a bare p
    std::vector<std::string> factors;
};

// Scans the converted text from left to right. "kp²(T₁p+1)" gives one k, p_power 2 and the single
// factor "(T₁p+1)". Text it can't read is recorded as a test failure and the scan goes on.
Product parse_product(const std::string& text) {
    Product product;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == 'k') {
            ++product.k;
            ++i;
        } else if (c == 'p') {
            int power = 1;
            // The cast is needed because char may be signed: a byte such as F8 would then be
            // negative and never equal the glyph code.
            if (i + 1 < text.size() && static_cast<std::uint8_t>(text[i + 1]) == SUPERSCRIPT_2) power = 2;
            if (i + 1 < text.size() && static_cast<std::uint8_t>(text[i + 1]) == SUPERSCRIPT_3) power = 3;
            product.p_power += power;
            // An exponent is a byte of its own and has to be skipped together with its p, or the
            // next round would report it as unexpected.
            i += power == 1 ? 1 : 2;
        } else if (c == '(') {
            int depth = 0;
            std::size_t j = i;
            for (; j < text.size(); ++j) {
                // Counting depth keeps nested brackets in one factor. In "((T₂p)²+2Tξp+1)" the
                // first closing bracket only brings the depth back to 1, so the scan runs on to
                // the last one.
                depth += text[j] == '(' ? 1 : text[j] == ')' ? -1 : 0;
                if (depth == 0) break;
            }
            // The expectation doesn't stop the function. With an unclosed bracket j equals the
            // size, substr takes what is there and the next i ends the loop.
            EXPECT_LT(j, text.size()) << "unbalanced brackets in " << text;
            product.factors.push_back(text.substr(i, j - i + 1));
            i = j + 1;
        } else {
            ADD_FAILURE() << "unexpected character " << int{static_cast<std::uint8_t>(c)} << " in " << text;
            ++i;
        }
    }
    // Sorting makes the order of multiplication irrelevant when two products are compared.
    std::sort(product.factors.begin(), product.factors.end());
    return product;
}

// W(p) of a form as k · p^p_power · numerator / denominator, and its condition.
struct Formula {
    // p_power is negative when p stands in the denominator: the impulse form of task 2, k over p²,
    // gives -2.
    int k = 0, p_power = 0;
    std::vector<std::string> numerator, denominator;
    std::string condition;
    // Compares every member, the condition included; tasks 28 and 29 rely on this to show that
    // their three slots are the same.
    bool operator==(const Formula&) const = default;
};

// Undoes the layout of build_form: it drops the leading blanks, splits the condition from the bar
// and combines both products into one formula.
Formula parse_form(const TaskForm& form) {
    Formula f;
    Product top, bottom;
    // For a one-line form bottom stays an empty product, so it adds no k, no power of p and no
    // factor below.
    if (form.upper.empty() && form.lower.empty()) {
        top = parse_product(form.middle);
    } else {
        top = parse_product(trim(form.upper));
        bottom = parse_product(trim(form.lower));
        // npos means that the bar fills the whole line and there is no condition to read.
        const std::size_t bar_end = form.middle.find_first_not_of(BAR);
        if (bar_end != std::string::npos) {
            EXPECT_EQ(form.middle.substr(bar_end, 2), "  ") << "the condition stands two blanks after the bar";
            f.condition = form.middle.substr(bar_end + 2);
        }
    }
    f.k = top.k + bottom.k;
    // The step form of task 4, k(Tp+1) over p², gives 0 - 2 = -2. Its ramp form gives -1 and its
    // impulse form -3, which are the neighbours the first test asks for.
    f.p_power = top.p_power - bottom.p_power;
    f.numerator = top.factors;
    f.denominator = bottom.factors;
    return f;
}

TEST(ResponseTasks, TheThreeFormsOfATaskDescribeOneResponse) {
    const ResponseTaskTable table = build_response_task_table();
    for (int task = 1; task <= TASK_COUNT; ++task) {
        const Formula ramp = parse_form(task_form(table, task, RAMP_FORM));
        const Formula step = parse_form(task_form(table, task, STEP_FORM));
        const Formula impulse = parse_form(task_form(table, task, IMPULSE_FORM));
        // The other two forms are compared with this one, so fixing k here fixes it for all three.
        EXPECT_EQ(step.k, 1) << task;
        if (task >= 28) {  // the impulse form only, in all three slots
            EXPECT_EQ(ramp, impulse) << task;
            EXPECT_EQ(step, impulse) << task;
            // Equal slots can't also differ by a power of p, so the checks below don't apply to
            // these tasks.
            continue;
        }
        EXPECT_EQ(ramp.p_power, step.p_power + 1) << "task " << task << ": the ramp form is the step form × p";
        EXPECT_EQ(impulse.p_power, step.p_power - 1) << "task " << task << ": the impulse form is the step form ÷ p";
        // Only the bare power of p may differ between the forms; the factors and the condition
        // must agree with the step form.
        for (const Formula* other : {&ramp, &impulse}) {
            EXPECT_EQ(other->k, step.k) << task;
            EXPECT_EQ(other->numerator, step.numerator) << task;
            EXPECT_EQ(other->denominator, step.denominator) << task;
            EXPECT_EQ(other->condition, step.condition) << task;
        }
    }
}

TEST(ResponseTasks, EachFormNamesItsInput) {
    const ResponseTaskTable table = build_response_task_table();
    const std::string delta = std::string(1, static_cast<char>(DELTA)) + "(t)";
    for (int task = 1; task <= TASK_COUNT; ++task) {
        const std::array<std::string, 3> want =
            task >= 28 ? std::array<std::string, 3>{delta, delta, delta} : std::array<std::string, 3>{"t", "1(t)", delta};
        for (int form = 1; form <= FORM_COUNT; ++form)
            EXPECT_EQ(task_form(table, task, form).input, want[static_cast<std::size_t>(form - 1)])
                << "task " << task << " form " << form;
    }
    // Task 0 lies just below the valid range and form 4 just above it; both must be refused rather
    // than index outside the table.
    EXPECT_THROW(task_form(table, 0, 1), std::out_of_range);
    EXPECT_THROW(task_form(table, 1, 4), std::out_of_range);
}

// The factors of the curves' transfer functions, spelt as the task texts spell them.
std::string spelling(const LinkFactor& f) {
    // at throws for a time constant without an entry, so a new one has to be added here before its
    // factors can be spelt.
    static const std::map<TimeConstant, std::string> NAME = {
        {TimeConstant::T, "T"}, {TimeConstant::T1, "T₁"}, {TimeConstant::T2, "T₂"}, {TimeConstant::T3, "T₃"}};
    const std::string& t = NAME.at(f.tc);
    switch (f.kind) {
        case LinkFactor::FirstOrder: return task_text_cp866("(" + t + "p+1)");
        case LinkFactor::Undamped: return task_text_cp866("(" + t + "²p²+1)");
        case LinkFactor::SecondOrder:
            // The texts write the square out for plain T but keep it outside the brackets for an
            // indexed constant, and the spelling must match them byte for byte.
            return task_text_cp866(f.tc == TimeConstant::T ? "(T²p²+2Tξp+1)" : "((" + t + "p)²+2Tξp+1)");
    }
    return "";
}

// Reads only the first count entries of the array and sorts them as parse_product does, so both
// lists can be compared directly.
std::vector<std::string> spellings(const FactorList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count; ++i) out.push_back(spelling(list.factors[static_cast<std::size_t>(i)]));
    std::sort(out.begin(), out.end());
    return out;
}

// Ties the data the curves are computed from to the printed formulas. A change to either one
// alone, in the power of p or in a factor, fails here.
TEST(ResponseTasks, CurvesAreComputedFromTheImpulseFormTheHeaderShows) {
    const ResponseTaskTable table = build_response_task_table();
    for (int task = 1; task <= TASK_COUNT; ++task) {
        const Formula shown = parse_form(task_form(table, task, IMPULSE_FORM));
        const ImpulseForm& used = IMPULSE_FORMS[static_cast<std::size_t>(task - 1)];
        EXPECT_EQ(used.p_power, shown.p_power) << task;
        EXPECT_EQ(spellings(used.numerator), shown.numerator) << task;
        EXPECT_EQ(spellings(used.denominator), shown.denominator) << task;
    }
}

// The printed conditions, read as written (T₂ξ also as 2T₂ξ, see the curve parameters).
TEST(ResponseTasks, PrintedConditionsHoldForTheCurvesParameters) {
    const ResponseTaskTable table = build_response_task_table();
    int conditions = 0;
    for (int task = 1; task <= TASK_COUNT; ++task) {
        // One form is enough, since the first test already requires the condition to be the same
        // in all three.
        const std::string c = parse_form(task_form(table, task, STEP_FORM)).condition;
        const ResponseParameters& p = RESPONSE_PARAMETERS[static_cast<std::size_t>(task - 1)];
        if (c.empty()) continue;
        ++conditions;
        // The condition comes from the table in converted form, so the expected text has to be
        // converted before the two can be equal.
        if (c == task_text_cp866("T₁<T₂")) EXPECT_LT(p.T1, p.T2) << task;
        else if (c == task_text_cp866("T₁>T₂")) EXPECT_GT(p.T1, p.T2) << task;
        else if (c == task_text_cp866("T₃>T₁+T₂")) EXPECT_GT(p.T3, p.T1 + p.T2) << task;
        else if (c == task_text_cp866("T₃<T₁+T₂")) EXPECT_LT(p.T3, p.T1 + p.T2) << task;
        else if (c == task_text_cp866("T₁>T₂ξ")) {
            EXPECT_GT(p.T1, p.T2 * p.xi) << task;
            // For a positive product T₂ξ this is the stricter of the two checks, and it covers the
            // second reading of the condition.
            EXPECT_GT(p.T1, 2 * p.T2 * p.xi) << task;
        } else ADD_FAILURE() << "task " << task << " has an unknown condition";
    }
    // Guards against passing without having checked anything, as would happen if the conditions
    // were no longer found.
    EXPECT_EQ(conditions, 10) << "tasks 15..24 carry a condition";
}

// A fraction: the numerator and the denominator stand over and under the middle of the bar
// (within one character), which is a run of box-drawing characters; a one-line form has
// nothing above or below. No line is longer than 40 characters, and the header draws them
// from x 75 up to the divider at the middle.
TEST(ResponseTasks, FractionsAreLaidOutOverTheirBars) {
    const ResponseTaskTable table = build_response_task_table();
    for (int task = 1; task <= TASK_COUNT; ++task)
        for (int form = 1; form <= FORM_COUNT; ++form) {
            const TaskForm& f = task_form(table, task, form);
            for (const std::string* line : {&f.upper, &f.middle, &f.lower}) {
                EXPECT_LE(line->size(), 40u) << task << "/" << form;
                // This is the tighter limit: 30 characters end at 75 + 240 = 315, while 31 would
                // reach 323 and cross the divider.
                EXPECT_LE(75 + 8 * static_cast<int>(line->size()), 319) << task << "/" << form;
            }
            if (f.upper.empty() && f.lower.empty()) {
                EXPECT_EQ(f.middle.find(BAR), std::string::npos) << task << "/" << form;
                continue;
            }
            const std::size_t bar = f.middle.find_first_not_of(BAR);
            // Without a condition the bar is the whole middle line; otherwise it ends where the
            // first other character stands.
            const std::size_t bar_length = bar == std::string::npos ? f.middle.size() : bar;
            EXPECT_GE(bar_length, 3u) << task << "/" << form;
            EXPECT_LE(f.upper.size(), bar_length) << "numerator wider than the bar: " << task << "/" << form;
            EXPECT_LE(f.lower.size(), bar_length) << "denominator wider than the bar: " << task << "/" << form;
            // At least one leading blank is required, so the bar sticks out to the left of both
            // texts.
            EXPECT_EQ(f.upper[0], ' ') << task << "/" << form;
            EXPECT_EQ(f.lower[0], ' ') << task << "/" << form;
            for (const std::string* line : {&f.upper, &f.lower}) {
                // The middle of the visible text, from its first character that isn't blank to its
                // end. "   kp" gives (3 + 5) / 2 = 4, exactly half of its bar of 8.
                const double centre = (static_cast<double>(line->find_first_not_of(' ')) + static_cast<double>(line->size())) / 2;
                // Some slack is needed because a text and a bar of different parity can't share a
                // middle: seven characters after two blanks give 5.5 against 5 for a bar of 10.
                EXPECT_LE(std::abs(centre - static_cast<double>(bar_length) / 2), 1.0)
                    << "off the middle of the bar: " << task << "/" << form << " \"" << trim(*line) << "\"";
            }
        }
}

// Covers all seven glyph characters, with the box-drawing character going through the ordinary
// conversion, and plain and empty text as the edge cases.
TEST(ResponseTasks, GlyphCharactersBecomeTheProgramsCodes) {
    EXPECT_EQ(task_text_cp866("kp²(T₁p+1)"), "kp\xF8(T\xFBp+1)");
    EXPECT_EQ(task_text_cp866("p³ δ ₂₃ξ ─"), "p\xF9 \xFA \xFC\xFD\xFE \xC4");
    EXPECT_EQ(task_text_cp866("W(p)="), "W(p)=");
    EXPECT_EQ(task_text_cp866(""), "");
}

}  // namespace
}  // namespace input_response
