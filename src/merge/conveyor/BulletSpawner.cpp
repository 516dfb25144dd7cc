/*
 * Fills the formation in two stages. OnStart deals the start bullets directly; Play starts
 * SpawnSequence, which may first offer a doubling, then runs one RunTick after another until the
 * neediest block is done, and finally raises OnBulletSpawnEnd. Each tick collects bullets from the
 * blocks and passes the sum to Pump, which sends them down the belt as real bodies or as ghosts.
 * `_counted` and `_isDoubled` carry the limit and the offer's result from the sequence into Pump,
 * so both must be settled before the first tick.
 */
#include "merge/conveyor/BulletSpawner.h"

#include "core/data/GameBalance.h"
#include "core/environment/CameraManager.h"
#include "core/flow/GameEvents.h"
#include "core/save/SaveManager.h"
#include "core/sound/HapticManager.h"
#include "core/sound/SoundManager.h"
#include "core/tweens/Entrances.h"
#include "core/util/ExtensionMethods.h"
#include "core/util/Saturating.h"
#include "engine/particles/ParticleSystem.h"
#include "merge/board/BulletButton.h"
#include "merge/board/MergeController.h"
#include "merge/buying/MergeBulletMonitorView.h"
#include "merge/conveyor/PlusTextHandler.h"
#include "run/formation/SnakeBody.h"
#include "run/formation/SnakeController.h"
#include "run/level_end/PopUpOffer.h"

