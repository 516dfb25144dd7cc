#pragma once

#include "content/art/scenery/Scenery.h"
#include "content/run/pieces/TrackPiece.h"
#include "content/soldier_modes/framework/SoldierGate.h"
#include "engine/storage/DataNode.h"

#include <optional>
#include <vector>

namespace bw {

/// A level as its file under assets/data/levels lays it out. Reading a broken one throws DataError.
///
///     theme = "desert"                        # of the sea and its islands; see Scenery.h
///     table = true                            # starts at the merge table; or `preset = 36`, with so many bullets
///     teaches_drag = true                     # optional
///     soldier_gate = { z = 400, cost = 20 }   # a level has a soldier gate, a finish or both
///     finish = { z = 800 }
///     pieces = [{ z = 70, kind = "money", x = -4, count = 5 }]   # by rising z; see TrackPiece.h
struct LevelLayout {
    explicit LevelLayout(const DataNode& level);

    SceneryTheme theme;
    bool hasTable;
    int presetBullets;
    bool teachesDrag;
    std::optional<SoldierGatePlan> soldierGate;
    std::optional<float> finishZ;
    std::vector<TrackPiece> pieces;
};

} // namespace bw
