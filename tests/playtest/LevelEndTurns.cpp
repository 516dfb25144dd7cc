/*
 * Plays the end of a level with taps and drags, in three turns that return false when their moment
 * isn't there. One waits out the loading and taps the video offers, one steers the gun for a few
 * frames at a time, and one claims the chest. Each begins at `CurrentLevelEnd`, which yields null
 * outside the level end's game state. `FirstTime` keeps single steps from being repeated, and it
 * is asked last, so that an earlier condition that fails doesn't use it up.
 */
#include "playtest/LevelEndTurns.h"

#include "core/data/GameBalance.h"
#include "core/flow/GameManager.h"
#include "core/save/SaveManager.h"
#include "core/util/Saturating.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "playtest/Player.h"
#include "run/level_end/LevelEndCanvasController.h"
#include "run/level_end/LevelEndController.h"
#include "run/level_end/gun/LevelEndMovement.h"
#include "run/level_end/gun/LevelEndShooter.h"
#include "run/level_end/layout/EndGamePlatformMiniChest.h"
#include "run/level_end/layout/LevelEndButtonRvGate.h"
#include "run/level_end/layout/LevelEndChest.h"
#include "run/level_end/layout/LevelEndGate.h"
#include "run/level_end/layout/LevelEndTarget.h"
#include "run/level_end/layout/LevelEndUtilityGate.h"

