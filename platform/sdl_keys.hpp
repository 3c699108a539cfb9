#pragma once
// How the keys of an SDL keyboard become the DOS key codes the labs read.
//
// Printable characters come only from text input (so that a Russian layout gives Cyrillic
// letters), each as its code page 866 code; a key press gives the keys that type no text:
// Enter (also on the keypad), Esc, Backspace and Tab as plain codes, the arrows, PgUp, PgDn,
// Home, End, Ins, Del and F1..F10 as extended keys, the keypad's digit keys as the keys
// printed under the digits while NumLock is off (Shift inverts NumLock, as on the PC), and
// Ctrl+Break (Ctrl+Pause) and Ctrl+C as a break, which sets the break flag and gives no code.
// Every other key and combination gives nothing; so does the text of a key pressed with Ctrl
// (without Alt, which with Ctrl may stand for AltGr), which some layouts still type.
#include <SDL.h>

#include <string>
#include <string_view>

namespace platform {

struct KeyAction {
    enum Kind { NONE, CODE, EXTENDED, BREAK };
    Kind kind = NONE;
    int code = 0;  // the code of a plain key, the second code of an extended key
    bool operator==(const KeyAction&) const = default;
};

// What a key press (SDL_KEYDOWN, repeats included) puts into the key buffer.
KeyAction key_action(const SDL_Keysym& key);

// False when the text input that follows this key press is to be dropped.
bool keeps_text(const SDL_Keysym& key);

// The code page 866 codes of a text input event's UTF-8 text; characters code page 866
// has no code for are dropped.
std::string text_codes(std::string_view utf8);

}  // namespace platform
