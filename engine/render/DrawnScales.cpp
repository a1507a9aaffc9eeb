#include "engine/render/DrawnScales.h"

#include <cstdio>

namespace eng {
namespace {
DrawnScales* gRecording = nullptr;
}  // namespace

DrawnScales* DrawnScales::recording() { return gRecording; }
void DrawnScales::setRecording(DrawnScales* record) { gRecording = record; }

void DrawnScales::note(const std::string& image, const std::string& sheet, float scale) {
    float& most = largest_[{image, sheet.empty() ? std::string("-") : sheet}];
    if (scale > most) most = scale;
}

std::string DrawnScales::text() const {
    std::string out;
    char number[32];
    for (const auto& [drawn, scale] : largest_) {
        std::snprintf(number, sizeof number, "%.4f", static_cast<double>(scale));
        out += drawn.first + "\t" + drawn.second + "\t" + number + "\n";
    }
    return out;
}

}  // namespace eng
