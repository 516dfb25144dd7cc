#pragma once

#include "engine/render/Sprite.h"

namespace bw {

/// The game's logo: its name in brass and foam, under a bullet that trails a wake.
SpritePtr LogoSprite();

} // namespace bw
