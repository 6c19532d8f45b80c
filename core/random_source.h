// The program's one random generator: a 32-bit linear congruential seed, reseeded from the clock.
#pragma once

#include <cstdint>

namespace tumbix {

class RandomSource {
  public:
    void Reseed(uint32_t seed) { seed_ = seed; }
    uint32_t Seed() const { return seed_; }

    // Advances the seed, then returns a value from 0 to n-1 (always 0 for n = 0).
    uint32_t Draw(uint32_t n) {
        seed_ = seed_ * 134775813u + 1u;
        return static_cast<uint32_t>((static_cast<uint64_t>(seed_) * n) >> 32);
    }

  private:
    uint32_t seed_ = 0;
};

}  // namespace tumbix
