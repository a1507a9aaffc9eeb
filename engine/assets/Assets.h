// The game's assets (images, sounds, particle files, fonts, the pack index)
// are read here and nowhere else. Names are found along the search paths
// (Files::candidates); how the bytes are read is up to the installed reader:
// plain files on the desktop, SDL's file streams in an app package, whose
// assets are no files. Reads may come from any thread (the image decoder's
// worker reads through here): a reader keeps no state between calls, and
// one swapped while a read runs stays alive until that read is done.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/base/Files.h"

namespace eng {

class AssetReader {
public:
    virtual ~AssetReader() = default;
    virtual const char* name() const = 0;
    // An asset that can be opened and read, as opposed to none or a folder.
    virtual bool exists(const std::string& path) const = 0;
    // The whole asset, if it is no larger than its kind may be
    // (maxFileBytes); `error` says why it failed, and `out` is then empty.
    virtual bool read(const std::string& path, FileKind kind, std::string& out, std::string* error) const = 0;
    // Its first `count` bytes, or fewer when it is shorter.
    virtual bool readHead(const std::string& path, size_t count, std::string& out) const = 0;
};

// Plain files (stat, read); what the desktop uses.
std::unique_ptr<AssetReader> makePlainAssetReader();

class Assets {
public:
    // Null puts the plain reader back.
    static void setReader(std::unique_ptr<AssetReader> reader);
    static std::shared_ptr<const AssetReader> reader();

    // The path of the first candidate the reader finds, or "".
    static std::string resolve(const std::string& name);
    static bool exists(const std::string& path);
    static bool read(const std::string& path, FileKind kind, std::string& out, std::string* error = nullptr);
    static bool readHead(const std::string& path, size_t count, std::string& out);

    // The art set drawn for the screen: `dir` holds the pack's images (with
    // their pages and index) at `pixelsPerUnit` pixels per design unit, and
    // is searched before the other search paths, so what it lacks (sounds,
    // particle files, fonts) comes from the asset root. ("", 1) for none.
    // Set at start, before anything is read.
    static void useArtSet(const std::string& dir, int pixelsPerUnit);
    // The pixels per design unit of the image at `path` (a resolved path): the
    // set's for a path in its folder, else 1.
    static int pixelsPerUnitOf(const std::string& path);
};

}  // namespace eng
