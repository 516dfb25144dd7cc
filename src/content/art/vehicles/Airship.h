#pragma once

namespace bw {

class SceneObject;

/// Makes `root` the enemy's troop airship: 50 long along x with its nose to the right, and its origin at the lower end
/// of the ropes that hang 13 below its gondola. Returns the propeller, which turns about its x.
SceneObject& BuildAirship(SceneObject& root);

} // namespace bw
