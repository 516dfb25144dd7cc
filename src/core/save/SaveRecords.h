#pragma once

#include <tuple>

namespace bw {

/// The player's progress with the level-end weapon. The defaults are those of a new player.
struct LevelEndData {
    int InitialYearUpgradeCount = 0;
    int FireRateUpgradeCount = 0;
    int FireRangeUpgradeCount = 0;
    /// One more than the number of times the chest has been reached.
    int SuccessCount = 1;
    /// Which level-end layout comes next.
    int LevelPrefabIndex = 0;
    int WeaponBaseDamage = 1;
    /// The years that the weapon has gained since `GameBalance::StartYear`.
    int BulletYear = 0;
    int AdditionalWeaponCount = 0;

    bool operator==(const LevelEndData&) const = default;

    static constexpr auto SavedFields = std::tuple{&LevelEndData::InitialYearUpgradeCount,
                                                   &LevelEndData::FireRateUpgradeCount,
                                                   &LevelEndData::FireRangeUpgradeCount,
                                                   &LevelEndData::SuccessCount,
                                                   &LevelEndData::LevelPrefabIndex,
                                                   &LevelEndData::WeaponBaseDamage,
                                                   &LevelEndData::BulletYear,
                                                   &LevelEndData::AdditionalWeaponCount};
};

/// How far base building has come. The indices are never negative; their upper limits are the screen's matter.
struct BaseBuildingData {
    int BuildingIndex = 0;
    int StageIndex = 0;
    /// The stars already put into the stage.
    int TotalCollectedResource = 0;

    bool operator==(const BaseBuildingData&) const = default;

    static constexpr auto SavedFields = std::tuple{&BaseBuildingData::BuildingIndex, &BaseBuildingData::StageIndex,
                                                   &BaseBuildingData::TotalCollectedResource};
};

} // namespace bw
