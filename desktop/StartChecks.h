// What is checked before the game starts, so that a start that cannot work
// ends at once with one line saying what is wrong and what to do, instead
// of a game of placeholder pictures, a store that forgets, or an invisible
// window. Each check returns that line ("" when all is well).
#pragma once
#include <string>

namespace runner {

// The files every start shows first; an asset root without them is not the
// game's art pack.
extern const char* const kFirstAssets[2];

// `dir` must be a folder holding the first assets, as the installed asset
// reader finds them. `given`: named with --assets (otherwise it is the
// built art pack, and the advice differs). `inPackage`: the assets may come
// from an app package, whose root "" is no folder.
std::string checkAssetRoot(const std::string& dir, bool given, bool inPackage = false);
// `dir` (created when missing) must take new files, and a store already
// in it must be writable.
std::string checkDataDir(const std::string& dir);
// A readable regular file, or "-" for standard input.
std::string checkScript(const std::string& name);
// A window needs a display: DISPLAY or WAYLAND_DISPLAY (or an SDL video
// driver chosen by hand with SDL_VIDEODRIVER).
std::string checkDisplayNamed();

// A fresh folder under $TMPDIR that goes, with what the run put in it, when
// this object does: the data directory of a headless run without --data.
class TempDataDir {
public:
    TempDataDir() = default;
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;
    // False with a reason when no folder could be made.
    bool create(std::string& error);
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace runner
