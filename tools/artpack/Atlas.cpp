#include "tools/artpack/Atlas.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "tools/artpack/kit/Png.h"

namespace art {
namespace {

namespace fs = std::filesystem;

// Names whose start says their scene where the part before '_' does not.
struct AtlasRule {
    const char* prefix;
    const char* atlas;
};
constexpr AtlasRule kAtlasRules[] = {
    {"Loading", "loading"},
    {"MS_", "title"},
    {"Level", "map"},
    {"PhotoShoot", "photo"},
    {"MDV_", "MD"},
    {"ParticleSoft", "shared"},
    // The title screen's own buttons.
    {"more-app", "title"},
    {"RateUs", "title"},
    {"Sound-", "title"},
    {"share.png", "title"},
};

// A wholly opaque picture this large (a full-screen background) stays a
// file of its own: it is drawn without blending, a draw call of its own in
// any case, and would leave little room on a page.
constexpr long kAloneOpaqueArea = 512L * 512L;

struct Item {
    std::string name;
    Pixels px;
    bool opaque = false;
    int page = -1, x = 0, y = 0;  // region's top-left on its page
};

bool isOpaque(const Pixels& px) {
    for (size_t i = 3; i < px.rgba.size(); i += 4)
        if (px.rgba[i] != 255) return false;
    return true;
}

struct Page {
    int width = 0, height = 0;
    std::vector<Item*> items;
};

// A name without its number: "GV_Panel1_UI7.png" is "GV_Panel1_UI".
std::string stemOf(const std::string& name) {
    size_t end = name.rfind('.');
    if (end == std::string::npos) end = name.size();
    size_t cut = end;
    while (cut > 0 && name[cut - 1] >= '0' && name[cut - 1] <= '9') --cut;
    return name.substr(0, cut);
}

// A numbered family this large is a panel's items, shown a few at a time:
// they fill the pages after what the scene shows from its start.
constexpr int kItemFamily = 5;

// Shelves, tallest first within each of the two groups: simple, and the
// scenes' images are few.
std::vector<Page> pack(std::vector<Item*> items) {
    std::map<std::string, int> family;
    for (const Item* it : items) ++family[stemOf(it->name)];
    const auto later = [&](const Item* it) { return family[stemOf(it->name)] >= kItemFamily; };
    std::sort(items.begin(), items.end(), [&](const Item* a, const Item* b) {
        if (later(a) != later(b)) return !later(a);
        if (a->px.height != b->px.height) return a->px.height > b->px.height;
        return a->name < b->name;
    });
    std::vector<Page> pages;
    int shelfY = 0, shelfH = 0, x = 0;
    for (Item* it : items) {
        const int w = it->px.width + 2 * kAtlasBleed, h = it->px.height + 2 * kAtlasBleed;
        if (pages.empty()) {
            pages.emplace_back();
        } else if (x + w > kMaxPage) {
            // The next shelf, or a new page when it would not fit below.
            if (shelfY + shelfH + h > kMaxPage) {
                pages.emplace_back();
                shelfY = 0;
            } else {
                shelfY += shelfH;
            }
            shelfH = x = 0;
        }
        Page& p = pages.back();
        it->page = static_cast<int>(pages.size()) - 1;
        it->x = x + kAtlasBleed;
        it->y = shelfY + kAtlasBleed;
        x += w;
        shelfH = std::max(shelfH, h);
        p.width = std::max(p.width, x);
        p.height = std::max(p.height, shelfY + shelfH);
        p.items.push_back(it);
    }
    return pages;
}

// The page's pixels, premultiplied (rounded to nearest, as the engine does
// for images of their own), each region with its edges repeated outwards.
Pixels drawPage(const Page& page) {
    Pixels out;
    out.width = page.width;
    out.height = page.height;
    out.rgba.assign(static_cast<size_t>(page.width) * page.height * 4, 0);
    for (const Item* it : page.items) {
        const Pixels& px = it->px;
        for (int y = -kAtlasBleed; y < px.height + kAtlasBleed; ++y) {
            const int sy = std::clamp(y, 0, px.height - 1);
            for (int x = -kAtlasBleed; x < px.width + kAtlasBleed; ++x) {
                const int sx = std::clamp(x, 0, px.width - 1);
                const uint8_t* s = &px.rgba[(static_cast<size_t>(sy) * px.width + sx) * 4];
                uint8_t* d = &out.rgba[(static_cast<size_t>(it->y + y) * page.width + (it->x + x)) * 4];
                const unsigned a = s[3];
                for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((s[c] * a + 127) / 255);
                d[3] = static_cast<uint8_t>(a);
            }
        }
    }
    return out;
}

}  // namespace

std::string atlasOf(const std::string& name) {
    for (const AtlasRule& r : kAtlasRules)
        if (name.rfind(r.prefix, 0) == 0) return r.atlas;
    // A level's images start with its code in capitals ("GV_", "MD_");
    // other words before '_' ("setting_Menu") are the shared buttons.
    const size_t cut = name.find('_');
    if (cut == std::string::npos || cut == 0) return "shared";
    const std::string code = name.substr(0, cut);
    for (char c : code)
        if (!(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9')) return "shared";
    return code;
}

AtlasReport writeAtlases(const std::string& dir) {
    AtlasReport report;
    std::vector<Item> items;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || e.path().extension() != ".png" || name == "contact-sheet.png") continue;
        Item it;
        it.name = name;
        if (!readPng(e.path().string(), it.px) || it.px.width <= 0) {
            report.failed.push_back(name + ": cannot be read for its atlas");
            continue;
        }
        it.opaque = isOpaque(it.px);
        items.push_back(std::move(it));
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.name < b.name; });

