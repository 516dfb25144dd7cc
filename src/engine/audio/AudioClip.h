#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace bw {

/// A mono sound. Its length is known at once, but its samples are only made when a device needs them, so a game
/// without sound pays nothing and keeps the same timing. Clips are shared: hold one in a `shared_ptr<const AudioClip>`.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;
    /// Returns samples in [-1, 1] at `SampleRate`.
    using Generator = std::function<std::vector<float>()>;

    AudioClip(float length, Generator generator) : _length(length), _generator(std::move(generator)) {}

    /// Seconds, at pitch 1.
    float Length() const { return _length; }
    std::vector<float> GenerateSamples() const { return _generator(); }

private:
    float _length;
    Generator _generator;
};

} // namespace bw
