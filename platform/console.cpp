/*
 * Queues typed keys up to a fixed capacity and hands them out one code at a time;
 * Console::read_key() puts the two codes of an extended key back together.
 */
#include "platform/console.hpp"

#include <stdexcept>

namespace platform {

bool KeyBuffer::push(int code) {
    if (keys_.size() >= CAPACITY) return false;
    keys_.push_back(Key{static_cast<std::uint8_t>(code), 0});
    return true;
}

bool KeyBuffer::push_extended(int second) {
    if (keys_.size() >= CAPACITY) return false;
    keys_.push_back(Key{0, static_cast<std::uint8_t>(second)});
    return true;
}

int KeyBuffer::pop_code() {
    if (keys_.empty()) throw std::logic_error("a key code read from an empty type-ahead buffer");
    const Key front = keys_.front();
    // An extended key stays in the buffer, still using a place, after its 0 is given; the next
    // call gives the second code and removes it.
    if (front.extended() && !first_code_taken_) {
        first_code_taken_ = true;
        return 0;
    }
    keys_.pop_front();
    first_code_taken_ = false;
    return front.extended() ? front.second : front.first;
}

void KeyBuffer::clear() {
    keys_.clear();
    first_code_taken_ = false;
}

Key Console::read_key() {
    const int first = read_code();
    if (first != 0) return Key{static_cast<std::uint8_t>(first), 0};
    return Key{0, static_cast<std::uint8_t>(read_code())};
}

std::string Console::read_line() {
    std::string line;
    // Enter is taken but not kept.
    for (int code = read_code(); code != key::ENTER; code = read_code()) line += static_cast<char>(code);
    return line;
}

}  // namespace platform
