#pragma once
// What follows a wrong answer: the menu bar that offers the theory help (F1) and a worked
// example of the exercise (F2) until Enter continues the work, the frame of the worked-
// example pages, and the plain review prompt of the labs without a menu.
#include <array>
#include <functional>
#include <string_view>

#include "kit/help_book.hpp"
#include "platform/pc.hpp"

namespace kit {

// The menu lines as stored, with Latin letters inside the Cyrillic words ("СПPАВКА",
// "ТЕОPИИ", "PАЗБОP", "ПPАВИЛЬHОГО", "пpодолжение pаботы").
inline constexpr std::string_view MENU_HELP_LINE = "F1 - СПPАВКА ИЗ ТЕОPИИ";
inline constexpr std::string_view MENU_EXAMPLE_LINE = "F2 - PАЗБОP ПPАВИЛЬHОГО ОТВЕТА";
inline constexpr std::string_view MENU_CONTINUE_LINE = "Enter - пpодолжение pаботы";
// The third line of the edition 2.2 programs.
inline constexpr std::string_view MENU_CONTINUE_LINE_CAPITALS = "ENTER - пpодолжение pаботы";

// The menu bar under the answer boxes: a blue bar (215,284)-(625,316) under a white line at
// y 279, and the help line, the example line and the given continue line in yellow at
// x 222, y 284, 294 and 304. Leaves a solid line of width 1 and the solid blue fill.
void draw_wrong_answer_menu(platform::Framebuffer& gfx, std::string_view continue_line);

// Reads key codes: F1 calls show_help and F2 show_example, as often and in whatever order the
// student likes; Enter returns; every other code is ignored.
void wait_in_wrong_answer_menu(platform::Pc& pc, const std::function<void()>& show_help,
                               const std::function<void()>& show_example);

// draw_wrong_answer_menu, then wait_in_wrong_answer_menu.
void show_wrong_answer_menu(platform::Pc& pc, std::string_view continue_line,
                            const std::function<void()>& show_help,
                            const std::function<void()>& show_example);

// The footer of every worked-example page.
inline constexpr FooterText WORKED_EXAMPLE_FOOTER_LEFT{93, "Разбор примера"};
inline constexpr FooterText WORKED_EXAMPLE_FOOTER_RIGHT{253, "PgDn/PgUp - листать     ENTER - выход"};

// The panel of a worked-example page with its footer; leaves a solid line of width 1.
void draw_worked_example_frame(platform::Framebuffer& gfx);

// The review prompt: the status band (rows 329..351) cleared by full-width cyan lines with
// the line width in force, "ОЗНАКОМИВШИСЬ С ПРАВИЛЬНЫМ ОТВЕТОМ, НАЖМИТЕ "Enter"" in blue at
// (40,335), then key codes are read until Enter. Leaves the colour blue; the next score
// line redraws the band.
void prompt_review_answer(platform::Pc& pc);

}  // namespace kit
