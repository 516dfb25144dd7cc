#pragma once

#include "engine/storage/DataNode.h"
#include "run/track/Gate.h"

#include <optional>

namespace bw {

class ModelCatalog;

/// One entry of a level's `pieces`. Each has a `kind` and a `z`; x runs from -8 to 8.
///
///     gates    left, right       each `{ type = "Width" or "Length", by = 20 }`; a negative `by` takes bullets
///     gate     gate, x, width    a single one
///     money, diamonds            `count` of them in a line from x, 4 apart, drifting to `to_x`; `y` on a bridge
///     bullets  amount            the same for packs of that many bullets; `ghost = true` adds them unseen
///     spikes   x, width
///     saw      x
///     barrels  x, count          side by side
///     doors    x                 a button, and 34 further on the doors across the track that it opens
///     trap     x                 a button, and 30 further on the spikes across the track that it folds away
///     bridge   x, width, length  a ramp of 14, then a deck, 2.2 high, that one can also pass under
///     lights   count             floor strips that light up
///     crowd    x, width, count   an even count, of which each bullet fells two
///     wall     x, width, count
///     tower    x, count          beside the track on the side of x; its range covers that half
///     cannon   x, count          beside the track on the side of x; once fed, it clears the barrels beyond it
///
/// A gate, spikes or a saw with a `to_x` patrol there and back, in `seconds` each way. What knocks bullets out takes a
/// `limit`, the most that each of its parts takes on the early levels.
struct TrackPiece {
    struct GateOffer {
        Gate::GateType type = Gate::GateType::Length;
        int by = 0;
    };

    void (*build)(SceneObject& root, const TrackPiece& piece) = nullptr;
    float x = 0;
    float y = 0;
    float z = 0;
    float width = 0;
    float length = 0;
    int count = 0;
    int amount = 0;
    bool isGhost = false;
    std::optional<int> limit;
    std::optional<float> toX;
    float seconds = 0;
    /// Left to right.
    std::vector<GateOffer> gates;
};

/// Throws DataError for a broken entry, or one whose z is not within `stretch`.
TrackPiece ReadTrackPiece(const DataNode& entry, Limits stretch);

SceneObject& AddTrackPiece(SceneObject& parent, const TrackPiece& piece);

/// "track/": the pieces that have a model of their own.
void AddTrackModels(ModelCatalog& catalog);

} // namespace bw
