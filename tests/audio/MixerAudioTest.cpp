// The audio facade over the SDL2_mixer back-end on SDL's dummy driver.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <lame.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/mixer/MixerAudio.h"
#include "engine/base/Events.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tests/harness/TempDir.h"

namespace {

// The smallest positive normal float. It must survive in the facade's own volume, yet on the
// mixer's 0 to 128 scale it comes to 0, so it tells the stored value from the one the device got.
constexpr float kMinNormal = 1.17549435e-38f;
constexpr int kRate = 44100;

// A mono 440 Hz sine. The peak of 8000 stays well inside the int16 range, so the cast cannot
// overflow; 0.3 seconds gives 13230 samples.
std::vector<int16_t> tone(double seconds) {
    std::vector<int16_t> pcm(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / kRate));
    return pcm;
}

void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Appends the bytes as they lie in memory. WAV fields are little-endian, so the host has to be
// too. Callers spell out T because the field width comes from it: a plain 16 would otherwise go
// out as a 4-byte int where 2 bytes are wanted.
template <typename T>
void put(std::string& out, T v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

void writeWav(const std::string& path, const std::vector<int16_t>& pcm) {
    auto data = static_cast<uint32_t>(pcm.size() * 2);
    std::string b = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 more header bytes plus the samples. For
    // tone(0.3) that is 36 + 26460 = 26496.
    put<uint32_t>(b, 36 + data);
    b += "WAVEfmt ";
    // Length of the format fields that follow, up to the "data" tag: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    put<uint32_t>(b, 16);
    put<uint16_t>(b, 1);  // PCM
    put<uint16_t>(b, 1);  // mono
    put<uint32_t>(b, kRate);
    // Bytes per second, from one channel of 2-byte samples. The next two fields must agree with
    // it: 2 bytes per frame, 16 bits per sample.
    put<uint32_t>(b, kRate * 2);
    put<uint16_t>(b, 2);
    put<uint16_t>(b, 16);
    b += "data";
    put<uint32_t>(b, data);
    b.append(reinterpret_cast<const char*>(pcm.data()), data);
    writeBytes(path, b);
}

void writeMp3(const std::string& path, std::vector<int16_t> pcm) {
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, kRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 64);
    ASSERT_EQ(lame_init_params(lame), 0);
    // LAME's worst-case bound, 1.25 bytes per sample plus 7200. For 13230 samples that is 16537 +
    // 7200 = 23737 bytes.
    std::vector<unsigned char> out(pcm.size() * 5 / 4 + 7200);
    int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), out.data(),
                               static_cast<int>(out.size()));
    ASSERT_GE(n, 0);
    // The encoder holds back samples until it is flushed, so the tail is written behind the first
    // n bytes, with only the room left over offered to it.
    n += lame_encode_flush(lame, out.data() + n, static_cast<int>(out.size()) - n);
    lame_close(lame);
    writeBytes(path, std::string(reinterpret_cast<char*>(out.data()), static_cast<size_t>(n)));
}

// Runs the facade on the real mixer back-end over a temporary folder with a good MP3, a good WAV
// and a corrupt MP3. Warnings and engine events are collected for the tests to count.
class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeMp3(dir_ / "tone.mp3", tone(0.3));
        writeWav(dir_ / "tone.wav", tone(0.3));
        std::string garbage;
        // A fixed pattern, the same on each run. The remainder is at most 250, so byte 0xff never
        // occurs and no MP3 frame header can begin anywhere in the file.
        for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919) % 251);
        writeBytes(dir_ / "garbage.mp3", garbage);
        eng::Files::setSearchPaths({dir_.path()});
        // The sink and the observer go in before the audio object is made, so a warning given
        // while the device opens is caught by the assertion at the end of SetUp.
        eng::setLogSink([this](eng::LogLevel level, const std::string& line) {
            if (level == eng::LogLevel::Warn) warnings.push_back(line);
        });
        observer_ = eng::Events::addObserver([this](const eng::EngineEvent& e) { events.push_back(e); });
        audio = std::make_unique<eng::Audio>(eng::makeMixerAudioBackend());
        ASSERT_TRUE(warnings.empty()) << warnings.front();
    }
    void TearDown() override {
        // The audio goes first, while the sink and the observer are still in place. Both capture
        // this fixture, so they must be removed before it is destroyed.
        audio.reset();
        eng::Events::removeObserver(observer_);
        eng::setLogSink(nullptr);
    }

    int warningsNaming(const std::string& name) const {
        int n = 0;
        // Adds 1 for a line that holds the name, however often the name occurs in it.
        for (const auto& w : warnings) n += w.find(name) != std::string::npos;
        return n;
    }

    testing_support::TempDir dir_;
    std::unique_ptr<eng::Audio> audio;
    std::vector<std::string> warnings;
    std::vector<eng::EngineEvent> events;
    int observer_ = 0;
};

