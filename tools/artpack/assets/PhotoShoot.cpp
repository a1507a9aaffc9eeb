// The photo shoot: five backdrops for the couple's portrait and the button
// that steps through them.
#include "tools/artpack/AssetTable.h"

namespace art {

void addPhotoShoot(AssetList& out) { (void)out; }

}  // namespace art
