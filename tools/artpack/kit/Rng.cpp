/*
 * Steps a 64-bit state and scrambles the old value into 32 bits, from which the other draws
 * derive, each advancing the state once.
 */
#include "tools/artpack/kit/Rng.h"

namespace art {

// The increment is forced odd, which the generator needs for its full period.
Rng::Rng(uint64_t seed, uint64_t stream) : inc_((stream << 1u) | 1u) {
    next();
    state_ += seed;
    next();
}

Rng Rng::forAsset(uint64_t packSeed, const std::string& name) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return Rng(packSeed, h);
}

uint32_t Rng::next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ull + inc_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // Masking keeps the left shift at 0 when rot is 0, where a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

double Rng::unit() { return next() * (1.0 / 4294967296.0); }

double Rng::range(double lo, double hi) { return lo + (hi - lo) * unit(); }

int Rng::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n)); }

}  // namespace art
