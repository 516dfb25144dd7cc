/*
 * Runs a gate from the formation's arrival to the end of its mission. SetSoldierController must
 * come first: it stores the mission and listens for its outcome. The trigger then starts Fill, one
 * long routine that halts the formation, takes bullets as payment, waits for the map and starts
 * the mission through EnterMission. OnOutcome later picks the way out: a bonus level reports its
 * result, while a run level either ends or goes through ReturnToRun, which hands control back to
 * the formation that SetCost stored.
 */
#include "soldier_modes/framework/gate/SoldierTransition.h"

#include "core/environment/CameraManager.h"
#include "core/environment/LightningController.h"
#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/input/WorldInputHandler.h"
#include "core/levels/LevelManager.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/soldiers/Soldier.h"
#include "core/sound/HapticManager.h"
#include "core/sound/SoundManager.h"
#include "core/tweens/Entrances.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Time.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WorldText.h"
#include "meta/soldiers/BigCard.h"
#include "run/formation/SnakeBody.h"
#include "run/formation/SnakeController.h"
#include "run/formation/SnakeHead.h"
#include "run/level_end/PopUpOffer.h"
#include "soldier_modes/framework/gate/SoldierTransitionOffer.h"
#include "soldier_modes/framework/gate/SoldierTransitionWeaponOffer.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr float CameraBlendSeconds = 1;
/// Of the card's flight, a bullet's jump, and whatever pops in or shrinks away.
constexpr float MoveSeconds = 0.3F;
constexpr float JumpHeight = 6;
constexpr float CardShrinkDelay = 0.2F;
constexpr float CardExitSeconds = 0.6F;

constexpr float ReadyWordSeconds = 0.33F;
constexpr float ReadyDotSeconds = 0.5F;
constexpr int ReadyDots = 3;

constexpr float LevelEndOfferDelay = 0.7F;
constexpr float LightReturnSeconds = 0.5F;
constexpr float GroundReturnSeconds = 0.2F;
constexpr float CameraReturnSeconds = 1.2F;
constexpr float StarFadeSeconds = 0.15F;
constexpr float StarSeconds = 0.2F;
constexpr int FirstOfferLevel = 3;
constexpr float RunResumeDelay = 0.5F;

Tween ShrinkAway(Transform& target) {
    return TweenScale(target, 0.0F, MoveSeconds).SetEase(Ease::InBack);
}

} // namespace

void SoldierTransition::SetSoldierController(SoldierModeController& sc,
                                             SoldierTransitionWeaponOffer& transitionWeaponOffer, bool showCard) {
    _assignedSoldierModeController = sc;
    _transitionWeaponOffer = transitionWeaponOffer;
    _showCard = showCard;
    sc.OnObjectiveAccomplished.Subscribe(this, [this](float health) { OnOutcome(true, health); });
    sc.OnObjectiveFailed.Subscribe(this, [this](float health) { OnOutcome(false, health); });
    SetSoldierCard(sc);
}

void SoldierTransition::SetSoldierCard(const SoldierModeController& sc) {
    _cardCanvas->SetActive(_showCard);
    if (_showCard) {
        Soldier& soldier = DataTransferObject::Instance()->GetSoldierByType(sc.SoldierType);
        // Cards are ordered by star, from one: 0 and 1 stars both give index 0, 3 stars give index
        // 2. A star count beyond the list throws.
        const Template<BigCard>& card = _bigCards.at(std::max(0, soldier.GetSoldierStar() - 1));
        Instantiate(card, _cardDefaultPoint).Setup(soldier, nullptr, true);
    }
}

void SoldierTransition::SetBulletCostText(int addAmount) {
    _bulletCostText->SetText(fmt::format("{0}/{1}", addAmount, _bulletCost));
}

// Fills the columns of a row, then the next row, then the next layer up. With x = 2 rows and z = 3
// columns, index 7 lands in column 7 % 3 = 1, row 7 / 3 % 2 = 0 and layer 7 / 6 = 1. Both
// dimensions must be above 0, or the divisions fail.
std::vector<Vec3> SoldierTransition::GetStackPoints(int pointAmount) const {
    const int rows = _stackDimensionRatio.x;
    const int columns = _stackDimensionRatio.z;
    std::vector<Vec3> points;
    for (int i = 0; i < pointAmount; ++i) {
        const Vec3 cell(i / columns % rows, i / (rows * columns), i % columns);
        points.push_back(_stackRoot->Position() + _stackRoot->Rotation() * (cell * _stackPointsOffset));
    }
    return points;
}

