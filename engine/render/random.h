#pragma once
// A small seeded generator (PCG32) so effects come out the same on every run and every platform;
// the standard library's distributions differ between implementations.
#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed) {
        state_ = 0;
        next();
        state_ += seed;
        next();
    }
    std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
    }
    // Uniform in [0, 1).
    float unit() { return float(next() >> 8) / float(1u << 24); }
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }

  private:
    std::uint64_t state_ = 0;
};

} // namespace engine
