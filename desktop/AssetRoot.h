// Where the game's assets are when --assets is not given.
#pragma once
#include <string>

namespace runner {

// The art pack beside the binary: <bin>/../assets (the build tree), then
// <bin>/../share/tarvelle/assets (an installation), then the build's own
// art pack named at compile time. The first directory that exists wins;
// when none does, the compile-time one is returned all the same.
std::string defaultAssetRoot();
// The directory of the running executable ("" when unknown).
std::string executableDir();

// Whether the assets are read through SDL's file streams: always on
// Android (the APK's assets are no files), with --sdl-assets elsewhere.
bool sdlAssets(bool asked);
// Installs the asset reader for that choice.
void installAssetReader(bool asked);

// The art sets: the pack at the asset root draws 1 pixel per design unit;
// the large screens' set (its images, pages and index at 2) is the folder
// beside it, named as the root with "-2x" after it.
constexpr float kTwoXFrom = 1.25f;  // window pixels per design unit from which the 2x set is drawn
std::string twoXSetDir(const std::string& root);
// The set for a screen of `pixelsPerUnit`, or `forced` (1 or 2; 0 for the
// screen's). A 2x set that is not there (no pack index) is the 1x one, with
// one log line. Installs the set (Assets::useArtSet) and returns it.
int useArtSetFor(const std::string& root, int forced, float pixelsPerUnit);

}  // namespace runner
