#include "meta/wheel/WheelNeedle.h"

#include "core/sound/SoundManager.h"

namespace bw {
namespace {

/// The degrees of the wheel over which a peg pushes the needle, and the needle's angle when it slips past.
constexpr float PegReach = 7;
constexpr float FullBend = 42;
constexpr float SnapBackDegreesPerSecond = 500;

} // namespace

void WheelNeedle::LateUpdate() {
    const float sliceDegrees = 360 / static_cast<float>(sliceCount);
    const float turned = Repeat(sliceDegrees / 2 - wheel->LocalEulerAngles().z, 360);
    const int slice = static_cast<int>(turned / sliceDegrees);
    const float push = FullBend * InverseLerp(sliceDegrees - PegReach, sliceDegrees, Repeat(turned, sliceDegrees));

    if (std::exchange(_slice, slice) != slice) {
        _bend = FullBend;
        SoundManager::Instance()->PlayKeyboardSound();
    }
    _bend = std::max(push, _bend - SnapBackDegreesPerSecond * Time::Delta());
    transform.SetLocalEulerAngles({0, 0, _bend});
}

} // namespace bw
