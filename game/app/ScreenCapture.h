// The running scene drawn offscreen at the design size, the way the player
// sees it but without the phone adaptation's squeeze: the picture behind
// sharing and the camera's photos.
#pragma once
#include <string>

#include "engine/render/Texture.h"

// False, with what was missing in `why`, when there is no running scene or
// no renderer to draw it with.
bool captureRunningScene(eng::Image& out, std::string& why);
