// Any text as a particle file: parsed within bounds (or refused), then run
// for a few frames, which must stay within the bounds too.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/particles/EmbeddedImage.h"
#include "engine/particles/EmitterConfig.h"
#include "engine/particles/ParticleSim.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::EmitterConfig config;
    std::string error, clamped;
    if (!eng::parseEmitterConfig(std::string(reinterpret_cast<const char*>(data), size), config, &error, &clamped))
        return 0;
    if (config.maxParticles < 0 || config.maxParticles > eng::kMaxParticles) std::abort();
    if (!config.textureData.empty()) {
        eng::Image image;
        eng::decodeEmbeddedImage(config.textureData, image);
    }
    eng::ParticleSim sim(config);
    for (int frame = 0; frame < 8; ++frame) {
        sim.update(0.25f, eng::Point(0, 0));
        if (sim.count() > eng::kMaxParticles) std::abort();
    }
    return 0;
}
