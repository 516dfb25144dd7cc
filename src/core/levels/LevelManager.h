#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/Singleton.h"

#include <optional>
#include <string>
#include <vector>

namespace bw {

/// Decides, under the variant in force, what each level is: its kind, its content and its soldier, and from that when
/// each soldier unlocks. Kept across scenes; the lists it picks from are LevelOrder's. Levels count from 1.
class LevelManager : public Singleton<LevelManager> {
public:
    /// Variant 0 plays long levels with a mission on the way; 1 and 2 mix short levels with ones that end in a mission.
    enum class ABVariant { Variant0, Variant1, Variant2 };
    enum class LevelType { Long, Short, SoldierLevelEnd };

    /// Levels per soldier.
    static constexpr int SoldierIntervalVariant1 = 3;
    static constexpr int SoldierIntervalVariant2 = 2;

    ABVariant SelectedVariant = ABVariant::Variant0;

    /// The publisher is ready: takes the variant from the remote configuration and schedules the soldiers.
    void OnQuillonReady();
    /// 1 or 2; anything else is variant 0.
    void SetVariant(int variant);

    LevelType GetLevelType(int level) const;
    /// Gives a bonus level instead, once, after OpenBonusLevel.
    std::string GetLevelAddress(int level);
    bool IsBonusAddress(const std::string& address) const;
    /// Loads the level scene with that bonus level. Only variant 0 has them; the others play the regular level.
    void OpenBonusLevel(int eventIndex);

    /// `index` is the level less one. Past the end of the playing order the soldier is drawn at random.
    SoldierType GetCurrentLevelSoldier(int index) const;
    std::vector<SoldierType> GetSoldierPlayingOrder() const;
    /// Sets each soldier's `unlockAt` from its first place in the playing order.
    void CalculateSoldierUnlockAt() const;

    /// Removes ".prefab" from every address, for lists pasted in from file names.
    void AddressToPath();

private:
    void OnCreate() override { object.KeepAcrossScenes(); }

    int LevelsPerSoldier() const;

    std::optional<int> _bonusLevelIndex;
};

} // namespace bw
