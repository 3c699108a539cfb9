#include "platform/sdl_keys.hpp"

#include <stdexcept>

#include "platform/console.hpp"
#include "platform/cp866.hpp"

namespace platform {
namespace {

KeyAction plain(int code) { return {KeyAction::CODE, code}; }
KeyAction extended(int second) { return {KeyAction::EXTENDED, second}; }

// The keypad's digit keys as the cursor keys printed on them; keypad 5 has none.
KeyAction keypad_cursor(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_KP_8: return extended(key::UP);
    case SDLK_KP_2: return extended(key::DOWN);
    case SDLK_KP_4: return extended(key::LEFT);
    case SDLK_KP_6: return extended(key::RIGHT);
    case SDLK_KP_9: return extended(key::PGUP);
    case SDLK_KP_3: return extended(key::PGDN);
    case SDLK_KP_7: return extended(key::HOME);
    case SDLK_KP_1: return extended(key::END);
    case SDLK_KP_0: return extended(key::INS);
    case SDLK_KP_PERIOD: return extended(key::DEL);
    default: return {};
    }
}

}  // namespace

KeyAction key_action(const SDL_Keysym& key) {
    const bool ctrl = (key.mod & KMOD_CTRL) != 0;
    // The C key by its position too, so that Ctrl+C also breaks on a Russian layout.
    if (ctrl && (key.sym == SDLK_PAUSE || key.sym == SDLK_c || key.scancode == SDL_SCANCODE_C))
        return {KeyAction::BREAK, 0};

    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) return extended(key::F1 + (key.sym - SDLK_F1));
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return plain(key::ENTER);
    case SDLK_ESCAPE: return plain(key::ESC);
    case SDLK_BACKSPACE: return plain(key::BACKSPACE);
    case SDLK_TAB: return plain(key::TAB);
    case SDLK_UP: return extended(key::UP);
    case SDLK_DOWN: return extended(key::DOWN);
    case SDLK_LEFT: return extended(key::LEFT);
    case SDLK_RIGHT: return extended(key::RIGHT);
    case SDLK_PAGEUP: return extended(key::PGUP);
    case SDLK_PAGEDOWN: return extended(key::PGDN);
    case SDLK_HOME: return extended(key::HOME);
    case SDLK_END: return extended(key::END);
    case SDLK_INSERT: return extended(key::INS);
    case SDLK_DELETE: return extended(key::DEL);
    default: break;
    }
    // With NumLock on the keypad types digits, which arrive as text input.
    const bool num_lock = ((key.mod & KMOD_NUM) != 0) != ((key.mod & KMOD_SHIFT) != 0);
    if (num_lock) return {};
    return keypad_cursor(key.sym);
}

bool keeps_text(const SDL_Keysym& key) {
    return (key.mod & KMOD_CTRL) == 0 || (key.mod & KMOD_ALT) != 0;
}

std::string text_codes(std::string_view utf8) {
    std::string codes;
    std::size_t start = 0;
    while (start < utf8.size()) {
        // One character: its lead byte and the continuation bytes (10xxxxxx) after it.
        std::size_t end = start + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
        try {
            codes += cp866(utf8.substr(start, end - start));
        } catch (const std::invalid_argument&) {
            // no code page 866 code, or not UTF-8: the keyboard has no such key
        }
        start = end;
    }
    return codes;
}

}  // namespace platform
