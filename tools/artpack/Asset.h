// One file of the pack and the routine that makes it. Every routine gets its
// own random source, seeded by the pack seed and the file name.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "tools/artpack/audio/Synth.h"
#include "tools/artpack/kit/Canvas.h"
#include "tools/artpack/kit/Rng.h"

namespace art {

enum class AssetKind { Image, Sound, Text };

struct Asset {
    std::string name;  // file name in the asset root
    AssetKind kind = AssetKind::Image;
    std::function<std::unique_ptr<Canvas>(Rng&)> drawImage;
    std::function<Samples(Rng&)> makeSound;
    std::function<std::string(Rng&)> writeText;
};

Asset imageAsset(std::string name, std::function<std::unique_ptr<Canvas>(Rng&)> draw);
Asset soundAsset(std::string name, std::function<Samples(Rng&)> make);
Asset textAsset(std::string name, std::function<std::string(Rng&)> write);

}  // namespace art
