#include "tools/artpack/Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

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
    Pixels px;  // what a page stores: `part` of the image at scaledW x scaledH
    bool opaque = false;
    int width = 0, height = 0;  // as drawn, in design units
    int scaledW = 0, scaledH = 0;
    PixelRect part;
    bool whole() const {
        return part.left == 0 && part.top == 0 && part.width == width && part.height == height && scaledW == width &&
               scaledH == height;
    }
};

constexpr double kLeastShrink = 0.8;

// The image as one atlas's pages store it: at no more pixels than that
// scene draws it at (never more than it has), then without its clear border.
Item storedFor(const Item& full, const std::string& atlas, const AtlasOptions& options) {
    Item it = full;
    const double largest = options.scales.largest(atlas, it.name);
    auto side = [&](int pixels, int design) {
        // Drawn at most a little smaller, it is kept whole: a picture
        // resampled so little saves few pixels and changes more than that.
        if (largest <= 0 || largest * options.pixelsPerUnit * design > kLeastShrink * pixels) return pixels;
        // A hair's breadth under a whole pixel is that pixel, not the next.
        const double wanted = std::ceil(design * largest * options.pixelsPerUnit - 1e-6);
        return std::clamp(static_cast<int>(wanted), 1, pixels);
    };
    const Pixels scaled = areaAveraged(it.px, side(it.px.width, it.width), side(it.px.height, it.height));
    it.scaledW = scaled.width;
    it.scaledH = scaled.height;
    it.part = visiblePart(scaled);
    it.px = cropped(scaled, it.part);
    return it;
}

// An image's place on a page: its region's top-left.
struct Placed {
    const Item* item;
    int x = 0, y = 0;
};

// A page filled bottom-left along its skyline (the lowest top edge over
// each column span), so images of mixed heights pack closely.
struct Page {
    struct Span {
        int x, y, width;
    };
    int across = kMaxPage, side = kMaxPage;  // its widest and tallest
    std::vector<Span> skyline{{0, 0, kMaxPage}};
    int width = 0, height = 0;
    bool start = false;
    std::vector<Placed> items;

    static Page ofSize(int across, int side) {
        Page p;
        p.across = across;
        p.side = side;
        p.skyline = {{0, 0, across}};
        return p;
    }

    bool place(const Item* it) {
        const int w = it->px.width + 2 * kAtlasBleed, h = it->px.height + 2 * kAtlasBleed;
        int bestY = side + 1, bestX = 0;
        size_t bestI = 0;
        for (size_t i = 0; i < skyline.size(); ++i) {
            const int x = skyline[i].x;
            if (x + w > across) break;
            int y = 0;
            for (size_t j = i; j < skyline.size() && skyline[j].x < x + w; ++j) y = std::max(y, skyline[j].y);
            if (y + h <= side && y < bestY) {
                bestY = y;
                bestX = x;
                bestI = i;
            }
        }
        if (bestY > side) return false;
        // The spans under the new region give way to one at its top.
        std::vector<Span> next(skyline.begin(), skyline.begin() + static_cast<long>(bestI));
        next.push_back({bestX, bestY + h, w});
        for (size_t j = bestI; j < skyline.size(); ++j) {
            const Span& s = skyline[j];
            const int end = s.x + s.width;
            if (end <= bestX + w) continue;
            const int from = std::max(s.x, bestX + w);
            next.push_back({from, s.y, end - from});
        }
        skyline = std::move(next);
        items.push_back({it, bestX + kAtlasBleed, bestY + kAtlasBleed});
        width = std::max(width, bestX + w);
        height = std::max(height, bestY + h);
        return true;
    }
};

// A name's number: "GV_Panel1_UI7.png" is 7, "MV_panelItem_2_10.png" 10;
// -1 without one.
int numberOf(const std::string& name) {
    size_t end = name.rfind('.');
    if (end == std::string::npos) end = name.size();
    size_t cut = end;
    while (cut > 0 && name[cut - 1] >= '0' && name[cut - 1] <= '9') --cut;
    return cut == end ? -1 : std::atoi(name.substr(cut, end - cut).c_str());
}

