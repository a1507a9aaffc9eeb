/*
 * Keeps the playback flags and exact volumes, and hands the back-end paths that are already
 * resolved. Starting music or an effect looks the name up and reports the start even when the file
 * is missing. Once shutdown has run, which the destructor also ensures, down_ turns playback calls
 * into no-ops, though volumes are still recorded.
 */
#include "engine/audio/Audio.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// NaN and negatives are silence; anything above 1 is full volume. Values in
// range are kept bit for bit.
float clampVolume(float v) {
    // Written as a negated test because comparisons with NaN are false: `v <= 0` would let NaN
    // through.
    if (!(v > 0.f)) return 0.f;
    return v > 1.f ? 1.f : v;
}

void reportStart(EngineEvent::Kind kind, const std::string& file, bool loop, float volume = -1) {
    EngineEvent e;
    e.kind = kind;
    e.a = file;
    e.flag = loop;
    e.volume = volume;
    Events::report(std::move(e));
}

}  // namespace

// A null back-end is replaced by the silent one, so the methods can use backend_ without checking
// it.
Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(backend ? std::move(backend) : makeNullAudioBackend()) {}

Audio::~Audio() { shutdown(); }

std::string Audio::resolveOrWarn(const std::string& file) {
    std::string path = Assets::resolve(file);
    // insert().second is true just the first time a name is added, which limits the warning to one
    // per name.
    if (path.empty() && warnedMissing_.insert(file).second) logWarn("sound file not found: %s", file.c_str());
    return path;
}

void Audio::playMusic(const std::string& file, bool loop) {
    if (down_) return;
    // The start is reported as asked, so a run without assets records the same.
    reportStart(EngineEvent::Kind::Music, file, loop);
    musicFile_ = file;
    paused_ = false;
    std::string path = resolveOrWarn(file);
    if (path.empty()) {
        // The old track has to stop here, or it would go on sounding under the new name in
        // musicFile_.
        if (playing_) backend_->stopMusic();
        playing_ = false;
        return;
    }
    playing_ = backend_->playMusic(path, loop);
}

void Audio::stopMusic() {
    if (down_) return;
    backend_->stopMusic();
    musicFile_.clear();
    playing_ = paused_ = false;
}

void Audio::pauseMusic() {
    // Pausing needs music that plays, so paused_ implies playing_, and resumeMusic can test
    // paused_ alone.
    if (down_ || !playing_ || paused_) return;
    backend_->pauseMusic();
    paused_ = true;
}

void Audio::resumeMusic() {
    if (down_ || !paused_) return;
    backend_->resumeMusic();
    paused_ = false;
}

void Audio::setMusicVolume(float v) {
    musicVolume_ = clampVolume(v);
    if (!down_) backend_->setMusicVolume(musicVolume_);
}

// Returns the back-end's id, or -1 after shutdown, for a missing file or when the back-end could
// not play it.
int Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    if (down_) return -1;
    std::string path = resolveOrWarn(file);
    int id = path.empty() ? -1 : backend_->playEffect(path, loop, pitch, pan, gain);
    // Reported as asked, with the volume the device got when it plays.
    reportStart(EngineEvent::Kind::Sound, file, loop, id < 0 ? -1.f : backend_->lastEffectVolume());
    return id;
}

void Audio::pauseAllEffects() {
    if (down_) return;
    backend_->pauseAllEffects();
    effectsPaused_ = true;
}

void Audio::resumeAllEffects() {
    if (down_) return;
    backend_->resumeAllEffects();
    effectsPaused_ = false;
}

void Audio::stopAllEffects() {
    if (down_) return;
    backend_->stopAllEffects();
}

void Audio::setEffectsVolume(float v) {
    effectsVolume_ = clampVolume(v);
    if (!down_) backend_->setEffectsVolume(effectsVolume_);
}

void Audio::shutdown() {
    if (down_) return;
    backend_->shutdown();
    down_ = true;
    // musicFile_ and the volumes are left as they were and stay readable afterwards.
    playing_ = paused_ = effectsPaused_ = false;
}

}  // namespace eng
