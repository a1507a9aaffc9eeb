/*
 * Synthesises sounds as float buffers, then filters, shapes and mixes them. Most voices fix their
 * length with samplesFor() and work out each sample from its time in seconds, with a running phase
 * where the pitch moves. The filters work in place and start from silence at each call, so a sound
 * filtered in two pieces would not match one filtered whole. Mixed buffers can go beyond 1 until
 * normalise() scales them.
 */
#include "tools/artpack/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "tools/artpack/kit/Rng.h"

namespace art {
namespace {
constexpr double kTau = 6.283185307179586;

// Second-order filter: each output comes from the last two inputs and outputs. That history
// belongs to one signal, so each buffer needs a fresh instance.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    float run(float x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return static_cast<float>(y);
    }
};

// The gain is 1 at the centre and falls to 0 at 0 Hz and at half the sample rate. The centre must
// lie between those two, and q must be above 0.
Biquad bandpassFilter(double centre, double q) {
    const double w = kTau * centre / kSampleRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    Biquad f;
    f.b0 = alpha / a0;
    f.b1 = 0;
    f.b2 = -alpha / a0;
    f.a1 = -2 * std::cos(w) / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

}  // namespace

size_t samplesFor(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kSampleRate + 0.5); }

Samples sine(double freq, double seconds, double decay) {
    Samples s(samplesFor(seconds));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        s[i] = static_cast<float>(std::sin(kTau * freq * t) * std::exp(-decay * t));
    }
    return s;
}

// The phase is summed step by step because the frequency changes; taking sin(kTau * f * t) with
// the current f would give the wrong pitch. Halfway from 200 to 800 Hz, f is 400. Both ends must
// be above 0.
Samples sweep(double f0, double f1, double seconds, double decay) {
    Samples s(samplesFor(seconds));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = f0 * std::pow(f1 / f0, t / seconds);
        phase += kTau * f / kSampleRate;
        s[i] = static_cast<float>(std::sin(phase) * std::exp(-decay * t));
    }
    return s;
}

Samples bell(double freq, double seconds, double brightness) {
    Samples s(samplesFor(seconds));
    // partial ratios of a small bell, with their own decays
    const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    const double amps[] = {1.0, 0.45, 0.32, 0.18, 0.1};
    const double decays[] = {3.2, 4.5, 6.0, 8.0, 11.0};
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0;
        for (int p = 0; p < 5; ++p) {
            const double idx = brightness * 1.4 * std::exp(-6 * t);
            const double f = freq * ratios[p];
            // Dividing the decay by the length lets a bell of 0.3 s or more die away over its own
            // duration: the first partial ends at exp(-3.2), about 0.04.
            v += amps[p] * std::exp(-decays[p] * t / std::max(0.3, seconds)) *
                 std::sin(kTau * f * t + idx * std::sin(kTau * f * 1.41 * t));
        }
        const double attack = std::min(1.0, t / 0.002);
        s[i] = static_cast<float>(v * attack * 0.5);
    }
    return s;
}

Samples flute(double freq, double seconds, Rng& rng) {
    Samples s(samplesFor(seconds));
    Samples breath = noise(seconds, rng);
    bandpass(breath, freq * 2, 4);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double vib = 1 + 0.006 * std::min(1.0, t / 0.35) * std::sin(kTau * 5.2 * t);
        phase += kTau * freq * vib / kSampleRate;
        const double att = std::min(1.0, t / 0.07), rel = std::min(1.0, (seconds - t) / 0.12);
        const double env = att * std::max(0.0, rel) * (1 - 0.15 * t / seconds);
        const double v = std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
        s[i] = static_cast<float>((v * 0.8 + breath[i] * 0.9 * (0.4 + 0.6 * (1 - att))) * env);
    }
    return s;
}

