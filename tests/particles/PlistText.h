// Wraps the body of a <dict> in the property-list frame editors write.
#pragma once
#include <string>

namespace eng {

inline std::string plistText(const std::string& dictBody) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>" +
           dictBody + "</dict>\n</plist>\n";
}

}  // namespace eng