// Going in.

void SoldierTransition::OnTriggerEnter(Collider& other) {
    auto* formation = other.object.Get<SnakeController>();
    // The formation is tested first, so that another object touching the trigger does not use up
    // the one entry.
    if (!formation || std::exchange(_isTriggered, true)) {
        return;
    }
    if (_assignedSoldierModeController) {
        SetCost(*formation);
    } else {
        // An empty gate takes no payment and leaves the run untouched; only its box, texts, stars
        // and banner go.
        _ammoBox->object.SetActive(false);
        _textsParent->SetActive(false);
        ClearTheWay();
    }
}

void SoldierTransition::SetCost(SnakeController& snakeController) {
    _snakeController = snakeController;
    SetBulletCostText(0);
    // Kept so that RefuseEntry or SayGo can stop it; the routine loops without end.
    _readyCO = StartRoutine(ReadyTextSequence());
    StartRoutine(_showCard ? StartFillSequence() : StartFillSequenceBonusLevel());
}

void SoldierTransition::StopPlayer() {
    CameraManager::Instance()->ChangeBlendingDuration(CameraBlendSeconds);
    _transitionCam->object.SetActive(true);
    WorldInputHandler::Instance()->TerminateInput();
    // Only the sideways movement is held here. The formation runs on to the stop line, where Fill
    // sets its speed to 0.
    _snakeController->LockOnXAxis(_stopTransform->Position().x);
    _snakeController->HideCountSprite();
}

Routine SoldierTransition::StartFillSequence() {
    return Fill(true);
}

Routine SoldierTransition::StartFillSequenceBonusLevel() {
    return Fill(false);
}

Routine SoldierTransition::Fill(bool movesCard) {
    StopPlayer();
    GameManager::Instance()->ChangeGameState(GameState::SoldierMod);
    co_await Until([this] { return _snakeController->transform.Position().z >= _stopTransform->Position().z; });
    _snakeController->ChangeSpeed(0, true);
    if (movesCard) {
        TweenRotation(*_cardDefaultPoint, _cardZoomEndPoint->Rotation(), MoveSeconds);
        TweenMove(*_cardDefaultPoint, _cardZoomEndPoint->Position(), MoveSeconds);
    }

    // Counting and taking bullets waits until the formation reports that it may be altered.
    co_await Until([this] { return _snakeController->IsSafeToOperation(); });
    if (!CanPay()) {
        RefuseEntry();
        co_return;
    }
    co_await StartJumpingSequence();
    // The map may still be loading when the last bullet has jumped, and the mission's hooks run
    // only after it is ready.
    co_await Until([this] { return !_assignedSoldierModeController->IsLoadingMap(); });
    _assignedSoldierModeController->OnBeforeModeStart();
    _snakeController->RemoveEmptyHeads(true);
    co_await SayGo(movesCard);
    co_await EnterMission();
}

Routine SoldierTransition::ReadyTextSequence() {
    while (true) {
        _readyText->SetText("Ready");
        co_await Seconds(ReadyWordSeconds);
        for (int dot = 0; dot < ReadyDots; ++dot) {
            _readyText->SetText(_readyText->GetText() + ".");
            co_await Seconds(ReadyDotSeconds);
        }
    }
}

bool SoldierTransition::CanPay() const {
    // The strict comparison leaves at least one bullet in the formation: a cost of 20 needs 21.
    return _bulletCost >= SmallestCost && _snakeController->GetTotalCount() > _bulletCost;
}

void SoldierTransition::RefuseEntry() {
    _bulletCost = static_cast<int>(_consumePercentage);
    SetBulletCostText(0);
    // Fill returns right after this and never reaches SayGo, so the ready text is stopped here.
    _readyCO.Stop();
    _cardCanvas->SetActive(false);
    GameEvents::OnBulletsRanOut();
}

