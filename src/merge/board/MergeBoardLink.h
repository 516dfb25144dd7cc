#pragma once

#include "merge/board/MergeController.h"
#include "run/level_end/MergeTableLink.h"

namespace bw {

/// Answers the level end's questions about the table. It must not be hidden with the board, or it would not be found.
class MergeBoardLink final : public MergeTableLink {
public:
    SpritePtr GetCurrentBuyButtonSprite() const override {
        return MergeController::Instance()->GetCurrentBuyButtonSprite();
    }
};

} // namespace bw
