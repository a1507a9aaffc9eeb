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

}  // namespace runner
