#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace bw {

class EnemyHealth;

/// Kills an enemy whose footing has been blown away, through its EnemyExplodeDamageReceiver. Only a MeshCollider
/// counts as ground, and an enemy that does not begin on one never falls.
class EnemyGroundCheck final : public Component {
public:
    /// From a unit above the feet; the distance at the start while there is no ground below.
    float GetGroundDistance() const { return MeasureGround().value_or(_nearestGroundY); }

private:
    static constexpr int FallFrames = 2;

    void OnCreate() override;
    void OnStart() override { _nearestGroundY = GetGroundDistance(); }
    void Update() override;
    std::optional<float> MeasureGround() const;

    /// The distance to the ground at the start.
    float _nearestGroundY = 0;
    Ref<EnemyHealth> _enemyHealth;
    bool _isKilledByFallDamage = false;
    bool _hasMeshColliderOnStart = false;
    int _fallLife = FallFrames;
};

} // namespace bw
