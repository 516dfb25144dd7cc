/*
 * Listens for merges and, once one reaches the needed level, shows a popup that gives the two
 * levels below it for a video. CheckForOfferPopup compares and raises the needed level, OpenPanel
 * fills the popup and remembers `_poppedLevel`, and CreateButton turns that level into two
 * inventory promises and a flight by MergeUI.
 */
#include "merge/offers/MergeButtonUnlockOffer.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/save/SaveManager.h"
#include "core/save/SavedCount.h"
#include "core/tweens/Entrances.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "merge/board/MergeController.h"
#include "merge/buying/MergeInventory.h"
#include "merge/buying/MergeUI.h"

namespace bw {
namespace {

constexpr float GrowSeconds = 0.2F;
constexpr float DeclineFadeSeconds = 1;

} // namespace

void MergeButtonUnlockOffer::OnCreate() {
    _noThanks->onClick.Subscribe(this, &MergeButtonUnlockOffer::ClosePanel);
    _keepItButton->onClick.Subscribe(this, &MergeButtonUnlockOffer::AskForVideo);
    _loadedButtonOfferIndex = LoadOfferedButtonIndex();
    object.Require<MergeController>().OnMerge.Subscribe(this, &MergeButtonUnlockOffer::CheckForOfferPopup);
}

int MergeButtonUnlockOffer::LoadOfferedButtonIndex() {
    const int index = LoadSavedCount(OfferedButtonIndex, ButtonOfferStartIndex, ButtonOfferStartIndex);
    // The start-over happens only on loading: a saved 10 becomes 4 again, while within a session
    // the index can climb past 10.
    if (index < ButtonOfferResetIndex) {
        return index;
    }
    SaveOfferedButtonIndex(ButtonOfferStartIndex);
    return ButtonOfferStartIndex;
}

void MergeButtonUnlockOffer::SaveOfferedButtonIndex(int index) {
    Use<SaveFile>().Save(OfferedButtonIndex, index);
}

void MergeButtonUnlockOffer::CheckForOfferPopup(int buttonLevel) {
    // With an index of 4, a merge reporting 3 opens the offer for level 4, whose rewards are 3 and
    // 2, and the index becomes 5.
    if (SaveManager::Instance()->GetHasMergeTutorialStatus() && buttonLevel + 1 >= _loadedButtonOfferIndex) {
        OpenPanel(buttonLevel + 1);
        SaveOfferedButtonIndex(++_loadedButtonOfferIndex);
    }
}

void MergeButtonUnlockOffer::OpenPanel(int buttonLevelToPop) {
    SaveSystemEvents::MergeSavableAction();
    const MergeController& board = *MergeController::Instance();
    _poppedLevel = buttonLevelToPop;
    _unlockedButtonImage->sprite = board.GetButtonSpriteByLevel(_poppedLevel);
    _rewardImage1->sprite = board.GetButtonSpriteByLevel(_poppedLevel - 1);
    _rewardImage2->sprite = board.GetButtonSpriteByLevel(_poppedLevel - 2);
    OpenPopup(*_popupPanel, *_offerRoot, GrowSeconds);

    _noThanks->object.SetActive(false);
    // A fade left from an earlier opening would otherwise bring the decline button back too soon.
    KillTweens(*noThanksText);
    noThanksText->SetAlpha(0);
    // OnStart fires after the delay, so the button cannot be tapped before its text begins to
    // appear.
    TweenFade(*noThanksText, 1, DeclineFadeSeconds).SetDelay(DeclineDelay).OnStart(this, [this] {
        _noThanks->object.SetActive(true);
    });
}

void MergeButtonUnlockOffer::AskForVideo() {
    // Without a ready video nothing happens, and the panel stays open.
    if (AdManager& ads = *AdManager::Instance(); ads.IsAdsReady()) {
        ads.WatchRVAd(this, &MergeButtonUnlockOffer::CreateButton, AdPlacement::MergeKeepIt);
    }
}

void MergeButtonUnlockOffer::CreateButton() {
    ClosePanel();
    // The sprites and the arrival actions must be in the same order, as MergeUI pairs them by
    // index. Both Promise calls run while the flight is being built, so the save at the end
    // already counts the levels. The one in onCompleted records them as moved into the inventory.
    _mergeUI->RewardItem(
        {_rewardImage1->sprite, _rewardImage2->sprite},
        {.targetTransform = _inventoryBoxTransform,
         .onItemArrived = {_mergeInventory->Promise(_poppedLevel - 1), _mergeInventory->Promise(_poppedLevel - 2)},
         .onCompleted = [] { SaveSystemEvents::MergeSavableAction(); }});
    // The video has paid for them, whether or not the game lasts until they land.
    SaveSystemEvents::MergeSavableAction();
}

} // namespace bw
