// Asset lookup and the writable directory. Assets are found by bare file
// name along the search paths (first hit wins). Names with ".." or an
// absolute path are looked up as given, never joined under a search path.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// What a file is read as; each kind has its own largest size, so that a
// huge or endless file costs no more than that.
enum class FileKind { Image, Sound, Particles, Script, Font, Index, Count };
size_t maxFileBytes(FileKind kind);
// Why a file of `bytes` (0: of a size not known beforehand) is refused as
// `kind`: "12 MB is larger than a font may be (32 MB)". A file's size in 64
// bits: past what a 32-bit size_t counts.
std::string tooLargeFor(FileKind kind, uint64_t bytes);

// The limited read over any source, the files' and SDL's streams' alike.
// `size` is the source's when known (-1 for a stream): over the kind's
// limit it is refused before anything is read; a source passes the limit
// while read is refused then. `next` gives up to `room` bytes and returns
// how many, 0 at the end, or 0 with `why` set when the source fails.
using ChunkSource = std::function<size_t(char* buf, size_t room, std::string& why)>;
bool readWithinLimit(FileKind kind, long long size, const ChunkSource& next, std::string& out, std::string* error);
// How a read fails: `out` emptied, `error` told why, false.
bool refuseRead(std::string& out, std::string* error, std::string why);

class Files {
public:
    static void setSearchPaths(std::vector<std::string> dirs);
    static void addSearchPath(const std::string& dir);
    static const std::vector<std::string>& searchPaths();

    // Full path of an asset, or "" when it is on no search path.
    static std::string resolve(const std::string& name);
    // Where resolve() looks for `name`, in order: the name under each search
    // path, or the name alone when it must not be joined under one.
    static std::vector<std::string> candidates(const std::string& name);
    static bool exists(const std::string& path);  // a regular file
    static bool readAll(const std::string& path, std::string& out);
    // Reads a file (or a stream: a FIFO, a device) of at most the kind's
    // size; a regular file that is larger is refused before it is read, a
    // stream as soon as it passes the size. `error` says why it failed.
    static bool readLimited(const std::string& path, FileKind kind, std::string& out, std::string* error = nullptr);
    // Writes `bytes` to the path the user gave. A regular file (or none) is
    // replaced whole (a temporary beside it, then a rename), through a
    // symlink to where it points; a FIFO or device is written as it is and
    // never replaced; a FIFO nobody reads, or one that stops reading for a
    // few seconds, is refused rather than waited on for ever.
    static bool writeAll(const std::string& path, const std::string& bytes, std::string* error = nullptr);
    // For files a library opens itself: false (and why) when the file is
    // no regular file or larger than the kind allows.
    static bool withinLimit(const std::string& path, FileKind kind, std::string* error = nullptr);

    // Directory for the store and the capture; always ends with '/'.
    // Created on first use.
    static void setWritableDir(const std::string& dir);
    static std::string writableDir();
    // What writableDir() is when none was set: $XDG_DATA_HOME/tarvelle,
    // else ~/.local/share/tarvelle. Not created.
    static std::string defaultWritableDir();
};

}  // namespace eng
