#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace bw {

/// An era of the level-end weapon, both years included.
struct WeaponAge {
    int startYear = 0;
    int endYear = 0;
    std::string ageName;
    /// The tile behind the era's weapons.
    SpritePtr Sprite;
};

/// The registry of level-end weapons and their eras, filled by content/ and kept across scenes. Weapon i belongs to
/// the year `StartYear + i * YearsBetweenWeapons` of GameBalance.
class WeaponTransferObject : public Singleton<WeaponTransferObject> {
public:
    /// Bare models, barrel along +z, whose root's first child is the muzzle.
    std::vector<Template<>> LevelEndWeapons;
    std::vector<SpritePtr> LevelEndWeaponSprites;
    std::vector<WeaponAge> WeaponAges;

    /// The first era that holds the year or ended at most ten years before it; else null.
    const WeaponAge* GetAgeByYear(int year) const;
    /// An index out of range gives the first or the last.
    const Template<>& GetLevelEndWeaponSafe(int index) const;
    const SpritePtr& GetLevelEndWeaponSpriteSafe(int index) const;

private:
    void OnCreate() override { object.KeepAcrossScenes(); }
};

} // namespace bw
