#pragma once

#include "core/save/SaveRecords.h"
#include "core/soldiers/SoldierType.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Singleton.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bw {

/// The gateway to the player's progress, one in every scene and the first to start. Every write is saved at once
/// unless it says otherwise, and counts stop at the limit of an int. A missing key reads as its default; a value out
/// of range is logged and replaced by the nearest sound one.
///
///     SaveManager::Instance()->IncreaseSoldierCardAmount(SoldierType::Tank, 10);
class SaveManager : public Singleton<SaveManager> {
public:
    SaveManager();

    /// Carries the new count.
    Event<int> OnGoldenAdWatched;

    /// The number of the level to play, from 1.
    int LevelIndex() const { return _levelIndex; }
    void SaveLevelIndexData(int index);
    /// Reads the level index and the soldier levels, then raises `SaveSystemEvents::OnLoadInGameData`. Runs at start.
    void LoadGame();
    /// Saves a changed level-end record, then raises `SaveSystemEvents::OnSaveInGameData`. Runs on a win or a loss.
    void SaveGame();
    /// Wipes the save file and the tutorials' marks, once per install.
    void ClearAllPlayerProgress();

    // Soldiers.
    static std::vector<Soldier*>& GetSoldiers();
    /// 0 while locked.
    int GetSoldierLevel(SoldierType type) const;
    void SaveSoldierLevel(SoldierType type, int level);
    std::vector<SoldierType> LoadSelectedSoldiers() const;
    void SaveSelectedSoldiers(const std::vector<SoldierType>& selected);
    /// Selects the soldier whom the playing order names for the coming level.
    void SetNewLevelSoldier();
    int LoadSoldierCardAmount(SoldierType type) const;
    void IncreaseSoldierCardAmount(SoldierType type, int amount);
    /// False, and nothing changes, when there are too few.
    bool TrySpendSoldierCard(SoldierType type, int amount);
    int GetSoldierModTutorialCount(SoldierType type) const;
    void IncreaseSoldierModTutorialIndex(SoldierType type);
    /// How many of its mission's maps the soldier has won.
    int GetSoldierModMapCount(SoldierType type) const;
    void IncreaseSoldierModMapIndex(SoldierType type);

    // Equipment, by item name.
    std::vector<std::string> LoadEquippedSoldierItem(SoldierType type) const;
    void SaveEquippedSoldierItem(SoldierType type, const std::vector<std::string>& items);
    static std::string GetSoldierItemUnlockStatusKey(SoldierType type, std::string_view itemName);
    bool LoadItemUnlockStatus(SoldierType type, std::string_view itemName) const;
    void SaveItemUnlockStatus(SoldierType type, std::string_view itemName, bool status);

    // Currencies, in the file only: the live totals of money, diamonds and buttons are ResourceManager's.
    int LoadDiamondAmount() const;
    void SaveDiamondData(int amount);
    int LoadMoneyAmount() const;
    void SaveMoneyData(int amount);
    void IncreaseMoney(int amount);
    int LoadButtonResource() const;
    void SaveButtonResource(int amount);
    void IncreaseButton(int amount);
    int LoadStarResource() const;
    void SaveStarResource(int amount);
    void IncreaseStarResource(int amount);
    int LoadCardAmount() const;

    // The level end.
    bw::LevelEndData LevelEndData() const;
    int CurrentWeaponYear() const;
    /// Without `saveDirect` the record reaches the file with the next SaveGame.
    void SetNewLevelEndData(const bw::LevelEndData& data, bool saveDirect);
    /// Also adds the upgrade's years to the weapon.
    void IncreaseInitialYearUpgradeCount();
    void IncreaseFireRateUpgradeCount();
    void IncreaseFireRangeUpgradeCount();
    bool HasLevelEndCannon() const;
    void EnableLevelEndCannon();
    int GetPreviousLevelStars() const;
    void SavePreviousLevelStars(int stars);

    // The lobby.
    BaseBuildingData LoadBaseBuildingData() const;
    void SaveBaseBuildingData(const BaseBuildingData& data);
    std::vector<bool> GetGameEventShownStatus() const;
    void SaveGameEventShownStatus(const std::vector<bool>& shown);
    int LoadGoldenAdCount() const;
    void IncreaseGoldenAdCount();
    void ResetGoldenAdCounter();
    int LoadDailySpinCount() const;
    void SaveDailySpinCount(int count);
    /// A day from now until one has been saved.
    DateTime LoadDailySpinDateTime() const;
    void SaveDailySpinDateTime(DateTime time);

    // The merge table.
    bool GetHasMergeTutorialStatus() const;
    void MergeTutorialCompleted();
    int GetPermanentBulletCount() const;
    void IncreasePermanentBulletCount(int amount);
    int GetAcceptedBulletPackCount() const;
    void IncreaseAcceptedBulletPackCount();

private:
    void OnEnable() override;
    void OnStart() override { LoadGame(); }

    void FillCaches();
    void CountUpgrade(bw::LevelEndData data, int bw::LevelEndData::*count);

    int _levelIndex = 1;
    std::map<SoldierType, int> _soldierLevelData;
    /// Empty until the record is changed in this scene.
    std::optional<bw::LevelEndData> _levelEndData;
};

} // namespace bw
