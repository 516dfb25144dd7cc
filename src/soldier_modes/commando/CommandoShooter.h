#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bw {

class Animator;
class CommandoModeController;
class LookAtIK;
class ParticleSystem;
class ShellCasing;

/// On the commando's model, beside its animator and look-at. Each tap takes him out of cover for one shot at the tapped
/// point; the end of the shot's animation takes him back. He reloads by himself.
class CommandoShooter final : public Component {
public:
    /// The animator's state for a shot, and the event at its end.
    static constexpr std::string_view ShotState = "Clip3";
    static constexpr std::string_view ShotOverEvent = "DisableLookAtIk";
    static constexpr int ReloadLayer = 1;

    Ref<Transform> lookAtIKTarget;
    /// The layers that a tap can land on.
    LayerMask targetLayer = AllLayers;
    /// Where enemy bullets that miss and that hit fly to.
    Ref<Transform> hitFailTransform;
    Ref<Transform> hitSuccessTransform;

    void SetCharacter(ShellCasing& casing, Transform& hitFail, Transform& hitSuccess, Transform& hide,
                      Transform& reveal, CommandoModeController& controller);
    /// Out of cover, where enemy bullets hurt.
    bool IsReveal() const { return isReveal; }
    bool IsReloading() const { return isReloading; }
    /// Ends the shot and goes back into cover.
    void DisableLookAtIk();
    void TakeDamage(float damage);

private:
    void OnCreate() override;
    void Update() override;

    void Shoot(Vec3 target);
    Vec3 AimPoint(Vec2 touch) const;
    void MoveTo(const Transform& point);
    void CheckIfNeedReload(int bulletCount);
    Routine Reload();
    void FadeReloadLayer(float from, float to, float seconds);
    void DeactivateMode() { _isModeActive = false; }

    Ref<Animator> animator;
    Ref<LookAtIK> lookAtIK;
    Ref<ShellCasing> shellCasing;
    Ref<Transform> hidePoint;
    Ref<Transform> revealPoint;
    Ref<CommandoModeController> commandoModeController;
    Tween moveTween;
    bool isReloading = false;
    bool isReveal = false;
    bool _isModeActive = false;
};

} // namespace bw
