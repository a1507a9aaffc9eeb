#include "engine/particles/EmitterTexture.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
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
        // Absolute, so that the texture cache takes it as given rather than
        // joining a relative asset root in front of it once more. A list at
        // the root of the assets has its images beside it along the path.
        const std::string dir = directoryOf(plistPath);
        const std::string beside = dir.empty() ? std::string() : std::filesystem::absolute(dir + name).string();
        if (!beside.empty() && Assets::exists(beside)) {
            // The pack's own image of that name goes by its name, so that it
            // is drawn from the page of the scene's atlas with the sprites
            // around it rather than from a texture of its own.
            const std::string packed = Assets::resolve(name);
            if (!packed.empty() && std::filesystem::absolute(packed).lexically_normal() ==
                                       std::filesystem::path(beside).lexically_normal())
                return name;
            return beside;
        }
    }
    return Assets::resolve(name);
}

// Embedded images by file and content, decoded once: every emitter made
// from the file shares the pixels, and a bad one warns once.
struct Embedded {
    bool ok = false;
    Image image;
    std::string why;
};
std::string embeddedKey(const std::string& file, const std::string& data) {
    return file + '#' + std::to_string(data.size()) + ':' + std::to_string(std::hash<std::string>()(data));
}

const Embedded& embeddedImage(const std::string& file, const std::string& data, bool& fresh) {
    static std::map<std::string, Embedded> decoded;
    const std::string key = embeddedKey(file, data);
    auto it = decoded.find(key);
    fresh = it == decoded.end();
    if (fresh) {
        it = decoded.emplace(key, Embedded()).first;
        it->second.ok = decodeEmbeddedImage(data, it->second.image, &it->second.why);
    }
    return it->second;
}

}  // namespace

std::string particleImageName(const std::string& textureFileName) {
    const size_t sep = textureFileName.find_last_of("/\\");
    std::string name = sep == std::string::npos ? textureFileName : textureFileName.substr(sep + 1);
    if (name == "." || name == "..") name.clear();
    return name;
}

Ref<Texture> loadEmitterTexture(const EmitterConfig& config, const std::string& plistName, TextureCache& textures) {
    const std::string name = particleImageName(config.textureFile);
    const std::string file = findImage(name, config.path);
    if (!file.empty()) return textures.get(file);

    std::string why = name.empty() ? "no textureFileName" : "\"" + name + "\" not found";
    bool fresh = true;
    if (!config.textureData.empty()) {
        const std::string& plist = config.path.empty() ? plistName : config.path;
        const Embedded& embedded = embeddedImage(plist, config.textureData, fresh);
        // One texture for every emitter of the file while it lives.
        if (embedded.ok)
            return textures.sharedImage(embeddedKey(plist, config.textureData), [&embedded] { return embedded.image; });
        why += " and " + embedded.why;
    } else {
        static std::set<std::string> warned;
        fresh = warned.insert(config.path.empty() ? plistName : config.path).second;
        why += " and no textureImageData";
    }
    if (!fresh) return nullptr;
    logWarn("particles: \"%s\" has no usable image (%s); drawing plain squares", plistName.c_str(), why.c_str());
    return nullptr;
}

}  // namespace eng
