/*
 * Lowers a block on a parachute and hands it over for a video. OnCreate records the landing pose
 * before anything moves, and on an eligible level ParachuteSequence hangs the block, lifts the
 * parachute and lets it swing down to that pose. A press can come during the descent or after it,
 * so GainOfferedButton first halts whatever is still running and then restores the recorded pose.
 */
#include "merge/offers/MergeParachuteOffer.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/save/SaveManager.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "merge/board/BlockMovement.h"
#include "merge/board/BulletButton.h"
#include "merge/board/MergeController.h"
#include "merge/buying/MergeInventory.h"
#include "merge/offers/OnObjectClickReceiver.h"

namespace bw {
namespace {

struct Swing {
    float degrees;
    float seconds;
    Ease ease;
};

// The swings take 1.25 + 1.5 + 1.75 = 4.5 seconds, half a second less than the fall. Land
// therefore starts while the last slow stretch of the descent is still running, and with FoldDelay
// the folding begins at about 4.8 seconds.
constexpr std::array Swings{Swing{-15, 1.25F, Ease::InOutSine}, Swing{10, 1.5F, Ease::InOutSine},
                            Swing{0, 1.75F, Ease::OutSine}};
constexpr float BlockScale = 0.9F;
constexpr float FallHeight = 20;
constexpr float FallSeconds = 5;
constexpr float FoldDelay = 0.3F;
constexpr float FoldSeconds = 0.3F;
constexpr float SignBob = 0.7F;
constexpr float SignBobSeconds = 3;

void Fold(Transform& part) {
    TweenScale(part, 0.0F, FoldSeconds).SetEase(Ease::InQuad).SetDelay(FoldDelay);
}

} // namespace

void MergeParachuteOffer::OnCreate() {
    _startPosition = _parachuteTransform->Position();
    _startRotation = _parachuteTransform->Rotation();
    _parachuteClick->OnPointerDownAction.Subscribe(this, &MergeParachuteOffer::ShowAds);
}

void MergeParachuteOffer::CheckOfferCondition() {
    const int level = SaveManager::Instance()->LevelIndex();
    // Levels 4, 6 and 8 qualify; 2 is too early and 5 is odd.
    if (level >= OfferStartLevel && level % OfferEveryLevel == 0) {
        StartRoutine(ParachuteSequence());
    }
}

void MergeParachuteOffer::HangBlock() {
    MergeController& board = *MergeController::Instance();
    int level = OfferStartLevel;
    for (const BulletButton* block : board.GetAllButtons()) {
        // The running level is the lower bound, so it can only rise: blocks of 3, 6, 9 and 5 give
        // 4, 6, 7 and 7.
        level = std::clamp(block->Level, level, MaximumOfferLevel);
    }
    _spawnedButton = board.CreateButton(level);
    Transform& block = _spawnedButton->transform;
    block.SetParent(_buttonParent, false);
    block.SetLocalScale(BlockScale);
    // Centred by its measured middle, which has to be taken after the new parent and scale have
    // moved it.
    block.Translate(_buttonParent->Position() - _spawnedButton->Center());
    BlockMovement::Of(*_spawnedButton).DisableInteractivity();
}

Routine MergeParachuteOffer::ParachuteSequence() {
    HangBlock();
    _parachuteTransform->object.SetActive(true);
    _parachuteTransform->Translate(Axis::Up * FallHeight);
    TweenMove(*_parachuteTransform, _startPosition, FallSeconds).SetEase(Ease::OutSine);
    for (const Swing& swing : Swings) {
        TweenLocalRotate(*_parachuteTransform, {0, 0, swing.degrees}, swing.seconds).SetEase(swing.ease);
        co_await Seconds(swing.seconds);
    }
    Land();
}

void MergeParachuteOffer::Land() {
    Fold(*_parachuteSelf);
    for (SceneObject* part : _disableOnLand) {
        Fold(part->transform);
    }
    TweenLocalMoveZ(*_adParent, _adParent->LocalPosition().z + SignBob, SignBobSeconds)
        .SetLoops(LoopForever, LoopType::Yoyo);
}

void MergeParachuteOffer::ShowAds() {
    AdManager::Instance()->WatchRVAd(this, &MergeParachuteOffer::GainOfferedButton, AdPlacement::MergeParachuteOffer);
}

void MergeParachuteOffer::GainOfferedButton() {
    // Turned off first, so that another press cannot claim the same block again.
    _parachuteClick->object.Require<Collider>().SetEnabled(false);
    StopAllRoutines();
    // A fall or swing left running would pull the parachute away from the pose set below.
    KillTweens(*_parachuteTransform);
    _parachuteTransform->SetPosition(_startPosition);
    _parachuteTransform->SetRotation(_startRotation);
    _mergeInventory->AddItemsFromTable({_spawnedButton}, nullptr, [this] {
        _parachuteTransform->object.SetActive(false);
        SaveSystemEvents::MergeSavableAction();
    });
    // The video has paid for it, whether or not the game lasts until it lands.
    SaveSystemEvents::MergeSavableAction();
}

} // namespace bw
