/*
 * Turns asset names into paths, reads files under a size limit per kind, and writes files so that
 * a failed write leaves the old one in place. Lookup walks the search paths in order, while the
 * limited read pulls chunks from a source through one shared loop that files and streams both use.
 * Search paths and the writable directory live in one process-wide state. Failures come back as
 * false with an optional reason, and only the writable directory logs a warning.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "engine/base/Log.h"

namespace eng {
namespace {

struct FileState {
    std::vector<std::string> searchPaths;
    std::string writableDir;  // as set or derived, with a trailing '/'
    std::string warnedDir;    // the last directory we failed to create (warned once)
};

// Built on the first call, so it is ready even when another file's static initialiser gets here
// first.
FileState& state() {
    static FileState s;
    return s;
}

// An empty name becomes "/", the root, so setWritableDir() keeps empty names away from here.
std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

// An empty directory leaves the name bare, which makes it relative to the working directory.
std::string joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + '/' + name;
}

// True when the name must not be joined under a search path: it is absolute
// or has a ".." component and so could point out of the asset root.
bool escapesRoot(const std::string& name) {
    if (!name.empty() && name[0] == '/') return true;
    std::istringstream parts(name);
    std::string part;
    // Whole components are compared: "a/../b" splits into "a", "..", "b" and is caught, while
    // "a..b" passes.
    while (std::getline(parts, part, '/'))
        if (part == "..") return true;
    return false;
}

bool isDir(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p: every missing component is created in turn.
bool makeDirs(const std::string& dir) {
    if (isDir(dir)) return true;
    // Starting at 1 skips the leading slash, which would give an empty prefix. For "/a/b/" the
    // loop makes "/a" and "/a/b", and the last mkdir below then meets EEXIST, which counts as
    // success.
    for (size_t pos = dir.find('/', 1); pos != std::string::npos; pos = dir.find('/', pos + 1)) {
        std::string prefix = dir.substr(0, pos);
        if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) return false;
    // EEXIST also comes back when a plain file has the name, so the result is checked once more.
    return isDir(dir);
}

}  // namespace

std::string Files::defaultWritableDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, as it would move with the working directory; HOME is held
    // to the same rule.
    if (xdg && xdg[0] == '/') return joinPath(xdg, "tarvelle");
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return joinPath(home, ".local/share/tarvelle");
    return "/tmp/tarvelle";
}

void Files::setSearchPaths(std::vector<std::string> dirs) { state().searchPaths = std::move(dirs); }

void Files::addSearchPath(const std::string& dir) { state().searchPaths.push_back(dir); }

const std::vector<std::string>& Files::searchPaths() { return state().searchPaths; }

std::vector<std::string> Files::candidates(const std::string& name) {
    if (name.empty()) return {};
    if (escapesRoot(name)) return {name};
    std::vector<std::string> out;
    for (const std::string& dir : state().searchPaths) out.push_back(joinPath(dir, name));
    return out;
}

std::string Files::resolve(const std::string& name) {
    // With no candidate, as for an empty name, the loop does not run and the result is "".
    for (const std::string& full : candidates(name))
        if (exists(full)) return full;
    return "";
}

bool Files::exists(const std::string& path) {
    struct stat st {};
    // stat follows symlinks, so a link to a regular file counts as existing.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

struct KindLimit {
    FileKind kind;
    const char* name;  // with its article, as it reads in a message
    size_t maxBytes;
};
// Far above anything the game ships (its largest image is well under a
// megabyte), far below what would strain a phone.
constexpr KindLimit kKindLimits[] = {
    {FileKind::Image, "an image", size_t{32} << 20},
    {FileKind::Sound, "a sound", size_t{64} << 20},
    {FileKind::Particles, "a particle file", size_t{4} << 20},
    {FileKind::Script, "a script", size_t{16} << 20},
    {FileKind::Font, "a font", size_t{32} << 20},
    {FileKind::Index, "a pack index", size_t{4} << 20},
};

const KindLimit& limitOf(FileKind kind) {
    for (const KindLimit& l : kKindLimits)
        if (l.kind == kind) return l;
    // A kind without a row, such as Count, falls back to the image limit.
    return kKindLimits[0];
}

std::string sizeText(uint64_t bytes) {
    const auto n = static_cast<unsigned long long>(bytes);
    // The shift divides by 1048576 and rounds down: 1572864 bytes reads "1 MB", while 1048575 is
    // still given in bytes.
    return bytes >= (uint64_t{1} << 20) ? strFormat("%llu MB", n >> 20) : strFormat("%llu bytes", n);
}

std::string tooLarge(FileKind kind, const std::string& size) {
    const KindLimit& l = limitOf(kind);
    return strFormat("%s is larger than %s may be (%s)", size.c_str(), l.name, sizeText(l.maxBytes).c_str());
}

}  // namespace

size_t maxFileBytes(FileKind kind) { return limitOf(kind).maxBytes; }

std::string tooLargeFor(FileKind kind, uint64_t bytes) { return tooLarge(kind, bytes ? sizeText(bytes) : "it"); }

bool Files::withinLimit(const std::string& path, FileKind kind, std::string* error) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        if (error) *error = S_ISDIR(st.st_mode) ? "is a directory" : "not a regular file";
        return false;
    }
    // The limit itself is allowed; only a size above it is refused.
    if (static_cast<unsigned long long>(st.st_size) > maxFileBytes(kind)) {
        if (error) *error = tooLarge(kind, sizeText(static_cast<uint64_t>(st.st_size)));
        return false;
    }
    return true;
}

// Dropping the partial content means a caller never sees half a file. The constant false lets
// callers return this call directly.
bool refuseRead(std::string& out, std::string* error, std::string why) {
    if (error) *error = std::move(why);
    out.clear();
    out.shrink_to_fit();
    return false;
}

bool readWithinLimit(FileKind kind, long long size, const ChunkSource& next, std::string& out, std::string* error) {
    out.clear();
    const size_t limit = maxFileBytes(kind);
    if (size > 0 && static_cast<unsigned long long>(size) > limit)
        return refuseRead(out, error, tooLargeFor(kind, static_cast<uint64_t>(size)));
    // The size is only a hint for reserving memory. The loop still counts what arrives, so a file
    // that grows after it was measured is held to the limit too.
    if (size > 0) out.reserve(static_cast<size_t>(size));
    char chunk[65536];
    std::string why;
    size_t got = 0;
    while ((got = next(chunk, sizeof chunk, why)) > 0) {
        // Tested before appending, so `out` never holds more than the limit. The total is unknown
        // at this point, hence the 0, which makes the message say "it".
        if (out.size() + got > limit) return refuseRead(out, error, tooLargeFor(kind, 0));
        out.append(chunk, got);
    }
    // A source returns 0 both at its end and on failure; only a filled `why` tells them apart.
    if (!why.empty()) return refuseRead(out, error, why);
    return true;
}

bool Files::readLimited(const std::string& path, FileKind kind, std::string& out, std::string* error) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return refuseRead(out, error, std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return refuseRead(out, error, "is a directory");
    // Opened once the size is known to fit, at the first chunk.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(nullptr, &std::fclose);
    // Holds references to locals of this function, which is enough because readWithinLimit() calls
    // it only before returning.
    const auto next = [&](char* buf, size_t room, std::string& why) -> size_t {
        if (!f) {
            f.reset(std::fopen(path.c_str(), "rb"));
            if (!f) {
                why = std::strerror(errno);
                return 0;
            }
        }
        const size_t got = std::fread(buf, 1, room, f.get());
        if (got == 0 && std::ferror(f.get())) why = "read error";
        return got;
    };
    // Anything but a regular file passes -1, since its reported size says nothing about how much
    // it will deliver; the limit then applies while reading.
    return readWithinLimit(kind, S_ISREG(st.st_mode) ? static_cast<long long>(st.st_size) : -1, next, out, error);
}

namespace {

// Loops because write may take only part of the bytes; `done` marks where the next attempt starts.
// A signal that interrupts the call just leads to another try.
bool writeFd(int fd, const std::string& bytes, std::string& why) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            // Waits up to 5000 ms for room in a full pipe. The wait starts afresh each time, so a
            // slow reader that keeps taking bytes is not cut off.
            if (::poll(&p, 1, 5000) > 0) continue;
            why = "the reader stopped reading";
            return false;
        }
        why = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

bool Files::writeAll(const std::string& path, const std::string& bytes, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (path.empty()) return fail("no file name");
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) return fail("is a directory");
        // A FIFO, a device: written as it is, without waiting for a reader.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        // A non-blocking open for writing fails with ENXIO when a FIFO has no reader, instead of
        // hanging until one comes.
        if (fd < 0) return fail(errno == ENXIO ? std::string("nobody reads the FIFO") : std::strerror(errno));
        std::string why;
        const bool ok = writeFd(fd, bytes, why);
        ::close(fd);
        return ok || fail(why);
    }
    // Through a symlink to the file it names, so the link stays a link.
    std::string target = path;
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        // realpath allocates the result with malloc, so it is copied and released with free. It
        // fails when the link's target does not exist.
        char* real = ::realpath(path.c_str(), nullptr);
        if (!real) return fail(std::string("the link leads nowhere: ") + std::strerror(errno));
        target = real;
        std::free(real);
    }
    // Beside the target, so both are normally on one file system, where rename swaps the new file
    // in as a single step.
    const std::string part = target + ".part";
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    std::string why;
    bool ok = writeFd(fd, bytes, why);
    // Some file systems report a failed write only at close. An earlier error keeps its own
    // reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    if (ok && std::rename(part.c_str(), target.c_str()) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    // The target has not been touched at this point, so removing the temporary leaves the previous
    // content as it was.
    if (!ok) std::remove(part.c_str());
    return ok || fail(why);
}

// Applies no size limit, unlike readLimited(), and reports no reason; a missing or non-regular
// file leaves `out` empty.
bool Files::readAll(const std::string& path, std::string& out) {
    out.clear();
    if (!exists(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

void Files::setWritableDir(const std::string& dir) {
    // Empty clears the setting, so the next writableDir() derives the default again.
    state().writableDir = dir.empty() ? std::string() : withSlash(dir);
}

std::string Files::writableDir() {
    FileState& s = state();
    if (s.writableDir.empty()) s.writableDir = withSlash(defaultWritableDir());
    // Checked on every call so that a directory removed under us comes back.
    if (!makeDirs(s.writableDir) && s.warnedDir != s.writableDir) {
        logWarn("cannot create the writable directory %s: %s", s.writableDir.c_str(), std::strerror(errno));
        // Remembering the name keeps repeated calls from logging the same failure; a different
        // directory that fails warns anew. The path is returned even when it could not be created.
        s.warnedDir = s.writableDir;
    }
    return s.writableDir;
}

}  // namespace eng