// A name without its number: "GV_Panel1_UI7.png" is "GV_Panel1_UI".
std::string stemOf(const std::string& name) {
    size_t end = name.rfind('.');
    if (end == std::string::npos) end = name.size();
    size_t cut = end;
    while (cut > 0 && name[cut - 1] >= '0' && name[cut - 1] <= '9') --cut;
    return name.substr(0, cut);
}

// Images tallest first on a new page; false when they do not all fit.
// Of a few widths the one whose page comes out smallest: tall images laid
// along the widest page leave much of it empty.
bool fillPage(std::vector<const Item*> items, Page& page) {
    std::sort(items.begin(), items.end(), [](const Item* a, const Item* b) {
        if (a->px.height != b->px.height) return a->px.height > b->px.height;
        return a->name < b->name;
    });
    bool filled = false;
    for (int across = kMaxPage; across >= kMaxPage / 4; across -= kMaxPage / 8) {
        Page trial = Page::ofSize(across, kMaxPage);
        bool all = true;
        for (const Item* it : items) all = all && trial.place(it);
        if (all &&
            (!filled || static_cast<long>(trial.width) * trial.height < static_cast<long>(page.width) * page.height)) {
            page = std::move(trial);
            filled = true;
        }
    }
    return filled;
}

// The start images in draw order, on as few pages as their order allows:
// each page takes the longest run of what follows that fits on it, so the
// scene's opening frame draws page after page, one call each (where it
// lies on a page does not change the calls). kNewPage (null here) ends a
// run. Then the items, number by number: on the page that holds their
// family's start image (they are drawn in its place) where there is room,
// else on later pages.
// `run` on as few pages as its order allows: each page takes the longest
// run of what follows that fits on it (at least one image, which fits alone:
// larger ones are files of their own). `done(page, from, to)` is told each.
template <class Done>
void packRun(const std::vector<const Item*>& run, Done done) {
    size_t from = 0;
    while (from < run.size()) {
        size_t lo = from + 1, hi = run.size();
        Page best;
        fillPage({run.begin() + static_cast<long>(from), run.begin() + static_cast<long>(lo)}, best);
        while (lo < hi) {
            const size_t mid = (lo + hi + 1) / 2;
            Page trial;
            if (fillPage({run.begin() + static_cast<long>(from), run.begin() + static_cast<long>(mid)}, trial)) {
                lo = mid;
                best = std::move(trial);
            } else {
                hi = mid - 1;
            }
        }
        done(std::move(best), from, lo);
        from = lo;
    }
}

