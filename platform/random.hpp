#pragma once
// The labs' one pseudo-random generator: a uniform integer in 0..n-1, with the same
// sequence for a seed on every compiler and platform (splitmix64, unbiased by rejection).
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}
    void seed(std::uint64_t seed) { state_ = seed; }
    // Uniform over 0..n-1. A draw over fewer than one value is a programming error: throws
    // std::invalid_argument.
    int below(int n);

    // For tests: the next draws over exactly n values return these values, in order, before
    // the generator is used again for that n. Seeding keeps the scripted values. A value
    // outside 0..n-1 throws std::invalid_argument.
    void script(int n, const std::vector<int>& values);
    // Every draw made so far, as (n, value), for tests that follow a program's choices.
    const std::vector<std::pair<int, int>>& draws() const { return draws_; }

private:
    std::uint64_t next();
    std::uint64_t state_;
    std::map<int, std::deque<int>> scripted_;
    std::vector<std::pair<int, int>> draws_;
};

}  // namespace platform
