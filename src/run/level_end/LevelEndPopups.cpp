/*
 * Chooses the offers made before the gun starts and asks them one after another. ShowPopup draws
 * up the list and returns at once; ShowOffers then runs as a routine and reports through the
 * shared flag, on which the loading sequence waits.
 */
#include "run/level_end/LevelEndPopups.h"

#include "core/save/SaveManager.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Random.h"
#include "run/level_end/LevelEndController.h"
#include "run/level_end/PopUpOffer.h"

namespace bw {

void LevelEndPopups::ShowPopup(const IteratorPassableValue<bool>& responded) {
    // The year offer is in the list whatever the player owns, so there is at least one to show.
    std::vector<Template<PopUpOffer>> candidates{_permanentYear};
    if (SaveManager::Instance()->LevelEndData().AdditionalWeaponCount == 0) {
        candidates.push_back(_doubleShootOffer);
    }
    if (!SaveManager::Instance()->HasLevelEndCannon()) {
        candidates.push_back(_cannonOffer);
    }
    Random::Stream().Shuffle(candidates);
    // Cut after the shuffle, so any of three can be the one left out. The minimum keeps a list of
    // one from being padded with an empty template.
    candidates.resize(std::min<std::size_t>(candidates.size(), 2));
    StartRoutine(ShowOffers(std::move(candidates), responded));
}

void LevelEndPopups::ExpectPictures() const {
    for (const SpritePtr& picture : _pictures) {
        Use<RenderScene>().ExpectSoon(picture);
    }
    Use<RenderScene>().ExpectSoon(LevelEndController::Instance()->GetNextLevelWeaponSprite());
}

// Both arguments are taken by value because the routine outlives the call to ShowPopup.
Routine LevelEndPopups::ShowOffers(std::vector<Template<PopUpOffer>> offers, IteratorPassableValue<bool> responded) {
    for (const Template<PopUpOffer>& prefab : offers) {
        // Ask ends when the panel closes, accepted or declined, so two offers are never open
        // together.
        co_await Instantiate(prefab, _spawnRoot).Ask();
    }
    responded.Value() = true;
}

} // namespace bw
