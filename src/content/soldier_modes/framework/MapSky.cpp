/*
 * Blends the sky's colours and the fog's distances between the level's values, copied once at
 * creation, and the map's own, anew in each LateUpdate by the camera's distance from the map.
 */
#include "content/soldier_modes/framework/MapSky.h"

#include "content/soldier_modes/framework/MissionKit.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"

namespace bw {
namespace {

/// The camera's distances from the map between which the sky changes.
constexpr float FarDistance = StageDistance - 60;
constexpr float NearDistance = StageDistance / 2;

} // namespace

void MapSky::OnCreate() {
    if (const Atmosphere* level = Atmosphere::Current()) {
        _level = *level;
    }
    _shown = object.Add<Atmosphere>();
    LateUpdate();
}

void MapSky::LateUpdate() {
    const float distance = glm::distance(Camera::Main()->transform.Position(), transform.Position());
    // With StageDistance at 620 the share is 0 at 560 and 1 at 310, so a camera 435 away gets half
    // of each.
    const float share = InverseLerp(FarDistance, NearDistance, distance);
    _shown->horizonColor = Lerp(_level.horizonColor, _own.horizonColor, share);
    _shown->zenithColor = Lerp(_level.zenithColor, _own.zenithColor, share);
    _shown->fogStart = Lerp(_level.fogStart, _own.fogStart, share);
    _shown->fogEnd = Lerp(_level.fogEnd, _own.fogEnd, share);
}

} // namespace bw
