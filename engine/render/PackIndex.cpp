#include "engine/render/PackIndex.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return out;
        start = tab + 1;
    }
}

bool toInt(const std::string& s, int& out, int min, int max) {
    if (s.empty() || s.size() > 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    const int v = std::atoi(s.c_str());
    if (v < min || v > max) return false;
    out = v;
    return true;
}

constexpr int kMaxSide = 16384;

}  // namespace

void PackIndex::clear() {
    images_.clear();
    pages_.clear();
    formats_.clear();
    pageOrder_.clear();
    files_.clear();
    onPage_.clear();
}

bool PackIndex::parse(const std::string& text, std::string* error) {
    clear();
    std::unordered_map<std::string, std::vector<PackImage>> images;
    std::unordered_map<std::string, PackPage> pages;
    std::vector<std::string> pageOrder;
    std::unordered_map<std::string, std::vector<std::string>> files;
    std::unordered_map<std::string, PackFormat> formats;
    size_t start = 0;
    int number = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = splitTabs(line);
        if (f[0] == "page") {
            PackPage p;
            if ((f.size() != 5 && f.size() != 7 && f.size() != 8) || f[1].empty() ||
                !toInt(f[2], p.width, 1, kMaxSide) || !toInt(f[3], p.height, 1, kMaxSide) ||
                (f[4] != "premultiplied" && f[4] != "straight") ||
                (f.size() >= 7 && (f[5].empty() || (f[6] != "start" && f[6] != "later"))) ||
                (f.size() == 8 && f[7].empty())) {
                return fail(
                    "a page wants NAME, WIDTH, HEIGHT, premultiplied or straight, and ATLAS and start or later, "
                    "and the FILE of its pixels or none");
            }
            p.premultiplied = f[4] == "premultiplied";
            if (f.size() >= 7) {
                p.atlas = f[5];
                p.start = f[6] == "start";
            }
            if (f.size() == 8 && f[7] != f[1]) p.file = f[7];
            if (pages.emplace(f[1], p).second) pageOrder.push_back(f[1]);
        } else if (f[0] == "image") {
            PackImage im;
            struct Number {
                size_t field;
                int PackImage::*member;
                int min;
            };
            static constexpr Number kNumbers[] = {
                {3, &PackImage::x, 0},
                {4, &PackImage::y, 0},
                {5, &PackImage::width, 1},
                {6, &PackImage::height, 1},
                {8, &PackImage::left, 0},
                {9, &PackImage::top, 0},
                {10, &PackImage::regionWidth, 1},
                {11, &PackImage::regionHeight, 1},
                {12, &PackImage::scaledWidth, 1},
                {13, &PackImage::scaledHeight, 1},
            };
            bool ok = (f.size() == 8 || f.size() == 14) && !f[1].empty() && !f[2].empty() &&
                      (f[7] == "opaque" || f[7] == "-");
            for (const Number& n : kNumbers)
                ok = ok && (n.field >= f.size() || toInt(f[n.field], im.*n.member, n.min, kMaxSide));
            if (f.size() == 8) {
                im.regionWidth = im.scaledWidth = im.width;
                im.regionHeight = im.scaledHeight = im.height;
            }
            // A file of its own is the whole image as drawn.
            if (!ok || im.left + im.regionWidth > im.scaledWidth || im.top + im.regionHeight > im.scaledHeight ||
                (f[2] == "-" && !im.wholeRegion()))
                return fail(
                    "an image wants NAME, PAGE or -, X, Y, WIDTH, HEIGHT, opaque or -, and LEFT, TOP, RW, RH, SW, SH "
                    "(a region within the stored size) or none");
            if (f[2] != "-") im.page = f[2];
            im.opaque = f[7] == "opaque";
            std::vector<PackImage>& places = images[f[1]];
            // One place a page: a second record of the image on the same page
            // replaces the first.
            const auto same =
                std::find_if(places.begin(), places.end(), [&](const PackImage& p) { return p.page == im.page; });
            if (same != places.end())
                *same = im;
            else
                places.push_back(im);
        } else if (f[0] == "opens") {
            if (f.size() != 3 || f[1].empty() || f[2].empty()) return fail("opens wants ATLAS and NAME");
            files[f[1]].push_back(f[2]);
        } else if (f[0] == "format") {
            PackFormat format;
            const bool etc1 = f.size() == 4 && f[2] == "etc1" && !f[3].empty() && f[3] != "-";
            const bool rgb565 = f.size() == 4 && f[2] == "rgb565" && f[3] == "-";
            if (f.size() != 4 || f[1].empty() || (!etc1 && !rgb565))
                return fail("a format wants NAME and etc1 with its FILE, or rgb565 and -");
            format.format = etc1 ? TextureFormat::Etc1 : TextureFormat::Rgb565;
            if (etc1) format.file = f[3];
            formats[f[1]] = format;
        } else {
            return fail("unknown record '" + f[0] + "'");
        }
    }
    // Only an opaque image of its own has a format: a page is drawn with
    // alpha, and 565 and ETC1 have none.
    for (const auto& [name, format] : formats) {
        const auto found = images.find(name);
        const bool alone =
            found != images.end() && std::any_of(found->second.begin(), found->second.end(),
                                                 [](const PackImage& p) { return p.page.empty() && p.opaque; });
        if (!alone) {
            if (error) *error = name + " has a format but is no opaque image of its own";
            return false;
        }
    }
    // Every region must lie on a listed page.
    for (auto& [name, places] : images) {
        for (PackImage& im : places) {
            if (im.page.empty()) continue;
            const auto p = pages.find(im.page);
            if (p == pages.end()) {
                if (error) *error = name + " is on an unlisted page " + im.page;
                return false;
            }
            if (im.x + im.regionWidth > p->second.width || im.y + im.regionHeight > p->second.height) {
                if (error) *error = name + " reaches past the edge of " + im.page;
                return false;
            }
            im.atlas = p->second.atlas;
        }
    }
    std::unordered_map<std::string, std::vector<std::string>> onPage;
    for (const auto& [name, places] : images)
        for (const PackImage& im : places)
            if (!im.page.empty()) onPage[im.page].push_back(name);
    for (auto& entry : onPage) std::sort(entry.second.begin(), entry.second.end());
    images_ = std::move(images);
    pages_ = std::move(pages);
    onPage_ = std::move(onPage);
    pageOrder_ = std::move(pageOrder);
    files_ = std::move(files);
    formats_ = std::move(formats);
    return true;
}

