// The audio engine: looping background music and overlapping effects from
// files found on the asset path. Volumes are floats 0..1 kept here exactly
// (1.17549435e-38 reads back as itself); the back-end gets its own coarser
// scale. Every music and effect start is reported to the engine observers,
// an effect's with the volume its back-end started it at.
// A missing or corrupt file gives a warning and no sound.
#pragma once
#include <memory>
#include <set>
#include <string>

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float v) = 0;
    virtual int playEffect(const std::string& path, bool loop, float pitch, float pan,
                           float gain) = 0;  // -1 when it could not play
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float v) = 0;
    // The volume, 0..1, the device was given for the effect started last.
    virtual float lastEffectVolume() const = 0;
    virtual void shutdown() = 0;
};

std::unique_ptr<AudioBackend> makeNullAudioBackend();

class Audio {
public:
    explicit Audio(std::unique_ptr<AudioBackend> backend = makeNullAudioBackend());
    ~Audio();

    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool musicPlaying() const { return playing_ && !paused_; }
    bool musicPaused() const { return paused_; }
    const std::string& musicFile() const { return musicFile_; }
    void setMusicVolume(float v);
    float musicVolume() const { return musicVolume_; }

    int playEffect(const std::string& file, bool loop = false, float pitch = 1.f, float pan = 0.f, float gain = 1.f);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    bool effectsPaused() const { return effectsPaused_; }
    void setEffectsVolume(float v);
    float effectsVolume() const { return effectsVolume_; }

    void shutdown();
    AudioBackend& backend() { return *backend_; }

private:
    // Full path of a sound, or "" with one warning per missing name.
    std::string resolveOrWarn(const std::string& file);

    std::unique_ptr<AudioBackend> backend_;
    std::string musicFile_;
    bool playing_ = false, paused_ = false, effectsPaused_ = false, down_ = false;
    float musicVolume_ = 1.f, effectsVolume_ = 1.f;
    std::set<std::string> warnedMissing_;
};

}  // namespace eng