// The facade clamps to 0..1 and gives back the exact float, while the device gets the value times
// 128: 0.5 becomes 64, 3 is held at 1 and becomes 128, -1 becomes 0.
TEST_F(MixerAudioTest, VolumesKeepTheirFloatAndMapOntoTheMixerScale) {
    struct Case {
        float set, readBack;
        int mixer;
    };
    const Case cases[] = {
        {kMinNormal, kMinNormal, 0}, {0.5f, 0.5f, 64}, {1.f, 1.f, 128}, {0.f, 0.f, 0}, {3.f, 1.f, 128}, {-1.f, 0.f, 0}};
    audio->playMusic("tone.mp3", true);
    // Looped, because the file lasts only 0.3 seconds and the channel has to be playing still when
    // the last case reads its volume.
    int ch = audio->playEffect("tone.wav", true);
    ASSERT_GE(ch, 0);
    for (const Case& c : cases) {
        audio->setMusicVolume(c.set);
        audio->setEffectsVolume(c.set);
        EXPECT_EQ(audio->musicVolume(), c.readBack) << c.set;
        EXPECT_EQ(audio->effectsVolume(), c.readBack) << c.set;
        // A volume of -1 asks SDL_mixer for the current setting without changing it.
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer) << c.set;
        EXPECT_EQ(Mix_Volume(ch, -1), c.mixer) << "a playing effect follows, " << c.set;
    }
}

TEST_F(MixerAudioTest, MusicPausesAndResumesOnlyWhilePlaying) {
    audio->pauseMusic();
    EXPECT_FALSE(audio->musicPaused()) << "nothing to pause";

    audio->playMusic("tone.mp3", true);
    EXPECT_TRUE(audio->musicPlaying());
    EXPECT_EQ(audio->musicFile(), "tone.mp3");
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    audio->pauseMusic();
    EXPECT_TRUE(audio->musicPaused());
    EXPECT_FALSE(audio->musicPlaying());
    // SDL_mixer counts paused music as playing, so the pause has to be read from Mix_PausedMusic.
    // The facade differs: its musicPlaying is false during a pause.
    EXPECT_EQ(Mix_PausedMusic(), 1);

    audio->resumeMusic();
    EXPECT_TRUE(audio->musicPlaying());
    EXPECT_EQ(Mix_PausedMusic(), 0);

    // Paused again on purpose, so that the next track starts from a paused state and would show a
    // pause carried over from the old one.
    audio->pauseMusic();
    audio->playMusic("tone.wav", false);
    EXPECT_TRUE(audio->musicPlaying()) << "a new track starts unpaused";
    EXPECT_EQ(Mix_PausedMusic(), 0);

    audio->stopMusic();
    EXPECT_FALSE(audio->musicPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(MixerAudioTest, EffectsOverlapPastTheFirstChannelsAndPauseResumeStopTogether) {
    std::set<int> ids;
    // SDL_mixer starts out with 8 channels, so 40 sounds need more to be allocated. They loop so
    // that none ends and frees its channel before the count, and a channel given out twice would
    // leave fewer than 40 ids in the set.
    for (int i = 0; i < 40; ++i) ids.insert(audio->playEffect(i % 2 ? "tone.mp3" : "tone.wav", true));
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(ids.count(-1), 0u);
    EXPECT_EQ(Mix_Playing(-1), 40);

    audio->pauseAllEffects();
    EXPECT_TRUE(audio->effectsPaused());
    EXPECT_EQ(Mix_Paused(-1), 40);
    EXPECT_GE(audio->playEffect("tone.mp3"), 0) << "paused channels are not reused";

    audio->resumeAllEffects();
    EXPECT_FALSE(audio->effectsPaused());
    EXPECT_EQ(Mix_Paused(-1), 0);

    audio->stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerAudioTest, MissingAndCorruptFilesWarnOnceEachAndPlayNothing) {
    for (const char* name : {"missing.mp3", "garbage.mp3"}) {
        // The second round repeats both failures and must add no warning.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(audio->playEffect(name), -1) << name;
            audio->playMusic(name, true);
            EXPECT_FALSE(audio->musicPlaying()) << name;
        }
        // Four attempts on the missing file give one warning in all; the corrupt one gives one as
        // an effect and one as music. The std::string makes this a comparison of text, not of
        // pointers.
        EXPECT_EQ(warningsNaming(name), name == std::string("missing.mp3") ? 1 : 2)
            << "one for the effect, one for the music: " << ::testing::PrintToString(warnings);
    }
    EXPECT_GE(audio->playEffect("tone.mp3"), 0) << "good files still play";
}

TEST_F(MixerAudioTest, EveryStartIsReportedWithTheNameAsGiven) {
    audio->playMusic("tone.mp3", true);
    audio->playEffect("tone.wav");
    // A start that fails is still reported, in its place among the others.
    audio->playEffect("missing.mp3");
    audio->playMusic("tone.wav", false);
    ASSERT_EQ(events.size(), 4u);
    const struct {
        eng::EngineEvent::Kind kind;
        const char* file;
        bool loop;
    } expected[] = {{eng::EngineEvent::Kind::Music, "tone.mp3", true},
                    {eng::EngineEvent::Kind::Sound, "tone.wav", false},
                    {eng::EngineEvent::Kind::Sound, "missing.mp3", false},
                    {eng::EngineEvent::Kind::Music, "tone.wav", false}};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(events[i].a, expected[i].file) << i;
        EXPECT_EQ(events[i].flag, expected[i].loop) << i;
    }
}

