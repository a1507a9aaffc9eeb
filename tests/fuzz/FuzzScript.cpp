// Any text as a headless script: parsed or refused with a line number and
// an error of a bounded length.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/driver/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<runner::Command> commands;
    std::string error;
    const bool ok = runner::parseScript(std::string(reinterpret_cast<const char*>(data), size), commands, error);
    if (!ok && (error.rfind("line ", 0) != 0 || error.size() > 400)) std::abort();
    return 0;
}
