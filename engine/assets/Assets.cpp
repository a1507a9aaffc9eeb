/*
 * Finds asset names along the search paths and passes the reading to a replaceable reader held in
 * one process-wide shared pointer. Each call takes its own reference by an atomic load, which is
 * what keeps a swapped reader alive until its last read returns. The art set is a second piece of
 * shared state, without a lock; its folder goes to the front of the search paths, and
 * pixelsPerUnitOf later recognises its images by that same path prefix.
 */
#include "engine/assets/Assets.h"

#include <atomic>
#include <cstdio>
#include <vector>

namespace eng {
namespace {

class PlainAssetReader : public AssetReader {
public:
    const char* name() const override { return "files"; }
    bool exists(const std::string& path) const override { return Files::exists(path); }
    bool read(const std::string& path, FileKind kind, std::string& out, std::string* error) const override {
        return Files::readLimited(path, kind, out, error);
    }
    bool readHead(const std::string& path, size_t count, std::string& out) const override {
        out.clear();
        // fopen can open a folder for reading on some systems, so existence is asked first.
        if (!Files::exists(path)) return false;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return false;
        out.resize(count);
        // Cuts the buffer to what arrived: asking for 16 bytes of a 5-byte file leaves 5 in `out`
        // and still succeeds.
        out.resize(std::fread(&out[0], 1, count, f));
        const bool ok = std::ferror(f) == 0;
        std::fclose(f);
        return ok;
    }
};

struct ArtSet {
    std::string dir;  // with a trailing '/'; "" for none
    int pixelsPerUnit = 1;
};

ArtSet& artSet() {
    static ArtSet set;
    return set;
}

std::shared_ptr<const AssetReader>& installed() {
    static std::shared_ptr<const AssetReader> reader = makePlainAssetReader();
    return reader;
}

}  // namespace

std::unique_ptr<AssetReader> makePlainAssetReader() { return std::make_unique<PlainAssetReader>(); }

void Assets::setReader(std::unique_ptr<AssetReader> reader) {
    std::shared_ptr<const AssetReader> next(reader ? std::move(reader) : makePlainAssetReader());
    std::atomic_store(&installed(), std::move(next));
}

std::shared_ptr<const AssetReader> Assets::reader() { return std::atomic_load(&installed()); }

std::string Assets::resolve(const std::string& name) {
    const auto r = reader();
    for (const std::string& path : Files::candidates(name))
        if (r->exists(path)) return path;
    return "";
}

bool Assets::exists(const std::string& path) { return !path.empty() && reader()->exists(path); }

bool Assets::read(const std::string& path, FileKind kind, std::string& out, std::string* error) {
    return reader()->read(path, kind, out, error);
}

bool Assets::readHead(const std::string& path, size_t count, std::string& out) {
    return reader()->readHead(path, count, out);
}

void Assets::useArtSet(const std::string& dir, int pixelsPerUnit) {
    ArtSet& set = artSet();
    std::vector<std::string> paths = Files::searchPaths();
    // Takes out the folder an earlier call put in front, so repeated calls replace the set instead
    // of piling up folders.
    if (!set.dir.empty() && !paths.empty() && paths.front() == set.dir) paths.erase(paths.begin());
    set = ArtSet{};
    // A scale of 1 or less means no set, even when a folder is given.
    if (!dir.empty() && pixelsPerUnit > 1) {
        set.dir = dir.back() == '/' ? dir : dir + '/';
        set.pixelsPerUnit = pixelsPerUnit;
        paths.insert(paths.begin(), set.dir);
    }
    Files::setSearchPaths(std::move(paths));
}

int Assets::pixelsPerUnitOf(const std::string& path) {
    const ArtSet& set = artSet();
    // The stored trailing '/' makes this match whole folder names: "art/" covers "art/a.png" but
    // not "art2/a.png".
    return !set.dir.empty() && path.compare(0, set.dir.size(), set.dir) == 0 ? set.pixelsPerUnit : 1;
}

}  // namespace eng
