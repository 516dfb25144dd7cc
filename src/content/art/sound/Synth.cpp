/*
 * Turns layers described by frequency glides and envelopes into a buffer of mono samples. Tone and
 * Noise each hand a voice to Mix, which adds it to the buffer under its envelope, and Bell is made
 * of tones. Saturate and Room rewrite the whole buffer as it stands, so their place among the
 * layers matters. Finish works on a copy and leaves the synth as it was. The constructor fixes the
 * length, and sound that runs past it is lost.
 */
#include "content/art/sound/Synth.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bw {
namespace {

constexpr float Rate = AudioClip::SampleRate;
constexpr float HalfTurn = std::numbers::pi_v<float>;
constexpr float SixtyDecibels = 6.908F; // ln(1000)

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(seconds * Rate);
}

float FrequencyAt(const Synth::Glide& glide, float time) {
    // The distance left shrinks by e^-3 in `seconds`, so 95% is covered by then. A glide with a
    // target needs `seconds` above 0.
    return glide.to == 0 ? glide.from : glide.to + (glide.from - glide.to) * std::exp(-3 * time / glide.seconds);
}

float LevelAt(const Synth::Envelope& envelope, float time) {
    // With an attack of 0 this branch is never taken, so nothing is divided by zero.
    if (time < envelope.attack) {
        return envelope.gain * time / envelope.attack;
    }
    return envelope.gain * std::exp(-SixtyDecibels * (time - envelope.attack) / envelope.decay);
}

/// Adds `voice(seconds since the envelope's start)`, shaped by the envelope, until it is too quiet to hear.
template <class Voice>
void Mix(std::vector<float>& samples, const Synth::Envelope& envelope, Voice voice) {
    const std::size_t first = SampleCount(envelope.start);
    // After 1.3 decays the level is 78 dB down. A layer that starts beyond the buffer adds
    // nothing, as `first` is then past `end`.
    const std::size_t end = std::min(samples.size(), first + SampleCount(envelope.attack + 1.3F * envelope.decay));
    for (std::size_t i = first; i < end; ++i) {
        const float time = static_cast<float>(i - first) / Rate;
        samples[i] += LevelAt(envelope, time) * voice(time);
    }
}

void Normalise(std::vector<float>& samples, float peak) {
    // The floor keeps a silent buffer from dividing by zero.
    float highest = 1e-6F;
    for (const float sample : samples) {
        highest = std::max(highest, std::abs(sample));
    }
    for (float& sample : samples) {
        sample *= peak / highest;
    }
}

} // namespace

Synth::Synth(float seconds) : _samples(SampleCount(seconds)) {}

void Synth::Tone(const ToneLayer& tone) {
    float phase = 0;
    Mix(_samples, tone.envelope, [&](float time) {
        // The phase is summed step by step, because sin(2 * pi * f * t) would jump about while f
        // glides. Wrapping it keeps the float precise. This relies on Mix calling the voice once
        // per sample, in order.
        phase = std::fmod(phase + 2 * HalfTurn * FrequencyAt(tone.hz, time) / Rate, 2 * HalfTurn);
        return std::sin(phase + 2 * tone.brightness * std::sin(phase));
    });
}

void Synth::Noise(const NoiseLayer& noise) {
    // Each layer gets its own seed, 1, 2 and so on, so layers differ from one another but a recipe
    // repeats exactly.
    std::mt19937 generator(++_noiseLayers);
    // A state-variable filter with trapezoidal integrators, which stays stable while its frequency sweeps.
    float bandState = 0;
    float lowState = 0;
    Mix(_samples, noise.envelope, [&](float time) {
        const float white = static_cast<float>(generator()) / static_cast<float>(std::mt19937::max()) * 2 - 1;
        // The tangent grows without bound at half the sample rate, so frequencies have to stay
        // below that.
        const float step = std::tan(HalfTurn * FrequencyAt(noise.hz, time) / Rate);
        const float band = (bandState + step * (white - lowState)) / (1 + step * (step + 1 / noise.resonance));
        const float low = lowState + step * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // A narrower filter passes less; making up for it keeps a layer's gain comparable with a tone's.
        return (noise.filter == Filter::LowPass ? low : band) / std::sqrt(step * noise.resonance);
    });
}

void Synth::Bell(float hz, const Envelope& envelope) {
    struct Partial {
        float ratio, gain, decay;
    };
    for (const Partial partial : {Partial{1, 1, 1}, Partial{2, 0.3F, 0.6F}, Partial{4.02F, 0.1F, 0.25F}}) {
        Envelope shaped = envelope;
        shaped.gain *= partial.gain;
        shaped.decay *= partial.decay;
        // The start and attack are shared, so the partials strike together. For 1046.5 Hz they lie
        // at 1046.5, 2093 and 4207 Hz.
        Tone({.hz = {hz * partial.ratio}, .envelope = shaped});
    }
}

void Synth::Saturate(float drive) {
    // Scaling the peak to `drive` first makes the effect independent of how loud the layers add
    // up. At 2.2, a passage at a tenth of the peak comes out at about 0.22 of it.
    Normalise(_samples, drive);
    for (float& sample : _samples) {
        sample = std::tanh(sample);
    }
}

void Synth::Room(float amount) {
    constexpr float Feedback = 0.62F;
    constexpr float Damping = 0.35F;
    // Each delay line is fed from this copy; reading `_samples` would send one line's echoes
    // through the next.
    const std::vector<float> dry = _samples;
    // Delays with no common measure, so that the echoes blur instead of ringing.
    for (const float seconds : {0.0233F, 0.0311F, 0.0419F, 0.0547F}) {
        std::vector<float> line(SampleCount(seconds));
        float dulled = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The slot still holds what was written one full delay ago, and is read before it is
            // overwritten. Feedback below 1 makes the echoes die away, and the smoothing dulls
            // them more on each pass.
            float& slot = line[i % line.size()];
            dulled += Damping * (slot - dulled);
            slot = dry[i] + Feedback * dulled;
            _samples[i] += amount * dulled;
        }
    }
}

std::vector<float> Synth::Finish() const {
    constexpr float RumbleCutoff = 35;
    std::vector<float> samples = _samples;
    const float fadeLength = 0.2F * static_cast<float>(samples.size());
    float rumble = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A slow average follows what lies below about 35 Hz, and subtracting it removes any
        // offset from zero.
        rumble += 2 * HalfTurn * RumbleCutoff / Rate * (samples[i] - rumble);
        samples[i] = (samples[i] - rumble) * std::min(1.0F, static_cast<float>(samples.size() - 1 - i) / fadeLength);
    }
    // Scaling comes last, since the two steps above change the peak.
    Normalise(samples, Peak);
    return samples;
}

} // namespace bw
