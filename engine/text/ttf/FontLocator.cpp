/*
 * Turns a font family name into a font file and remembers each answer under the lower-cased name.
 * find() asks fontconfig first, when that is built in and switched on, and takes its match only if
 * the family fits the request. Failing that it tries the pack's fonts by the same rule, then a
 * sans font with a warning, and at last settles for an empty FontFile.
 */
#include "engine/text/ttf/FontLocator.h"

#if TARVELLE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// Takes unsigned char because std::tolower is undefined for negative values, which a UTF-8 byte in
// a plain char can be.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Families that stand in for another with the same metrics, so layout
// designed for the asked one still fits.
struct MetricAlias {
    const char* asked;
    const char* standIn;
};
const MetricAlias kMetricAliases[] = {
    {"arial", "liberation sans"},
    {"arial", "arimo"},
    {"helvetica", "liberation sans"},
    {"helvetica", "arimo"},
    {"helvetica", "nimbus sans"},
    {"helvetica", "nimbus sans l"},
    {"arial narrow", "liberation sans narrow"},
    {"times new roman", "liberation serif"},
    {"times new roman", "tinos"},
    {"times", "liberation serif"},
    {"times", "nimbus roman"},
    {"courier new", "liberation mono"},
    {"courier new", "cousine"},
    {"courier", "liberation mono"},
    {"courier", "nimbus mono ps"},
};

// Names that ask for a kind of font rather than one family.
const char* const kGenericFamilies[] = {"sans-serif", "sans", "serif", "monospace", "mono"};

bool isGeneric(const std::string& asked) {
    for (const char* g : kGenericFamilies)
        if (asked == g) return true;
    return false;
}

// Both names must be lower case already. Aliases work one way: asking for "arial" accepts
// "liberation sans", but asking for "liberation sans" does not accept "arial".
bool acceptable(const std::string& asked, const std::string& got) {
    if (asked == got || isGeneric(asked)) return true;
    for (const MetricAlias& a : kMetricAliases)
        if (asked == a.asked && got == a.standIn) return true;
    return false;
}

// The fonts the asset pack ships, by family; the sans one also answers the
// generic names and anything not found at all.
struct PackFont {
    const char* family;
    const char* file;
};
const PackFont kPackFonts[] = {
    {"liberation sans", "fonts/LiberationSans-Regular.ttf"},
};
const char* const kPackSans = "liberation sans";

// The pack's font for a family the lookup accepts for `asked`.
bool fromPack(const std::string& asked, FontFile& out) {
    for (const PackFont& f : kPackFonts) {
        if (!acceptable(asked, f.family)) continue;
        std::string path = Assets::resolve(f.file);
        // A listed font whose file does not resolve is passed over, so the caller moves on to its
        // next fallback.
        if (path.empty()) continue;
        out = FontFile{path, 0, f.family};
        return true;
    }
    return false;
}

#if TARVELLE_FONTCONFIG

// fontconfig's best match for a pattern; its families are all listed so a
// font known under several names is recognised by any of them.
bool match(const std::string& name, FontFile& out, std::vector<std::string>& families) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (!pattern) return false;
    // FcFontMatch expects a pattern that has been through both substitutions; they apply the
    // configured aliases and fill in defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return false;
    FcChar8* file = nullptr;
    bool ok = FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && file;
    if (ok) {
        // The string belongs to the found pattern, so it is copied before that pattern is
        // destroyed below.
        out.path = reinterpret_cast<const char*>(file);
        int index = 0;
        if (FcPatternGetInteger(found, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
        FcChar8* family = nullptr;
        for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &family) == FcResultMatch; ++i)
            families.push_back(lower(reinterpret_cast<const char*>(family)));
        if (!families.empty()) out.family = families.front();
    }
    FcPatternDestroy(found);
    return ok;
}
#else
bool match(const std::string&, FontFile&, std::vector<std::string>&) { return false; }
#endif

}  // namespace

bool FontLocator::systemFontsAvailable() {
#if TARVELLE_FONTCONFIG
    // Only the exact value "off" disables system fonts; unset or anything else leaves them on.
    const char* wanted = std::getenv("TARVELLE_FONTCONFIG");
    return !(wanted && std::string(wanted) == "off");
#else
    return false;
#endif
}

FontLocator::FontLocator(bool systemFonts) : systemFonts_(systemFonts) {}

const FontFile& FontLocator::find(const std::string& family) {
    std::string key = lower(family);
    auto it = byFamily_.find(key);
    if (it != byFamily_.end()) return it->second;

    FontFile file;
    std::vector<std::string> families;
    bool found = systemFonts_ && match(family, file, families);
    // fontconfig answers with its nearest font even when the family is not installed, so a match
    // alone proves little. If "Arial" yields only "dejavu sans", nothing fits and the pack's
    // Liberation Sans is tried instead.
    bool fits = found &&
                std::any_of(families.begin(), families.end(), [&](const std::string& f) { return acceptable(key, f); });
    // A rejected match has already filled file, but fromPack() replaces it whole on success and
    // both branches below overwrite it.
    if (!fits) fits = fromPack(key, file);
    if (!fits) {
        FontFile fallback;
        std::vector<std::string> unused;
        if ((systemFonts_ && match("sans-serif", fallback, unused)) || fromPack(kPackSans, fallback)) {
            logWarn("font family \"%s\" not installed: using %s", family.c_str(), fallback.family.c_str());
            file = fallback;
        } else {
            logWarn("font family \"%s\" not installed and no sans font found: text is not drawn", family.c_str());
            file = FontFile{};
        }
    }
    // Fallbacks and failures are stored too, so a missing family is searched for and warned about
    // once per locator, whatever its letter case.
    return byFamily_.emplace(key, std::move(file)).first->second;
}

}  // namespace eng
