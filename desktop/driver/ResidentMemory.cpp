/*
 * Reads the resident page count, the second field of Linux's /proc/self/statm, and multiplies it
 * by the page size.
 */
#include "desktop/driver/ResidentMemory.h"

#include <unistd.h>

#include <cstdio>

namespace runner {

int64_t residentBytes() {
    long long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<int64_t>(resident) * ::sysconf(_SC_PAGESIZE);
}

}  // namespace runner
