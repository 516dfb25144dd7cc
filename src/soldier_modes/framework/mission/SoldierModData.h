#pragma once

#include "engine/scene/Component.h"
#include "soldier_modes/framework/mission/SoldierProperty.h"

namespace bw {

class SoldierWeapon;

/// The values that a mission's controllers and its HUD share. It sits on the mission's root.
class SoldierModData : public Component {
public:
    SoldierProperty<float> MaxHealth;
    /// Lowering this is the only way to hurt the player; at 0 the mission fails.
    SoldierProperty<float> InGameHealth;
    /// Empty until the mission starts.
    Ref<SoldierWeapon> EquippedWeapon;

    float RemainingHealthRatio() const { return MaxHealth.Get() > 0 ? InGameHealth.Get() / MaxHealth.Get() : 0; }
};

/// The data of a mission whose controller counts its bullets itself.
class HealthModData final : public SoldierModData {
public:
    void LoadData(float maxHealth) {
        MaxHealth.Set(maxHealth);
        InGameHealth.Set(maxHealth);
    }
};

using AntiAirModData = HealthModData;
using CommandoModData = HealthModData;

/// The data of the other seven missions, the magazine included.
class SniperModData final : public SoldierModData {
public:
    SoldierProperty<int> MagazineSize;
    SoldierProperty<int> InGameMagazine;
    /// The seconds a reload takes.
    SoldierProperty<float> ReloadSpeed;
    SoldierProperty<float> BulletDamage;
    /// A reload of that many seconds has begun.
    Event<float> OnReloading;

    void LoadData(float maxHealth, int magazineSize, float reloadSpeed, float bulletDamage) {
        InGameHealth.Set(maxHealth);
        MaxHealth.Set(maxHealth);
        InGameMagazine.Set(magazineSize);
        MagazineSize.Set(magazineSize);
        ReloadSpeed.Set(reloadSpeed);
        BulletDamage.Set(bulletDamage);
    }
    void Reload() { InGameMagazine.Set(MagazineSize.Get()); }
};

} // namespace bw