Samples pluck(double freq, double seconds, Rng& rng, double buzz) {
    Samples s(samplesFor(seconds));
    // The delay line holds one period in whole samples, so the pitch is rounded: 440 Hz gives 100
    // samples, not 100.2.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(kSampleRate / freq + 0.5));
    std::vector<float> line(period);
    for (auto& v : line) v = static_cast<float>(rng.signedUnit());
    // soften the excitation a little
    for (size_t i = 1; i < period; ++i) line[i] = 0.5f * (line[i] + line[i - 1]);
    size_t pos = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const size_t next = (pos + 1) % period;
        // Averaging two neighbours wears off the high overtones first, and 2 * 0.4985 = 0.997
        // takes a little from the rest on each trip.
        float v = 0.4985f * (line[pos] + line[next]);
        // the flat bridge clips the string gently: a buzz rich in overtones
        v = static_cast<float>(v + buzz * 0.12 * std::tanh(3 * v) - buzz * 0.12 * v);
        // Writing the result back feeds the buzz into the next trip. With buzz 0.3 a tiny v is
        // raised by about 1 + 0.036 * 2 = 1.072, while one near 1 hardly changes.
        line[pos] = v;
        s[i] = v;
        pos = next;
    }
    return s;
}

Samples brass(double freq, double seconds) {
    Samples s(samplesFor(seconds));
    double phase = 0, lp = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        phase += freq * (1 + 0.004 * std::sin(kTau * 5.5 * t)) / kSampleRate;
        phase -= std::floor(phase);
        const double saw = 2 * phase - 1;
        const double att = std::min(1.0, t / 0.03), rel = std::max(0.0, std::min(1.0, (seconds - t) / 0.15));
        // The cutoff climbs to about 6 times freq in the first 30 ms, then sinks towards 1.5
        // times, so the note starts bright and grows duller.
        const double cutoff = freq * (1.5 + 5 * att * std::exp(-2.5 * t));
        const double k = 1 - std::exp(-kTau * cutoff / kSampleRate);
        lp += k * (saw - lp);
        s[i] = static_cast<float>(lp * att * rel);
    }
    return s;
}

Samples drumHigh(double freq, double seconds, Rng& rng) {
    Samples s(samplesFor(seconds));
    const double ratios[] = {1.0, 2.0, 3.0, 4.1};
    const double amps[] = {1.0, 0.5, 0.3, 0.15};
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0;
        for (int p = 0; p < 4; ++p) v += amps[p] * std::sin(kTau * freq * ratios[p] * t) * std::exp(-(9 + 6 * p) * t);
        const double hit = rng.signedUnit() * std::exp(-t * 180) * 0.6;
        s[i] = static_cast<float>((v + hit) * 0.5);
    }
    return s;
}

Samples drumLow(double freq, double seconds, Rng& rng) {
    Samples s(samplesFor(seconds));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // the heel of the hand bends the pitch up, then it settles
        const double f = freq * (1 + 0.5 * std::exp(-t * 25) + 0.25 * std::sin(std::min(t * 6, 3.14159)));
        // f starts at 1.5 * freq, is near 1.25 * freq at 0.26 s and is back at freq by about 0.52
        // s, where min() stops the sine from swinging again.
        phase += kTau * f / kSampleRate;
        const double hit = rng.signedUnit() * std::exp(-t * 120) * 0.3;
        s[i] = static_cast<float>((std::sin(phase) * std::exp(-t * 5) + hit) * 0.8);
    }
    lowpass(s, 900);
    return s;
}

Samples noise(double seconds, Rng& rng) {
    Samples s(samplesFor(seconds));
    for (auto& v : s) v = static_cast<float>(rng.signedUnit());
    return s;
}

// Where the ramps overlap the smaller gain wins. A release of 4 samples gives the last four gains
// 0.75, 0.5, 0.25 and 0. A ramp of 0 samples never enters its branch, so nothing is divided by 0.
void envelope(Samples& s, double attack, double release) {
    const size_t a = samplesFor(attack), r = samplesFor(release), n = s.size();
    for (size_t i = 0; i < n; ++i) {
        double g = 1;
        if (i < a) g = static_cast<double>(i) / a;
        if (n - i <= r) g = std::min(g, static_cast<double>(n - i - 1) / r);
        s[i] = static_cast<float>(s[i] * g);
    }
}

