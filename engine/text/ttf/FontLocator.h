// Family name -> font file through fontconfig. A family that resolves only
// to an unrelated font (fontconfig's silent last resort) is replaced by the
// system sans font with one warning; metric-compatible stand-ins ("arial" ->
// Liberation Sans) are accepted quietly.
#pragma once
#include <map>
#include <string>

namespace eng {

struct FontFile {
    std::string path;  // "" when no font at all was found
    int index = 0;     // face inside a collection
    std::string family;
};

class FontLocator {
public:
    const FontFile& find(const std::string& family);

private:
    std::map<std::string, FontFile> byFamily_;  // keyed by the lower-case name
};

}  // namespace eng
