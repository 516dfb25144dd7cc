#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

/// What particles are made of: shared, about one unit across, and white unless said otherwise.
namespace bw::EffectShapes {

SpritePtr Dot();
SpritePtr Halo();
SpritePtr Ring();
/// Four long thin points.
SpritePtr Glint();
SpritePtr Star();
/// The jagged flash of a comic strip.
SpritePtr Bang();
SpritePtr Rays();
/// A red badge with an exclamation mark.
SpritePtr AlertMark();

/// Half lit and half glowing, so that its shaded side stays soft.
MeshPtr Puff();
MeshPtr Flame();
MeshPtr Brick();
MeshPtr Shard();
MeshPtr Casing();

} // namespace bw::EffectShapes
