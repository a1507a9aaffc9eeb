// The image of one particle. textureFileName is looked up beside the
// property list, then on the asset path; when it is found on neither,
// textureImageData is decoded. A file name with directories in it (editors
// sometimes store the designer's own path) counts by its last part only,
// so a particle file cannot steer a read elsewhere.
#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace eng {

struct EmitterConfig;
class TextureCache;

// The file name to look up: the last part of a path, "" when nothing is left.
std::string particleImageName(const std::string& textureFileName);

// nullptr, after one warning naming the property list, when there is no
// usable image; the emitter then draws plain squares. The image comes from
// (and stays in) `textures`.
Ref<Texture> loadEmitterTexture(const EmitterConfig& config, const std::string& plistName, TextureCache& textures);

}  // namespace eng
