#pragma once

#include "engine/math/Color.h"
#include "run/level_end/LevelEndGateType.h"
#include "run/level_end/layout/ShootableGate.h"

namespace bw {

class SpriteRenderer;
class WorldText;

/// A gate whose value changes with every hit, and goes to the gun that drives through it. Hits that come too fast, and
/// the cannon's, only swell the number shown.
class LevelEndGate final : public ShootableGate {
public:
    Ref<SpriteRenderer> _gateSprite;
    Ref<WorldText> _gateNameText;
    Ref<WorldText> _increaseAmountText;
    Ref<WorldText> _hitText;
    LevelEndGateType _gateType = LevelEndGateType::FireRate;
    /// The value that the gate grants, hits included.
    int _startAmount = 0;
    int _increasePerBulletHit = 0;
    Color _positiveColor;
    Color _negativeColor;

    void TakeDamage(int damage) override;
    void TakeFakeDamage(int damage) override;

private:
    void OnCreate() override { SetGateSettings(); }
    bool IsOpenedBy(const SceneObject& visitor) const override;
    void Grant() override;
    void SetGateSettings();
    void UpdateView();

    int _fakeCount = 0;
};

} // namespace bw
