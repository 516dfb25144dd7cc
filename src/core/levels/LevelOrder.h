#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/World.h"

#include <string>
#include <vector>

namespace bw {

class DataNode;

/// The lists of level addresses and the soldiers' playing orders, read from level_order.toml; broken data throws
/// DataError. No list is empty. LevelManager picks from them.
class LevelOrder final : public Service {
public:
    static constexpr int TutorialLevels = 2;
    static constexpr int OnboardingLevels = 3;

    LevelOrder();
    explicit LevelOrder(const DataNode& file);

    std::vector<std::string> tutorialLevelAddresses;
    std::vector<std::string> longLevelAddresses;
    std::vector<std::string> bonusLevelAddresses;
    std::vector<std::string> onboardingAddresses;
    std::vector<std::string> shortLevelAddresses;
    std::vector<std::string> soldierLevelAddresses;
    /// By variant. Each names all nine soldiers.
    std::array<std::vector<SoldierType>, 3> soldierPlayerOrders;

    /// The six address lists.
    std::array<std::vector<std::string>*, 6> AddressLists();
};

} // namespace bw
