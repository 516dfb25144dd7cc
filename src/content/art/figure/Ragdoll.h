#pragma once

#include <vector>

namespace bw {

class Collider;
class FigureRig;
class Rigidbody;

/// Gives the figure eleven jointed, kinematic bodies, the hips first. Each is on its joint's object together with
/// its collider; they weigh 64 in all. To let the figure fall, disable its animator and make them all dynamic. A
/// velocity change of about 40 on one body knocks it off its feet.
std::vector<Rigidbody*> AddRagdoll(FigureRig& rig);

/// The same colliders alone, for a figure that is shot at but never goes limp. A shin's collider covers the foot.
std::vector<Collider*> AddLimbColliders(FigureRig& rig);

} // namespace bw
