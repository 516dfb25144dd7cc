#pragma once

#include "engine/scene/Component.h"
#include "soldier_modes/framework/damage/Damageable.h"

namespace bw {

class MeshRenderer;

/// A pane of a tower, beside its collider. It is opaque and stops the player's bullets until its floor starts; then it
/// clears, and they break it on their way through. An enemy's bullet breaks it at any time. The shards are the hidden
/// bodies below it.
class BreakableWindow final : public Component, public IDamageable {
public:
    Ref<MeshRenderer> _wholeGlassMeshRenderer;
    /// The layer it moves to when it clears, so that rays can look through clear glass and not through opaque.
    Layer _openLayer = DefaultLayer;

    void ActivateInteraction();
    void DeactivateInteraction();
    void TakeDamage(Vec3 forcePoint, Vec3 forceDirection, float baseDamage) override;
    void BreakGlass(Vec3 forcePoint);
    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;
    void SetInteractable(bool isInteractable);

    bool _isInteractable = false;
};

} // namespace bw
