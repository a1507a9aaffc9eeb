// Small mono synthesiser for the pack's cues and music: oscillators,
// envelopes, a few filters and a room reverb, all in float samples at 44.1 kHz.
#pragma once
#include <cstddef>
#include <vector>

namespace art {

class Rng;

constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

size_t samplesFor(double seconds);

// Voices; each returns a fresh buffer that starts at its attack.
Samples sine(double freq, double seconds, double decay);            // exp decay per second
Samples sweep(double f0, double f1, double seconds, double decay);  // exponential glide
// FM bell: inharmonic partials, bright attack mellowing as it rings.
Samples bell(double freq, double seconds, double brightness = 1.0);
// Flute-like tone with breath, delayed vibrato and soft attack/release.
Samples flute(double freq, double seconds, Rng& rng);
// Plucked string (Karplus-Strong) with a buzzing bridge, for a drone.
Samples pluck(double freq, double seconds, Rng& rng, double buzz = 0.3);
// Brassy tone (bright saw through an opening filter) for fanfares.
Samples brass(double freq, double seconds);
// Hand drums: the high tuned stroke and the low stroke with its pitch bend.
Samples drumHigh(double freq, double seconds, Rng& rng);
Samples drumLow(double freq, double seconds, Rng& rng);
Samples noise(double seconds, Rng& rng);

// Processing, in place.
void envelope(Samples& s, double attack, double release);  // linear ramps at the ends
void lowpass(Samples& s, double cutoff);
void highpass(Samples& s, double cutoff);
void bandpass(Samples& s, double centre, double q);
void gain(Samples& s, double g);
void normalise(Samples& s, double peak);
double peakOf(const Samples& s);
double rmsOf(const Samples& s);
// Adds src into dst at a sample offset; wraps round the end when `loop`.
void mixInto(Samples& dst, const Samples& src, size_t at, double g = 1.0, bool loop = false);
// A small Schroeder room; `wet` 0..1. With `loop` the tail wraps round, so
// a looping buffer stays seamless.
void reverb(Samples& s, double wet, double size = 1.0, bool loop = false);

}  // namespace art
