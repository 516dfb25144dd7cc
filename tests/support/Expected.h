#pragma once

#include "engine/render/RenderScene.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace bw {

/// The sprites that the scene expects to show, in the order in which they would be painted ahead.
inline std::vector<SpritePtr> ExpectedNow() {
    std::vector<SpritePtr> sprites;
    for (const auto& sprite : Use<RenderScene>().ExpectedSprites()) {
        sprites.push_back(sprite.lock());
    }
    return sprites;
}

} // namespace bw
