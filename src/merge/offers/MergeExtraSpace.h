#pragma once

#include "engine/platform/WallClock.h"
#include "engine/scene/Component.h"

namespace bw {

class Button;
class CanvasGroup;
class MergeInventory;
class MergeSocket;
class Text;
class UiImage;

/// Offers one more slot for five minutes of wall-clock time, which run on across levels. When they are up, the slot's
/// block goes to the inventory.
class MergeExtraSpace final : public Component {
public:
    static constexpr std::chrono::seconds OfferDuration{300};
    /// When the slot was last granted.
    static constexpr std::string_view ExtraSpaceTimeSpanDataKey = "ExtraSpaceTimeSpan";

    /// The slots that move aside, and the position and scale that each takes.
    std::vector<Ref<MergeSocket>> _currentMergeAreas;
    std::vector<Ref<Transform>> _ifExtraPositionScale;
    Ref<MergeSocket> _extraSpace;

    Ref<SceneObject> _popupRoot;
    Ref<Transform> _popupPanel;
    Ref<Button> _acceptButton;
    Ref<Button> _declineButton;
    Ref<CanvasGroup> _declineText;
    Ref<Text> _countDownText;
    Ref<UiImage> _countDownImage;
    Ref<MergeInventory> _mergeInventory;

    /// Opens the slot for what is left of the last grant.
    void EnableExtraSpaces() { StartRoutine(RunTimer()); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { CheckLevel(); }
    static DateTime LoadTimeSpan();
    static void SaveTimeSpan(DateTime dt);
    void CheckLevel();
    void DisablePopup() { _doNotShowAds = true; }
    void ShowOffer();
    void CloseOffer() { _popupRoot->SetActive(false); }
    void ShowAds();
    void GetExtraSpace();
    void SetExtraSpace();
    /// Trades the slots' places with those of `_ifExtraPositionScale`, so a second call moves them back.
    void SwapSlotPlaces();
    Routine RunTimer();
    void DisableSocket();

    /// Play has been pressed.
    bool _doNotShowAds = false;
};

} // namespace bw