// Spreads the jumps evenly over _totalJumpDuration, whatever the frame rate. For 40 bullets in 2
// seconds one is due every 0.05 seconds; a frame of 0.12 seconds sends two and carries 0.02 over
// to the next.
Routine SoldierTransition::StartJumpingSequence() {
    const std::vector<Vec3> points = GetStackPoints(_bulletCost);
    const float secondsPerBullet = _totalJumpDuration / static_cast<float>(_bulletCost);
    float elapsed = 0;
    for (int jumped = 0; jumped < _bulletCost;) {
        co_await NextFrame();
        // The second bound stops a long last frame from reading past the stack points.
        for (elapsed += Time::Delta(); elapsed >= secondsPerBullet && jumped < _bulletCost; ++jumped) {
            elapsed -= secondsPerBullet;
            JumpBullet(points[jumped]);
        }
        SetBulletCostText(jumped);
    }
}

void SoldierTransition::JumpBullet(Vec3 bulletPoint) {
    SnakeHead* column = _snakeController->NextLoadedHead(_snakeHeadIndex);
    if (!column) {
        return;
    }
    Transform& bullet = column->RemoveAndGetFirstElement();
    // As children of the box the bullets shrink with it in EnterMission, and PutAmmoBoxAway finds
    // them there.
    bullet.SetParent(_ammoBox);
    SoundManager::Instance()->PlayVoxelSound(false);
    HapticManager::Instance()->LightImpact();
    TweenJump(bullet, bulletPoint, JumpHeight, 1, MoveSeconds);
}

Routine SoldierTransition::SayGo(bool movesCard) {
    _readyCO.Stop();
    _readyText->object.SetActive(false);
    _bulletCostText->object.SetActive(false);
    _goText->object.SetActive(true);
    GrowIn(_goText->transform, MoveSeconds);
    co_await Seconds(MoveSeconds);

    _snakeController->DisableMovement();
    if (movesCard) {
        ShrinkAway(*_cardDefaultPoint).SetDelay(CardShrinkDelay);
    }
    // Leaves room for the card, which needs 0.2 seconds of delay and 0.3 of shrinking.
    co_await Seconds(CardExitSeconds);
}

void SoldierTransition::PutAmmoBoxAway() {
    _ammoBox->SetPosition({});
    // Back to full size before the bullets leave, since ShrinkAway has brought the box down to 0.
    _ammoBox->SetLocalScale(1);
    for (SnakeBody* bullet : _ammoBox->object.GetAllInChildren<SnakeBody>()) {
        // Out of the box, where it would stay hidden when its pool next lends it.
        bullet->transform.SetParent(nullptr);
        bullet->Recycle();
    }
    _ammoBox->object.SetActive(false);
}

Routine SoldierTransition::EnterMission() {
    // The box and the ground shrink while the routine goes on; nothing here waits for them.
    ShrinkAway(*_ammoBox).OnComplete(this, [this] { PutAmmoBoxAway(); });
    ShrinkAway(_groundParent->transform);
    _assignedSoldierModeController->OnBeforeCameraTransition();
    _assignedSoldierModeController->ModeCam->object.SetActive(true);
    // OnModeStart follows only when the weapon offer has finished, so the mission does not begin
    // behind it.
    co_await _transitionWeaponOffer->WeaponOfferSequence(_assignedSoldierModeController->SoldierType);
    _assignedSoldierModeController->OnModeStart();
}

// Coming back.

void SoldierTransition::OnOutcome(bool isAccomplished, float remainingHealth) {
    // Only the first outcome counts; a later one would start a second way back.
    if (std::exchange(_hasOutcome, true)) {
        return;
    }
    // The card flag doubles as the mark of a run level; a bonus level makes no use of the health.
    if (_showCard) {
        SoldierModeToRunnerTransition(remainingHealth);
    } else if (isAccomplished) {
        BonusLevelCompleted();
    } else {
        BonusLevelFailed();
    }
}

void SoldierTransition::BonusLevelCompleted() {
    SnakeController::Instance()->ReturnRunnerFixedTimeRate();
    GameEvents::OnBonusLevelSuccess();
}

