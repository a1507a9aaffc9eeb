#include "engine/particles/EmitterTexture.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/conductor/Conductor.h"
#include "engine/particles/EmbeddedImage.h"
#include "engine/particles/EmitterConfig.h"

namespace eng {
namespace {

std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Beside the property list, then along the asset path.
std::string findImage(const std::string& name, const std::string& plistPath) {
    if (name.empty()) return std::string();
    if (!plistPath.empty()) {
        const std::string beside = directoryOf(plistPath) + name;
        if (Files::exists(beside)) return beside;
    }
    return Files::resolve(name);
}

}  // namespace

std::string particleImageName(const std::string& textureFileName) {
    const size_t sep = textureFileName.find_last_of("/\\");
    std::string name = sep == std::string::npos ? textureFileName : textureFileName.substr(sep + 1);
    if (name == "." || name == "..") name.clear();
    return name;
}

Ref<Texture> loadEmitterTexture(const EmitterConfig& config, const std::string& plistName) {
    const std::string name = particleImageName(config.textureFile);
    const std::string file = findImage(name, config.path);
    if (!file.empty()) return conductor().textures().get(file);

    std::string why = name.empty() ? "no textureFileName" : "\"" + name + "\" not found";
    if (!config.textureData.empty()) {
        Image image;
        std::string bad;
        if (decodeEmbeddedImage(config.textureData, image, &bad)) {
            return conductor().textures().fromImage(plistName + "#textureImageData", image);
        }
        why += " and " + bad;
    } else {
        why += " and no textureImageData";
    }
    logWarn("particles: \"%s\" has no usable image (%s); drawing plain squares", plistName.c_str(),
            why.c_str());
    return nullptr;
}

}  // namespace eng
