/*
 * Takes payment for a blocked part of the board and then removes the blocker. Money and video both
 * end in the same unlock step, which marks the area open and saves at once. The visible opening
 * follows in a routine, which shrinks the blocker, clears its place and saves again.
 */
#include "merge/board/UnlockableArea.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/resources/ResourceManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "merge/board/MergeController.h"
#include "merge/board/MergeSaveSystem.h"

namespace bw {
namespace {

constexpr float ShrinkSeconds = 0.2F;

} // namespace

void UnlockableArea::OnEnable() {
    Listen(SaveSystemEvents::OnSaveButtonEntities, &UnlockableArea::SaveUnlockArea);
}

void UnlockableArea::SetProperties(int index, PlaceableArea* pa, bool isUnlocked) {
    Index = index;
    _currentPlaceableArea = pa;
    IsUnlocked = isUnlocked;
    // This runs for a purchase and for a restore alike, so the connected area gets its video price
    // back after a load without that being stored.
    if (isUnlocked && _connectedUnlockArea) {
        _connectedUnlockArea->ChangeUnlockType(UnlockType::Ads);
    }
}

void UnlockableArea::ChangeUnlockType(UnlockType unlockType) {
    _unlockType = unlockType;
    SetUnlockMethod();
}

void UnlockableArea::SetUnlockMethod() {
    const bool costsVideo = _unlockType == UnlockType::Ads;
    _adsImage->SetActive(costsVideo);
    _gemImage->SetActive(!costsVideo);
    _costText->object.SetActive(!costsVideo);
}

void UnlockableArea::UpdateCost() {
    _costText->SetText(ExtensionMethods::ToKMB(_unlockCost));
}

void UnlockableArea::SaveUnlockArea() {
    MergeSaveSystem::Instance()->AddUnlockableArea(*this, false);
}

void UnlockableArea::OnPointerClick(const PointerEvent& /*event*/) {
    // The blocker stays for a while after the payment, and a tap in that time must not charge
    // again.
    if (IsUnlocked) {
        return;
    }
    if (_unlockType == UnlockType::Ads) {
        TaskOnAdButtonClick();
    } else if (ResourceManager::Instance()->TrySpendMoney(_unlockCost, true)) {
        UnlockArea();
    }
}

void UnlockableArea::TaskOnAdButtonClick() {
    OfferVideo(this, &UnlockableArea::UnlockArea, AdPlacement::MergeUnlockArea);
}

void UnlockableArea::UnlockArea() {
    // The index and the cell go back in unchanged; the call is for the flag and the connected
    // area.
    SetProperties(Index, _currentPlaceableArea, true);
    // In the frame of the payment, so that the two are committed together.
    SaveSystemEvents::MergeSavableAction();
    OnPaid();
    StartRoutine(Open());
}

Routine UnlockableArea::Open() {
    co_await Seconds(OpenDelay);
    // The shrink is not awaited: the place is cleared as it starts, 1.25 seconds after the
    // payment, and not 0.2 seconds later.
    TweenScale(transform, 0.0F, ShrinkSeconds).SetEase(Ease::InBack);
    _bulletButton->ClearMergeSocket();
    MergeController::Instance()->OnPlayerAction();
    SaveSystemEvents::MergeSavableAction();
}

} // namespace bw
