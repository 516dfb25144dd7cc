/*
 * Runs the building of bases from a saved record and a count of stars. A press on the spend button
 * leads through `SpendResource` to the base's `GatherResource`, which reports back through
 * callbacks: `OnStageFillComplete` saves the result and, while stars are left, spends again on the
 * next frame. The base's `OnStageComplete` event leads to `GoToNextStage`, and after the last
 * stage to the chest screen and then `BringInNextBase`. `SlideTo` swaps the base on show, for
 * browsing and for a new base alike, so `_currentPreviewIndex` may differ from the record's
 * building index.
 */
#include "meta/base_building/BaseBuildingScreen.h"

#include "core/save/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "meta/base_building/BaseBuilding.h"
#include "meta/base_building/BaseBuildingProgressBar.h"
#include "meta/base_building/BaseBuildingResourceAnimation.h"
#include "meta/base_building/BaseBuildingResourceIndicator.h"
#include "meta/chests/ChestOpeningScreen.h"
#include "meta/shell/BackgroundCanvas.h"
#include "meta/shell/BottomMenuItem.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/shell/ResourceScreenUI.h"

namespace bw {
namespace {

constexpr Vec3 LightEuler{12, 348, 357};
/// Far more than anyone builds, and far from where counting on would overflow.
constexpr int HighestBuildingIndex = 999'999;
constexpr float SlideDistance = 21.1F;
constexpr float BrowseSeconds = 0.4F;
constexpr float CelebrationSeconds = 1;
constexpr float NextBaseSeconds = 0.6F;
constexpr float ButtonSlideStart = 800;
constexpr float ButtonSlideSeconds = 0.35F;
constexpr Vec3 SpendPulse{0.08F};
constexpr float SpendPulseSeconds = 1;

void SlideIn(Transform& button, float fromX) {
    // A slide still under way is finished first; otherwise its halfway point would be taken for
    // the button's place, and the button would come to rest there.
    CompleteTweens(button);
    const float place = button.LocalPosition().x;
    ExtensionMethods::SetLocalPositionX(button, fromX);
    TweenLocalMoveX(button, place, ButtonSlideSeconds).SetEase(Ease::OutBack);
}

} // namespace

void BaseBuildingScreen::OnCreate() {
    _lightStartRotationEuler = _directionalLight->EulerAngles();
    _spendResourcesButton->onClick.Subscribe(this, &BaseBuildingScreen::TaskOnSpendButton);
    _nextBaseButton->onClick.Subscribe(this, &BaseBuildingScreen::ShowNextBase);
    _previousBaseButton->onClick.Subscribe(this, &BaseBuildingScreen::ShowPreviousBase);
    _continueButton->onClick.Subscribe(this, &BaseBuildingScreen::TaskOnContinueButton);
}

void BaseBuildingScreen::OpenScreen() {
    PopUpScreenUI::OpenScreen();
    _resourceScreenUI->Hide();
    _backgroundCanvas->Hide();
    _directionalLight->SetEulerAngles(LightEuler);
    // Only the first opening reads the record; later ones keep the bases already made. The first
    // base is put in place without a slide, so the preview index is set by hand.
    if (!_currentBaseBuilding) {
        LoadRecord();
        SetupCurrentBaseBuilding();
        _currentPreviewIndex = _loadedBaseBuildingData.BuildingIndex;
    }
    ShowButtons();
    _tutorial->SetActive(Use<Preferences>().GetInt(BottomMenuUI::BuildingTutorialKey) == 0);
    // As a popup its way out leads to the tab of battles, whose many icons and portraits would otherwise wait for
    // their first show to be painted, all in one frame.
    if (isPopUp && _lobbyTab && _lobbyTab->screen) {
        ExpectImagesSoon(_bottomMenu->object);
        ExpectImagesSoon(_lobbyTab->screen->object);
    }
}

void BaseBuildingScreen::CloseScreen() {
    // Closing a screen that is not open leaves the light alone, since only `OpenScreen` turns it.
    if (object.ActiveSelf()) {
        _directionalLight->SetEulerAngles(_lightStartRotationEuler);
    }
    PopUpScreenUI::CloseScreen();
    _resourceScreenUI->Reveal();
    _backgroundCanvas->Reveal();
}

void BaseBuildingScreen::CheckNotifications() {
    if (SaveManager::Instance()->LoadStarResource() > 0) {
        OnNotificationAvailable();
    }
}

void BaseBuildingScreen::LoadRecord() {
    const BaseBuildingData saved = SaveManager::Instance()->LoadBaseBuildingData();
    // An index beyond the last stage would make the lookup of its requirement throw, so it is
    // capped before use: 7 becomes 4, and the stars are then capped by that stage's requirement.
    const int stage = std::min(saved.StageIndex, TotalStageCount - 1);
    _loadedBaseBuildingData = {std::min(saved.BuildingIndex, HighestBuildingIndex), stage,
                               std::min(saved.TotalCollectedResource, _stageResourceRequirements.at(stage))};
    if (_loadedBaseBuildingData != saved) {
        Log::Warning("The saved base record ({}, {}, {}) is out of range", saved.BuildingIndex, saved.StageIndex,
                     saved.TotalCollectedResource);
        SaveManager::Instance()->SaveBaseBuildingData(_loadedBaseBuildingData);
    }
}

void BaseBuildingScreen::SetupCurrentBaseBuilding() {
    _currentBaseBuilding = CreateBase(_loadedBaseBuildingData.BuildingIndex);
    _currentBaseBuilding->OnStageComplete.Subscribe(this, &BaseBuildingScreen::GoToNextStage);
    SetupStages(false);
}

void BaseBuildingScreen::SetupStages(bool hasAnimation) {
    _currentBaseBuilding->SetupStages(_loadedBaseBuildingData, _stageResourceRequirements,
                                      *_baseBuildingResourceIndicator, *_baseBuildingProgressBar, hasAnimation);
}

void BaseBuildingScreen::ShowButtons() {
    _currentStarResource = SaveManager::Instance()->LoadStarResource();
    UpdateSpendButtonText(_currentStarResource);
    // The endless pulse is put back to its start before the button is hidden, so that no half-done
    // punch stays in its scale.
    _spendResourceButtonTween.Rewind();
    for (const Button* button :
         {_spendResourcesButton.Get(), _nextBaseButton.Get(), _previousBaseButton.Get(), _continueButton.Get()}) {
        button->object.SetActive(false);
    }
    if (isPopUp) {
        _bottomMenu->Hide();
    }
    // During a transition these buttons stay hidden; `BringInNextBase` clears the flag and calls
    // this again.
    if (_isStageTransitionBegan) {
        return;
    }
    if (_currentStarResource > 0) {
        ShowSpendResourceButton();
    } else {
        OpenNavigationButtons();
    }
}

void BaseBuildingScreen::ShowSpendResourceButton() {
    // The stars may have come while the player was looking at another base.
    SlideTo(_loadedBaseBuildingData.BuildingIndex, BrowseSeconds);
    _spendResourcesButton->object.SetActive(true);
    _spendResourcesButton->SetEnabled(true);
    _spendResourceButtonTween =
        TweenPunchScale(_spendResourcesButton->transform, SpendPulse, SpendPulseSeconds, 1).SetLoops(LoopForever);
}

void BaseBuildingScreen::OpenNavigationButtons() {
    // A popup offers only the way out, and the tab only browsing; the first base has none before
    // it.
    _continueButton->object.SetActive(isPopUp);
    _nextBaseButton->object.SetActive(!isPopUp);
    _previousBaseButton->object.SetActive(!isPopUp && _currentPreviewIndex > 0);
    SlideIn(_previousBaseButton->transform, -ButtonSlideStart);
    SlideIn(_nextBaseButton->transform, ButtonSlideStart);
}

void BaseBuildingScreen::UpdateSpendButtonText(int resourceAmount) {
    _resourceText->SetNumber(resourceAmount);
}

void BaseBuildingScreen::TaskOnSpendButton() {
    // Off until `ShowSpendResourceButton` turns it on again, so that a second press cannot start a
    // second spending.
    _spendResourcesButton->SetEnabled(false);
    Use<Preferences>().SetInt(BottomMenuUI::LastBuildingLevelKey, SaveManager::Instance()->LevelIndex());
    SpendResource();
}

void BaseBuildingScreen::TaskOnContinueButton() {
    SetFalseIsPopUp();
    _bottomMenu->Reveal();
    _bottomMenu->TaskOnItemClick(*_lobbyTab);
}

void BaseBuildingScreen::SpendResource() {
    // The call delayed by `OnStageFillComplete` can arrive after the last stage was finished. The
    // stars left over are already saved, and `ShowButtons` offers them for the next base.
    if (_isStageTransitionBegan) {
        return;
    }
    _bottomMenu->Hide();
    _tutorial->SetActive(false);
    Use<Preferences>().SetInt(BottomMenuUI::BuildingTutorialKey, 1);
    _spendResourceButtonTween.Rewind();
    _currentBaseBuilding->GatherResource(
        _currentStarResource,
        {.onCompleted = std::bind_front(&BaseBuildingScreen::OnStageFillComplete, this),
         .updateSpendButtonText = std::bind_front(&BaseBuildingScreen::UpdateSpendButtonText, this),
         .updateWorldIndicatorText = [this](int stars) { _baseBuildingResourceIndicator->UpdateResourceText(stars); },
         .startAnimation = [this](Vec3 target) { _baseBuildingResourceAnimation->StartAnimation(target); },
         .updateProgression = [this](int stage,
                                     float fill) { _baseBuildingProgressBar->UpdateStageProgression(stage, fill); }});
}

void BaseBuildingScreen::OnStageFillComplete(int remainingResource, int totalCollectedResource) {
    _currentStarResource = remainingResource;
    UpdateSpendButtonText(remainingResource);
    // The record and the stars are saved back to back, and before `ShowButtons`, which reads the
    // stars from the save again rather than from `_currentStarResource`.
    _loadedBaseBuildingData.TotalCollectedResource = totalCollectedResource;
    SaveManager::Instance()->SaveBaseBuildingData(_loadedBaseBuildingData);
    SaveManager::Instance()->SaveStarResource(remainingResource);

    if (remainingResource > 0) {
        // By the next frame the full stage has given way to the next.
        ExtensionMethods::Delay(*this, std::bind_front(&BaseBuildingScreen::SpendResource, this), 0);
    } else if (isPopUp) {
        ShowButtons();
    } else {
        _bottomMenu->Reveal();
    }
}

void BaseBuildingScreen::GoToNextStage() {
    SoundManager::Instance()->PlayStarSuccessSound();
    // Stages run from 0 to 4, so the fifth completion makes the index 5. That value is not saved
    // here: the record of the next base replaces it first.
    if (++_loadedBaseBuildingData.StageIndex == TotalStageCount) {
        OpenChestAndCreateNextLevelBase();
        return;
    }
    _loadedBaseBuildingData.TotalCollectedResource = 0;
    SaveManager::Instance()->SaveBaseBuildingData(_loadedBaseBuildingData);
    SetupStages(true);
}

void BaseBuildingScreen::OpenChestAndCreateNextLevelBase() {
    // Set before the chest screen opens, since that closes this screen and later reopens it, and
    // `OpenScreen` would otherwise offer buttons for the finished base.
    _isStageTransitionBegan = true;
    _loadedBaseBuildingData = {_loadedBaseBuildingData.BuildingIndex + 1};
    // Saved before the celebration, so that an app closed midway starts at the next base.
    SaveManager::Instance()->SaveBaseBuildingData(_loadedBaseBuildingData);
    _baseBuildingResourceIndicator->Hide();
    _chestOpeningScreen->OpenScreen(*this, *_chestReward, [this] {
        _confetti->Play();
        // A tween, so that the next base comes even if the player changes tabs meanwhile.
        DelayedCall(this, CelebrationSeconds, [this] { BringInNextBase(); });
    });
}

void BaseBuildingScreen::BringInNextBase() {
    // The flag goes first, or `ShowButtons` would return early. The real base must exist before
    // the slide: after base 3 the record says 4 while the preview is still 3, and `SlideTo` then
    // finds the base just made instead of creating another.
    _isStageTransitionBegan = false;
    SetupCurrentBaseBuilding();
    SlideTo(_loadedBaseBuildingData.BuildingIndex, NextBaseSeconds);
    ShowButtons();
}

void BaseBuildingScreen::ShowNextBase() {
    SlideTo(_currentPreviewIndex + 1, BrowseSeconds);
    _previousBaseButton->object.SetActive(true);
}

void BaseBuildingScreen::ShowPreviousBase() {
    SlideTo(std::max(_currentPreviewIndex - 1, 0), BrowseSeconds);
    _previousBaseButton->object.SetActive(_currentPreviewIndex > 0);
}

void BaseBuildingScreen::SlideTo(int buildingIndex, float seconds) {
    if (buildingIndex == _currentPreviewIndex) {
        return;
    }
    // Both bases move the same way: going from base 2 to 3, the old one slides from 0 to 21.1
    // while the new one comes from -21.1 to 0.
    const Vec3 away = Axis::Right * (buildingIndex > _currentPreviewIndex ? SlideDistance : -SlideDistance);
    Transform& leaving = _previewedBases.at(std::exchange(_currentPreviewIndex, buildingIndex))->transform;
    KillTweens(leaving);
    TweenLocalMove(leaving, away, seconds).OnComplete(&leaving, [&leaving] { leaving.object.SetActive(false); });

    BaseBuilding& coming =
        _previewedBases.contains(buildingIndex) ? *_previewedBases[buildingIndex] : CreateBase(buildingIndex);
    // With quick browsing this base may still be sliding out, and the end of that slide would hide
    // it again.
    KillTweens(coming.transform);
    coming.object.SetActive(true);
    coming.transform.SetLocalPosition(-away);
    TweenLocalMove(coming.transform, {}, seconds);
    SetProgressBar(coming);
}

BaseBuilding& BaseBuildingScreen::CreateBase(int buildingIndex) {
    Ref<BaseBuilding>& base = _previewedBases[buildingIndex];
    if (base) {
        // The dark preview of what is now to be built.
        Destroy(base->object);
    }
    // The prefabs repeat: of 3, base 7 uses the one at index 1. Bases beyond the record get their
    // stages closed; those before it stay as their prefab is.
    base = Instantiate(_baseBuildingPrefabs.at(buildingIndex % _baseBuildingPrefabs.size()), _baseBuildingsRoot);
    if (buildingIndex > _loadedBaseBuildingData.BuildingIndex) {
        base->CloseAllStages();
    }
    return *base;
}

void BaseBuildingScreen::SetProgressBar(BaseBuilding& base) {
    if (&base == _currentBaseBuilding) {
        base.UpdateProgressBar();
    } else if (_currentPreviewIndex < _loadedBaseBuildingData.BuildingIndex) {
        // A finished base passes the last stage with a fill of 1, which fills the segments before
        // it too; one still to come passes stage 0 with 0, which empties the bar.
        _baseBuildingProgressBar->SetupProgressBar(TotalStageCount - 1, 1, base.Title(_currentPreviewIndex));
    } else {
        _baseBuildingProgressBar->SetupProgressBar(0, 0, base.Title(_currentPreviewIndex));
    }
}

} // namespace bw
