#pragma once

#include <cstdint>
#include <limits>

namespace rollgrave::inline engine {

/// A small seeded generator (SplitMix64) that gives the same sequence on every machine. Fits `std::shuffle`.
/// Not for secrets: see `secureRandomBytes`.
class Random {
public:
    using result_type = std::uint64_t;

    explicit Random(std::uint64_t seed) : state_(seed) {}

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() {
        result_type bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// Uniform in [0, 1).
    double next() { return static_cast<double>((*this)() >> 11) * 0x1p-53; }
    /// Uniform in [from, to).
    double between(double from, double to) { return from + next() * (to - from); }
    /// Uniform from `first` to `last`, both included.
    int integer(int first, int last) {
        const double count = static_cast<double>(last) - first + 1;
        return static_cast<int>(first + static_cast<std::int64_t>(next() * count));
    }

private:
    std::uint64_t state_;
};

} // namespace rollgrave::inline engine
