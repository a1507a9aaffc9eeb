/*
 * Passes one list through each family's function in turn and returns it; a family not called here
 * would have no assets in the result.
 */
#include "tools/artpack/AssetTable.h"

namespace art {

AssetList allAssets() {
    AssetList all;
    addLoadingScreen(all);
    addTitleScreen(all);
    addButtons(all);
    addLevelMap(all);
    addGajraScene(all);
    addGroomScene(all);
    addPhotoShoot(all);
    addMehndiScene(all);
    addHandDecorationScene(all);
    addLegDecorationScene(all);
    addKamarBandhScene(all);
    addBrideParts(all);
    addMakeupScene(all);
    addDressupScene(all);
    addParticles(all);
    addSounds(all);
    return all;
}

}  // namespace art
