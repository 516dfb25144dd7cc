/*
 * Drives the buy and Play buttons and animates reward pictures into a target. Buying goes through
 * MergeController, after which the progress text and, on a changed level, the sprites are
 * refreshed. Both reward entry points call BeginFlight at once, then start a routine that launches
 * the pictures through SendToTarget and finishes in EndFlight. Two counters let flights overlap,
 * _runningFlights for the dim and _buttonLocks for the blocker, so each BeginFlight must be
 * matched by an EndFlight.
 */
#include "merge/buying/MergeUI.h"

#include "core/data/GameBalance.h"
#include "core/environment/CameraManager.h"
#include "core/flow/MergeActions.h"
#include "core/resources/ResourceData.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "core/tweens/Entrances.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "merge/board/BulletButton.h"
#include "merge/board/MergeController.h"
#include "merge/board/MergeSaveSystem.h"
#include "merge/board/TutorialEvents.h"
#include "merge/conveyor/BulletSpawner.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr float PanelDrop = 500;
constexpr float PanelDropSeconds = 0.4F;
constexpr float BuyPunch = 0.3F;
constexpr float BuyPunchSeconds = 0.3F;

constexpr float DimInSeconds = 0.1F;
constexpr float DimOutSeconds = 0.2F;
constexpr float PopSeconds = 0.17F;
constexpr float BlockShrinkSeconds = 0.15F;
constexpr float ShowSeconds = 0.5F;
constexpr float SpriteStagger = 0.035F;
constexpr float BlockStagger = 0.03F;
constexpr float FlightSeconds = 0.4F;
constexpr float BlockArrivalScale = 0.5F;
constexpr float ArrivalPunch = 0.2F;
constexpr float ArrivalPunchSeconds = 0.2F;

void Run(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

void PopUp(UiImage& image, SpritePtr sprite) {
    image.sprite = std::move(sprite);
    image.object.SetActive(true);
    GrowIn(image.transform, PopSeconds);
}

} // namespace

void MergeUI::OnCreate() {
    _buyButton->onClick.Subscribe(this, &MergeUI::Buy);
    _playButton->onClick.Subscribe(this, &MergeUI::Play);
    UpdateButtonResource();
}

void MergeUI::OnEnable() {
    Listen(Use<ResourceData>().OnValueChanged, &MergeUI::UpdateButtonResource);
}

void MergeUI::UpdateButtonResource() {
    _buttonCost->SetText("x" + std::to_string(Use<ResourceData>().ResourceAmount()));
    CheckBuyButtonActiveCondition();
}

void MergeUI::CheckBuyButtonActiveCondition() {
    const bool canBuy = ResourceManager::Instance()->IsButtonCostAffordable();
    _buyButton->object.SetActive(canBuy);
    _buttonBundleOfferButton->SetActive(!canBuy);
}

void MergeUI::Buy() {
    MergeController::Instance()->BuyButtonAction();
    UpdateBuyButtonProperties();
}

void MergeUI::UpdateBuyButtonProperties() {
    const int threshold = Use<GameBalance>().ButtonUpgradeThreshold;
    // With a threshold of 10, a count of 23 shows 3/10 and a count of 30 shows 0/10. The threshold
    // must not be 0.
    _upgradeText->SetText(fmt::format("{0}/{1}", MergeSaveSystem::Instance()->ButtonBuyCount % threshold, threshold));

    MergeController& board = *MergeController::Instance();
    const int level = board.CalculateButtonBuyLevel();
    // The exchange stores the new level while comparing it with the old one, so the sprites, the
    // punch and the sweep below run once per change. The field starts at 0, so the first call gets
    // past this for a level other than 0.
    if (std::exchange(_lastUpdatedSpriteIndex, level) == level) {
        return;
    }
    _buyButtonImage->sprite = _freeBulletPackImage->sprite = board.GetCurrentBuyButtonSprite();
    TweenPunchScale(_buyButton->transform, Vec3(BuyPunch), BuyPunchSeconds, 1);
    board.UpgradeLowerLevelButtons();
}

void MergeUI::Play() {
    // The bar takes a moment to leave, in which a second tap would run the conveyor twice.
    DisableButtons();
    BulletSpawner::Instance()->StartSpawnSequence();
    TutorialEvents::OnPlayButtonPressed();
    MergeActions::OnPlayButtonPressed();
    SaveSystemEvents::MergeSavableAction();
    DisablePanel();
}

