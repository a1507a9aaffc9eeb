// The one seedable random source. Everything that needs chance draws from
// randomSource(), so a run repeats exactly from its seed.
#pragma once
#include <cstdint>

namespace eng {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    uint32_t next32();                                             // uniform over 0..4294967295
    double unit() { return next32() / 4294967295.0; }              // [0, 1]
    double unitOpen() { return next32() * (1.0 / 4294967296.0); }  // [0, 1)
    // Uniform in [-1, 1] (particle variances).
    float signedUnit() { return static_cast<float>(unit() * 2.0 - 1.0); }

private:
    uint64_t state_[2] = {0, 0};
};

RandomSource& randomSource();

}  // namespace eng
