#pragma once

#include "engine/scene/World.h"
#include "engine/storage/DataNode.h"

#include <map>
#include <string>

namespace bw {

/// The lobby's numbers, messages and scenery, read from assets/data/lobby; broken data throws DataError.
class LobbyTuning final : public Service {
public:
    LobbyTuning();

    int moneyChestAmount = 0;
    int fireRatePrice = 0;
    int startYearPrice = 0;
    int fireRangePrice = 0;
    /// What runs across the play button, by level.
    std::map<int, std::string> news;
    /// The scenery behind the stand, and around the preview of a level.
    DataNode campPlace;
    DataNode previewPlace;
};

} // namespace bw
