/*
 * Runs one offer panel from opening to reward. Ask opens it and waits until its root is inactive,
 * which both buttons bring about through ClosePanel. Accepting offers a video with Grant as its
 * callback, and Grant either changes the level-end gun itself or raises OnRewardGranted.
 */
#include "run/level_end/PopUpOffer.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "core/tweens/Entrances.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "run/level_end/LevelEndController.h"

namespace bw {
namespace {

constexpr float GrowSeconds = 0.3F;

std::string_view PlacementOf(PopUpOffer::PopupType type) {
    using enum PopUpOffer::PopupType;
    switch (type) {
    case DoubleShoot:
        return AdPlacement::PopUpDoubleGun;
    case Cannon:
        return AdPlacement::PopUpCannonUnlock;
    case PermanentYear:
        return AdPlacement::PopUpExtraYear;
    case DoubleStar:
        return AdPlacement::MidLevelLoot;
    // DoubleBullets has no case of its own and ends up here.
    default:
        return AdPlacement::MergeDoubleBullet;
    }
}

// Writes nothing to the save, unlike the two below, so the gun lasts for this level end.
void ActivateDoubleGun() {
    LevelEndController::Instance()->HandeDoubleWeaponBuy();
}

// Starts the cannon now and records it as owned, which makes LevelEndPopups leave out its offer
// and OnStart bring the cannon back.
void ActivateCannon() {
    LevelEndController::Instance()->StartLevelEndCannon();
    SaveManager::Instance()->EnableLevelEndCannon();
}

void IncreaseWeaponYear() {
    // Goes the way of a Year gate, without the floating text. Before the start, RestartShooting
    // just stores the result.
    LevelEndController::Instance()->HandleGateTrigger(LevelEndGateType::Year, PopUpOffer::ExtraYears, false);
    SaveManager::Instance()->IncreaseInitialYearUpgradeCount();
}

} // namespace

void PopUpOffer::OnCreate() {
    _accept->onClick.Subscribe(this, &PopUpOffer::AcceptButton);
    _decline->onClick.Subscribe(this, &PopUpOffer::Decline);
    SetInitials();
}

void PopUpOffer::SetInitials() {
    const bool isVariant0 = LevelManager::Instance()->SelectedVariant == LevelManager::ABVariant::Variant0;
    // DoubleBullets shows an interstitial on a refusal in every variant, DoubleStar in Variant0
    // alone, and the other types none.
    if (_popupType == PopupType::DoubleBullets || (_popupType == PopupType::DoubleStar && isVariant0)) {
        OnOfferDeclined.Subscribe(this, [] { AdManager::Instance()->ShowInterstitial(); });
    }
}

void PopUpOffer::ExpectShown() const {
    ExpectImagesSoon(*_root);
}

void PopUpOffer::ShowPanel() {
    OpenPopup(*_root, *_panel, GrowSeconds);
    FadeInDecline(*_decline, *_declineGroup);
    if (_popupType == PopupType::PermanentYear) {
        // Set on opening, because the next weapon depends on how far the loading has brought the
        // gun.
        _offerImage->sprite = LevelEndController::Instance()->GetNextLevelWeaponSprite();
    }
}

Routine PopUpOffer::Ask() {
    ShowPanel();
    // Relies on ShowPanel having made the root active; otherwise the wait would be over at once.
    co_await Until([this] { return !_root->ActiveSelf(); });
}

void PopUpOffer::ClosePanel() {
    _root->SetActive(false);
}

void PopUpOffer::AcceptButton() {
    // If no video can be offered the panel stays open, and the player can try again or decline.
    if (OfferVideo(this, &PopUpOffer::Grant, PlacementOf(_popupType))) {
        ClosePanel();
        OnOfferAccepted();
    }
}

void PopUpOffer::Decline() {
    // Closed before the event, so an interstitial set up in SetInitials is requested with the
    // panel already gone.
    ClosePanel();
    OnOfferDeclined();
}

void PopUpOffer::Grant() {
    switch (_popupType) {
    case PopupType::DoubleShoot:
        return ActivateDoubleGun();
    case PopupType::Cannon:
        return ActivateCannon();
    case PopupType::PermanentYear:
        return IncreaseWeaponYear();
    default:
        // The remaining types do nothing here by themselves: whoever uses such an offer must
        // listen to OnRewardGranted to pay it out.
        return OnRewardGranted();
    }
}

} // namespace bw
