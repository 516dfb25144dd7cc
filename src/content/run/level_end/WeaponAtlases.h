#pragma once

#include "engine/render/Texture.h"

/// The paint jobs of the late level-end weapons: tiling patterns that multiply a gun's own colours.
namespace bw::WeaponAtlases {

TexturePtr Frost();
TexturePtr Tiger();
TexturePtr Harlequin();

} // namespace bw::WeaponAtlases
