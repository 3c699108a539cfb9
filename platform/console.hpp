#pragma once
// Keyboard, PC speaker, timer and clock of the machine the labs run on, as the DOS programs
// saw them. Keys are read one code at a time: an extended key (arrows, PgUp, PgDn, Home,
// End, Ins, Del, F1..F10) gives the code 0 and then its second code at the next read.
#include <cstdint>
#include <deque>
#include <string>

namespace platform {

namespace key {
inline constexpr int BACKSPACE = 8, TAB = 9, ENTER = 13, ESC = 27, SPACE = 32;
// Second codes of extended keys.
inline constexpr int F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F, F6 = 0x40,
                     F7 = 0x41, F8 = 0x42, F9 = 0x43, F10 = 0x44;
inline constexpr int HOME = 0x47, UP = 0x48, PGUP = 0x49, LEFT = 0x4B, RIGHT = 0x4D, END = 0x4F,
                     DOWN = 0x50, PGDN = 0x51, INS = 0x52, DEL = 0x53;
}  // namespace key

// One whole key: a plain key has its code in `first` and 0 in `second`; an extended key has
// 0 in `first` and its second code in `second`.
struct Key {
    std::uint8_t first = 0, second = 0;
    bool extended() const { return first == 0; }
    bool operator==(const Key&) const = default;
};

// The PC's type-ahead buffer: 15 keystrokes, further keys are dropped. An extended key is
// one keystroke of two codes.
class KeyBuffer {
public:
    static constexpr std::size_t CAPACITY = 15;
    bool push(int code);              // a plain key; false when the buffer is full
    bool push_extended(int second);   // an extended key
    bool empty() const { return keys_.empty(); }
    std::size_t size() const { return keys_.size(); }
    int pop_code();                   // the next code; std::logic_error when empty
    void clear();

private:
    std::deque<Key> keys_;
    bool first_code_taken_ = false;  // the 0 of the front extended key has been read
};

class Console {
public:
    virtual ~Console() = default;
    // Blocks until a key code is available and returns it.
    virtual int read_code() = 0;
    // True when a key code is waiting, also the second code of an extended key.
    virtual bool key_waiting() = 0;
    // The flag set by Ctrl-Break (and Ctrl-C); it never delivers a code.
    virtual bool break_flag() = 0;
    virtual void clear_break_flag() = 0;
    virtual void delay(int ms) = 0;
    // Time of day in hundredths of a second since midnight.
    virtual std::int32_t time_of_day() = 0;
    virtual void tone_on(int hz) = 0;
    virtual void tone_off() = 0;
    // A value to seed the random generator with at start-up.
    virtual std::uint64_t clock_seed() = 0;

    // A whole key: the first code, and for an extended key its second code too.
    Key read_key();
    // "One line from standard input": key codes up to Enter, nothing echoed.
    std::string read_line();
};

}  // namespace platform
