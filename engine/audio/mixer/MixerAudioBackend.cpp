#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/mixer/MixerAudio.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChunkBytes = 1024;
constexpr int kFirstChannels = 16;

int mixerLevel(float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

// Music on the mixer's music stream; effects on channels, one chunk per file
// kept for the life of the back-end. The device is open on construction.
class MixerAudioBackend : public AudioBackend {
public:
    MixerAudioBackend() { allocateChannels(kFirstChannels); }
    ~MixerAudioBackend() override { shutdown(); }

    bool playMusic(const std::string& path, bool loop) override {
        if (down_) return false;
        stopMusic();
        if (unreadable_.count(path)) return false;
        if (!Assets::exists(path)) {
            logWarn("music file not found: %s", path.c_str());
            unreadable_.insert(path);
            return false;
        }
        std::string why;
        if (!Assets::read(path, FileKind::Sound, musicBytes_, &why)) {
            logWarn("could not read music %s: %s", path.c_str(), why.c_str());
            unreadable_.insert(path);
            return false;
        }
        // The mixer streams music from its bytes while it plays: they stay
        // until the music is freed.
        music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size())), 1);
        if (!music_) {
            logWarn("could not read music %s: %s", path.c_str(), Mix_GetError());
            musicBytes_.clear();
            unreadable_.insert(path);
            return false;
        }
        if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
            logWarn("could not play music %s: %s", path.c_str(), Mix_GetError());
            stopMusic();
            return false;
        }
        Mix_ResumeMusic();  // a pause from before this track must not carry over
        return true;
    }

    void stopMusic() override {
        if (down_ || !music_) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicBytes_.clear();
        musicBytes_.shrink_to_fit();
    }

    void pauseMusic() override {
        if (!down_) Mix_PauseMusic();
    }
    void resumeMusic() override {
        if (!down_) Mix_ResumeMusic();
    }
    void setMusicVolume(float v) override {
        if (!down_) Mix_VolumeMusic(mixerLevel(v));
    }

    int playEffect(const std::string& path, bool loop, float /*pitch: the mixer has none*/, float pan,
                   float gain) override {
        if (down_) return -1;
        Mix_Chunk* chunk = chunkFor(path);
        if (!chunk) return -1;
        int ch = freeChannel();
        gains_[static_cast<size_t>(ch)] = gain;
        Mix_Volume(ch, mixerLevel(effectsVolume_ * gain));
        setPan(ch, pan);
        if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
            logWarn("could not play sound %s: %s", path.c_str(), Mix_GetError());
            return -1;
        }
        lastChannel_ = ch;
        return ch;
    }

    void pauseAllEffects() override {
        if (!down_) Mix_Pause(-1);
    }
    void resumeAllEffects() override {
        if (!down_) Mix_Resume(-1);
    }
    void stopAllEffects() override {
        if (!down_) Mix_HaltChannel(-1);
    }

    void setEffectsVolume(float v) override {
        effectsVolume_ = v;
        if (down_) return;
        for (size_t ch = 0; ch < gains_.size(); ++ch) Mix_Volume(static_cast<int>(ch), mixerLevel(v * gains_[ch]));
    }

    // Read back from the mixer: the level the channel really plays at.
    float lastEffectVolume() const override {
        if (down_ || lastChannel_ < 0) return 0.f;
        return static_cast<float>(Mix_Volume(lastChannel_, -1)) / MIX_MAX_VOLUME;
    }

    void shutdown() override {
        if (down_) return;
        Mix_HaltChannel(-1);
        stopMusic();
        for (auto& entry : chunks_)
            if (entry.second) Mix_FreeChunk(entry.second);
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        down_ = true;
    }

private:
    // Loaded once per path; a failed load is remembered so it warns once.
    Mix_Chunk* chunkFor(const std::string& path) {
        auto it = chunks_.find(path);
        if (it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = nullptr;
        std::string why, bytes;
        if (!Assets::exists(path))
            logWarn("sound file not found: %s", path.c_str());
        else if (!Assets::read(path, FileKind::Sound, bytes, &why))
            logWarn("could not read sound %s: %s", path.c_str(), why.c_str());
        else if (!(chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)))
            logWarn("could not read sound %s: %s", path.c_str(), Mix_GetError());
        chunks_.emplace(path, chunk);
        return chunk;
    }

    // A channel that is neither playing nor paused; doubles the channels when
    // all are busy so effects always overlap.
    int freeChannel() {
        int n = static_cast<int>(gains_.size());
        for (int ch = 0; ch < n; ++ch)
            if (!Mix_Playing(ch)) return ch;
        allocateChannels(n * 2);
        return n;
    }

    void allocateChannels(int n) {
        Mix_AllocateChannels(n);
        gains_.resize(static_cast<size_t>(n), 1.f);
    }

    // pan -1 left .. 1 right; 0 removes the panning effect.
    static void setPan(int ch, float pan) {
        float p = std::fmax(-1.f, std::fmin(1.f, pan));
        auto left = static_cast<Uint8>(std::lround(255 * std::fmin(1.f, 1.f - p)));
        auto right = static_cast<Uint8>(std::lround(255 * std::fmin(1.f, 1.f + p)));
        Mix_SetPanning(ch, left, right);
    }

    Mix_Music* music_ = nullptr;
    std::string musicBytes_;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: could not be read
    std::set<std::string> unreadable_;          // music files that failed once
    std::vector<float> gains_;
    float effectsVolume_ = 1.f;
    int lastChannel_ = -1;
    bool down_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> makeMixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarn("no audio device (%s): sound is off", SDL_GetError());
        return makeNullAudioBackend();
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        logWarn("could not open the audio device (%s): sound is off", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return makeNullAudioBackend();
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) logWarn("MP3 decoding unavailable: %s", Mix_GetError());
    // The mixer marks a paused channel with SDL's tick count, and a mark of
    // 0 means "not paused": a pause within the first millisecond after SDL
    // started would not hold. Start past it.
    SDL_Delay(1);
    return std::make_unique<MixerAudioBackend>();
}

}  // namespace eng
