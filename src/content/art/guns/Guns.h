#pragma once

#include "engine/render/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

/// Every gun of the game, by id, as assets/data/weapons describes it. A broken file throws DataError when a gun is
/// first asked for; an unknown id throws GameError.
///
/// All guns point along +z. A level-end gun is about 5 long and mostly 1 to 2 wide, with its origin on the bore,
/// midway. A soldier's gun ("sniper_1" to "giant_killer_4") is about 3 long, with its origin in the middle of the grip.
///
///     SceneObject& gun = AddGun(rightHand, "commando_2");
///     flash.transform.SetParent(&gun.transform.Child(0), false);
namespace bw {

class SceneObject;
struct Framing;

/// Oldest first, eight to an era.
const std::vector<std::string>& LevelEndGunIds();
const std::vector<std::string>& SoldierGunIds();
bool HasGun(std::string_view id);

/// Makes an empty object the gun. Its first child is "Muzzle", where shots leave. A rotary gun has a second,
/// "Barrels", to be turned about z.
void BuildGun(SceneObject& root, std::string_view id);
/// The same, pointing along -z: the level end shows its guns turned round.
void BuildGunFacingBack(SceneObject& root, std::string_view id);
/// The same as `BuildGun` on a new child.
SceneObject& AddGun(SceneObject& parent, std::string_view id);
/// In the gun's own space.
Vec3 GunMuzzle(std::string_view id);

/// From the side, pointing right and a little up; 320 x 224.
SpritePtr GunPicture(std::string_view id);
Framing GunFraming();

} // namespace bw