TEST_F(MixerAudioTest, EachEffectIsReportedWithTheVolumeTheDeviceStartedItAt) {
    struct Case {
        float effects, gain, reported;
    };
    // The mixer's scale has 128 steps: the smallest normal float is silence there.
    const Case cases[] = {{1.f, 1.f, 1.f}, {kMinNormal, 1.f, 0.f}, {0.5f, 1.f, 0.5f}, {1.f, 0.25f, 0.25f}, {0.f, 1.f, 0.f}};
    for (const Case& c : cases) {
        // Leaves only this case's event, so events[0] is the one just caused.
        events.clear();
        audio->setEffectsVolume(c.effects);
        int ch = audio->playEffect("tone.wav", false, 1.f, 0.f, c.gain);
        ASSERT_GE(ch, 0);
        ASSERT_EQ(events.size(), 1u);
        // The effects volume and the gain multiply. The products that do not vanish fall on whole
        // mixer steps, such as 0.25 x 128 = 32, so exact comparison of floats holds.
        EXPECT_EQ(events[0].volume, c.reported) << c.effects << " x " << c.gain;
        EXPECT_EQ(events[0].volume, Mix_Volume(ch, -1) / 128.f) << "what the channel was given";
    }
    events.clear();
    audio->playEffect("missing.mp3");
    ASSERT_EQ(events.size(), 1u);
    // Keeps a failed start apart from a silent one, which reports 0.
    EXPECT_EQ(events[0].volume, -1.f) << "a sound that did not play has no volume";
}

TEST(NullAudio, EachEffectIsReportedWithTheVolumeItWasGiven) {
    testing_support::TempDir dir;
    std::ofstream(dir / "tone.wav") << "any bytes: the null back-end reads nothing";
    eng::Files::setSearchPaths({dir.path()});
    std::vector<float> volumes;
    int observer = eng::Events::addObserver([&](const eng::EngineEvent& e) { volumes.push_back(e.volume); });
    eng::Audio audio;
    audio.playEffect("tone.wav");
    audio.setEffectsVolume(kMinNormal);
    audio.playEffect("tone.wav");
    // With no mixer scale to round to, even kMinNormal x 0.5, a subnormal float, must be reported
    // unchanged.
    audio.playEffect("tone.wav", false, 1.f, 0.f, 0.5f);
    eng::Events::removeObserver(observer);
    EXPECT_EQ(volumes, (std::vector<float>{1.f, kMinNormal, kMinNormal * 0.5f}));
}

TEST_F(MixerAudioTest, EverythingIsSafeAfterShutdown) {
    audio->playMusic("tone.mp3", true);
    audio->playEffect("tone.mp3");
    audio->shutdown();
    // Drops the events from before the shutdown, so the last check covers only the calls made
    // after it.
    events.clear();
    audio->playMusic("tone.mp3", true);
    EXPECT_EQ(audio->playEffect("tone.mp3"), -1);
    audio->pauseMusic();
    audio->resumeMusic();
    audio->pauseAllEffects();
    audio->resumeAllEffects();
    audio->stopAllEffects();
    audio->setMusicVolume(kMinNormal);
    audio->stopMusic();
    // A second shutdown must do no harm; TearDown then destroys the object as well.
    audio->shutdown();
    EXPECT_FALSE(audio->musicPlaying());
    EXPECT_EQ(audio->musicVolume(), kMinNormal);
    EXPECT_TRUE(events.empty());
}

TEST(MixerAudioWithoutDevice, BehavesAsSilenceAfterOneWarning) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the setenv below may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> warnings;
    eng::setLogSink([&](eng::LogLevel level, const std::string& line) {
        if (level == eng::LogLevel::Warn) warnings.push_back(line);
    });
    {
        // The inner scope destroys the audio while the sink still listens, so the count after it
        // also covers warnings given on closing.
        eng::Audio audio(eng::makeMixerAudioBackend());
        EXPECT_EQ(warnings.size(), 1u);
        eng::Files::setSearchPaths({TARVELLE_SOURCE_DIR});
        audio.playMusic("CMakeLists.txt", true);  // any existing file: nothing decodes it
        // Without a device a start still counts as one: the music reports playing and the effect
        // gets a valid id.
        EXPECT_TRUE(audio.musicPlaying());
        EXPECT_GE(audio.playEffect("CMakeLists.txt"), 0);
    }
    EXPECT_EQ(warnings.size(), 1u);
    eng::setLogSink(nullptr);
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
