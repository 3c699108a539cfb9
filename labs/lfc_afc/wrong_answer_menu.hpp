#pragma once
// What follows a wrong answer in the edition of 1995: a menu in the status band that offers
// the one-page theory help (F1) and the stepwise worked example of the exercise's entry (F2)
// as often as the student likes, until Enter goes on with the work.
#include <array>
#include <string_view>

#include "kit/help_book.hpp"
#include "platform/pc.hpp"

namespace lfc_afc {

// The menu lines as stored, with Latin letters inside the Cyrillic words.
inline constexpr std::array<std::string_view, 2> LFC_MENU_LINES = {
    "F1 - СПPАВКА ИЗ ТЕОPИИ.",
    "F2 - PАЗБОP ПPАВИЛЬHОГО ОТВЕТА.    ENTER - пpодолжение pаботы.",
};

// The help text: 28 lines on one page, line i drawn at (88, 50 + 8i); the odd lines are empty.
extern const kit::HelpBook LFC_HELP_PAGE;

// The help page in its panel: the frame with its footer, the lines in white, and the arrows
// and infinity signs drawn into the gaps of lines 20, 22, 24 and 28.
void draw_lfc_help_page(platform::Framebuffer& gfx);

// The arrows and infinity signs alone.
void draw_lfc_help_glyphs(platform::Framebuffer& gfx);

// Shows the help page over PANEL_RECT until Enter and puts the screen back.
void show_single_help_page(platform::Pc& pc);

// The menu: the key hints covered by a blue bar, the two lines in the small stroked font in
// the status band, then F1 (help) and F2 (the example, whose delays shorten from the fourth
// view of this menu on) until Enter. Keys are matched by one code, so ";" and "<" act as F1
// and F2.
void show_lfc_wrong_answer_menu(platform::Pc& pc, int g);

}  // namespace lfc_afc
