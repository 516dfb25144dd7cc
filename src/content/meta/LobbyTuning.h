#pragma once

#include "engine/scene/World.h"

#include <map>
#include <string>

namespace bw {

/// The lobby's numbers and messages, read from lobby/tuning.toml; broken data throws DataError.
class LobbyTuning final : public Service {
public:
    LobbyTuning();

    int moneyChestAmount = 0;
    int fireRatePrice = 0;
    int startYearPrice = 0;
    int fireRangePrice = 0;
    /// What runs across the play button, by level.
    std::map<int, std::string> news;
};

} // namespace bw
