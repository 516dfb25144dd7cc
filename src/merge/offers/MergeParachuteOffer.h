#pragma once

#include "engine/scene/Component.h"

namespace bw {

class BulletButton;
class MergeInventory;
class OnObjectClickReceiver;

/// On every second level a high block floats down beside the table; a press on it and a video put it in the inventory.
class MergeParachuteOffer final : public Component {
public:
    static constexpr int OfferEveryLevel = 2;
    /// The first level with the offer, and also the lowest block offered.
    static constexpr int OfferStartLevel = 4;
    static constexpr int MaximumOfferLevel = 7;

    /// The whole parachute, built hidden where it lands; its canopy; and where the block hangs.
    Ref<Transform> _parachuteTransform;
    Ref<Transform> _parachuteSelf;
    Ref<Transform> _buttonParent;
    Ref<OnObjectClickReceiver> _parachuteClick;
    Ref<MergeInventory> _mergeInventory;
    std::vector<Ref<SceneObject>> _disableOnLand;
    /// The video sign.
    Ref<Transform> _adParent;

private:
    void OnCreate() override;
    void OnStart() override { CheckOfferCondition(); }
    void CheckOfferCondition();
    void HangBlock();
    Routine ParachuteSequence();
    void Land();
    void ShowAds();
    void GainOfferedButton();

    Ref<BulletButton> _spawnedButton;
    Vec3 _startPosition;
    Quat _startRotation;
};

} // namespace bw