namespace bw {
namespace {

constexpr int FirstOfferLevel = 4;
constexpr float OfferDelay = 0.5F;
constexpr float DoubleDelay = 0.5F;
constexpr float DoubleGrowSeconds = 0.3F;
constexpr float CountSignDelay = 0.3F;
constexpr float DipDepth = 0.5F;
constexpr float PopSeconds = 0.1F;
constexpr float BeltLength = 3;
constexpr float GhostLeap = 20;
constexpr float GhostLeapHeight = 3;
constexpr float GhostLeapSeconds = 0.3F;
/// From the last bullet's leaving the belt to the start of the run.
constexpr float SettleSeconds = 0.53F;

} // namespace

int BulletSpawner::StartBullets() {
    return SaturatingAdd(Use<GameBalance>().BulletStartCount, SaveManager::Instance()->GetPermanentBulletCount());
}

void BulletSpawner::AddToFormation(int count, float growSeconds, SnakeBody& (*take)(Vec3)) {
    SnakeController& snake = *SnakeController::Instance();
    // Bullets that no column has room for are only counted: dealt, each full row would still push the formation on.
    const int shown = std::min(count, SnakeController::MaxAllowedWidth * SnakeController::MaxAllowedLength);
    for (int i = 0; i < shown; ++i) {
        SnakeBody& bullet = take(snake.transform.Position());
        if (growSeconds > 0) {
            GrowIn(bullet.transform, growSeconds);
        }
        snake.IncreaseLengthByOne(bullet, false);
    }
    // With room for 60, a count of 75 deals 60 bodies and adds 15 here; when all of them fit, it
    // adds 0.
    snake.AddGhostBullet(count - shown);
}

// An empty table gives 0, so SpawnSequence runs no tick and goes straight on to the camera blend.
int BulletSpawner::GetMaximumTickRequirement(const std::vector<BulletButton*>& buttons) {
    int ticks = 0;
    for (const BulletButton* block : buttons) {
        ticks = std::max(ticks, block->TotalTickRequirement());
    }
    return ticks;
}

int BulletSpawner::GetTotalButtonValue(const std::vector<BulletButton*>& buttons) {
    int total = 0;
    for (const BulletButton* block : buttons) {
        total += block->ButtonValue;
    }
    return total;
}

void BulletSpawner::OnStart() {
    _bulletStartCount = StartBullets();
    SnakeController::Instance()->SetHeadStartCount(_bulletStartCount, false);
    AddToFormation(_bulletStartCount, 0);
    RefreshCounters();
}

void BulletSpawner::RefreshCounters() {
    _mergeBulletMonitorView->UpdateSpawnedBulletCountText();
    const auto updateSign = [] { SnakeController::Instance()->UpdateCountSprite(); };
    ExtensionMethods::Delay(*this, updateSign, CountSignDelay);
}

void BulletSpawner::StartConveyorArrow() {
    _conveyorArrow->Play();
    _fakeArrow->SetActive(false);
}

PlusTextHandler& BulletSpawner::TextHandler() {
    // With three handlers the picks go 0, 1, 2, 0, so successive ticks do not cut off each other's
    // text.
    return *_plusTextHandlers[_textHandlerArrayIndex++ % _plusTextHandlers.size()];
}

Routine BulletSpawner::SpawnSequence() {
    CameraManager::Instance()->DisablePhysicsRaycaster();
    OnSpawnSequenceStart();
    StartConveyorArrow();
    if (SaveManager::Instance()->LevelIndex() >= FirstOfferLevel) {
        co_await OfferDoubleBullets();
    }

    // Nothing takes a block off the table after Play.
    const std::vector<BulletButton*> blocks = MergeController::Instance()->GetPlacedButtons();
    // Taken before the doubling below, so the extra start bullets do not use up the limit that
    // Pump checks.
    _counted = SnakeController::Instance()->GetTotalCount();
    if (_counted == 0) {
        // With nothing in the formation yet, the head count comes from the summed block values,
        // and is set before the first bullet arrives.
        SnakeController::Instance()->SetHeadStartCount(GetTotalButtonValue(blocks), true);
    }
    if (_isDoubled) {
        co_await Seconds(DoubleDelay);
        AddToFormation(_bulletStartCount, DoubleGrowSeconds);
        RefreshCounters();
    }
    for (int ticks = GetMaximumTickRequirement(blocks); ticks > 0; --ticks) {
        co_await RunTick(blocks);
    }

    CameraManager::Instance()->BlendCameraMergeToRunner();
    // The last tick's bullets join `_bulletMoveTime` + 0.1 s after they appear, and its ghosts
    // land after `_bulletMoveTime` + 0.3 s. Both fall inside this wait, so the formation is
    // complete when the run starts.
    co_await Seconds(_bulletMoveTime + SettleSeconds);
    GameEvents::OnBulletSpawnEnd();
}

Routine BulletSpawner::OfferDoubleBullets() {
    _popUpOffer->ExpectShown();
    co_await Seconds(OfferDelay);
    // Subscribed before Ask, so that the grant finds its listener. SpawnSequence reads the flag
    // only after this routine has ended.
    _popUpOffer->OnRewardGranted.Subscribe(this, [this] { _isDoubled = true; });
    co_await _popUpOffer->Ask();
}

// The vector is taken by value, so the routine has its own copy across the wait. Every block takes
// part in every tick, also one that needs fewer than the maximum.
Routine BulletSpawner::RunTick(std::vector<BulletButton*> blocks) {
    for (BulletButton* block : blocks) {
        SoundManager::Instance()->PlayKeyboardSound();
        HapticManager::Instance()->LightImpact();
        TweenMoveY(block->transform, block->transform.Position().y - DipDepth, _tickDelay);
    }
    co_await Seconds(_tickDelay);

    int total = 0;
    for (BulletButton* block : blocks) {
        // The dip is stopped and the height restored before the next tick. Otherwise the dips of
        // 0.5 would add up, and after two ticks a block would lie 1.0 too low.
        KillTweens(block->transform);
        ExtensionMethods::SetPositionY(block->transform, MergeController::Instance()->PlacementOffsetY);
        total += block->ReduceBulletCount();
    }
    Pump(total);
    TextHandler().StartFloatingText(total);
    _nextStartPosition = 0;
}

// If `_counted` is 98 and 5 bullets come, numbers 99 and 100 are real and the other three are
// ghosts. Doubled, that makes 4 real ones and 6 ghosts, while `_counted` still ends at 103.
void BulletSpawner::Pump(int bullets) {
    for (int i = 0; i < bullets; ++i) {
        // A twin of the offer is not counted, but follows its bullet's side of the limit.
        const bool isGhost = ++_counted > MaximumAllowedBulletStartCount;
        for (int copy = _isDoubled ? 2 : 1; copy > 0; --copy) {
            if (isGhost) {
                SpawnFakeBullet();
            } else {
                SpawnBullet();
            }
        }
    }
}

Vec3 BulletSpawner::GetSpawnPosition() {
    // Wraps when a tick has more bullets than there are positions. The two copies of a doubled
    // bullet take a position each.
    return _startPositions[_nextStartPosition++ % _startPositions.size()]->Position();
}

// Returns the move rather than the growth, so a caller can hook the moment when the bullet reaches
// the belt's end, 0.1 s plus `_bulletMoveTime` after this call.
Tween BulletSpawner::PutOnBelt(Transform& bullet) const {
    GrowIn(bullet, PopSeconds).SetEase(Ease::OutQuad);
    return TweenMoveZ(bullet, bullet.Position().z + BeltLength, _bulletMoveTime)
        .SetDelay(PopSeconds)
        .SetEase(Ease::Linear);
}

void BulletSpawner::SpawnBullet() {
    SnakeBody& bullet = SnakeBody::TakeFromPool(GetSpawnPosition());
    // The bullet joins the formation only at the end of the belt, so the formation's count trails
    // the ticks.
    PutOnBelt(bullet.transform).OnComplete(this, [&bullet] {
        SnakeController::Instance()->IncreaseLengthByOne(bullet, true);
    });
}

void BulletSpawner::SpawnFakeBullet() {
    SnakeBody& ghost = SnakeBody::TakeSubstitute(GetSpawnPosition());
    PutOnBelt(ghost.transform);
    // Measured from the spawn point, since the belt has not moved the ghost yet.
    const Vec3 landing = ghost.transform.Position() + Axis::Forward * GhostLeap;
    TweenJump(ghost.transform, landing, GhostLeapHeight, 1, GhostLeapSeconds)
        .SetDelay(_bulletMoveTime)
        .OnComplete(this, [&ghost] {
            ghost.Recycle();
            SnakeController::Instance()->AddGhostBullet(1);
        });
}

} // namespace bw