void PackIndex::load() {
    clear();
    const std::string path = Assets::resolve(kFileName);
    if (path.empty()) return;
    std::string text, error;
    if (!Assets::read(path, FileKind::Index, text, &error)) {
        logWarn("cannot read %s: %s", kFileName, error.c_str());
        return;
    }
    if (!parse(text, &error))
        logWarn("%s is damaged (%s): images are drawn from their own files", kFileName, error.c_str());
}

const PackImage* PackIndex::image(const std::string& name) const {
    const auto found = images_.find(name);
    return found == images_.end() || found->second.empty() ? nullptr : &found->second.front();
}

const std::vector<PackImage>* PackIndex::places(const std::string& name) const {
    const auto found = images_.find(name);
    return found == images_.end() ? nullptr : &found->second;
}

const PackImage* PackIndex::place(const std::string& name, const std::string& preferredAtlas,
                                  const std::function<bool(const std::string& page)>& live) const {
    const std::vector<PackImage>* all = places(name);
    if (!all || all->empty()) return nullptr;
    if (all->size() == 1) return &all->front();
    // Asking whether a page is live costs lookups, and a scene being built
    // asks this for every sprite: it is asked only where it decides.
    const PackImage* preferred = nullptr;
    int preferredPlaces = 0;
    if (!preferredAtlas.empty()) {
        for (const PackImage& p : *all) {
            if (p.page.empty() || p.atlas != preferredAtlas) continue;
            if (!preferred) preferred = &p;
            ++preferredPlaces;
        }
    }
    if (preferred) {
        if (preferredPlaces > 1 && live) {
            for (const PackImage& p : *all)
                if (!p.page.empty() && p.atlas == preferredAtlas && live(p.page)) return &p;
        }
        return preferred;
    }
    if (live) {
        for (const PackImage& p : *all)
            if (!p.page.empty() && live(p.page)) return &p;
    }
    return &all->front();
}

std::vector<std::string> PackIndex::filesOf(const std::string& atlas) const {
    const auto found = files_.find(atlas);
    return found == files_.end() ? std::vector<std::string>() : found->second;
}

std::vector<std::string> PackIndex::imagesOn(const std::string& pageName) const {
    const auto found = onPage_.find(pageName);
    return found == onPage_.end() ? std::vector<std::string>() : found->second;
}

std::vector<std::string> PackIndex::pagesOf(const std::string& atlas, bool startOnly) const {
    std::vector<std::string> out;
    for (const std::string& name : pageOrder_) {
        const PackPage& p = pages_.at(name);
        if (p.atlas == atlas && (p.start || !startOnly)) out.push_back(name);
    }
    return out;
}

std::vector<std::string> PackIndex::imagesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& entry : images_)
        if (entry.first.rfind(prefix, 0) == 0) out.push_back(entry.first);
    std::sort(out.begin(), out.end());
    return out;
}

const PackFormat* PackIndex::format(const std::string& name) const {
    const auto found = formats_.find(name);
    return found == formats_.end() ? nullptr : &found->second;
}

const PackPage* PackIndex::page(const std::string& name) const {
    const auto found = pages_.find(name);
    return found == pages_.end() ? nullptr : &found->second;
}

const std::string& PackIndex::fileOf(const std::string& page) const {
    const PackPage* p = this->page(page);
    return p && !p->file.empty() ? p->file : page;
}

}  // namespace eng
