#pragma once

#include "content/meta/rewards/BaseModels.h"
#include "engine/scene/World.h"
#include "meta/chests/ChestReward.h"

namespace bw {

class DataNode;

/// The chests, the wheel's prizes, the skull gifts, the bonus events and the bases, read from lobby/rewards.toml and
/// bases/; broken data throws DataError. Rules point into it, which is safe for as long as the world lasts.
class RewardsData final : public Service {
public:
    struct BonusEvent {
        int unlockLevel;
        SoldierType soldier;
        std::string title;
        std::string text;
    };

    RewardsData();
    explicit RewardsData(const DataNode& file);

    std::vector<ConstantChestReward> shopChests;
    ConstantChestReward goldenChest, skullChest, baseChest;
    int goldenAdGoal;
    std::vector<ChestRewardData> wheelPrizes;
    std::vector<int> skullThresholds;
    std::vector<BonusEvent> events;
    std::vector<int> stageRequirements;
    std::vector<BasePlan> bases;
};

} // namespace bw
