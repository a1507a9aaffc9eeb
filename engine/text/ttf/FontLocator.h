// Family name -> font file: through fontconfig where the system has it,
// else from the fonts shipped in the asset pack ("fonts/", Liberation Sans),
// found along the asset search paths. A family that resolves only to an
// unrelated font (fontconfig's silent last resort) is replaced by the sans
// font with one warning; metric-compatible stand-ins ("arial" -> Liberation
// Sans) are accepted quietly, from either source.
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
    // `systemFonts`: ask fontconfig before the pack.
    explicit FontLocator(bool systemFonts = systemFontsAvailable());
    const FontFile& find(const std::string& family);

    // False when built without fontconfig (Android), or when the
    // environment says TARVELLE_FONTCONFIG=off (to try the pack's fonts on
    // a desktop).
    static bool systemFontsAvailable();

private:
    bool systemFonts_;
    std::map<std::string, FontFile> byFamily_;  // keyed by the lower-case name
};

}  // namespace eng
