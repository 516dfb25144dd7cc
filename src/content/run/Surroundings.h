#pragma once

#include "content/art/scenery/Scenery.h"

/// What a level stands in: the causeway, the sea and its islands. Their meshes are cached and shared, so any length
/// is quick to build and costs only what is in sight.
namespace bw {

/// Between the kerbs. The track's top is at y = 0.
inline constexpr float TrackWidth = 16;
inline constexpr float TrackHalfWidth = TrackWidth / 2;
inline constexpr float SeaLevel = -3;

/// A stretch of track with kerbs and piers, on which the formation can ride.
SceneObject& AddTrack(SceneObject& parent, float fromZ, float toZ);
/// Islands, boats and buoys on both sides of such a stretch.
SceneObject& AddIslands(SceneObject& parent, SceneryTheme theme, float fromZ, float toZ);
/// Water to the horizon, from anywhere in a level.
SceneObject& AddSea(SceneObject& parent, SceneryTheme theme);

} // namespace bw
