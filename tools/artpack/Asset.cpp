/*
 * Each builder moves the name and routine into a new asset and sets the kind to match, leaving the
 * other two routines empty; calling one of those would throw, so callers go by kind.
 */
#include "tools/artpack/Asset.h"

namespace art {

Asset imageAsset(std::string name, std::function<std::unique_ptr<Canvas>(Rng&)> draw) {
    Asset a;
    a.name = std::move(name);
    a.kind = AssetKind::Image;
    a.drawImage = std::move(draw);
    return a;
}

Asset soundAsset(std::string name, std::function<Samples(Rng&)> make) {
    Asset a;
    a.name = std::move(name);
    a.kind = AssetKind::Sound;
    a.makeSound = std::move(make);
    return a;
}

Asset textAsset(std::string name, std::function<std::string(Rng&)> write) {
    Asset a;
    a.name = std::move(name);
    a.kind = AssetKind::Text;
    a.writeText = std::move(write);
    return a;
}

}  // namespace art
