#include "engine/base/Files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/base/Log.h"

namespace eng {
namespace {

struct FileState {
    std::vector<std::string> searchPaths;
    std::string writableDir;      // as set or derived, with a trailing '/'
    std::string warnedDir;        // the last directory we failed to create (warned once)
};

FileState& state() {
    static FileState s;
    return s;
}

std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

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
    for (size_t pos = dir.find('/', 1); pos != std::string::npos; pos = dir.find('/', pos + 1)) {
        std::string prefix = dir.substr(0, pos);
        if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) return false;
    return isDir(dir);
}

}  // namespace

std::string Files::defaultWritableDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return joinPath(xdg, "tarvelle");
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return joinPath(home, ".local/share/tarvelle");
    return "/tmp/tarvelle";
}

void Files::setSearchPaths(std::vector<std::string> dirs) { state().searchPaths = std::move(dirs); }

void Files::addSearchPath(const std::string& dir) { state().searchPaths.push_back(dir); }

const std::vector<std::string>& Files::searchPaths() { return state().searchPaths; }

std::string Files::resolve(const std::string& name) {
    if (name.empty()) return "";
    if (escapesRoot(name)) return exists(name) ? name : "";
    for (const std::string& dir : state().searchPaths) {
        std::string full = joinPath(dir, name);
        if (exists(full)) return full;
    }
    return "";
}

bool Files::exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Files::readAll(const std::string& path, std::string& out) {
    out.clear();
    if (!exists(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

void Files::setWritableDir(const std::string& dir) {
    state().writableDir = dir.empty() ? std::string() : withSlash(dir);
}

std::string Files::writableDir() {
    FileState& s = state();
    if (s.writableDir.empty()) s.writableDir = withSlash(defaultWritableDir());
    // Checked on every call so that a directory removed under us comes back.
    if (!makeDirs(s.writableDir) && s.warnedDir != s.writableDir) {
        logWarn("cannot create the writable directory %s: %s", s.writableDir.c_str(),
                std::strerror(errno));
        s.warnedDir = s.writableDir;
    }
    return s.writableDir;
}

}  // namespace eng
