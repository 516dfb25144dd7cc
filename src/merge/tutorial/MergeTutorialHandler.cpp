#include "merge/tutorial/MergeTutorialHandler.h"

#include "core/environment/CameraManager.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "merge/board/BlockMovement.h"
#include "merge/board/MergeController.h"
#include "merge/board/MergeSocket.h"
#include "merge/board/TutorialEvents.h"
#include "merge/tutorial/ConveyorStartNodeTutorial.h"

namespace bw {
namespace {

constexpr Vec2Int SeedAnchor{2, 0};
constexpr float GestureSeconds = 1;
constexpr float PointPunch = 0.1F;
constexpr float PointPunchSeconds = 0.3F;
constexpr Vec3 PlayTextPosition{16, -80, 0};

/// A player with buttons to spare can merge other blocks meanwhile, or move the target before it is held fast.
bool CanMerge(const BulletButton* block, const BulletButton* target) {
    return block && target && block->Level == target->Level &&
           dynamic_cast<const MergeSocket*>(BlockMovement::Of(*target).Place());
}

} // namespace

void MergeTutorialHandler::OnEnable() {
    Listen(TutorialEvents::OnBuyButton, &MergeTutorialHandler::HandleBuyButton);
    Listen(TutorialEvents::OnUpgraded, &MergeTutorialHandler::SetCurrentTarget);
    Listen(TutorialEvents::OnPlayButtonPressed, &MergeTutorialHandler::PlayButtonHandler);
}

void MergeTutorialHandler::OnStart() {
    if (SaveManager::Instance()->GetHasMergeTutorialStatus()) {
        object.SetActive(false);
    } else {
        _tutorialSequence = StartRoutine(RunTutorial());
    }
}

void MergeTutorialHandler::SetCurrentTarget(BulletButton& obj) {
    _currentTarget = obj;
}

void MergeTutorialHandler::PlayButtonHandler() {
    _tutorialSequence.Stop();
    SaveManager::Instance()->MergeTutorialCompleted();
    StopHand();
    object.SetActive(false);
}

Routine MergeTutorialHandler::RunTutorial() {
    _handTransform->object.SetActive(true);
    const Ref<MergeController> board = MergeController::Instance();
    // Seeding a board that has been saved already could leave the lesson's block off the grid, with nowhere to go
    // back to once lifted, and would hand out free blocks at every start.
    if (board->GetAllButtons().empty() && board->CalculateButtonBuyLevel() == 1) {
        PointAt(*_buyTransform);
        const Ref<BulletButton> onTable = board->CreateButton(3);
        BlockMovement::Of(*onTable).DisableBlock();
        board->InsertButton(SeedAnchor, *onTable);
        board->OnTableOrderChanged();

        Ref<BulletButton> inSlot;
        if (MergeSocket* free = board->GetEmptyNode()) {
            inSlot = board->CreateButton(2, *free);
            BlockMovement::Of(*inSlot).DisableBlock();
            free->InsertButton(*inSlot);
        }
        const Ref<MergeSocket> slot = board->GetEmptyNode();
        if (!slot) {
            // No room for the purchase: the hand stays on the buy button, and Play, which ends the lesson, is freed.
            _blocker->SetActive(false);
            co_return;
        }
        co_await Teach(onTable, inSlot, slot);
    }
    for (const BulletButton* block : board->GetAllButtons()) {
        BlockMovement::Of(*block).SetTouchable(true);
    }
    PointAt(*_playTransform);
    _blocker->SetActive(false);
    _infoText->SetText("Click!");
    _infoText->transform.SetLocalPosition(PlayTextPosition);
}

Routine MergeTutorialHandler::Teach(Ref<BulletButton> onTable, Ref<BulletButton> inSlot, Ref<MergeSocket> slot) {
    const Ref<MergeController> board = MergeController::Instance();
    if (ResourceManager::Instance()->IsButtonCostAffordable()) {
        co_await Until([this] { return _isButtonBought; });
    } else {
        // With nothing to buy it for, and Play out of reach, the lesson would never end: the block is a gift.
        board->BuyBlock(1);
    }

    _infoText->SetText("Drag!");
    slot->InsertButton(board->CreateButton(1, *slot));
    co_await TeachMerge(_currentTarget, inSlot);

    if (onTable && _currentTarget) {
        BlockMovement::Of(*onTable).SetTouchable(true);
        BlockMovement::Of(*_currentTarget).DisableBlock();
        co_await TeachMerge(onTable, _currentTarget);
    }
    // If it is still there the player has gone their own way, and the lesson is over.
    if (!onTable) {
        co_await TeachPlacing();
    }
}

Routine MergeTutorialHandler::TeachMerge(Ref<BulletButton> block, Ref<BulletButton> target) {
    while (CanMerge(block, target)) {
        ShowDrag(block->Center(), target->Center());
        co_await Until([&] { return !CanMerge(block, target) || !IsTweening(*_handTransform); });
    }
}

Routine MergeTutorialHandler::TeachPlacing() {
    MergeController::Instance()->OnTableOrderChanged.Subscribe(
        this, [this] { _isTableEmpty = MergeController::Instance()->HasAnyButtonOnTable(); });
    _infoText->SetText("Place!");
    placeHereLabel->Show();
    while (_isTableEmpty && _currentTarget) {
        ShowDrag(_currentTarget->Center(), _placeHere->Position());
        co_await Until([this] { return !_isTableEmpty || !IsTweening(*_handTransform); });
    }
    placeHereLabel->Hide();
}

void MergeTutorialHandler::StopHand() {
    KillTweens(*_handTransform);
    _handTransform->SetLocalScale(1);
    _gesture.reset();
}

void MergeTutorialHandler::PointAt(const Transform& button) {
    StopHand();
    _handTransform->SetPosition(button.Position());
    TweenPunchScale(*_handTransform, Vec3(PointPunch), PointPunchSeconds, 1).SetLoops(LoopForever);
}

void MergeTutorialHandler::ShowDrag(Vec3 from, Vec3 to) {
    StopHand();
    _gesture = Gesture{from, to};
    // Projected at every step, since the camera may not have taken its place yet.
    const auto move = [this, from, to](float share) {
        const CameraManager& cameras = *CameraManager::Instance();
        _handTransform->SetPosition(Lerp(cameras.OnScreen(from), cameras.OnScreen(to), share));
    };
    move(0);
    TweenFromTo(*_handTransform, 0.0F, 1.0F, GestureSeconds, move).SetEase(Ease::InOutQuint);
}

} // namespace bw
