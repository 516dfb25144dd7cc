#pragma once

namespace bw {

/// Counts out beats from frame times, so that something keeps its rate however long the frames are.
class Metronome {
public:
    explicit Metronome(float interval) : _interval(interval) {}

    /// The beats that fall due in that much more time.
    int Advance(float seconds) {
        _elapsed += seconds;
        const int beats = static_cast<int>(_elapsed / _interval);
        _elapsed -= static_cast<float>(beats) * _interval;
        return beats;
    }

private:
    float _interval;
    float _elapsed = 0;
};

} // namespace bw