// The start images in draw order, on as few pages as their order allows
// (packRun), so the scene's opening frame draws page after page, one call
// each (where it lies on a page does not change the calls). kNewPage (null
// here) ends a run. Then the items, number by number: on the page that
// holds their family's start image (they are drawn in its place) where
// there is room and they are no larger than `mostOnStart` pixels, else on
// later pages, one or more a number. Then each number of the families kept
// apart on later pages of its own, `besideEach` on every one of them.
std::vector<Page> pack(const std::vector<const Item*>& start, std::vector<std::vector<const Item*>> items,
                       const std::vector<std::vector<const Item*>>& apart, const std::vector<const Item*>& besideEach,
                       long mostOnStart) {
    std::vector<Page> pages;
    std::vector<std::vector<const Item*>> members;  // of each start page
    std::map<std::string, size_t> familyPage;
    std::vector<std::vector<const Item*>> runs(1);
    for (const Item* it : start) {
        if (!it)
            runs.emplace_back();
        else
            runs.back().push_back(it);
    }
    for (const std::vector<const Item*>& run : runs) {
        packRun(run, [&](Page page, size_t from, size_t to) {
            page.start = true;
            pages.push_back(std::move(page));
            members.emplace_back(run.begin() + static_cast<long>(from), run.begin() + static_cast<long>(to));
            for (size_t i = from; i < to; ++i) familyPage.emplace(stemOf(run[i]->name), pages.size() - 1);
        });
    }
    const auto byArea = [](const Item* a, const Item* b) {
        const long aa = static_cast<long>(a->px.width) * a->px.height,
                   ab = static_cast<long>(b->px.width) * b->px.height;
        return aa != ab ? aa < ab : a->name < b->name;
    };
    for (std::vector<const Item*>& group : items) {
        // Smallest first onto their family's page, so that as many families
        // as there is room for have this item there; the page is laid out
        // anew with each (tallest first packs closest).
        std::sort(group.begin(), group.end(), byArea);
        std::vector<const Item*> later;
        for (const Item* it : group) {
            const auto family = familyPage.find(stemOf(it->name));
            if (family == familyPage.end() || static_cast<long>(it->px.width) * it->px.height > mostOnStart) {
                later.push_back(it);
                continue;
            }
            std::vector<const Item*> with = members[family->second];
            with.push_back(it);
            Page trial;
            if (fillPage(with, trial)) {
                trial.start = true;
                pages[family->second] = std::move(trial);
                members[family->second] = std::move(with);
            } else {
                later.push_back(it);
            }
        }
        // One number's items of every family share pages: a look is often
        // put together of one number (hair 4 brings its back hair 4), and
        // what one choice brings up is then a page, not one a family.
        packRun(later, [&](Page page, size_t, size_t) { pages.push_back(std::move(page)); });
    }
    for (const std::vector<const Item*>& group : apart) {
        std::vector<const Item*> run = besideEach;
        run.insert(run.end(), group.begin(), group.end());
        packRun(run, [&](Page page, size_t, size_t) { pages.push_back(std::move(page)); });
    }
    return pages;
}

// Pages of the same size and pixel hash are candidates to share a file;
// the pixels decide.
std::tuple<int, int, size_t> fingerprint(const Pixels& px) {
    const std::string_view bytes(reinterpret_cast<const char*>(px.rgba.data()), px.rgba.size());
    return {px.width, px.height, std::hash<std::string_view>{}(bytes)};
}