void MergeUI::DisablePanel() {
    TweenMoveY(*_buttonsParent, _buttonsParent->Position().y - PanelDrop, PanelDropSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete(this, [this] { _buttonsParent->object.SetActive(false); });
}

void MergeUI::DisableButtons() {
    _buttonsBlocker->SetActive(++_buttonLocks > 0);
}

// Uncovers the buttons only when the last lock is gone. Play takes a lock and does not give it
// back, so a flight that ends afterwards brings the count from 2 to 1 and the blocker stays.
void MergeUI::EnableButtons() {
    _buttonsBlocker->SetActive(--_buttonLocks > 0);
}

void MergeUI::RewardItem(std::vector<SpritePtr> rewardSprites, RewardFlight flight) {
    // Sprites beyond the images are cut, and their arrival actions then do not run. If each action
    // matters, pass no more items than there are images.
    rewardSprites.resize(std::min(rewardSprites.size(), _rewardImages.size()));
    // Must come before the next line, which moves the flight away.
    BeginFlight(flight);
    StartRoutine(FlySprites(std::move(rewardSprites), std::move(flight)));
}

void MergeUI::RewardItemFromWorld(const std::vector<Ref<BulletButton>>& rewardedButtons, RewardFlight flight) {
    BeginFlight(flight);

    std::vector<Ref<UiImage>> images;
    for (BulletButton* block : rewardedButtons) {
        // The first reward image supplies the parent, so `_rewardImages` must not be empty.
        UiImage& image = Instantiate(_rewardImagePrefab, _rewardImages.front()->transform.Parent());
        image.transform.SetPosition(CameraManager::Instance()->OnScreen(block->Center()));
        PopUp(image, MergeController::Instance()->GetButtonSpriteByLevel(block->Level));
        images.emplace_back(image);

        TweenScale(block->transform, 0.0F, BlockShrinkSeconds);
        // The block is gone after 0.15 s, before its picture even sets off, so arrival actions
        // must hold what they need by value, as those of MergeInventory do with the level.
        Destroy(block->object, BlockShrinkSeconds);
    }
    StartRoutine(FlyBlockPictures(std::move(images), std::move(flight)));
}

void MergeUI::BeginFlight(const RewardFlight& flight) {
    DisableButtons();
    ++_runningFlights;
    // An earlier flight may still be fading the dim out. Left running, that fade would end by
    // hiding the dim under this flight.
    KillTweens(*_rewardDim);
    _rewardDim->object.SetActive(true);
    TweenFade(*_rewardDim, 1, DimInSeconds);
    Run(flight.onStart);
}

Routine MergeUI::FlySprites(std::vector<SpritePtr> sprites, RewardFlight flight) {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // The waits add up: the first three pictures pop up at about 0, 0.035 and 0.105 s.
        co_await Seconds(static_cast<float>(i) * SpriteStagger);
        PopUp(*_rewardImages[i], sprites[i]);
    }
    co_await Seconds(ShowSeconds);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        co_await Seconds(static_cast<float>(i) * SpriteStagger);
        TweenScale(_rewardImages[i]->transform, 0.0F, FlightSeconds).SetEase(Ease::InBack);
        SendToTarget(*_rewardImages[i], flight, i);
    }
    co_await EndFlight(flight.onCompleted);
}

Routine MergeUI::FlyBlockPictures(std::vector<Ref<UiImage>> images, RewardFlight flight) {
    co_await Seconds(ShowSeconds);
    for (std::size_t i = 0; i < images.size(); ++i) {
        co_await Seconds(BlockStagger);
        TweenScale(images[i]->transform, BlockArrivalScale, FlightSeconds).SetEase(Ease::Linear);
        SendToTarget(*images[i], flight, i);
    }
    co_await EndFlight(flight.onCompleted);
    // EndFlight has waited past the last landing, so no move still refers to these pictures when
    // they are destroyed.
    for (UiImage* image : images) {
        Destroy(image->object);
    }
}

void MergeUI::SendToTarget(UiImage& image, const RewardFlight& flight, std::size_t index) {
    // The home position is captured before the move starts, because the `_rewardImages` are reused
    // and have to be back in place for the next flight. A picture without an action of its own
    // gets an empty one, which Run skips.
    const auto arrive = [&image, home = image.transform.LocalPosition(), target = flight.targetTransform,
                         onArrived = index < flight.onItemArrived.size() ? flight.onItemArrived[index] : nullptr] {
        image.object.SetActive(false);
        image.transform.SetLocalPosition(home);
        // Block pictures land about 0.03 s apart while a punch lasts 0.2 s. Without the rewind,
        // each punch would start from a scale that the one before had already changed.
        RewindTweens(*target);
        TweenPunchScale(*target, Vec3(ArrivalPunch), ArrivalPunchSeconds, 1);
        SoundManager::Instance()->PlayDiamondSound();
        Run(onArrived);
    };
    // The target's position is read once, at launch; the picture does not follow a target that
    // moves later.
    TweenMove(image.transform, flight.targetTransform->Position(), FlightSeconds)
        .SetEase(Ease::InBack)
        .OnComplete(this, arrive);
}

// Waits for the last picture to land, then fades the dim only if no other flight is running. The
// action runs before the lock is released, so the buttons stay covered until 0.6 s after the last
// launch and through whatever the action does.
Routine MergeUI::EndFlight(std::function<void()> onCompleted) {
    co_await Seconds(FlightSeconds);
    if (--_runningFlights == 0) {
        TweenFade(*_rewardDim, 0, DimOutSeconds).OnComplete(this, [this] { _rewardDim->object.SetActive(false); });
    }
    co_await Seconds(DimOutSeconds);
    Run(onCompleted);
    EnableButtons();
}

} // namespace bw
