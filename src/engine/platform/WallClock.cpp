/*
 * Tells the time in whole seconds, from the system or from a set start plus the frames' real time.
 */
#include "engine/platform/WallClock.h"

#include "engine/scene/Time.h"

namespace bw {

DateTime WallClock::Now() const {
    using std::chrono::seconds;
    // The cast drops the fraction: 2.9 virtual seconds add 2.
    return _virtualStart ? *_virtualStart + seconds(static_cast<seconds::rep>(_virtualSeconds))
                         : std::chrono::floor<seconds>(std::chrono::system_clock::now());
}

void WallClock::Set(DateTime time) {
    _virtualStart = time;
    _virtualSeconds = 0;
}

void WallClock::Tick(Phase phase) {
    if (phase == Phase::Input) {
        _virtualSeconds += Time::RealDelta();
    }
}

} // namespace bw
