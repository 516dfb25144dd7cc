#pragma once

#include "core/save/SaveRecords.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "meta/shell/ScreenUI.h"

#include <map>

namespace bw {

class BackgroundCanvas;
class BaseBuilding;
class BaseBuildingProgressBar;
class BaseBuildingResourceAnimation;
class BaseBuildingResourceIndicator;
class BottomMenuItem;
class BottomMenuUI;
class Button;
class ChestOpeningScreen;
class ChestReward;
class ParticleSystem;
class ResourceScreenUI;
class Text;

/// The tab where stars build bases. It owns the progress record, which is saved together with the stars that went
/// into it. One button spends all stars, stage after stage; a finished base gives a chest. Without stars, the player
/// browses the finished bases and those to come.
class BaseBuildingScreen final : public PopUpScreenUI {
public:
    static constexpr int TotalStageCount = 5;

    Ref<Transform> _directionalLight;
    Ref<Transform> _baseBuildingsRoot;
    Ref<Button> _spendResourcesButton, _nextBaseButton, _previousBaseButton;
    Ref<Text> _resourceText;
    Ref<ResourceScreenUI> _resourceScreenUI;
    Ref<BackgroundCanvas> _backgroundCanvas;
    Ref<ChestOpeningScreen> _chestOpeningScreen;
    Ref<BottomMenuUI> _bottomMenu;
    /// At least one; they come round again after the last.
    std::vector<Template<BaseBuilding>> _baseBuildingPrefabs;
    Ref<ParticleSystem> _confetti;
    /// The hint shown until the first spending.
    Ref<SceneObject> _tutorial;
    /// The popup's way out, and the tab that it leads to.
    Ref<Button> _continueButton;
    Ref<BottomMenuItem> _lobbyTab;
    /// Stars for each of the stages, the same for every base.
    std::vector<int> _stageResourceRequirements;
    const ChestReward* _chestReward = nullptr;
    Ref<BaseBuildingResourceIndicator> _baseBuildingResourceIndicator;
    Ref<BaseBuildingResourceAnimation> _baseBuildingResourceAnimation;
    Ref<BaseBuildingProgressBar> _baseBuildingProgressBar;

    void OpenScreen() override;
    void CloseScreen() override;
    void CheckNotifications() override;
    void SetFalseIsPopUp() { isPopUp = false; }

private:
    void OnCreate() override;

    void LoadRecord();
    void SetupCurrentBaseBuilding();
    void SetupStages(bool hasAnimation);
    void ShowButtons();
    void ShowSpendResourceButton();
    void OpenNavigationButtons();
    void UpdateSpendButtonText(int resourceAmount);
    void TaskOnSpendButton();
    void TaskOnContinueButton();

    void SpendResource();
    void OnStageFillComplete(int remainingResource, int totalCollectedResource);
    void GoToNextStage();
    void OpenChestAndCreateNextLevelBase();
    void BringInNextBase();

    void ShowNextBase();
    void ShowPreviousBase();
    void SlideTo(int buildingIndex, float seconds);
    BaseBuilding& CreateBase(int buildingIndex);
    void SetProgressBar(BaseBuilding& base);

    Ref<BaseBuilding> _currentBaseBuilding;
    Vec3 _lightStartRotationEuler;
    BaseBuildingData _loadedBaseBuildingData;
    int _currentStarResource = 0;
    Tween _spendResourceButtonTween;
    /// The bases made so far and the one on show, by building index.
    std::map<int, Ref<BaseBuilding>> _previewedBases;
    int _currentPreviewIndex = 0;
    /// From a base's completion until the next one is up; nothing can be spent or browsed meanwhile.
    bool _isStageTransitionBegan = false;
};

} // namespace bw
