#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/Component.h"

namespace bw {

class Button;
class SoldierItemData;
class Text;
class UiImage;

/// Before a mission, and at most every third level, offers the soldier's best weapon that is available but still
/// locked, for a video or for diamonds. A weapon that is taken is in hand when the mission starts.
class SoldierTransitionWeaponOffer final : public Component {
public:
    /// The preference that holds the level of the last offer.
    static constexpr const char* LastOfferKey = "LastLevelWeaponOffer";

    Ref<SceneObject> _offerCanvas;
    /// The panel and the veil behind it, both hidden until the camera has arrived.
    Ref<Transform> _offerParent;
    Ref<Button> _dimButton;
    Ref<UiImage> _weaponImage;
    Ref<Text> _weaponName;
    Ref<Text> _soldierPower;
    Ref<Text> _weaponPower;
    Ref<Button> _unlockWeaponWithGem;
    Ref<Text> _gemCost;
    Ref<Button> _unlockWeaponWithAd;
    Ref<Button> _closeButton;

    /// Ends when the panel has been closed, or at once when there is nothing to offer.
    Routine WeaponOfferSequence(SoldierType soldierType);
    void ClosePanel();

private:
    void OnCreate() override;
    void SetOfferProperties(Soldier& soldier, SoldierItemData& item);
    void TaskOnAdButtonClick(Soldier& soldier, SoldierItemData& item);
    void TaskOnRVGranted(Soldier& soldier, SoldierItemData& item);
    void UnlockWithGem(int cost, Soldier& soldier, SoldierItemData& item);

    bool _isOfferSequenceDone = false;
};

} // namespace bw
