/*
 * Collects typed key and value pairs through chained calls and renders them, in the order added,
 * as one XML dictionary. Text values are escaped when added and keys when rendered, so neither is
 * escaped twice.
 */
#include "tools/artpack/kit/Plist.h"

#include <cstdio>

namespace art {
namespace {

// Quotes pass through unchanged, which is valid because the results are placed only between tags,
// not in attributes.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

PlistDict& PlistDict::real(const std::string& key, double v) {
    char buf[64];
    // Keeps six significant digits, so 0.1234567 becomes 0.123457 and 1234567 becomes 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    entries_.push_back({key, "real", buf});
    return *this;
}

PlistDict& PlistDict::integer(const std::string& key, long v) {
    entries_.push_back({key, "integer", std::to_string(v)});
    return *this;
}

PlistDict& PlistDict::text(const std::string& key, const std::string& v) {
    entries_.push_back({key, "string", escaped(v)});
    return *this;
}

std::string PlistDict::xml() const {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    for (const Entry& e : entries_)
        out += "\t<key>" + escaped(e.key) + "</key>\n\t<" + e.type + ">" + e.value + "</" + e.type + ">\n";
    out += "</dict>\n</plist>\n";
    return out;
}

}  // namespace art
