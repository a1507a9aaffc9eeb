// The process's resident memory, for the monkey's growth check and the
// soak benchmark.
#pragma once

namespace runner {

// In bytes; 0 when /proc/self/statm cannot be read.
long residentBytes();

}  // namespace runner