void SoldierTransition::BonusLevelFailed() {
    GameEvents::OnBonusLevelFailed();
}

void SoldierTransition::SoldierModeToRunnerTransition(float remainingHealth) {
    const bool runGoesOn = LevelManager::Instance()->SelectedVariant == LevelManager::ABVariant::Variant0;
    StartRoutine(runGoesOn ? ReturnToRun(remainingHealth) : EndLevel());
}

Routine SoldierTransition::EndLevel() {
    ExpectOffer();
    co_await Seconds(LevelEndOfferDelay);
    GameManager::Instance()->ChangeGameState(GameState::LevelEnd);
    ShowOffer([this] {
        _popUpOffer->object.SetActive(false);
        GameEvents::OnEndGamePlatformDeath();
    });
}

Routine SoldierTransition::ReturnToRun(float remainingHealth) {
    const bool isOffered = SaveManager::Instance()->LevelIndex() >= FirstOfferLevel;
    if (isOffered) {
        ExpectOffer();
    }
    co_await Seconds(SoldierModeController::LevelEndDelay);
    LightningController::Instance()->ReturnDefaultLightning(LightReturnSeconds);
    _assignedSoldierModeController->ModeCam->object.SetActive(false);
    _transitionCam->object.SetActive(true);
    _textsParent->SetActive(false);
    _starsParent->SetActive(true);
    // A shrink still under way from EnterMission would pull against the growth below.
    KillTweens(_groundParent->transform);
    TweenScale(_groundParent->transform, 1.0F, GroundReturnSeconds).SetEase(Ease::OutBack);
    co_await Seconds(CameraReturnSeconds);

    _assignedSoldierModeController->OnAfterObjectiveAccomplished();
    _confetti->Play();
    co_await SetStars(ResourceManager::Instance()->GetStarByHealth(remainingHealth));

    if (isOffered) {
        // The answer comes by callback, so the flag is what lets the routine move on.
        ShowOffer([this] { _isOfferAnswered = true; });
        co_await Until([this] { return _isOfferAnswered; });
    }
    GameManager::Instance()->ChangeGameState(GameState::Runner);
    co_await Seconds(RunResumeDelay);
    StartPlayer();
}

Routine SoldierTransition::SetStars(int starCount) {
    // Stars beyond the list are ignored. Each waits for the one before, so three take 3 * 0.2 =
    // 0.6 seconds.
    for (int i = 0; i < starCount && i < std::ssize(_stars); ++i) {
        TweenColor(*_stars[i], Color(), StarFadeSeconds);
        GrowIn(_stars[i]->transform, StarSeconds);
        SoundManager::Instance()->PlayStarSuccessSound();
        co_await Seconds(StarSeconds);
    }
}

void SoldierTransition::ExpectOffer() const {
    // It opens seconds later, and chooses its loot only then.
    _popUpOffer->ExpectShown();
    if (const auto* loot = _popUpOffer->object.Get<SoldierTransitionOffer>()) {
        loot->ExpectPictures();
    }
}

void SoldierTransition::ShowOffer(const std::function<void()>& onAnswer) {
    // Subscribed before the panel appears, so no answer is missed. Accepting and declining run the
    // same onAnswer, so the caller only learns that the offer is over.
    _popUpOffer->OnOfferAccepted.Subscribe(this, onAnswer);
    _popUpOffer->OnOfferDeclined.Subscribe(this, onAnswer);
    _popUpOffer->ShowPanel();
    _popUpOffer->object.SetActive(true);
}

// Reverses what StopPlayer, Fill and SayGo took away: movement, camera, input, count sprite and
// speed come back.
void SoldierTransition::StartPlayer() {
    _snakeController->EnableMovement();
    CameraManager::Instance()->ChangeBlendingDuration(CameraBlendSeconds);
    _transitionCam->object.SetActive(false);
    WorldInputHandler::Instance()->ActivateInput();
    _snakeController->ShowCountSprite();
    _snakeController->ResetSpeed(false);
    ClearTheWay();
}

void SoldierTransition::ClearTheWay() {
    // These would hang between the run's camera and the formation.
    ShrinkAway(_starsParent->transform);
    ShrinkAway(*_banner);
}

} // namespace bw
