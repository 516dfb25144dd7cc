#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/Component.h"

namespace bw {

class CannonOfferPopup;
class ParticleSystem;
class Text;
class UiImage;

/// The panel of a won level: the way to the next soldier, then the rewards one by one, which ResourceManager has paid
/// already. It runs once per level, and must hear the level's end before the GameManager does.
class LevelEndCanvas final : public Component {
public:
    /// Preferences: the unlock level of the last soldier whose bar was filled, the skull count, and whether it rose.
    static constexpr const char* LastSoldierUnlockKey = "LastSoldierUnlockAt";
    static constexpr const char* SkullBarKey = "SkullBar";
    static constexpr const char* SkullBarRoseKey = "SkullBarBool";
    static constexpr int SkullsPerWin = 5;

    /// Dims the game; the panel is under it.
    Ref<SceneObject> backdrop;
    Ref<SceneObject> panel;
    Ref<Text> missionLabel;
    Ref<Transform> moneyResourceContainer;
    Ref<Text> moneyResourceLabel;
    Ref<Transform> starResourceContainer;
    Ref<Text> starResourceLabel;
    Ref<Transform> buttonResourceContainer;
    Ref<Text> buttonResourceLabel;
    Ref<Transform> skullResourceContainer;
    Ref<Text> skullResourceLabel;
    Ref<Transform> cardResourceContainer;
    Ref<Text> cardResourceLabel;
    Ref<Text> cardResourceNameLabel;
    Ref<UiImage> cardResourceImage;
    Ref<ParticleSystem> soldierUnlockParticle;
    Ref<UiImage> soldierImg;
    Ref<UiImage> soldierFillImg;
    Ref<Text> unlockPercentageLabel;
    Ref<CannonOfferPopup> _cannonOfferPopup;

    /// All rewards are on show.
    Event<> OnResourcesReveal;

    void ShowLevelPanel();

private:
    void OnEnable() override;
    void SetCanvas();
    Routine PanelSequence();
    void FillSoldierBar(int level);
    void AnnounceUnlock(const Soldier& soldier);
    Routine RevealRewards(int level);
    Routine RevealCards();

    bool _hasRun = false;
};

} // namespace bw
