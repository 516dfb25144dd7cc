/*
 * Spawns the next double weapon as a spinning prize, then waits for the gun's arrival. That event
 * starts a routine which switches to the chest camera, opens the popup and ends in OnChestOpen
 * once the player has claimed.
 */
#include "run/level_end/layout/LevelEndChest.h"

#include "core/environment/CameraManager.h"
#include "core/flow/GameEvents.h"
#include "core/sound/SoundManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "run/level_end/LevelEndController.h"

namespace bw {
namespace {

constexpr float HalfTurnSeconds = 5;
constexpr float CameraBlendSeconds = 0.5F;
constexpr float PopupDelay = 1;

} // namespace

void LevelEndChest::OnEnable() {
    Listen(GameEvents::OnArriveChest, &LevelEndChest::StartLevelEndSequence);
}

void LevelEndChest::OnStart() {
    // The picture is taken now as well: by the time the chest hears of the arrival, the next prize is due.
    const LevelEndController& controller = *LevelEndController::Instance();
    _weaponImage->sprite = controller.GetLevelEndDoubleGunRewardSprite();
    SceneObject& prize = Instantiate(controller.GetNextLevelEndDoubleWeaponPrefab(), _chestRootPosition);
    prize.transform.SetLocalScale(PrizeScale);
    // Moves the centre of the mesh onto the root, so that the prize spins on the spot whatever its
    // pivot. A centre at y 0.5 gives an offset of -4.5.
    prize.transform.SetLocalPosition(-PrizeScale * prize.Require<MeshRenderer>().LocalBounds().Center());
    // Each loop goes on from the angle of the last, which joins the half turns into one steady
    // spin.
    TweenRotate(*_chestRootPosition, {0, 180, 0}, HalfTurnSeconds, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(LoopForever, LoopType::Incremental);
}

Routine LevelEndChest::ChestSequence() {
    CameraManager::Instance()->ChangeBlendingDuration(CameraBlendSeconds);
    _chestCam->SetActive(true);
    SoundManager::Instance()->PlayStarSuccessSound();
    co_await Seconds(PopupDelay);

    // The click only sets a flag that the routine waits for, so repeated clicks open the chest
    // once.
    _claimButton->onClick.Subscribe(this, [this] { _isClaimed = true; });
    _popupParent->SetActive(true);
    co_await Until([this] { return _isClaimed; });
    _popupParent->SetActive(false);
    GameEvents::OnChestOpen();
}

} // namespace bw
