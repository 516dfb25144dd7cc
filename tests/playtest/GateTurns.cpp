/*
 * Handles the two moments around a soldier mission that need no aiming: the weapon offer and the
 * gate. Each function first checks the game state and returns false without touching the player if
 * its moment has not come; otherwise it plays a little and returns true.
 */
#include "playtest/GateTurns.h"

#include "core/flow/GameManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/WorldText.h"
#include "playtest/Player.h"
#include "soldier_modes/framework/gate/SoldierTransition.h"
#include "soldier_modes/framework/gate/SoldierTransitionWeaponOffer.h"

namespace bw {
namespace {

bool IsInState(GameState state) {
    const auto game = GameManager::Instance();
    return game && game->gameState == state;
}

} // namespace

bool AnswerWeaponOffer(Player& player) {
    if (!IsInState(GameState::SoldierModWeaponPopup)) {
        return false;
    }
    const auto& offer = *FindFirst<SoldierTransitionWeaponOffer>();
    player.Release();
    player.Wait(0.6F);
    player.Shot("offer_weapon");
    // The first time is asked about only if the player wants videos, so it is not used up
    // otherwise. Later offers go for the gem button.
    const bool triesVideo = player.WantsVideos() && player.FirstTime("weapon video");
    // If the chosen button cannot be tapped, the offer is closed, so the player does not get stuck
    // on it.
    if (!player.TryTap(triesVideo ? offer._unlockWeaponWithAd : offer._unlockWeaponWithGem)) {
        player.Tap(*offer._closeButton);
    }
    player.Frame();
    return true;
}

bool WatchGate(Player& player) {
    const SoldierTransition* gate = IsInState(GameState::SoldierMod) ? FindFirst<SoldierTransition>() : nullptr;
    if (!gate) {
        return false;
    }
    const auto shoot = [&player](bool hasBegun, float delay, const std::string& name) {
        // Checks the stage before the name, so a stage that has not begun keeps its first time for
        // a later call.
        if (hasBegun && player.FirstTime(name)) {
            player.Wait(delay);
            player.Shot(name);
            return true;
        }
        return false;
    };
    player.Release();
    // Stops at the first picture taken, so one call takes one at most. Payment has begun once the
    // text no longer starts with "0/", as in "3/20".
    const bool hasShot = shoot(true, 0.1F, "gate_arrival") ||
                         shoot(!gate->_bulletCostText->GetText().starts_with("0/"), 0.65F, "gate_paying") ||
                         shoot(gate->_goText->object.ActiveSelf(), 0.3F, "gate_go") ||
                         shoot(!gate->_ammoBox->object.ActiveSelf(), 0.1F, "gate_swing") ||
                         shoot(gate->_confetti->IsAlive(), 0.58F, "gate_stars");
    // Taking a picture has already let time pass; without one, this frame keeps the game moving.
    if (!hasShot) {
        player.Frame();
    }
    return true;
}

} // namespace bw