void lowpass(Samples& s, double cutoff) {
    const double k = 1 - std::exp(-kTau * cutoff / kSampleRate);
    double y = 0;
    for (auto& v : s) v = static_cast<float>(y += k * (v - y));
}

void highpass(Samples& s, double cutoff) {
    const double k = 1 - std::exp(-kTau * cutoff / kSampleRate);
    double y = 0;
    for (auto& v : s) {
        // y must follow the input before v is overwritten, since the output is the input minus its
        // low part.
        y += k * (v - y);
        v = static_cast<float>(v - y);
    }
}

void bandpass(Samples& s, double centre, double q) {
    Biquad f = bandpassFilter(centre, q);
    for (auto& v : s) v = f.run(v);
}

void gain(Samples& s, double g) {
    for (auto& v : s) v = static_cast<float>(v * g);
}

double peakOf(const Samples& s) {
    double p = 0;
    for (float v : s) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

double rmsOf(const Samples& s) {
    if (s.empty()) return 0;
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / s.size());
}

void normalise(Samples& s, double peak) {
    const double p = peakOf(s);
    if (p > 0) gain(s, peak / p);
}

// Without loop, dst grows with zeros to fit. With loop its length is fixed and must not be 0: in
// 100 samples, a 20-sample src at 90 lands on 90 to 99, then 0 to 9.
void mixInto(Samples& dst, const Samples& src, size_t at, double g, bool loop) {
    if (!loop && dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    const size_t n = dst.size();
    for (size_t i = 0; i < src.size(); ++i) {
        const size_t j = loop ? (at + i) % n : at + i;
        dst[j] = static_cast<float>(dst[j] + src[i] * g);
    }
}

void reverb(Samples& s, double wet, double size, bool loop) {
    if (s.empty()) return;
    const size_t combLen[4] = {1557, 1617, 1491, 1422};
    const size_t apLen[2] = {225, 556};
    std::vector<std::vector<float>> combs, aps;
    // The size stretches the combs but not the two later stages, and must leave each comb at least
    // one sample long for its index to wrap.
    for (size_t c : combLen) combs.emplace_back(static_cast<size_t>(c * size), 0.0f);
    for (size_t a : apLen) aps.emplace_back(a, 0.0f);
    std::vector<size_t> cp(4, 0), ap(2, 0);
    std::vector<double> damp(4, 0);
    const double feedback = 0.80, dampK = 0.3;
    const size_t n = s.size();
    Samples out(n, 0.0f);
    // a loop runs twice so the second pass starts with the first pass's tail
    const int passes = loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            const double in = s[i] * 0.25;
            double acc = 0;
            for (int c = 0; c < 4; ++c) {
                auto& buf = combs[c];
                const double y = buf[cp[c]];
                damp[c] = y * (1 - dampK) + damp[c] * dampK;
                // The delayed sample is smoothed before it is fed back, so high tones fade sooner,
                // and feedback below 1 makes the tail die out.
                buf[cp[c]] = static_cast<float>(in + damp[c] * feedback);
                cp[c] = (cp[c] + 1) % buf.size();
                acc += y;
            }
            for (int a = 0; a < 2; ++a) {
                auto& buf = aps[a];
                const double b = buf[ap[a]];
                buf[ap[a]] = static_cast<float>(acc + b * 0.5);
                acc = b - acc * 0.5;
                ap[a] = (ap[a] + 1) % buf.size();
            }
            out[i] = static_cast<float>(acc);
        }
    }
    // s stays dry until here, so a second pass reads the same input as the first. Without loop, a
    // tail past the end is lost. A wet of 0.5 mixes 0.75 dry with 0.5 reverb.
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<float>(s[i] * (1 - wet * 0.5) + out[i] * wet);
}

}  // namespace art
