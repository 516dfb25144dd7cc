/*
 * Maps the player's progress to string keys in the save file. Most getters read the file on each
 * call through LoadSavedCount or LoadRepaired, which put a bad value right in the file as they
 * read it. Three things are held in memory: the level index and the soldier levels, which
 * FillCaches loads and their savers keep in step with the file, and a changed level-end record,
 * which may wait there until SaveGame. LoadGame and SaveGame raise events around this, so that
 * other features can load and save their own data at the same moments.
 */
#include "core/save/SaveManager.h"

#include "core/data/GameBalance.h"
#include "core/flow/GameManager.h"
#include "core/flow/SaveSystemEvents.h"
#include "core/levels/LevelManager.h"
#include "core/save/SavedCount.h"
#include "core/soldiers/SoldiersHolder.h"
#include "core/util/Saturating.h"
#include "engine/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"

namespace bw {
namespace {

// These strings are what existing save files are keyed by. Changing one makes the stored value
// read as its default.
constexpr std::string_view LevelIndexKey = "LevelIndexData";
constexpr std::string_view SoldierLevelsKey = "SoldierLevelData";
constexpr std::string_view SelectedSoldiersKey = "SelectedSoldiers";
constexpr std::string_view LevelEndKey = "LevelEndDataKey";
constexpr std::string_view CannonKey = "LevelEndCannonStatus";
constexpr std::string_view DiamondKey = "DiamondResource";
constexpr std::string_view MoneyKey = "MoneyResource";
constexpr std::string_view ButtonKey = "ButtonResource";
constexpr std::string_view StarKey = "StarResource";
constexpr std::string_view CardKey = "CardResource";
constexpr std::string_view PreviousStarsKey = "PreviousLevelStars";
constexpr std::string_view BaseBuildingKey = "BaseBuilding";
constexpr std::string_view EventsShownKey = "GameEventShownStatus";
constexpr std::string_view GoldenAdKey = "GoldenAdCount";
constexpr std::string_view SpinCountKey = "DailySpinCounter";
constexpr std::string_view SpinTimeKey = "DailySpinTimeSpan";
constexpr std::string_view MergeTutorialKey = "IsMergeTutorialDone";
constexpr std::string_view PermanentBulletsKey = "PermanentBulletCount";
constexpr std::string_view BulletPacksKey = "AcceptedBulletPackCount";

// KeyOf appends the name of the soldier type to these, so a change in what ToString returns loses
// the stored value as surely as a change here.
constexpr std::string_view SoldierCardPrefix = "SoldierCard_";
constexpr std::string_view ModTutorialPrefix = "SoldierModTutorial_";
constexpr std::string_view ModMapPrefix = "SoldierModMap_";
constexpr std::string_view EquipmentPrefix = "SoldierEquipment_";

constexpr std::string_view ProgressClearedPreference = "PlayerProgressClearStatus";
// These marks are kept in Preferences, not in the save file, so ClearAllPlayerProgress has to
// delete them one by one.
constexpr std::array ProgressPreferences{
    "LastSoldierUnlockAt", "IsWeaponTutorialPassed",  "UpgradeTut_2",        "SkullBar",
    "SkullBarBool",        "lastLevelBuildingPlayed", "BaseBuildingTutorial"};

constexpr int MostLevelStars = 3;
// Applied when the level-end record is read from the file: a saved 5 becomes 2. SetNewLevelEndData
// doesn't check it.
constexpr int MostAdditionalWeapons = 2;
/// Far more than anyone collects, and leaves the formation's count room for all that a level adds to it.
constexpr int MostPermanentBullets = 1'000'000;

SaveFile& File() {
    return Use<SaveFile>();
}

std::string KeyOf(std::string_view prefix, SoldierType type) {
    return std::string(prefix).append(ToString(type));
}

// A negative amount takes away. The sum isn't held at zero here, so the caller must first check
// that enough is there, as TrySpendSoldierCard does.
int Increase(std::string_view key, int amount) {
    const int total = SaturatingAdd(LoadSavedCount(key), amount);
    File().Save(key, total);
    return total;
}

// A type read from the file may be one that AllSoldierTypes doesn't hold, so it is checked before
// use.
bool IsKnown(SoldierType type) {
    return std::ranges::count(AllSoldierTypes, type) > 0;
}

/// The saved value after `repair` has put it right. One that needed it is logged and saved again.
template <class T, class Repair>
T LoadRepaired(std::string_view key, Repair repair) {
    const T saved = File().Load<T>(key);
    T sound = saved;
    repair(sound);
    // Needs T to have an equality operator, which is why the saved records define one. Saving the
    // repaired value means that the next load finds nothing to repair and logs nothing.
    if (sound != saved) {
        Log::Warning("The saved \"{}\" held values out of range; using the nearest sound ones", key);
        File().Save(key, sound);
    }
    return sound;
}

/// No field of a record is ever below its value for a new player.
template <class Record>
void RaiseToDefaults(Record& record) {
    // Goes through the member pointers in SavedFields and raises each field to its value in a
    // fresh Record: a SuccessCount of 0 becomes 1, and a BulletYear of -5 becomes 0. A field left
    // out of SavedFields is not raised.
    std::apply([&](auto... field) { ((record.*field = std::max(record.*field, Record{}.*field)), ...); },
               Record::SavedFields);
}

} // namespace

// Filled this early so that a component may ask for the level index in any hook.
SaveManager::SaveManager() {
    // This reads the save file, so SaveFile must already be available when a SaveManager is
    // constructed.
    FillCaches();
}

void SaveManager::OnEnable() {
    Listen(GameManager::OnGameWin, &SaveManager::SaveGame);
    Listen(GameManager::OnGameLose, &SaveManager::SaveGame);
}

void SaveManager::FillCaches() {
    // A missing index reads as 1, and so does a saved 0 or less. SetNewLevelSoldier relies on this
    // when it subtracts one.
    _levelIndex = LoadSavedCount(LevelIndexKey, 1, 1);
    _soldierLevelData = LoadRepaired<std::map<SoldierType, int>>(SoldierLevelsKey, [](auto& levels) {
        // An erased soldier counts as locked, because GetSoldierLevel returns 0 for a type that
        // isn't in the map.
        std::erase_if(levels, [](const auto& entry) { return !IsKnown(entry.first) || entry.second < 0; });
    });
}

void SaveManager::SaveLevelIndexData(int index) {
    _levelIndex = index;
    File().Save(LevelIndexKey, index);
}

void SaveManager::LoadGame() {
    // Comes before the event, so that listeners asking for the level index or a soldier's level
    // get what the file holds now.
    FillCaches();
    SaveSystemEvents::OnLoadInGameData();
}

void SaveManager::SaveGame() {
    // The record stays in memory after it is saved, and LevelEndData goes on answering from it. If
    // nothing has changed in this scene, there is nothing to write.
    if (_levelEndData) {
        File().Save(LevelEndKey, *_levelEndData);
    }
    SaveSystemEvents::OnSaveInGameData();
}

void SaveManager::ClearAllPlayerProgress() {
    Preferences& preferences = Use<Preferences>();
    // The mark is kept in Preferences because DeleteAll would wipe one in the save file, and the
    // progress would then be cleared on every call.
    if (preferences.GetInt(ProgressClearedPreference) != 0) {
        return;
    }
    for (const char* key : ProgressPreferences) {
        preferences.DeleteKey(key);
    }
    File().DeleteAll();
    // Set only after the deletions, so that a clearing cut short is done again at the next call.
    preferences.SetInt(ProgressClearedPreference, 1);
    // Or the next save would write the old progress back.
    _levelEndData.reset();
    // With the file emptied, this brings the level index back to 1 and leaves no soldier levels.
    // No load event is raised, so listeners aren't told.
    FillCaches();
}

std::vector<Soldier*>& SaveManager::GetSoldiers() {
    // The holder's own list, not a copy: a change made through the reference is seen by everyone
    // who uses it.
    return Use<SoldiersHolder>().Soldiers;
}

int SaveManager::GetSoldierLevel(SoldierType type) const {
    const auto found = _soldierLevelData.find(type);
    return found == _soldierLevelData.end() ? 0 : found->second;
}

void SaveManager::SaveSoldierLevel(SoldierType type, int level) {
    _soldierLevelData[type] = level;
    // All levels share one key, so the whole map is written for a change to one soldier.
    File().Save(SoldierLevelsKey, _soldierLevelData);
}

std::vector<SoldierType> SaveManager::LoadSelectedSoldiers() const {
    return LoadRepaired<std::vector<SoldierType>>(SelectedSoldiersKey, [](auto& selected) {
        // Replaced, not erased, so the selection keeps its length and order. The same soldier may
        // then appear twice: an unknown type followed by Sniper becomes Sniper and Sniper.
        std::ranges::replace_if(selected, std::not_fn(IsKnown), SoldierType::Sniper);
    });
}

void SaveManager::SaveSelectedSoldiers(const std::vector<SoldierType>& selected) {
    File().Save(SelectedSoldiersKey, selected);
    SaveSystemEvents::OnSaveSelectedSoldiers();
}

void SaveManager::SetNewLevelSoldier() {
    // Levels count from 1 and the playing order from 0, so level 1 asks for entry 0. The new
    // selection holds this one soldier and replaces whatever was selected before.
    SaveSelectedSoldiers({LevelManager::Instance()->GetCurrentLevelSoldier(_levelIndex - 1)});
}

int SaveManager::LoadSoldierCardAmount(SoldierType type) const {
    return LoadSavedCount(KeyOf(SoldierCardPrefix, type));
}

void SaveManager::IncreaseSoldierCardAmount(SoldierType type, int amount) {
    Increase(KeyOf(SoldierCardPrefix, type), amount);
}

bool SaveManager::TrySpendSoldierCard(SoldierType type, int amount) {
    if (LoadSoldierCardAmount(type) < amount) {
        return false;
    }
    // With 12 cards and a price of 10 this saves 2; a price of 13 has already returned false. The
    // event comes after the save, so a listener that loads the count gets the new one.
    IncreaseSoldierCardAmount(type, -amount);
    SaveSystemEvents::OnCardSpend();
    return true;
}

int SaveManager::GetSoldierModTutorialCount(SoldierType type) const {
    return LoadSavedCount(KeyOf(ModTutorialPrefix, type));
}

void SaveManager::IncreaseSoldierModTutorialIndex(SoldierType type) {
    Increase(KeyOf(ModTutorialPrefix, type), 1);
}

int SaveManager::GetSoldierModMapCount(SoldierType type) const {
    return LoadSavedCount(KeyOf(ModMapPrefix, type));
}

void SaveManager::IncreaseSoldierModMapIndex(SoldierType type) {
    Increase(KeyOf(ModMapPrefix, type), 1);
}

std::vector<std::string> SaveManager::LoadEquippedSoldierItem(SoldierType type) const {
    return File().Load<std::vector<std::string>>(KeyOf(EquipmentPrefix, type));
}

void SaveManager::SaveEquippedSoldierItem(SoldierType type, const std::vector<std::string>& items) {
    File().Save(KeyOf(EquipmentPrefix, type), items);
}

std::string SaveManager::GetSoldierItemUnlockStatusKey(SoldierType type, std::string_view itemName) {
    // The key holds both the type and the item name, so two soldiers with an item of the same name
    // unlock it separately.
    return fmt::format("SoldierItemUnlock_{0}_{1}", ToString(type), itemName);
}

bool SaveManager::LoadItemUnlockStatus(SoldierType type, std::string_view itemName) const {
    return File().Load(GetSoldierItemUnlockStatusKey(type, itemName), false);
}

void SaveManager::SaveItemUnlockStatus(SoldierType type, std::string_view itemName, bool status) {
    File().Save(GetSoldierItemUnlockStatusKey(type, itemName), status);
}

int SaveManager::LoadDiamondAmount() const {
    return LoadSavedCount(DiamondKey);
}

void SaveManager::SaveDiamondData(int amount) {
    File().Save(DiamondKey, amount);
}

int SaveManager::LoadMoneyAmount() const {
    return LoadSavedCount(MoneyKey);
}

void SaveManager::SaveMoneyData(int amount) {
    File().Save(MoneyKey, amount);
}

void SaveManager::IncreaseMoney(int amount) {
    // Changes only the file. ResourceManager's live total needs RefreshLoadedMoney afterwards.
    Increase(MoneyKey, amount);
}

int SaveManager::LoadButtonResource() const {
    return LoadSavedCount(ButtonKey);
}

void SaveManager::SaveButtonResource(int amount) {
    File().Save(ButtonKey, amount);
}

void SaveManager::IncreaseButton(int amount) {
    Increase(ButtonKey, amount);
}

int SaveManager::LoadStarResource() const {
    return LoadSavedCount(StarKey);
}

void SaveManager::SaveStarResource(int amount) {
    File().Save(StarKey, amount);
}

void SaveManager::IncreaseStarResource(int amount) {
    Increase(StarKey, amount);
}

int SaveManager::LoadCardAmount() const {
    return LoadSavedCount(CardKey);
}

LevelEndData SaveManager::LevelEndData() const {
    // A record changed in this scene may not have reached the file yet, so it takes precedence
    // over the saved one.
    if (_levelEndData) {
        return *_levelEndData;
    }
    // Inside the class the method LevelEndData hides the type of the same name, hence the bw::
    // here and below.
    return LoadRepaired<bw::LevelEndData>(LevelEndKey, [](bw::LevelEndData& data) {
        RaiseToDefaults(data);
        data.AdditionalWeaponCount = std::min(data.AdditionalWeaponCount, MostAdditionalWeapons);
    });
}

int SaveManager::CurrentWeaponYear() const {
    // BulletYear counts from StartYear: with a StartYear of 1900, a BulletYear of 30 gives 1930.
    return SaturatingAdd(LevelEndData().BulletYear, Use<GameBalance>().StartYear);
}

void SaveManager::SetNewLevelEndData(const bw::LevelEndData& data, bool saveDirect) {
    // Kept in memory in both cases. Without saveDirect it is lost if this SaveManager is destroyed
    // before the next SaveGame.
    _levelEndData = data;
    if (saveDirect) {
        File().Save(LevelEndKey, data);
    }
}

void SaveManager::CountUpgrade(bw::LevelEndData data, int bw::LevelEndData::*count) {
    // The member pointer picks which counter goes up. The record is passed by value, so a caller
    // can change other fields first and have everything saved in one write, along with changes
    // still waiting in memory.
    data.*count = SaturatingAdd(data.*count, 1);
    SetNewLevelEndData(data, true);
}

void SaveManager::IncreaseInitialYearUpgradeCount() {
    bw::LevelEndData data = LevelEndData();
    data.BulletYear = SaturatingAdd(data.BulletYear, Use<GameBalance>().UpgradeYearIncreaseAmount);
    CountUpgrade(data, &bw::LevelEndData::InitialYearUpgradeCount);
}

void SaveManager::IncreaseFireRateUpgradeCount() {
    CountUpgrade(LevelEndData(), &bw::LevelEndData::FireRateUpgradeCount);
}

void SaveManager::IncreaseFireRangeUpgradeCount() {
    CountUpgrade(LevelEndData(), &bw::LevelEndData::FireRangeUpgradeCount);
}

bool SaveManager::HasLevelEndCannon() const {
    return File().Load(CannonKey, false);
}

void SaveManager::EnableLevelEndCannon() {
    File().Save(CannonKey, true);
}

int SaveManager::GetPreviousLevelStars() const {
    // A player with no saved stars reads as having 3, the most a level gives.
    return LoadSavedCount(PreviousStarsKey, MostLevelStars, 0, MostLevelStars);
}

void SaveManager::SavePreviousLevelStars(int stars) {
    File().Save(PreviousStarsKey, stars);
}

BaseBuildingData SaveManager::LoadBaseBuildingData() const {
    return LoadRepaired<BaseBuildingData>(BaseBuildingKey, RaiseToDefaults<BaseBuildingData>);
}

void SaveManager::SaveBaseBuildingData(const BaseBuildingData& data) {
    File().Save(BaseBuildingKey, data);
}

std::vector<bool> SaveManager::GetGameEventShownStatus() const {
    return File().Load<std::vector<bool>>(EventsShownKey);
}

void SaveManager::SaveGameEventShownStatus(const std::vector<bool>& shown) {
    File().Save(EventsShownKey, shown);
}

int SaveManager::LoadGoldenAdCount() const {
    return LoadSavedCount(GoldenAdKey);
}

void SaveManager::IncreaseGoldenAdCount() {
    // Increase saves the new count before the event carries it to the listeners.
    OnGoldenAdWatched(Increase(GoldenAdKey, 1));
}

void SaveManager::ResetGoldenAdCounter() {
    File().Save(GoldenAdKey, 0);
    OnGoldenAdWatched(0);
}

int SaveManager::LoadDailySpinCount() const {
    return LoadSavedCount(SpinCountKey);
}

void SaveManager::SaveDailySpinCount(int count) {
    File().Save(SpinCountKey, count);
}

DateTime SaveManager::LoadDailySpinDateTime() const {
    // The fallback is worked out anew at each call, so until a time is saved the result stays a
    // day ahead and is never reached.
    return File().Load<DateTime>(SpinTimeKey, Use<WallClock>().Now() + std::chrono::days(1));
}

void SaveManager::SaveDailySpinDateTime(DateTime time) {
    File().Save(SpinTimeKey, time);
}

bool SaveManager::GetHasMergeTutorialStatus() const {
    return File().Load(MergeTutorialKey, false);
}

void SaveManager::MergeTutorialCompleted() {
    File().Save(MergeTutorialKey, true);
}

int SaveManager::GetPermanentBulletCount() const {
    // The limit is applied on reading, not on adding: 999,999 plus 5 is saved as 1,000,004, and
    // the next call here brings it back to 1,000,000.
    return LoadSavedCount(PermanentBulletsKey, 0, 0, MostPermanentBullets);
}

void SaveManager::IncreasePermanentBulletCount(int amount) {
    Increase(PermanentBulletsKey, amount);
}

int SaveManager::GetAcceptedBulletPackCount() const {
    return LoadSavedCount(BulletPacksKey);
}

void SaveManager::IncreaseAcceptedBulletPackCount() {
    Increase(BulletPacksKey, 1);
}

} // namespace bw
