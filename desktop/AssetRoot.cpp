/*
 * Finds the asset folder, chooses how files are read from it, and picks the 1x or the 2x images.
 * Paths are only joined and probed; what is chosen goes to eng::Assets, which the rest of the game
 * reads through. The 2x lookup asks eng::Assets too, so installAssetReader belongs before
 * useArtSetFor.
 */
#include "desktop/AssetRoot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/sdl/SdlAssetReader.h"
#include "engine/base/Log.h"
#include "engine/render/PackIndex.h"

#ifndef TARVELLE_DEFAULT_ASSETS
#define TARVELLE_DEFAULT_ASSETS ""
#endif

namespace runner {
namespace {

bool isDir(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string executableDir() {
    std::vector<char> buf(4096);
    // readlink adds no terminating zero, so the string is cut by the returned length; a failure
    // returns -1 and ends as "".
    const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return std::string();
    std::string path(buf.data(), static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string defaultAssetRoot() {
    const std::string bin = executableDir();
    if (!bin.empty()) {
        for (const char* rel : {"/../assets", "/../share/tarvelle/assets"}) {
            const std::string dir = bin + rel;
            if (isDir(dir)) return dir;
        }
    }
    return TARVELLE_DEFAULT_ASSETS;
}

bool sdlAssets(bool asked) {
#ifdef __ANDROID__
    (void)asked;
    return true;
#else
    return asked;
#endif
}

void installAssetReader(bool asked) { eng::Assets::setReader(sdlAssets(asked) ? eng::makeSdlAssetReader() : nullptr); }

std::string twoXSetDir(const std::string& root) {
    // Trailing slashes go first: "/g/assets/" must give "/g/assets-2x", not "-2x" inside the root.
    // A lone "/" is kept.
    std::string dir = root;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir + "-2x";
}

int useArtSetFor(const std::string& root, int forced, float pixelsPerUnit) {
    // Any `forced` other than 1 or 2 leaves the choice to the scale: 1.25 gives 2, 1.24 gives 1.
    const int wanted = forced == 1 || forced == 2 ? forced : (pixelsPerUnit >= kTwoXFrom ? 2 : 1);
    const std::string dir = twoXSetDir(root);
    const bool there = wanted == 2 && eng::Assets::exists(dir + "/" + eng::PackIndex::kFileName);
    eng::Assets::useArtSet(there ? dir : std::string(), there ? 2 : 1);
    if (wanted == 2 && !there)
        eng::logInfo("art set: no 2x set at %s (no %s): the 1x images are drawn", dir.c_str(),
                     eng::PackIndex::kFileName);
    else
        eng::logInfo("art set: %dx (%.2f pixels per design unit)", there ? 2 : 1, static_cast<double>(pixelsPerUnit));
    return there ? 2 : 1;
}

}  // namespace runner
