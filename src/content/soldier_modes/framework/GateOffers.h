#pragma once

namespace bw {

class PopUpOffer;
class SceneObject;
class SoldierTransitionWeaponOffer;

/// The offer before a mission. `root` is the soldier loader's object; the screen is built under it.
SoldierTransitionWeaponOffer& BuildWeaponOffer(SceneObject& root);

/// The offer after a mission, with the SoldierTransitionOffer that fills it.
PopUpOffer& BuildLootOffer(SceneObject& root);

} // namespace bw
