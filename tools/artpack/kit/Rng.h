// The generator's own seeded random source (PCG32). Each asset draws from a
// source seeded by the pack seed and the asset's name, so an asset comes
// out the same whatever order or thread it is made in.
#pragma once
#include <cstdint>
#include <string>

namespace art {

class Rng {
public:
    explicit Rng(uint64_t seed = 1, uint64_t stream = 0);
    static Rng forAsset(uint64_t packSeed, const std::string& name);

    uint32_t next();
    double unit();                       // [0, 1)
    double range(double lo, double hi);  // [lo, hi)
    int below(int n);                    // 0..n-1
    double signedUnit() { return unit() * 2.0 - 1.0; }

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 1;
};

}  // namespace art
