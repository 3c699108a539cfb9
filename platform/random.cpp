/*
 * Draws whole numbers from a scrambled 64-bit counter, or from preset values queued per range, and
 * logs each draw.
 */
#include "platform/random.hpp"

#include <limits>
#include <stdexcept>
#include <string>

namespace platform {

std::uint64_t Random::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::below(int n) {
    if (n < 1) throw std::invalid_argument("a draw over " + std::to_string(n) + " values");
    // A single possible value takes no generator step, so such a draw leaves the sequence where it
    // was.
    if (n == 1) {
        draws_.emplace_back(n, 0);
        return 0;
    }
    int value = 0;
    auto queue = scripted_.find(n);
    if (queue != scripted_.end() && !queue->second.empty()) {
        value = queue->second.front();
        queue->second.pop_front();
    } else {
        const auto range = static_cast<std::uint64_t>(n);
        // The largest multiple of n that fits, so each remainder is equally likely: for n = 100
        // the top 16 outputs are drawn again.
        const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                    std::numeric_limits<std::uint64_t>::max() % range;
        std::uint64_t v = next();
        while (v >= limit) v = next();
        value = static_cast<int>(v % range);
    }
    draws_.emplace_back(n, value);
    return value;
}

void Random::script(int n, const std::vector<int>& values) {
    // All values are checked before the first is queued, so a throw leaves the script as it was.
    for (int v : values)
        if (v < 0 || v >= n)
            throw std::invalid_argument("scripted value " + std::to_string(v) + " is not a draw over " +
                                        std::to_string(n) + " values");
    auto& queue = scripted_[n];
    queue.insert(queue.end(), values.begin(), values.end());
}

}  // namespace platform
