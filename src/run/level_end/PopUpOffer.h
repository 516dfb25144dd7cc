#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Button;
class CanvasGroup;
class UiImage;

/// The popup that offers a reward for a video in the middle of a level. The three level-end types grant their reward
/// themselves; the other two leave it to their host. A host waits for the answer, never for the grant, and keeps the
/// popup alive (active or not) until the video is over. See content/run/level_end/OfferPopup.h for its builders.
class PopUpOffer final : public Component {
public:
    enum class PopupType { DoubleShoot = 0, Cannon = 1, PermanentYear = 2, DoubleStar = 4, DoubleBullets = 5 };

    /// What `PermanentYear` adds to the gun at once.
    static constexpr int ExtraYears = 8;

    /// What is shown and hidden.
    Ref<SceneObject> _root;
    Ref<Transform> _panel;
    Ref<Button> _accept;
    Ref<Button> _decline;
    Ref<CanvasGroup> _declineGroup;
    /// `PermanentYear` shows the next weapon here.
    Ref<UiImage> _offerImage;
    PopupType _popupType = PopupType::DoubleShoot;

    /// The video has been asked for, not yet watched.
    Event<> OnOfferAccepted;
    Event<> OnOfferDeclined;
    /// The video of a `DoubleStar` or `DoubleBullets` offer was watched to its end.
    Event<> OnRewardGranted;

    /// For an offer known to open shortly: its pictures are painted ahead before any other screen's.
    void ExpectShown() const;
    /// The offer cannot be declined during its first two seconds.
    void ShowPanel();
    /// For the host to await: shows the panel, and ends once either answer has closed it.
    Routine Ask();
    /// Raises no event.
    void ClosePanel();
    /// Without a video ready, shows the toast and stays open.
    void AcceptButton();

private:
    void OnCreate() override;
    void SetInitials();
    void Decline();
    void Grant();
};

} // namespace bw
