#pragma once

#include <vector>

namespace bw {

/// Builds a short mono sound by layering tones and filtered noise. The same recipe always gives the same samples.
///
///     Synth synth(0.2F);
///     synth.Tone({.hz = {300, 900, 0.05F}, .envelope = {.decay = 0.15F}});
///     synth.Room(0.1F);
///     std::vector<float> samples = synth.Finish();
class Synth {
public:
    /// A frequency that moves from `from` towards `to`, covering most of the way in `seconds`. Steady when `to` is 0.
    struct Glide {
        float from = 440;
        float to = 0;
        float seconds = 0.1F;
    };
    /// Silence until `start`, a rise to `gain` over `attack`, then a fall of 60 dB over `decay` (all in seconds).
    struct Envelope {
        float start = 0;
        float attack = 0.002F;
        float decay = 0.1F;
        float gain = 1;
    };
    struct ToneLayer {
        Glide hz;
        Envelope envelope;
        float brightness = 0; ///< 0 is a pure sine; towards 1 it gains overtones and turns reedy.
    };
    enum class Filter { LowPass, BandPass };
    struct NoiseLayer {
        Filter filter = Filter::BandPass;
        Glide hz;
        Envelope envelope;
        float resonance = 0.8F;
    };

    /// The highest sample of a finished sound, which leaves room for several to play at once.
    static constexpr float Peak = 0.8F;

    explicit Synth(float seconds);

    void Tone(const ToneLayer& tone);
    void Noise(const NoiseLayer& noise);
    /// A struck metal bar: a tone with two overtones that die away first.
    void Bell(float hz, const Envelope& envelope);
    /// Rounds off the peaks of everything so far, which makes it denser. 1 is gentle, 4 is gritty.
    void Saturate(float drive);
    /// Adds the reflections of a small hall to everything so far.
    void Room(float amount);

    /// The samples, centred on zero, faded out and scaled to `Peak`.
    std::vector<float> Finish() const;

private:
    std::vector<float> _samples;
    unsigned _noiseLayers = 0;
};

} // namespace bw
