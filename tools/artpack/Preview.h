// Scene mock-ups made from a generated pack, with every sprite at the place,
// anchor and scale where the game puts it: a quick look at how the pieces
// sit together, before the game itself can show them.
#pragma once
#include <string>
#include <vector>

namespace art {

// Writes preview-<scene>.png files into outDir from the pack in packDir;
// returns the names of sprites that were missing.
std::vector<std::string> writePreviews(const std::string& packDir, const std::string& outDir);

}  // namespace art
