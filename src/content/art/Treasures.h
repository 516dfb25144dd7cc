#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

/// The small things that turn up all over the game: the bullet, the currencies and the chests. Meshes are cached.
///
///     pickup.Add<MeshRenderer>(DiamondMesh());
namespace bw {

class SceneObject;

/// Stands on its origin, 0.6 across and 1.5 tall, tip up. 30 triangles, and 12 when far away or a shadow.
MeshPtr BulletMesh();
/// The same bullet, rounder and with a rim, for where there are only a few, close up.
MeshPtr FineBulletMesh();

// The currencies are centred on their origin and about 1.6 across. The flat ones face along z.
MeshPtr MoneyMesh();
MeshPtr DiamondMesh();
MeshPtr StarMesh();
MeshPtr MergeButtonMesh();

enum class ChestTrim { Wood, Iron, Gold, Gem, Army, Skull };

/// The lid's local pitch when it stands open.
inline constexpr float ChestOpenPitch = 110;

/// Makes an empty object a closed chest, 4 wide, 3.2 tall and 2.8 deep, standing on its origin with the lock towards
/// -z and treasure inside. Returns the child "Lid", which turns about its hinge.
SceneObject& BuildChest(SceneObject& root, ChestTrim trim);
SpritePtr ChestPicture(ChestTrim trim);

} // namespace bw
