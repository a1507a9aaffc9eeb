// The cues and the music: short, clean, normalised; the music a quieter
// pentatonic loop over a drone and a hand-drum pulse that joins without a click.
#include <cmath>

#include "tools/artpack/AssetTable.h"
#include "tools/artpack/audio/Synth.h"
#include "tools/artpack/kit/Rng.h"

namespace art {
namespace {

constexpr double kEffectPeak = 0.89;  // every cue peaks here
constexpr double kMusicPeak = 0.45;   // the music sits well under the cues

// Equal-tempered pitch, `semitones` from the tonic of the pack (D4).
double note(double semitones) { return 293.66 * std::pow(2.0, semitones / 12.0); }

size_t at(double seconds) { return samplesFor(seconds); }

Samples tapItem(Rng& rng) {
    // a soft round pop: a quick downward glide with a breath of air on top
    Samples s = sweep(1250, 420, 0.065, 38);
    Samples air = noise(0.02, rng);
    bandpass(air, 3200, 1.5);
    mixInto(s, air, 0, 0.25);
    envelope(s, 0.002, 0.02);
    normalise(s, kEffectPeak);
    return s;
}

Samples tapButton(Rng& rng) {
    // lower and firmer than the item tap: a wooden click
    Samples s = sweep(520, 170, 0.09, 30);
    Samples knock = noise(0.012, rng);
    bandpass(knock, 1500, 2.0);
    mixInto(s, knock, 0, 0.6);
    mixInto(s, sine(260, 0.09, 45), 0, 0.4);
    envelope(s, 0.001, 0.03);
    normalise(s, kEffectPeak);
    return s;
}

// Bell arpeggios; each sparkle climbs a different pentatonic figure.
Samples sparkle(const std::vector<double>& steps, double step) {
    Samples s(at(0.2 + step * steps.size() + 0.6), 0.0f);
    for (size_t i = 0; i < steps.size(); ++i) mixInto(s, bell(note(steps[i]), 0.7, 1.2), at(step * i), 0.8 - 0.08 * i);
    reverb(s, 0.25, 0.8);
    envelope(s, 0.001, 0.12);
    normalise(s, kEffectPeak);
    return s;
}

Samples viewDone(Rng&) {
    // a short fanfare: a rising brass triad, then the full chord under a bell
    Samples s(at(1.15), 0.0f);
    const double rise[] = {0, 4, 7};
    for (int i = 0; i < 3; ++i) mixInto(s, brass(note(rise[i]), 0.16), at(0.11 * i), 0.5);
    for (double n : {0.0, 4.0, 7.0, 12.0}) mixInto(s, brass(note(n), 0.75), at(0.34), 0.32);
    mixInto(s, bell(note(24), 0.8, 1.0), at(0.34), 0.45);
    lowpass(s, 5200);
    reverb(s, 0.3);
    envelope(s, 0.002, 0.18);
    normalise(s, kEffectPeak);
    return s;
}

Samples titleTap(Rng&) {
    // a chime that falls and rises along the title's loop
    const double steps[] = {19, 16, 14, 12, 14, 16, 19, 24};
    Samples s(at(1.6), 0.0f);
    for (int i = 0; i < 8; ++i) mixInto(s, bell(note(steps[i]), 0.8, 0.8), at(0.09 * i), 0.55);
    reverb(s, 0.35, 1.1);
    envelope(s, 0.001, 0.25);
    normalise(s, kEffectPeak);
    return s;
}

Samples shutter(Rng& rng) {
    // the mirror's clack and the shutter's softer click after it
    Samples s(at(0.26), 0.0f);
    for (double when : {0.0, 0.11}) {
        Samples hit = noise(0.05, rng);
        bandpass(hit, when == 0.0 ? 2400 : 3600, 1.2);
        for (size_t i = 0; i < hit.size(); ++i)
            hit[i] = static_cast<float>(hit[i] * std::exp(-static_cast<double>(i) / 260.0));
        mixInto(s, hit, at(when), when == 0.0 ? 1.0 : 0.7);
        mixInto(s, sweep(900, 300, 0.03, 80), at(when), 0.3);
    }
    envelope(s, 0.0005, 0.04);
    normalise(s, kEffectPeak);
    return s;
}

// The loop: 16 bars of 4 beats at 96 beats a minute, 40 s.
constexpr double kBeat = 60.0 / 96.0;
constexpr int kBeats = 64;

Samples music(Rng& rng) {
    const double length = kBeat * kBeats;
    Samples s(at(length), 0.0f);
    // drone: tonic and fifth plucked in turn, the low tonic every bar
    const double drone[] = {-5, 0, 0, -12};
    for (int b = 0; b < kBeats; ++b)
        mixInto(s, pluck(note(drone[b % 4]) / 2, kBeat * 3.2, rng, 0.4), at(b * kBeat), 0.33, true);
    // the pulse: a light keherwa-like pattern on eighth notes
    const int highs[] = {1, 0, 1, 1, 0, 1, 0, 1};
    const int lows[] = {1, 0, 0, 0, 1, 0, 1, 0};
    for (int e = 0; e < kBeats * 2; ++e) {
        const double t = e * kBeat / 2;
        if (highs[e % 8]) mixInto(s, drumHigh(note(12), 0.25, rng), at(t), e % 8 == 0 ? 0.28 : 0.18, true);
        if (lows[e % 8]) mixInto(s, drumLow(note(-17), 0.5, rng), at(t), 0.42, true);
    }
    // the melody: two phrases on the major pentatonic, each played twice
    struct N {
        double pitch, beats;
    };
    const std::vector<N> phrase[2] = {
        {{7, 1}, {9, 1}, {12, 2}, {9, 1}, {7, 1}, {4, 2}, {2, 1}, {4, 1}, {7, 1}, {9, 1}, {7, 4}},
        {{12, 1}, {14, 1}, {16, 2}, {14, 1}, {12, 1}, {9, 2}, {7, 1}, {9, 1}, {4, 1}, {2, 1}, {0, 4}},
    };
    double beat = 0;
    for (int rep = 0; rep < 4; ++rep) {
        const std::vector<N>& p = phrase[rep % 2 == 0 ? 0 : 1];
        for (const N& n : p) {
            mixInto(s, flute(note(n.pitch), n.beats * kBeat * 0.95, rng), at(beat * kBeat), 0.5, true);
            beat += n.beats;
        }
    }
    // no filter after this: a filter starting from silence would click at the seam
    reverb(s, 0.3, 1.2, true);
    normalise(s, kMusicPeak);
    return s;
}

}  // namespace

void addSounds(AssetList& out) {
    out.push_back(soundAsset("TapItem.mp3", tapItem));
    out.push_back(soundAsset("TapButton.mp3", tapButton));
    out.push_back(soundAsset("Sparkle_2.mp3", [](Rng&) { return sparkle({0, 4, 7, 12}, 0.07); }));
    out.push_back(soundAsset("Sparkle_3.mp3", [](Rng&) { return sparkle({7, 12, 16, 19}, 0.06); }));
    out.push_back(soundAsset("Sparkle_4.mp3", [](Rng&) { return sparkle({12, 9, 16, 21, 24}, 0.05); }));
    out.push_back(soundAsset("ViewDone.mp3", viewDone));
    out.push_back(soundAsset("TitleTap.mp3", titleTap));
    out.push_back(soundAsset("camera.mp3", shutter));
    out.push_back(soundAsset("music.mp3", music));
}

}  // namespace art
