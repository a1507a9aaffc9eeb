/*
 * Defines three asset adders as no-ops that leave the list unchanged.
 */
#include "tools/artpack/AssetTable.h"
namespace art {
void addSounds(AssetList&) {}
void addParticles(AssetList&) {}
void addGajraScene(AssetList&) {}
}
