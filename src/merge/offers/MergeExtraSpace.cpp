/*
 * Runs the extra slot from one saved time stamp. On start, CheckLevel measures how much of the
 * last grant remains: on an eligible level with enough left it restarts RunTimer, otherwise it
 * closes the slot and, if the level is eligible, schedules the popup. GetExtraSpace, handed over
 * as the video's callback, writes a new stamp and starts the same routine. RunTimer opens the
 * slot, counts down, then undoes the swap and closes it. The Play flag is shared: it suppresses a
 * popup still to come and skips the wait for a released pointer.
 */
#include "merge/offers/MergeExtraSpace.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/flow/MergeActions.h"
#include "core/flow/SaveSystemEvents.h"
#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "core/tweens/Entrances.h"
#include "core/util/ExtensionMethods.h"
#include "engine/platform/Pointer.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "merge/board/MergeSocket.h"
#include "merge/buying/MergeInventory.h"

#include <fmt/core.h>

namespace bw {
namespace {

using std::chrono::seconds;

constexpr int FirstLevel = 6;
/// A grant with less than this left is not worth opening the slot for.
constexpr seconds ShortestRest{3};
constexpr float OfferDelay = 0.1F;
constexpr float GrowSeconds = 0.3F;

DateTime Now() {
    return Use<WallClock>().Now();
}

} // namespace

void MergeExtraSpace::OnCreate() {
    _acceptButton->onClick.Subscribe(this, &MergeExtraSpace::ShowAds);
    _declineButton->onClick.Subscribe(this, &MergeExtraSpace::CloseOffer);
}

void MergeExtraSpace::OnEnable() {
    Listen(MergeActions::OnPlayButtonPressed, &MergeExtraSpace::DisablePopup);
}

DateTime MergeExtraSpace::LoadTimeSpan() {
    // With nothing saved, the default lies a full OfferDuration ahead, which CheckLevel measures
    // as no time left.
    return Use<SaveFile>().Load(ExtraSpaceTimeSpanDataKey, Now() + OfferDuration);
}

void MergeExtraSpace::SaveTimeSpan(DateTime dt) {
    Use<SaveFile>().Save(ExtraSpaceTimeSpanDataKey, dt);
}

void MergeExtraSpace::CheckLevel() {
    const bool isOnOffer = SaveManager::Instance()->LevelIndex() >= FirstLevel &&
                           LevelManager::Instance()->SelectedVariant == LevelManager::ABVariant::Variant0;
    // A grant made 200 seconds ago has 300 - 200 = 100 left and reopens the slot; one made 298
    // seconds ago has 2, below ShortestRest. Because of abs, a stamp more than 297 seconds ahead
    // of the clock also counts as used up.
    if (isOnOffer && OfferDuration - std::chrono::abs(LoadTimeSpan() - Now()) >= ShortestRest) {
        EnableExtraSpaces();
        return;
    }
    DisableSocket();
    if (isOnOffer) {
        ExpectImagesSoon(*_popupRoot);
        const auto offer = [this] { ShowOffer(); };
        ExtensionMethods::Delay(*this, offer, OfferDelay);
    }
}

void MergeExtraSpace::ShowOffer() {
    // Play may have been pressed during the OfferDelay wait.
    if (_doNotShowAds) {
        return;
    }
    OpenPopup(*_popupRoot, *_popupPanel, GrowSeconds);
    FadeInDecline(*_declineButton, *_declineText);
}

void MergeExtraSpace::ShowAds() {
    OfferVideo(this, &MergeExtraSpace::GetExtraSpace, AdPlacement::MergeExtraSpace);
}

void MergeExtraSpace::GetExtraSpace() {
    // RunTimer works out its end from this stamp, so it has to be saved before the routine starts.
    SaveTimeSpan(Now());
    EnableExtraSpaces();
    CloseOffer();
}

void MergeExtraSpace::SetExtraSpace() {
    SwapSlotPlaces();
    _extraSpace->object.SetActive(true);
}

void MergeExtraSpace::SwapSlotPlaces() {
    for (std::size_t i = 0; i < _currentMergeAreas.size(); ++i) {
        Transform& slot = _currentMergeAreas[i]->transform;
        // The second list needs at least as many entries as the first, or `at` throws halfway
        // through the swap.
        Transform& other = *_ifExtraPositionScale.at(i);
        const Vec3 position = slot.Position();
        const Vec3 scale = slot.LocalScale();
        slot.SetPosition(other.Position());
        slot.SetLocalScale(other.LocalScale());
        other.SetPosition(position);
        other.SetLocalScale(scale);
        _currentMergeAreas[i]->ResetButtonPosition();
    }
}

Routine MergeExtraSpace::RunTimer() {
    const DateTime end = LoadTimeSpan() + OfferDuration;
    SetExtraSpace();
    for (seconds left = end - Now(); left > seconds(0); --left) {
        // The text reads the clock again, 125 seconds giving "02:05". The bar follows the loop's
        // own count, less one, so the last pass leaves it at 0.
        const auto shown = std::max(end - Now(), seconds(0)).count();
        _countDownImage->fillAmount =
            Clamp01(static_cast<float>(left.count() - 1) / static_cast<float>(OfferDuration.count()));
        _countDownText->SetText(fmt::format("{:02}:{:02}", shown / 60, shown % 60));
        co_await Seconds(1);
    }
    // A block in the hand may have to go back to this slot, which must still be there to take it. After Play no block
    // can be lifted.
    if (!_doNotShowAds) {
        co_await Until([] { return !Use<Pointer>().IsDown(); });
    }
    SwapSlotPlaces();
    DisableSocket();
}

void MergeExtraSpace::DisableSocket() {
    // An empty slot is just hidden, with nothing moved and no save.
    if (BulletButton* block = _extraSpace->CurrentBulletButton()) {
        _mergeInventory->AddItemsFromTable({block}, nullptr, [] { SaveSystemEvents::MergeSavableAction(); });
    }
    _extraSpace->object.SetActive(false);
}

} // namespace bw
