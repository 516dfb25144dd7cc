/*
 * Runs the weapon offer as a routine that the caller can wait for. WeaponOfferSequence picks a
 * weapon, fills the panel, shows it and then waits on one flag. The close button, the video and
 * the diamonds all end in ClosePanel, which raises that flag, so a new way out of the panel has to
 * go through it too.
 */
#include "soldier_modes/framework/gate/SoldierTransitionWeaponOffer.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/equipment/SingleSoldierInventoryCreator.h"
#include "core/equipment/SoldierItemData.h"
#include "core/flow/GameManager.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/soldiers/Soldier.h"
#include "core/tweens/Entrances.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <fmt/core.h>

namespace bw {
namespace {

// After an offer at level 5, levels 6 and 7 have none and level 8 may have the next.
constexpr int LevelsBetweenOffers = 3;
constexpr float CameraArrivalSeconds = 1;
constexpr float PopSeconds = 0.35F;

/// Null when every available weapon is unlocked, or the one in hand is of a later level.
SoldierItemData* WeaponToOffer(const Soldier& soldier) {
    const SoldierItemData* equipped = nullptr;
    SoldierItemData* candidate = nullptr;
    for (SoldierItemData* weapon : soldier.weaponList) {
        if (soldier.IsItemEquipped(*weapon)) {
            equipped = weapon;
        }
        // A later match replaces an earlier one, so the order of the weapon list decides which
        // locked weapon is offered.
        if (weapon->IsAvailable && !weapon->IsUnlocked) {
            candidate = weapon;
        }
    }
    // A candidate of level 4 is dropped when the equipped weapon is of level 9. One of the same
    // level is still offered, as is any candidate when nothing is equipped.
    return candidate && equipped && candidate->AvailableLevel < equipped->AvailableLevel ? nullptr : candidate;
}

} // namespace

void SoldierTransitionWeaponOffer::OnCreate() {
    _closeButton->onClick.Subscribe(this, &SoldierTransitionWeaponOffer::ClosePanel);
}

Routine SoldierTransitionWeaponOffer::WeaponOfferSequence(SoldierType soldierType) {
    const int level = SaveManager::Instance()->LevelIndex();
    Soldier& soldier = DataTransferObject::Instance()->GetSoldierByType(soldierType);
    SoldierItemData* weapon = WeaponToOffer(soldier);
    if (!weapon || Use<Preferences>().GetInt(LastOfferKey) > level - LevelsBetweenOffers) {
        co_return;
    }
    // Noted before the panel shows, so an offer that is turned down also counts towards the pause
    // between offers. A level without a suitable weapon leaves the note as it was.
    Use<Preferences>().SetInt(LastOfferKey, level);
    SetOfferProperties(soldier, *weapon);
    _offerCanvas->SetActive(true);
    co_await Seconds(CameraArrivalSeconds);

    _dimButton->object.SetActive(true);
    _offerParent->object.SetActive(true);
    GrowIn(*_offerParent, PopSeconds);
    GameManager::Instance()->ChangeGameState(GameState::SoldierModWeaponPopup);
    co_await Until([this] { return _isOfferSequenceDone; });
    GameManager::Instance()->ChangeGameState(GameState::SoldierMod);
}

void SoldierTransitionWeaponOffer::SetOfferProperties(Soldier& soldier, SoldierItemData& item) {
    // This damage is moved from the weapon's bonus to the soldier's own number: with a damage of
    // 10 and a weapon stat of 30, the panel adds 10 to the power and shows "+20" for the weapon.
    const int damage = soldier.GetSoldierCurrentLevelStats().damage;
    _weaponImage->sprite = item.ButtonSprite;
    _weaponName->SetText(item.ItemName);
    _soldierPower->SetNumber(soldier.GetCurrentStat().power + damage);
    _weaponPower->SetText(fmt::format("+{0}", item.GetInGameAdditionalStat() - damage));
    _gemCost->SetNumber(item.ItemCost);
    _isOfferSequenceDone = false;

    // Handlers of an earlier offer would otherwise stay and grant that offer's weapon as well. The
    // new ones hold references, so the soldier and the item must outlive them.
    _unlockWeaponWithAd->onClick.Clear();
    _unlockWeaponWithAd->onClick.Subscribe(this, [this, &soldier, &item] { TaskOnAdButtonClick(soldier, item); });
    _unlockWeaponWithGem->onClick.Clear();
    _unlockWeaponWithGem->onClick.Subscribe(this,
                                            [this, &soldier, &item] { UnlockWithGem(item.ItemCost, soldier, item); });
    _unlockWeaponWithGem->interactable = ResourceManager::Instance()->TotalDiamonds() >= item.ItemCost;
}

void SoldierTransitionWeaponOffer::TaskOnAdButtonClick(Soldier& soldier, SoldierItemData& item) {
    const auto grant = [this, &soldier, &item] { TaskOnRVGranted(soldier, item); };
    OfferVideo(this, grant, AdPlacement::WeaponOfferPopup);
}

void SoldierTransitionWeaponOffer::TaskOnRVGranted(Soldier& soldier, SoldierItemData& item) {
    // The weapon is created and equipped before ClosePanel lets the waiting sequence go on.
    SingleSoldierInventoryCreator::Instance()->CreateAndEquipItem(soldier, item, true);
    item.UnlockItem(true);
    ClosePanel();
}

void SoldierTransitionWeaponOffer::UnlockWithGem(int cost, Soldier& soldier, SoldierItemData& item) {
    // The button's state was set when the panel was filled, so the payment is decided here. If it
    // fails, the panel stays open and nothing is unlocked.
    if (ResourceManager::Instance()->TrySpendDiamond(cost, true)) {
        TaskOnRVGranted(soldier, item);
    }
}

void SoldierTransitionWeaponOffer::ClosePanel() {
    _offerCanvas->SetActive(false);
    _isOfferSequenceDone = true;
}

} // namespace bw
