// Asset lookup and the writable directory. Assets are found by bare file
// name along the search paths (first hit wins). Names with ".." or an
// absolute path are looked up as given, never joined under a search path.
#pragma once
#include <string>
#include <vector>

namespace eng {

class Files {
public:
    static void setSearchPaths(std::vector<std::string> dirs);
    static void addSearchPath(const std::string& dir);
    static const std::vector<std::string>& searchPaths();

    // Full path of an asset, or "" when it is on no search path.
    static std::string resolve(const std::string& name);
    static bool exists(const std::string& path);       // a regular file
    static bool readAll(const std::string& path, std::string& out);

    // Directory for the store and the capture; always ends with '/'.
    // Created on first use.
    static void setWritableDir(const std::string& dir);
    static std::string writableDir();
    // What writableDir() is when none was set: $XDG_DATA_HOME/tarvelle,
    // else ~/.local/share/tarvelle. Not created.
    static std::string defaultWritableDir();
};

}  // namespace eng