    std::map<std::string, std::vector<Item*>> byAtlas;
    for (Item& it : items) {
        const bool fits = it.px.width + 2 * kAtlasBleed <= kMaxPage && it.px.height + 2 * kAtlasBleed <= kMaxPage;
        const bool bigBackdrop = it.opaque && static_cast<long>(it.px.width) * it.px.height >= kAloneOpaqueArea;
        if (fits && !bigBackdrop) byAtlas[atlasOf(it.name)].push_back(&it);
    }

    const fs::path pageDir = fs::path(dir) / kAtlasDir;
    fs::remove_all(pageDir, ec);
    fs::create_directories(pageDir, ec);
    std::string index =
        "# The pack's images: atlas pages, then each image's page and rectangle (top-left x, y,\n"
        "# width, height; '-' a file of its own) and whether it is wholly opaque. Tab-separated.\n";
    std::map<const Item*, std::string> pageOf;
    for (auto& [atlas, members] : byAtlas) {
        const std::vector<Page> pages = pack(members);
        for (size_t p = 0; p < pages.size(); ++p) {
            const std::string pageName = std::string(kAtlasDir) + "/" + atlas + "-" + std::to_string(p) + ".png";
            if (!writePng((fs::path(dir) / pageName).string(), drawPage(pages[p]))) {
                report.failed.push_back(pageName + ": could not be written");
                continue;
            }
            ++report.pages;
            index += "page\t" + pageName + "\t" + std::to_string(pages[p].width) + "\t" +
                     std::to_string(pages[p].height) + "\tpremultiplied\n";
            for (const Item* it : pages[p].items) pageOf[it] = pageName;
        }
    }
    for (const Item& it : items) {
        const auto found = pageOf.find(&it);
        const bool packed = found != pageOf.end();
        index += "image\t" + it.name + "\t" + (packed ? found->second : std::string("-")) + "\t" +
                 std::to_string(packed ? it.x : 0) + "\t" + std::to_string(packed ? it.y : 0) + "\t" +
                 std::to_string(it.px.width) + "\t" + std::to_string(it.px.height) + "\t" +
                 (it.opaque ? "opaque" : "-") + "\n";
        ++(packed ? report.packed : report.alone);
    }
    const std::string indexPath = (fs::path(dir) / "pack-index.txt").string();
    FILE* f = std::fopen(indexPath.c_str(), "wb");
    const bool ok = f && std::fwrite(index.data(), 1, index.size(), f) == index.size();
    if (!f || std::fclose(f) != 0 || !ok) report.failed.push_back("pack-index.txt: could not be written");
    return report;
}

}  // namespace art
