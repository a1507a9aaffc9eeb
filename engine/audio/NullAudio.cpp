/*
 * Accepts the audio calls without touching a device and reports success. The only state that
 * matters is the effects volume, which scales the gain of the next effect; the product is kept so
 * it can be read back afterwards.
 */
#include <memory>

#include "engine/audio/Audio.h"

namespace eng {
namespace {

// No device: everything succeeds silently, so logic runs the same as with sound.
class NullAudioBackend : public AudioBackend {
public:
    bool playMusic(const std::string&, bool) override { return true; }
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    int playEffect(const std::string&, bool, float, float, float gain) override {
        lastVolume_ = effectsVolume_ * gain;
        // Ids count up from 1, so none repeats the mixer back-end's -1 for failure.
        return nextId_++;
    }
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float v) override { effectsVolume_ = v; }
    float lastEffectVolume() const override { return lastVolume_; }
    void shutdown() override {}

private:
    int nextId_ = 1;
    float effectsVolume_ = 1.f, lastVolume_ = 1.f;
};

}  // namespace

std::unique_ptr<AudioBackend> makeNullAudioBackend() { return std::make_unique<NullAudioBackend>(); }

}  // namespace eng
