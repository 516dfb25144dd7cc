#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Button;
class MergeInventory;
class MergeUI;
class Text;
class UiImage;

/// The keep-it offer: after a merge to a high level, the two levels below it for a video. Each offer raises the level
/// that the next one needs. It is on the board's object.
class MergeButtonUnlockOffer final : public Component {
public:
    static constexpr std::string_view OfferedButtonIndex = "OfferedButtonIndex";
    static constexpr int ButtonOfferStartIndex = 4;
    /// A saved level this high starts over.
    static constexpr int ButtonOfferResetIndex = 10;

    Ref<SceneObject> _popupPanel;
    Ref<Transform> _offerRoot;
    Ref<UiImage> _unlockedButtonImage;
    Ref<UiImage> _rewardImage1;
    Ref<UiImage> _rewardImage2;
    Ref<Button> _noThanks;
    Ref<Text> noThanksText;
    Ref<Button> _keepItButton;
    Ref<MergeUI> _mergeUI;
    Ref<Transform> _inventoryBoxTransform;
    Ref<MergeInventory> _mergeInventory;

private:
    void OnCreate() override;
    static int LoadOfferedButtonIndex();
    static void SaveOfferedButtonIndex(int index);
    void CheckForOfferPopup(int buttonLevel);
    void OpenPanel(int buttonLevelToPop);
    void ClosePanel() { _popupPanel->SetActive(false); }
    void AskForVideo();
    void CreateButton();

    /// The level that a merge must reach for the next offer.
    int _loadedButtonOfferIndex = ButtonOfferStartIndex;
    int _poppedLevel = ButtonOfferStartIndex;
};

} // namespace bw
