#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "meta/chests/ChestRewardData.h"

namespace bw {

class ClipPlayer;

/// A kind of chest: how it looks, what it costs and what comes out of it. The lobby's data owns the chests for as
/// long as the world lasts.
class ChestReward {
public:
    virtual ~ChestReward() = default;

    SpritePtr ChestSprite;
    /// The model, whose clip opens it.
    Template<ClipPlayer> ChestPrefab;
    std::string ChestName;
    std::string Description;
    /// In money; the shop opens a chest of price 0 for a video.
    int Price = 0;

    /// Draws the contents, without granting them.
    virtual std::vector<ChestRewardData> GetChestRewards() const = 0;
};

/// A chest with fixed rows, each of which yields at most one reward. Of the bundles, only the first that still holds
/// something new is given.
class ConstantChestReward final : public ChestReward {
public:
    std::vector<ChestRewardData> _chestRewards;

    std::vector<ChestRewardData> GetChestRewards() const override;
    /// False only when it holds nothing but bundles that the player owns.
    bool HasAvailableReward() const;
};

} // namespace bw
