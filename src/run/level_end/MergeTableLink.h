#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"

namespace bw {

/// What the level end needs of the merge table, which supplies it. `Instance()` is empty in a level without a table.
class MergeTableLink : public Singleton<MergeTableLink> {
public:
    /// A block of that level was won, and belongs in the merge inventory.
    static inline Event<int> OnBlockWon;

    /// The picture of the block that a merge button buys at present.
    virtual SpritePtr GetCurrentBuyButtonSprite() const = 0;
};

} // namespace bw
