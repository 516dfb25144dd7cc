#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Button;
class MergeUI;
class UiImage;

/// Offers a pack of merge buttons for a video, as often as the player likes, when there are none left.
class MergeFreeButtonPackOffer final : public Component {
public:
    static constexpr int PackSize = 5;

    Ref<SceneObject> _offerPanel;
    Ref<Transform> _offerRoot;
    Ref<UiImage> _centerImage;
    Ref<Button> _openPanelButton;
    Ref<Button> _closePanelButton;
    Ref<Button> _closePanelButton2;
    Ref<Button> _watchAdButton;
    /// Where the pack flies to.
    Ref<Transform> _buyButton;
    Ref<MergeUI> _mergeUI;

private:
    void OnCreate() override;
    void OpenPanel();
    void ClosePanel() { _offerPanel->SetActive(false); }
    void TaskOnWatchAdButtonClick();
    void WatchAdTask();
};

} // namespace bw