// The page's pixels, premultiplied (rounded to nearest, as the engine does
// for images of their own), each region with its edges repeated outwards.
Pixels drawPage(const Page& page) {
    Pixels out;
    out.width = page.width;
    out.height = page.height;
    out.rgba.assign(static_cast<size_t>(page.width) * page.height * 4, 0);
    for (const Placed& placed : page.items) {
        const Pixels& px = placed.item->px;
        const Placed* it = &placed;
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

bool matchesPattern(const std::string& name, const char* pattern) {
    size_t i = 0;
    for (const char* p = pattern;; ++p) {
        if (*p == '\0') return i == name.size();
        if (*p == '*') {
            for (size_t j = name.size() + 1; j-- > i;)
                if (matchesPattern(name.substr(j), p + 1)) return true;
            return false;
        }
        if (*p == '#') {
            const size_t from = i;
            while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
            if (i == from) return false;
            continue;
        }
        if (i >= name.size() || name[i] != *p) return false;
        ++i;
    }
}

AtlasReport writeAtlases(const std::string& dir, const AtlasOptions& options) {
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
        it.width = std::max(1, static_cast<int>(std::lround(it.px.width / options.pixelsPerUnit)));
        it.height = std::max(1, static_cast<int>(std::lround(it.px.height / options.pixelsPerUnit)));
        it.scaledW = it.px.width;
        it.scaledH = it.px.height;
        it.part = {0, 0, it.px.width, it.px.height};
        items.push_back(std::move(it));
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.name < b.name; });

    std::vector<const Item*> packable;
    for (const Item& it : items) {
        const bool bigBackdrop = it.opaque && static_cast<long>(it.px.width) * it.px.height >= kAloneOpaqueArea;
        const PixelRect visible = visiblePart(it.px);
        if (!bigBackdrop && visible.width + 2 * kAtlasBleed <= kMaxPage && visible.height + 2 * kAtlasBleed <= kMaxPage)
            packable.push_back(&it);
    }
    // Each scene: what it opens with, then its items by number (every
    // family's first item before any family's second), so the items a
    // player meets first share the scene's start pages where there is room.
    struct Atlas {
        std::string name;
        std::vector<const Item*> start;
        std::vector<std::vector<const Item*>> items, apart;  // by number
        std::vector<const Item*> besideEach;
        std::vector<std::string> ownFiles;  // what it opens with that is on no page
    };
    std::vector<Atlas> atlases;
    std::set<const Item*> listed;
    for (const SceneAtlas& scene : sceneAtlases()) {
        Atlas a{scene.name, {}, {}, {}, {}, {}};
        std::set<const Item*> here;
        for (const char* pattern : scene.start) {
            if (std::string(pattern) == kNewPage) a.start.push_back(nullptr);
            for (const Item& it : items)
                if (matchesPattern(it.name, pattern) &&
                    std::find(packable.begin(), packable.end(), &it) == packable.end())
                    a.ownFiles.push_back(it.name);
            for (const Item* it : packable)
                if (matchesPattern(it->name, pattern) && here.insert(it).second) a.start.push_back(it);
        }
        // What is apart stays so where a pattern of the items matches it too.
        const auto byNumber = [&](const std::vector<const char*>& patterns,
                                  std::vector<std::vector<const Item*>>& out) {
            std::map<int, std::vector<const Item*>> groups;
            for (const char* pattern : patterns)
                for (const Item* it : packable)
                    if (matchesPattern(it->name, pattern) && here.insert(it).second)
                        groups[numberOf(it->name)].push_back(it);
            for (auto& [number, group] : groups) out.push_back(std::move(group));
        };
        if (!scene.apart.empty()) {
            for (const char* pattern : scene.besideEach)
                for (const Item* it : packable)
                    if (matchesPattern(it->name, pattern) && here.insert(it).second) a.besideEach.push_back(it);
        }
        byNumber(scene.apart, a.apart);
        byNumber(scene.items, a.items);
        listed.insert(here.begin(), here.end());
        atlases.push_back(std::move(a));
    }
    std::map<std::string, std::vector<const Item*>> rest;
    for (const Item* it : packable)
        if (!listed.count(it)) rest[atlasOf(it->name)].push_back(it);
    // Drawn from by no scene that prefers them: later pages, filled tallest first.
    for (auto& [name, members] : rest) atlases.push_back(Atlas{name, {}, {std::move(members)}, {}, {}, {}});

    // Each atlas's copy of an image as its scene draws it; atlases that draw
    // it alike share one.
    std::map<std::tuple<const Item*, int, int>, const Item*> variantOf;
    std::deque<Item> variants;
    auto stored = [&](const Item* full, const std::string& atlas) {
        Item it = storedFor(*full, atlas, options);
        const auto key = std::make_tuple(full, it.scaledW, it.scaledH);
        const auto found = variantOf.find(key);
        if (found != variantOf.end()) return found->second;
        variants.push_back(std::move(it));
        return variantOf[key] = &variants.back();
    };
    for (Atlas& atlas : atlases) {
        for (const Item*& it : atlas.start)
            if (it) it = stored(it, atlas.name);
        for (const Item*& it : atlas.besideEach) it = stored(it, atlas.name);
        for (auto* groups : {&atlas.items, &atlas.apart})
            for (std::vector<const Item*>& group : *groups)
                for (const Item*& it : group) it = stored(it, atlas.name);
    }

    // An item this large (a twelfth of a page, in design units) would take
    // the room of many small ones on its scene's start pages, which are up
    // whenever it shows: it goes to a later page, up only once chosen.
    const long mostOnStart =
        std::lround(static_cast<double>(kMaxPage) * kMaxPage / 12 * options.pixelsPerUnit * options.pixelsPerUnit);
    const fs::path pageDir = fs::path(dir) / kAtlasDir;
    fs::remove_all(pageDir, ec);
    fs::create_directories(pageDir, ec);
    std::string index =
        "# The pack's images: atlas pages (with their scene's atlas, and whether the scene shows\n"
        "# them when it opens), then each image's places: page and top-left x, y ('-' a file of\n"
        "# its own), its size as drawn and whether it is wholly opaque, and where it is stored\n"
        "# smaller or cut to its visible part, that part's left, top, width and height within\n"
        "# the stored size, and that size; the files of their own each scene opens with.\n"
        "# Tab-separated.\n";
    std::map<std::string, std::vector<std::pair<std::string, Placed>>> placesOf;
    std::map<std::tuple<int, int, size_t>, std::string> written;  // a page file by its pixels' fingerprint
    for (const Atlas& atlas : atlases) {
        const std::vector<Page> pages = pack(atlas.start, atlas.items, atlas.apart, atlas.besideEach, mostOnStart);
        for (size_t p = 0; p < pages.size(); ++p) {
            const std::string pageName = std::string(kAtlasDir) + "/" + atlas.name + "-" + std::to_string(p) + ".png";
            const Pixels pixels = drawPage(pages[p]);
            // A page of the same pixels as one written before (the dress-up's
            // and the photo shoot's dress pages) names that one's file.
            const auto [same, first] = written.emplace(fingerprint(pixels), pageName);
            Pixels earlier;
            const bool shares = !first && readPng((fs::path(dir) / same->second).string(), earlier) &&
                                earlier.width == pixels.width && earlier.rgba == pixels.rgba;
            if (!shares && !writePng((fs::path(dir) / pageName).string(), pixels)) {
                report.failed.push_back(pageName + ": could not be written");
                continue;
            }
            if (!shares) ++report.pages;
            index += "page\t" + pageName + "\t" + std::to_string(pages[p].width) + "\t" +
                     std::to_string(pages[p].height) + "\tpremultiplied\t" + atlas.name + "\t" +
                     (pages[p].start ? "start" : "later") + (shares ? "\t" + same->second : "") + "\n";
            for (const Placed& placed : pages[p].items) placesOf[placed.item->name].emplace_back(pageName, placed);
        }
    }
    for (const Atlas& atlas : atlases)
        for (const std::string& name : atlas.ownFiles) index += "opens\t" + atlas.name + "\t" + name + "\n";
    for (const Item& it : items) {
        const auto found = placesOf.find(it.name);
        const auto number = [](int n) { return "\t" + std::to_string(n); };
        const std::string tail = number(it.width) + number(it.height) + "\t" + (it.opaque ? "opaque" : "-");
        if (found == placesOf.end()) {
            index += "image\t" + it.name + "\t-\t0\t0" + tail + "\n";
            ++report.alone;
            continue;
        }
        for (const auto& [page, placed] : found->second) {
            const Item& kept = *placed.item;
            std::string where = tail;
            if (!kept.whole())
                where += number(kept.part.left) + number(kept.part.top) + number(kept.part.width) +
                         number(kept.part.height) + number(kept.scaledW) + number(kept.scaledH);
            index += "image\t" + it.name + "\t" + page + number(placed.x) + number(placed.y) + where + "\n";
        }
        ++report.packed;
    }
    const std::string indexPath = (fs::path(dir) / "pack-index.txt").string();
    FILE* f = std::fopen(indexPath.c_str(), "wb");
    const bool ok = f && std::fwrite(index.data(), 1, index.size(), f) == index.size();
    if (!f || std::fclose(f) != 0 || !ok) report.failed.push_back("pack-index.txt: could not be written");
    return report;
}

}  // namespace art
