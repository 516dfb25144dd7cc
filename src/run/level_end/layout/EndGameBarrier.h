#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "run/level_end/gun/IEndGameDamageable.h"

namespace bw {

class DropMoney;
class MeshRenderer;
class WorldText;

/// What platforms and mini chests share: they stand in the gun's way until their hit points are shot away, and a gun
/// that touches one tips over, which ends the level as won.
class EndGameBarrier : public Component, public IEndGameDamageable {
public:
    Ref<WorldText> _countText;
    /// Takes `HexagonColor`. Empty on one that keeps its own look.
    Ref<MeshRenderer> hexagon;
    Ref<DropMoney> _dropMoney;
    int HitPoint = 0;
    Color HexagonColor;

    void Init(int hitPoint, Color hexagonColor);
    void TakeDamage(int damage) final;

private:
    /// Called once, just before it is destroyed.
    virtual void GiveReward() = 0;
    void OnTriggerEnter(Collider& other) final;
    void DestroyPlatform();

    bool _isTriggered = false;
    bool _isDestroyed = false;
};

} // namespace bw
