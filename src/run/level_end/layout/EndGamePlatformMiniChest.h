#pragma once

#include "run/level_end/layout/DropMoney.h"
#include "run/level_end/layout/EndGameBarrier.h"

namespace bw {

/// A small chest that a layout may put anywhere, with hit points of its own. It stops the gun as a platform does.
class EndGamePlatformMiniChest final : public EndGameBarrier {
private:
    void GiveReward() override { _dropMoney->Drop(); }
};

} // namespace bw
