#pragma once

#include "engine/render/Sprite.h"
#include "run/level_end/layout/FillingGate.h"

namespace bw {

/// A gate that, once filled, plays a video for a merge block. In variant 0 it stands only on every third level.
class LevelEndButtonRvGate final : public FillingGate {
public:
    static constexpr int HighestButtonLevel = 6;

    /// The block's dark outline, which the first fill image covers.
    Ref<UiImage> _blackImage;
    /// The blocks' pictures from level 1 up.
    std::array<SpritePtr, HighestButtonLevel> _buttonSprites;

    /// Puts the block into the merge inventory.
    void GiveButtonRv();

private:
    void OnCreate() override;
    void OnStart() override;
    void GivePrize() override;
    bool PunchesWhenFilled() const override { return false; }

    int _buttonLevel = 0;
};

} // namespace bw
