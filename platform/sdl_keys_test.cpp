/*
 * Checks the translation of SDL key presses and text input into DOS codes with three tables of
 * cases, each run through by a loop at the end of its test. The SDL_Keysym values are built by
 * hand, so no window or event queue is needed. The tests share no state and may run in any order.
 * A failed EXPECT_EQ does not end its loop, so one run reports every failing row.
 */
#include "platform/sdl_keys.hpp"

#include <gtest/gtest.h>

#include "platform/console.hpp"

namespace platform {
namespace {

// sym and scancode are set separately because key_action reads both: Ctrl+C on a Russian layout
// has sym 0x0441, and only its scancode makes it a break.
struct KeyCase {
    // Printed on failure, since all rows are checked by the same source lines.
    const char* name;
    SDL_Keycode sym;
    SDL_Scancode scancode;
    // A mask of KMOD_ flags; 0 also means NumLock off, so a keypad digit with 0 expects a cursor
    // key.
    Uint16 mod;
    KeyAction expected;
};

// The rows pass literal numbers to these helpers, not the key:: constants, so a changed constant
// fails the test.
KeyAction code(int c) { return {KeyAction::CODE, c}; }
KeyAction ext(int second) { return {KeyAction::EXTENDED, second}; }
// Equals the {} that key_action returns: kind NONE with code 0.
constexpr KeyAction NOTHING{};
constexpr KeyAction BREAK{KeyAction::BREAK, 0};
constexpr Uint16 NUM = KMOD_NUM, CTRL = KMOD_LCTRL, SHIFT = KMOD_LSHIFT;

// F10 expects 0x3B + 9 = 0x44, while F11 is past the range check and matches no case. NUM | SHIFT
// cancel out, so keypad 8 is Up; SHIFT alone counts as NumLock on and gives nothing. Shift+Right
// stays an arrow because the arrows are matched before NumLock is looked at.
TEST(SdlKeys, KeyPressesGiveTheirDosCodes) {
    const KeyCase cases[] = {
        {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 0, code(13)},
        {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, NUM, code(13)},
        {"keypad Enter without NumLock", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0, code(13)},
        {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, code(27)},
        {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, code(8)},
        {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, 0, code(9)},
        {"Up", SDLK_UP, SDL_SCANCODE_UP, 0, ext(0x48)},
        {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, 0, ext(0x50)},
        {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, 0, ext(0x4B)},
        {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0, ext(0x4D)},
        {"Shift+Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, SHIFT | NUM, ext(0x4D)},
        {"PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0, ext(0x49)},
        {"PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0, ext(0x51)},
        {"Home", SDLK_HOME, SDL_SCANCODE_HOME, 0, ext(0x47)},
        {"End", SDLK_END, SDL_SCANCODE_END, 0, ext(0x4F)},
        {"Ins", SDLK_INSERT, SDL_SCANCODE_INSERT, 0, ext(0x52)},
        {"Del", SDLK_DELETE, SDL_SCANCODE_DELETE, 0, ext(0x53)},
        {"F1", SDLK_F1, SDL_SCANCODE_F1, 0, ext(0x3B)},
        {"F2", SDLK_F2, SDL_SCANCODE_F2, 0, ext(0x3C)},
        {"F5", SDLK_F5, SDL_SCANCODE_F5, 0, ext(0x3F)},
        {"F10", SDLK_F10, SDL_SCANCODE_F10, 0, ext(0x44)},
        {"F11 has no code", SDLK_F11, SDL_SCANCODE_F11, 0, NOTHING},
        {"F12 has no code", SDLK_F12, SDL_SCANCODE_F12, 0, NOTHING},
        // Keypad without NumLock: the cursor keys printed on it.
        {"keypad 8", SDLK_KP_8, SDL_SCANCODE_KP_8, 0, ext(0x48)},
        {"keypad 2", SDLK_KP_2, SDL_SCANCODE_KP_2, 0, ext(0x50)},
        {"keypad 4", SDLK_KP_4, SDL_SCANCODE_KP_4, 0, ext(0x4B)},
        {"keypad 6", SDLK_KP_6, SDL_SCANCODE_KP_6, 0, ext(0x4D)},
        {"keypad 9", SDLK_KP_9, SDL_SCANCODE_KP_9, 0, ext(0x49)},
        {"keypad 3", SDLK_KP_3, SDL_SCANCODE_KP_3, 0, ext(0x51)},
        {"keypad 7", SDLK_KP_7, SDL_SCANCODE_KP_7, 0, ext(0x47)},
        {"keypad 1", SDLK_KP_1, SDL_SCANCODE_KP_1, 0, ext(0x4F)},
        {"keypad 0", SDLK_KP_0, SDL_SCANCODE_KP_0, 0, ext(0x52)},
        {"keypad point", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 0, ext(0x53)},
        {"keypad 5", SDLK_KP_5, SDL_SCANCODE_KP_5, 0, NOTHING},
        // With NumLock the keypad types digits, which come as text.
        {"keypad 8 with NumLock", SDLK_KP_8, SDL_SCANCODE_KP_8, NUM, NOTHING},
        {"keypad point with NumLock", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, NUM, NOTHING},
        // Shift inverts NumLock.
        {"Shift+keypad 8 with NumLock", SDLK_KP_8, SDL_SCANCODE_KP_8, NUM | SHIFT, ext(0x48)},
        {"Shift+keypad 8 without NumLock", SDLK_KP_8, SDL_SCANCODE_KP_8, SHIFT, NOTHING},
        // Printable keys come as text, never from the key press.
        {"letter", SDLK_a, SDL_SCANCODE_A, 0, NOTHING},
        {"Space", SDLK_SPACE, SDL_SCANCODE_SPACE, 0, NOTHING},
        {"digit", SDLK_5, SDL_SCANCODE_5, NUM, NOTHING},
        {"Cyrillic letter key", 0x0439, SDL_SCANCODE_Q, 0, NOTHING},
        // Break.
        {"Ctrl+Pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, CTRL, BREAK},
        {"right Ctrl+Pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_RCTRL, BREAK},
        {"Ctrl+C", SDLK_c, SDL_SCANCODE_C, CTRL, BREAK},
        {"Ctrl+C on a Russian layout", 0x0441, SDL_SCANCODE_C, CTRL, BREAK},
        {"Pause alone", SDLK_PAUSE, SDL_SCANCODE_PAUSE, 0, NOTHING},
        {"C alone", SDLK_c, SDL_SCANCODE_C, 0, NOTHING},
        {"Ctrl alone", SDLK_LCTRL, SDL_SCANCODE_LCTRL, CTRL, NOTHING},
        {"Ctrl+V", SDLK_v, SDL_SCANCODE_V, CTRL, NOTHING},
    };
    for (const auto& c : cases) {
        SDL_Keysym key{};
        key.sym = c.sym;
        key.scancode = c.scancode;
        key.mod = c.mod;
        const KeyAction got = key_action(key);
        // Kind and code are compared apart, so that a failure shows which of them differs and both
        // its values.
        EXPECT_EQ(got.kind, c.expected.kind) << c.name;
        EXPECT_EQ(got.code, c.expected.code) << c.name;
    }
}

// Only the modifiers decide. Ctrl alone drops the text, but LCTRL | RALT keeps it, because a held
// Alt overrides Ctrl.
TEST(SdlKeys, TextOfKeysPressedWithCtrlIsDropped) {
    const struct {
        Uint16 mod;
        bool keeps;
    } cases[] = {
        {0, true},
        {KMOD_LSHIFT | KMOD_NUM | KMOD_CAPS, true},
        {KMOD_LCTRL, false},
        {KMOD_RCTRL | KMOD_LSHIFT, false},
        {KMOD_LCTRL | KMOD_RALT, true},  // AltGr
        {KMOD_RALT, true},
    };
    for (const auto& c : cases) {
        SDL_Keysym key{};
        // The same key in every row, so a differing result can come only from mod.
        key.sym = 0x0441;  // с
        key.scancode = SDL_SCANCODE_C;
        key.mod = c.mod;
        EXPECT_EQ(keeps_text(key), c.keeps) << std::hex << c.mod;
    }
}

// Bad input costs only its own character: in "a€b" the three bytes of € are cut out as one piece
// and dropped, and the loop goes on with b. In "\x80z" the stray byte is a piece by itself, since
// z is no continuation byte.
TEST(SdlKeys, TextArrivesAsCodePage866) {
    const struct {
        // Read up to its terminating zero, so a row cannot hold a zero byte; the letters must be
        // compiled as UTF-8.
        const char* text;
        std::string codes;
    } cases[] = {
        {"a", "a"},
        {" ", " "},
        {"Y", "Y"},
        {"8", "8"},
        {"й", "\xA9"},         // 169
        {"Ж", "\x86"},         // 134
        {"Ё", "\xF0"},         // 240
        {"я", "\xEF"},         // 239
        {"€", ""},             // no code page 866 code: dropped
        {"a€b", "ab"},
        {"\xD0", ""},          // a cut-off sequence
        {"\x80z", "z"},        // a stray continuation byte
        {"рс", "\xE0\xE1"},    // an input method may send several characters
    };
    for (const auto& c : cases) EXPECT_EQ(text_codes(c.text), c.codes) << c.text;
}

}  // namespace
}  // namespace platform
