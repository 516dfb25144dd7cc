#pragma once

#include "engine/scene/Template.h"
#include "meta/shell/ScreenUI.h"

namespace bw {

class Button;
class LevelIndicator;
class RectTransform;
class SoldierStandUI;

/// The main tab: the coming level's soldier on its stand, the level strip and the play button. When it starts, that
/// soldier becomes the selected one.
class LobbyScreenUI : public ScreenUI {
public:
    struct LevelIndicatorMap {
        Template<LevelIndicator> passed;
        Template<LevelIndicator> active;
        Template<LevelIndicator> unlockSoldier;
        Template<LevelIndicator> passive;
    };

    /// Empty in a lobby whose strips all fill themselves.
    Ref<RectTransform> levelIndicatorsParent;
    LevelIndicatorMap levelIndicatorMap;
    std::vector<Ref<SoldierStandUI>> soldierContainers;
    Ref<Button> playButton;

    void OpenScreen() override;
    void InitializeScreen();
    void OpenSoldierStands();
    void SetLevelIndicators();
    void SetPlayButtonStatus();
    void UpgradeTutorialLearned();
    void SoldierSelectionTutorialPassed();

protected:
    void OnStart() override;

private:
    void OnEnable() override;
};

} // namespace bw
