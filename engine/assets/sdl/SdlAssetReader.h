// Assets through SDL's file streams: in an Android package a relative name
// is read from the APK's assets (an absolute one, or one in the app's
// internal storage, from the file system); elsewhere it is a plain file
// opened by SDL. Needs no SDL subsystem started.
#pragma once
#include <memory>

#include "engine/assets/Assets.h"

namespace eng {

std::unique_ptr<AssetReader> makeSdlAssetReader();

}  // namespace eng
