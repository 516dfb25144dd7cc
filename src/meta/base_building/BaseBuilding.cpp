/*
 * Shows a base at the player's stage and animates stars going into it. SetupStages hands the open
 * stage's fill object to BeginStage, which makes it `_currentStage`; GatherResource and
 * UpdateProgressBar depend on that, so SetupStages has to come first. GatherResource keeps the
 * callbacks and starts Spend, which waits out the star flight, feeds the stage through Fill a few
 * stars at a time, reports the totals and finally checks for completion.
 */
#include "meta/base_building/BaseBuilding.h"

#include "core/sound/SoundManager.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "meta/base_building/BaseBuildingConstants.h"
#include "meta/base_building/BaseBuildingFillObject.h"
#include "meta/base_building/BaseBuildingProgressBar.h"
#include "meta/base_building/BaseBuildingResourceIndicator.h"

#include <fmt/core.h>

namespace bw {
namespace {

using namespace BaseBuildingConstants;

constexpr float PopSeconds = 0.3F;
constexpr Vec3 OpeningPunch{0.3F};
constexpr float OpeningPunchSeconds = 0.35F;
constexpr Vec3 FillPunch{0.1F, 0.03F, 0.1F};
constexpr float FillPunchSeconds = 0.4F;
/// How far the button counts down while the first stars are still in the air.
constexpr int LeadInStars = 20;

void SetMaterial(const SceneObject& part, const MaterialPtr& material) {
    // Parts without a renderer, such as plain groups, are passed over.
    if (auto* renderer = part.Get<MeshRenderer>()) {
        renderer->material = material;
    }
}

void PopIn(Transform& part) {
    // The scale found here is the one it grows back to. With a delay of up to 0.3 seconds, each
    // part is done within 0.6.
    const Vec3 scale = part.LocalScale();
    part.SetLocalScale(0);
    TweenScale(part, scale, PopSeconds).SetEase(Ease::OutBack).SetDelay(Random::Range(0.0F, PopSeconds));
}

} // namespace

void BaseBuilding::SetupStages(const BaseBuildingData& baseBuildingData,
                               const std::vector<int>& stageResourceRequirements,
                               BaseBuildingResourceIndicator& baseBuildingResourceIndicator,
                               BaseBuildingProgressBar& baseBuildingProgressBar, bool hasAnimation) {
    _baseBuildingResourceIndicator = baseBuildingResourceIndicator;
    _baseBuildingProgressBar = baseBuildingProgressBar;
    _currentBuildingIndex = baseBuildingData.BuildingIndex;
    _currentStageIndex = baseBuildingData.StageIndex;
    // The stages before it are complete, and keep the look they have.
    for (int stage = _currentStageIndex; stage < static_cast<int>(StageRoots.size()); ++stage) {
        SetStageProperties(*StageRoots[stage],
                           stage == _currentStageIndex ? StageStatus::Inprogress : StageStatus::Closed,
                           baseBuildingData.TotalCollectedResource, stageResourceRequirements.at(stage), hasAnimation);
    }
}

void BaseBuilding::CloseAllStages() {
    for (const Transform* root : StageRoots) {
        // A closed stage uses neither number, hence the zeros, and touches neither the indicator
        // nor the bar, so this works before SetupStages.
        SetStageProperties(*root, StageStatus::Closed, 0, 0, false);
    }
}

void BaseBuilding::SetStageProperties(const Transform& stageRoot, StageStatus stageStatus, int totalCollectedResource,
                                      int stageResourceRequirements, bool hasAnimation) {
    if (stageStatus == StageStatus::Completed) {
        return;
    }
    // A copy, since the indicator moves in among the parts.
    for (Transform* part : std::vector(stageRoot.Children())) {
        // Parts with children of their own are visible only while their stage is in progress.
        if (part->ChildCount() > 0) {
            part->object.SetActive(stageStatus == StageStatus::Inprogress);
        }
        if (stageStatus == StageStatus::Closed) {
            SetMaterial(part->object, _darkMaterial);
        } else if (auto* stage = part->object.Get<BaseBuildingFillObject>()) {
            BeginStage(*stage, totalCollectedResource, stageResourceRequirements, hasAnimation);
        } else if (hasAnimation) {
            // Only an animated opening replaces the dark material, so a stage darkened earlier on
            // this object needs `hasAnimation` to regain its look.
            SetMaterial(part->object, _defaultMaterial);
            if (!part->object.Get<BaseBuildingGround>()) {
                PopIn(*part);
            }
        }
    }
}

void BaseBuilding::BeginStage(BaseBuildingFillObject& stage, int collected, int requirement, bool hasAnimation) {
    _currentStage = stage;
    stage.SetFillMaterial(_fillMaterial);
    // Comes before the indicator text and the progress bar, which read their amounts from the
    // stage.
    stage.Setup(requirement, collected);
    _baseBuildingResourceIndicator->SetupIndicator(stage.transform, stage.MeshRenderer().LocalBounds());
    _baseBuildingResourceIndicator->UpdateResourceText(stage.ResourceAmountToComplete());
    UpdateProgressBar();
    if (hasAnimation) {
        TweenPunchScale(stage.transform, OpeningPunch, OpeningPunchSeconds, 1);
    }
}

void BaseBuilding::GatherResource(int totalResource, SpendingCallbacks callbacks) {
    _callbacks = std::move(callbacks);
    // With 100 stars held and 30 needed, 30 are spent; with 12 held, 12; a full stage takes 0. The
    // total must not be negative, as std::clamp needs ordered bounds. Spend reads the stored
    // callbacks throughout, so one spending has to end before the next begins.
    StartRoutine(Spend(totalResource, std::clamp(_currentStage->ResourceAmountToComplete(), 0, totalResource)));
}

Routine BaseBuilding::Spend(int totalResource, int amount) {
    if (amount > 0) {
        _callbacks.startAnimation(_currentStage->MeshRenderer().WorldBounds().Center());
        TweenFromTo(*this, totalResource, std::max(totalResource - LeadInStars, 0), StarFlightTime,
                    _callbacks.updateSpendButtonText);
        co_await Seconds(StarFlightTime);
    }

    float elapsed = 0;
    for (int spent = 0; spent < amount;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // Worked out from the whole elapsed time, so fractions of a star are not lost between
        // frames. For 30 stars, halfway through gives 15; if 13 are in, Fill gets 2. The cap makes
        // the steps add up to exactly `amount`, even after a slow frame.
        const int due = std::min(amount, static_cast<int>(static_cast<float>(amount) * elapsed / FillAnimationTime));
        if (due > spent) {
            Fill(due - spent);
            spent = due;
            _callbacks.updateSpendButtonText(totalResource - spent);
            // Punches do not pile up on one another, and the final step adds none.
            if (spent < amount && !IsTweening(_currentStage->transform)) {
                TweenPunchScale(_currentStage->transform, FillPunch, FillPunchSeconds, 1);
            }
        }
    }
    // Reported before the completion event, whose listeners may open another stage and so change
    // `_currentStage`. A spending of 0 gets here too, which lets a stage that is already full
    // complete.
    _callbacks.onCompleted(totalResource - amount, _currentStage->CollectedResource);
    CheckStageCompletion();
}

void BaseBuilding::Fill(int stars) {
    // Has to run first, as the indicator text below shows what is left after these stars.
    const float progress = _currentStage->UpdateFillAmount(stars);
    _callbacks.updateWorldIndicatorText(_currentStage->ResourceAmountToComplete());
    _callbacks.updateProgression(_currentStageIndex, progress);
    _baseBuildingResourceIndicator->UpdatePosition(progress);
    SoundManager::Instance()->PlayVoxelSound(false);
}

void BaseBuilding::UpdateProgressBar() {
    _baseBuildingProgressBar->SetupProgressBar(_currentStageIndex, _currentStage->ProgressNormalized(),
                                               Title(_currentBuildingIndex));
}

bool BaseBuilding::CheckStageCompletion() {
    // Read before the event is raised, so the result describes this stage even if a listener opens
    // the next. Each call on a full stage raises the event again.
    const bool isFull = _currentStage->ResourceAmountToComplete() <= 0;
    if (isFull) {
        OnStageComplete();
    }
    return isFull;
}

std::string BaseBuilding::Title(int buildingIndex) const {
    return fmt::format("{}. {}", buildingIndex + 1, BaseName);
}

} // namespace bw
