/*
 * Holds the fixed strings that offers hand to `OfferVideo` or `AdManager::WatchRVAd`, which pass
 * them to the publisher unchanged. Each starts with a two-digit number of its own, running from 02
 * to 28 without 01 and 07, so a new entry needs a number that is not yet taken. The constant's
 * name can be changed freely, but the text cannot.
 */
#pragma once

#include <string_view>

/// The names under which the offers ask for a rewarded video. The publisher's reports go by them, so they never change.
namespace bw::AdPlacement {

inline constexpr std::string_view LevelEndWeaponUnlock = "02_LevelEndWeaponUnlock";
inline constexpr std::string_view LevelEndBulletMultiply = "03_LevelEndBulletMultiply";
inline constexpr std::string_view DoubleGun = "04_DoubleGun";
inline constexpr std::string_view WeaponOfferPopup = "05_WeaponOfferPopup";
inline constexpr std::string_view SoldierUnlockWeapon = "06_SoldierUnlockWeapon";
inline constexpr std::string_view DailyWheel = "08_DailyWheel";
inline constexpr std::string_view MergeUnlockArea = "09_MergeUnlockArea";
inline constexpr std::string_view MergeKeepIt = "10_MergeKeepIt";
inline constexpr std::string_view MergePermanentBullet = "11_MergePermanentBullet";
// Nothing between the offer and the publisher trims the text, so the space arrives there too.
inline constexpr std::string_view MergeButtonBundle = "12_MergeButtonBundle "; ///< The space is part of the name.
inline constexpr std::string_view ShopChest = "13_ShopChest";
inline constexpr std::string_view LevelEndResourceMultiply = "14_LevelEndResourceMultiply";
inline constexpr std::string_view PermanentCannon = "15_PermanentCannon";
inline constexpr std::string_view MergeParachuteOffer = "16_MergeParachuteOffer";
inline constexpr std::string_view MoneyChest = "17_MoneyChest";
inline constexpr std::string_view BonusLevel = "18_BonusLevel";
inline constexpr std::string_view RunnerIncomeUpgrade = "19_RunnerIncomeUpgrade";
inline constexpr std::string_view ChestResourceMultiply = "20_ChestResourceMultiply";
inline constexpr std::string_view MergeDoubleBullet = "21_MergeDoubleBullet";
inline constexpr std::string_view MergeExtraSpace = "22_MergeExtraSpace";
inline constexpr std::string_view MidLevelLoot = "23_MidLevelLoot";
// Separate from `DoubleGun`: 04 and 24 are different names to the publisher, and swapping them
// would mix up the two counts.
inline constexpr std::string_view PopUpDoubleGun = "24_PopUpDoubleGun";
inline constexpr std::string_view PopUpCannonUnlock = "25_PopUpCannonUnlock";
inline constexpr std::string_view PopUpExtraYear = "26_PopUpExtraYear";
inline constexpr std::string_view TripleGun = "27_TripleGun";
inline constexpr std::string_view ButtonGate = "28_ButtonGate";

} // namespace bw::AdPlacement
