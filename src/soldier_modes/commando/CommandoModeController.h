#pragma once

#include "engine/scene/Template.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

namespace bw {

class CommandoShooter;
class ModObjectPool;
class ModParticlePool;
class ShellCasing;

/// The commando's cover shooter. It keeps his health and magazine, and gives the shooter and the enemies what they
/// share.
class CommandoModeController final : public SoldierModeController {
public:
    /// The mission's running values.
    struct ModeUpgrades {
        float health = 0;
        int magazineSize = 0;
        float reloadSpeed = 0;
        float damage = 0;
    };
    struct ModeEvents {
        Event<int> OnBulletCountChange;
        /// With the seconds that the reload takes.
        Event<float> OnReloading;
    };

    /// Adds the shooter and its animations to the soldier's model, which the lobby shares.
    Template<CommandoShooter> shooterRig;
    Ref<CommandoShooter> commandoShooter;
    /// The enemies' bullets: entry 1 for misses, entry 2 for hits.
    Ref<ModObjectPool> objPool;
    /// Entry 0 is the impact of a miss.
    Ref<ModParticlePool> particlePool;
    ModeEvents events;
    Ref<ShellCasing> shellCasing;
    /// Where enemy bullets that miss fly to.
    Ref<Transform> hitFallTransform;
    Ref<Transform> hitSuccessTransform;
    Ref<Transform> hidePoint;
    Ref<Transform> revealPoint;

    void NotifyBulletConsume();
    void NotifyHealthReduce(float damageTaken);
    void NotifyReload();
    float GetReloadSpeed() const { return upgrades.reloadSpeed; }
    float BulletDamage() const { return upgrades.damage; }

private:
    void ApplyModeSoldierStats() override;
    void OnMapInstantiated() override;
    void SetCharacterProperties(Transform& character) override;

    void StartMode();
    void SetBulletCount(int count);

    ModeUpgrades upgrades;
    int currentBulletCount = 0;
};

} // namespace bw
