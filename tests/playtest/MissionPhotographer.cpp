/*
 * Takes one shot of each notable moment in a mission by watching its state after every frame. The
 * constructor hooks into the player's afterFrame and the destructor puts the earlier callback
 * back, so the object must stay in place and be destroyed before the player.
 */
#include "playtest/MissionPhotographer.h"

#include "playtest/Player.h"
#include "soldier_modes/framework/damage/BuildingPart.h"
#include "soldier_modes/framework/damage/TNT.h"
#include "soldier_modes/framework/mission/ModMap.h"
#include "soldier_modes/framework/mission/SoldierModData.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"
#include "soldier_modes/scope/ScopeController.h"

namespace bw {
namespace {

bool IsLoose(const Ref<const BuildingPart>& chunk) {
    return chunk && !chunk->object.Require<Rigidbody>().IsKinematic();
}

} // namespace

MissionPhotographer::MissionPhotographer(Player& player, const SoldierModeController& mission, std::string name)
    : _player(player), _mission(mission), _name(std::move(name)), _earlierAfterFrame(player.afterFrame),
      _enemiesAtStart(mission.SpawnedModMap->AliveEnemies().size()) {
    for (const BuildingPart* part : mission.object.GetAllInChildren<BuildingPart>()) {
        // Parts of a barrel are left out, so that a burst barrel does not count as a collapse.
        if (!part->object.Parent()->Get<TNT>()) {
            _chunks.emplace_back(part);
        }
    }
    player.afterFrame = [this] {
        if (_earlierAfterFrame) {
            _earlierAfterFrame();
        }
        // The mission may be gone while the hook is still set.
        if (_mission) {
            Watch();
        }
    };
}

MissionPhotographer::~MissionPhotographer() {
    _player.afterFrame = _earlierAfterFrame;
}

void MissionPhotographer::Watch() {
    const SoldierModData& data = *_mission->_soldierModData;
    const auto* gun = dynamic_cast<const SniperModData*>(&data);
    const auto* aiming = _mission->object.Get<AimingController>();
    // A gun has fired once its magazine is below full; for other soldiers a finger on the screen
    // counts.
    const bool hasFired = gun ? gun->InGameMagazine.Get() < gun->MagazineSize.Get() : _player.IsDown();
    const std::size_t enemies = _mission->SpawnedModMap->AliveEnemies().size();

    When(true, "start", 64);
    When(_mission->object.Get<ScopeController>() && aiming->IsAiming(), "scope", 30);
    When(hasFired, "fire", gun ? 2 : 8);
    When(hasFired, "impact", 26);
    When(enemies < _enemiesAtStart, "kill", 10);
    When(enemies < _enemiesAtStart, "aftermath", 45);
    When(std::ranges::any_of(_chunks, IsLoose), "collapse", 16);
    // The half is rounded down: of 5 enemies, 2 may be left.
    When(enemies <= _enemiesAtStart / 2, "midway", 45);
    When(data.RemainingHealthRatio() < 1, "hurt", 6);
    When(aiming && aiming->IsReloading(), "reload", 60);
    When(enemies == 0, "won", 14);
    for (auto& [moment, frames] : _framesUntil) {
        // A delay of 2 is counted down in the same call that sets it, so the shot falls two frames
        // later. The count then goes negative, which keeps the shot from repeating.
        if (frames-- == 0) {
            _player.Shot(_name + "_" + moment);
        }
    }
}

void MissionPhotographer::When(bool hasCome, const std::string& moment, int frames) {
    if (hasCome) {
        // try_emplace leaves an existing entry alone, so only the first time a moment comes starts
        // its countdown.
        _framesUntil.try_emplace(moment, frames);
    }
}

} // namespace bw
