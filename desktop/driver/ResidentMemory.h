// The process's resident memory, for the monkey's growth check and the
// soak benchmark.
#pragma once
#include <cstdint>

namespace runner {

// In bytes (64 bits: a 32-bit process may hold more than a 32-bit long
// counts); 0 when /proc/self/statm cannot be read.
int64_t residentBytes();

}  // namespace runner
