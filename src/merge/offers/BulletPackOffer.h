#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Button;
class MergeBulletMonitorView;
class Text;

/// Offers more start bullets, in this and every later level, for a video. It can be taken once in a level.
class BulletPackOffer final : public Component {
public:
    static constexpr int StartAmount = 10;
    static constexpr int OfferIncreaseAmount = 2;
    static constexpr int MaximumOfferCount = 20;

    Ref<SceneObject> _canvasRoot;
    Ref<Button> _acceptButton;
    Ref<MergeBulletMonitorView> _mergeBulletMonitorView;
    Ref<Text> _offerText;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { MakeOffer(); }
    void MakeOffer();
    void DisableOffer();
    void TaskOnAdButtonClick();
    void TaskOnRVGranted();

    /// It has been taken or withdrawn.
    bool _isTriggered = false;
    int _offerCount = 0;
};

} // namespace bw
