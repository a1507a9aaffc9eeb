/*
 * Tests whether the asset root, the data directory, the script and the display can be used for a
 * run. Each check returns an empty string when it finds nothing wrong, otherwise a message with
 * the cause and what to do about it. The file checks look at the kind of a path first and then try
 * the real operation, since permission bits alone do not settle it. TempDataDir makes a fresh
 * folder and removes it with its contents when it is destroyed.
 */
#include "desktop/StartChecks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/assets/Assets.h"

namespace runner {
namespace {

namespace fs = std::filesystem;

const char* const kStoreFile = "tarvelle.sqlite";
const char* const kAssetAdvice =
    "give --assets the folder the art pack was drawn into (build/assets), or leave --assets out";
const char* const kBuiltAssetAdvice = "build it (cmake --build build --target artpack) or give --assets DIR";
const char* const kDataAdvice = "give --data a folder the game may write to";
const char* const kScriptAdvice = "give --script a script file, or - for standard input";

std::string quoted(const std::string& path) { return "'" + path + "'"; }

// Follows symbolic links: a link to a folder counts as a folder, a dangling one as missing.
bool statOf(const std::string& path, struct stat& st) { return ::stat(path.c_str(), &st) == 0; }

// An empty `dir` would give "/name", a path at the root, so checkAssetRoot passes the bare name in
// that case.
std::string joined(const std::string& dir, const char* name) {
    return !dir.empty() && dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace

const char* const kFirstAssets[2] = {"LoadingScreen.png", "MS_background.png"};

// `given` changes only the wording and the advice, not what is tested.
std::string checkAssetRoot(const std::string& dir, bool given, bool inPackage) {
    const std::string what = given ? "the asset root " + quoted(dir) : "the built art pack " + quoted(dir);
    const char* advice = given ? kAssetAdvice : kBuiltAssetAdvice;
    // An app package's assets are no folder: only the files are asked for.
    if (!(inPackage && dir.empty())) {
        struct stat st {};
        if (dir.empty() || !statOf(dir, st)) return what + " does not exist; " + advice;
        if (!S_ISDIR(st.st_mode)) return what + " is a file, not a folder; " + advice;
    }
    for (const char* name : kFirstAssets) {
        if (!eng::Assets::exists(dir.empty() ? std::string(name) : joined(dir, name)))
            return what + " does not hold the game's assets (no " + name + "); " + advice;
    }
    return "";
}

std::string checkDataDir(const std::string& dir) {
    const std::string what = "the data directory " + quoted(dir);
    struct stat st {};
    // Comes before create_directories so that a file in the way gets its own message.
    if (statOf(dir, st) && !S_ISDIR(st.st_mode)) return what + " is a file, not a folder; " + kDataAdvice;
    std::error_code ec;
    // Makes missing parents too, and leaves an existing folder as it is. What it makes stays, even
    // if a later check fails.
    fs::create_directories(dir, ec);
    if (ec) return what + " cannot be made (" + ec.message() + "); " + kDataAdvice;
    // Asking the folder itself: permission bits say nothing to root or of a
    // read-only mount, a file made and removed again says it all.
    std::string probe = joined(dir, ".tarvelle-probe-XXXXXX");
    // mkstemp writes the real name over the X's in `probe`, which the unlink below relies on.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return what + " cannot hold the store (" + std::strerror(errno) + "); " + kDataAdvice;
    ::close(fd);
    ::unlink(probe.c_str());

    const std::string store = joined(dir, kStoreFile);
    // A missing store is fine, as the probe has just shown that the folder takes new files.
    if (statOf(store, st)) {
        if (!S_ISREG(st.st_mode))
            return "the store " + quoted(store) + " is not a file; move it away or " + kDataAdvice;
        // Catches a read-only store in a writable folder, which the probe cannot see. Without
        // O_CREAT or O_TRUNC the open leaves the file's contents alone.
        const int rw = ::open(store.c_str(), O_RDWR | O_CLOEXEC);
        if (rw < 0)
            return "the store " + quoted(store) + " cannot be written (" + std::strerror(errno) + "); " + kDataAdvice;
        ::close(rw);
    }
    return "";
}

std::string checkScript(const std::string& name) {
    if (name == "-") return "";
    const std::string what = "the script " + quoted(name);
    struct stat st {};
    if (!statOf(name, st)) return what + " does not exist; " + kScriptAdvice;
    if (S_ISDIR(st.st_mode)) return what + " is a folder, not a file; " + kScriptAdvice;
    // Must come before the open below: opening a named pipe for reading would block until
    // something writes to it.
    if (!S_ISREG(st.st_mode)) return what + " is not a regular file; " + kScriptAdvice;
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return what + " cannot be read (" + std::strerror(errno) + "); " + kScriptAdvice;
    ::close(fd);
    return "";
}

std::string checkDisplayNamed() {
#ifdef __ANDROID__
    return "";  // the activity's surface is the window
#endif
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        // One non-empty variable is enough, and one set to "" counts as unset. Whether the display
        // answers is found out in Session::startVideo.
        if (value && value[0]) return "";
    }
    return "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
           "run with --headless --script FILE to play without a window";
}

TempDataDir::~TempDataDir() {
    std::error_code ec;
    // path_ stays empty until create() succeeds, so nothing is removed without it. The error_code
    // form keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) fs::remove_all(path_, ec);
}

// Call it once per object: path_ remembers a single folder, the one the destructor removes.
bool TempDataDir::create(std::string& error) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "tarvelle-data-XXXXXX").string();
    // Replaces the X's in `pattern` with a unique ending and makes the folder in one step, so two
    // runs do not share one.
    if (!::mkdtemp(pattern.data())) {
        error = "no temporary data directory could be made in " + quoted(base.string()) + " (" + std::strerror(errno) +
                "); give --data DIR";
        return false;
    }
    path_ = pattern;
    return true;
}

}  // namespace runner
