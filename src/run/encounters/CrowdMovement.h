#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace bw {

class Text;

/// A crowd of enemies that turns and runs once the formation enters its trigger, and is shot down two to a bullet.
/// Its members are borrowed from the `ObjectPool`. One of odd size keeps a survivor, and so the formation slowed.
class CrowdMovement final : public Component {
public:
    /// Runs ahead with the crowd, and is what the shooter measures its range to.
    Ref<Transform> target;
    Ref<Text> countLabel;
    Ref<SceneObject> countSign;
    int crowdSize = 0;
    float maxSpeed = 0;
    /// How near the formation comes before the members appear.
    float triggerDistance = 20;
    bool initializeAtStart = false;
    /// A place for each member: x in the world, z from the crowd's own.
    std::vector<Vec3> samplePoints;

    Vec3 Position() const { return target->Position(); }
    int MemberCount() const { return static_cast<int>(crowd.size()); }
    /// The first `count` members, or all there are.
    std::vector<Ref<Transform>> GetMobPositions(int count) const;
    /// These two do nothing to an empty crowd.
    void RemoveFromStart();
    void RemoveFromLast();
    /// Only forgets the member.
    void RemoveFromCrowd(Transform& member) { std::erase(crowd, &member); }

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;

    Routine CheckDistance();
    void InitializeCrowd();
    Routine Run();
    void Fell(Transform& member);

    std::vector<Ref<Transform>> crowd;
    bool _isPlaced = false;
};

} // namespace bw
