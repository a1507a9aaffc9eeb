// Every file of the pack, family by family. A family adds its assets in its
// own source under assets/; new families are added to allAssets().
#pragma once
#include <vector>

#include "tools/artpack/Asset.h"

namespace art {

using AssetList = std::vector<Asset>;

void addSounds(AssetList& out);               // cues and music
void addParticles(AssetList& out);            // particle files and their texture
void addLoadingScreen(AssetList& out);        // loading background, text, dot
void addTitleScreen(AssetList& out);          // title background, plate, play button, rays
void addButtons(AssetList& out);              // round buttons and the lock badge
void addLevelMap(AssetList& out);             // map background, level buttons, name plates, trees
void addGajraScene(AssetList& out);           // hair garland background, figure, panels
void addGroomScene(AssetList& out);           // groom dress-up room, his faces, garments, category buttons
void addPhotoShoot(AssetList& out);           // photo backdrops and the backdrop button
void addMehndiScene(AssetList& out);          // hands and feet, black henna designs, the bottom panel
void addHandDecorationScene(AssetList& out);  // the close-up hand, red henna, ornament buttons
void addLegDecorationScene(AssetList& out);   // the leg, its ornaments and their buttons
void addKamarBandhScene(AssetList& out);      // waist backdrop and belt thumbnails
void addBrideParts(AssetList& out);           // the close-up bride's sprites
void addMakeupScene(AssetList& out);          // makeup background, item panel, category buttons, item cards
void addDressupScene(AssetList& out);         // full-length bride, dresses, belt and hand ornaments, background

AssetList allAssets();

}  // namespace art