namespace bw {
namespace {

constexpr int FramesPerDecision = 8;
constexpr float GateX = 4;
/// How near an obstacle may come before the player gives up shooting it and swerves.
constexpr float SwerveDistance = 12;
/// A comfortable drag, in screen widths a frame.
constexpr float FastestDrag = 0.014F;
// The limit above is reached at 0.014 / 0.008 = 1.75 units off the lane; nearer than that, the
// drag shrinks with the distance.
constexpr float DragPerUnitOff = 0.008F;

LevelEndController* CurrentLevelEnd() {
    const GameManager* game = GameManager::Instance();
    return game && game->gameState == GameState::LevelEnd ? LevelEndController::Instance().Get() : nullptr;
}

/// Roughly, the share of firepower that the gate's sign promises after a few more hits.
float Appeal(const ShootableGate& gate, const LevelEndController& levelEnd, const Player& player) {
    constexpr int ExpectedHits = 3;
    const LevelEndWeaponProperties& gun = levelEnd._levelEndShooter->CurrentWeaponProperties;
    if (const auto* counted = dynamic_cast<const LevelEndGate*>(&gate)) {
        // A sign of -10 that gains 2 a hit is judged as -4.
        const int value = counted->_startAmount + ExpectedHits * counted->_increasePerBulletHit;
        if (counted->_gateType == LevelEndGateType::FireRate || counted->_gateType == LevelEndGateType::Range) {
            // Fire rate is measured against the gun's present rate, so the same bonus counts for
            // less on a faster gun. Range is measured against a fixed 200, so 20 gives 0.1.
            return static_cast<float>(value) / (counted->_gateType == LevelEndGateType::Range ? 200 : gun.FireRate);
        }
        return YearsOf(counted->_gateType, value) / static_cast<float>(3 * Use<GameBalance>().YearsBetweenWeapons);
    }
    if (const auto* utility = dynamic_cast<const LevelEndUtilityGate*>(&gate)) {
        const bool isOwned = utility->_gateType == LevelEndGateType::DoubleGun && levelEnd.AdditionalGunAmount() > 0;
        return isOwned ? 0 : 1;
    }
    // Any other gate is taken for one that asks for a video: as good as a second gun, or worse
    // than a lane without a gate.
    return player.WantsVideos() ? 1 : -1;
}

/// The side of the next gates to take; the middle once they are behind.
float ChooseLane(const LevelEndController& levelEnd, const Player& player) {
    const Vec3 gun = levelEnd._levelEndMovement->transform.Position();
    std::optional<float> nextZ;
    std::array<float, 2> appeal{};
    for (const ShootableGate* gate : FindAll<ShootableGate>()) {
        const Vec3 at = gate->transform.Position();
        // The first gate found ahead sets the row, and only gates with exactly the same z are
        // weighed against it.
        if (at.z > gun.z && gate->object.Require<Collider>().IsEnabled() && at.z == nextZ.value_or(at.z)) {
            nextZ = at.z;
            appeal.at(at.x > 0 ? 1 : 0) = Appeal(*gate, levelEnd, player);
        }
    }
    // A side without a gate keeps 0, so a lone gate on the right with -0.3 sends the gun left. A
    // tie goes left too.
    return !nextZ ? 0 : appeal[1] > appeal[0] ? GateX : -GateX;
}

template <class Obstacle>
bool IsBlockedBy(float x, float gunZ) {
    return std::ranges::any_of(FindAll<Obstacle>(), [&](const Component* obstacle) {
        // From x = -4 an obstacle at -1 is in the way and one at 0 isn't. It counts until it is 3
        // units behind the gun.
        const Vec3 at = obstacle->transform.Position();
        return obstacle->object.Require<Collider>().IsEnabled() && std::abs(at.x - x) < GateX &&
               at.z - gunZ < SwerveDistance && at.z - gunZ > -3;
    });
}

void ShootTheDrive(Player& player, const LevelEndController& levelEnd) {
    const float distance = levelEnd._levelEndMovement->transform.LocalPosition().z;
    const SceneObject& gift = *levelEnd.object.Require<LevelEndCanvasController>()._giftParent;
    if (gift.ActiveSelf() && !IsTweening(gift.transform)) {
        player.Shot("finish_gift");
    }
    const int layout = SaturatingAdd(SaveManager::Instance()->LevelEndData().LevelPrefabIndex, 1);
    for (const int mark : {35, 75, 115, 155, 240}) {
        // With layout index 0, a distance of 36.2 gives finish_layout_1_035. The distance is
        // looked at once per decision, not in each frame, so a mark needs some width.
        if (std::abs(distance - static_cast<float>(mark)) < 2) {
            player.Shot(fmt::format("finish_layout_{}_{:03}", layout, mark));
        }
    }
}

} // namespace

bool TakeLevelEndVideos(Player& player) {
    const LevelEndController* levelEnd = CurrentLevelEnd();
    if (!levelEnd) {
        return false;
    }
    const auto& canvas = levelEnd->object.Require<LevelEndCanvasController>();
    if (canvas._progressionIndicatorParent->ActiveSelf() && player.FirstTime("loading")) {
        player.Release();
        player.Wait(1.2F);
        player.Shot(canvas._doubleGunButton->object.ActiveSelf() ? "finish_loading_offers" : "finish_loading");
        return true;
    }
    for (const Button* button : {canvas._doubleGunButton, canvas._levelEndCannonButton, canvas._tripleGunButton}) {
        const bool hasSlidIn = button->object.ActiveSelf() && button->transform.LocalPosition().x == 0;
        if (player.WantsVideos() && hasSlidIn && Player::CanTap(button) && player.FirstTime(button->object.name)) {
            return player.TryTap(button);
        }
    }
    return false;
}

bool DriveGun(Player& player) {
    const LevelEndController* levelEnd = CurrentLevelEnd();
    if (!levelEnd || !levelEnd->_levelEndMovement->IsMoving()) {
        return false;
    }
    const LevelEndMovement& gun = *levelEnd->_levelEndMovement;
    const float z = gun.transform.Position().z;
    float goal = ChooseLane(*levelEnd, player);
    if (IsBlockedBy<EndGamePlatformMiniChest>(goal, z) || IsBlockedBy<LevelEndTarget>(goal, z)) {
        // Just across the middle: from 4 to -1, from -4 or the middle to 1. An obstacle at 4 is
        // then 5 units aside, beyond the 4 that block.
        goal = goal > 0 ? -1 : 1;
    }

    const Vec2 screen = Screen::Size();
    // Outside the middle 80% of the width the finger would soon run out of screen, so it goes down
    // again at the centre.
    if (!player.IsDown() || std::abs(player.Finger().x / screen.x - 0.5F) > 0.4F) {
        player.Press(screen * Vec2(0.5F, 0.15F));
    }
    for (int frame = 0; frame < FramesPerDecision; ++frame) {
        const float off = goal - gun._forwardTransform->Position().x;
        player.MoveTo(player.Finger() +
                      Vec2(std::clamp(off * DragPerUnitOff, -FastestDrag, FastestDrag) * screen.x, 0));
    }
    ShootTheDrive(player, *levelEnd);
    // Later turns return at the top while the gun stands still, so this is the turn that sees it
    // stop. An up vector below 0.9 means a tilt of more than about 26 degrees.
    if (!gun.IsMoving()) {
        player.Release();
        player.Wait(0.7F);
        player.Shot(gun.transform.Up().y < 0.9F ? "finish_tipped_over" : "finish_stopped");
    }
    return true;
}

bool ClaimChest(Player& player) {
    const LevelEndChest* chest = CurrentLevelEnd() ? FindFirst<LevelEndChest>() : nullptr;
    if (!chest || !chest->_chestCam->ActiveSelf() || !player.FirstTime("chest")) {
        return false;
    }
    player.Shot("finish_chest");
    player.WaitUntil("the chest's popup", [chest] { return chest->_popupParent->ActiveSelf(); });
    player.Wait(0.6F);
    player.Shot("finish_chest_claim");
    player.Tap(*chest->_claimButton);
    return true;
}

} // namespace bw
