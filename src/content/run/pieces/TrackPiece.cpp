/*
 * Turns one entry of a level's data into a TrackPiece, and a piece into scene objects.
 * ReadTrackPiece finds the entry's kind in a table of builders and permitted keys, reads the
 * values within their ranges and stores the builder in the piece. AddTrackPiece then makes a child
 * at the piece's position and calls the stored builder, so it needs a piece whose `build` is set.
 * AddTrackModels takes the same two steps with minimal entries to fill the catalog.
 */
#include "content/run/pieces/TrackPiece.h"

#include "content/art/ModelCatalog.h"
#include "content/run/Surroundings.h"
#include "content/run/pieces/PieceBuilders.h"
#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "run/track/Patrol.h"

namespace bw {
namespace {

using namespace Pieces;

constexpr Limits OnTheTrack = Between(-TrackHalfWidth, TrackHalfWidth);
/// The crowds' pool must serve four of the largest at once.
constexpr int LargestCrowd = 60;

struct PieceKind {
    std::string_view name;
    void (*build)(SceneObject& root, const TrackPiece& piece);
    /// Beside `kind` and `z`.
    std::vector<std::string_view> keys;
};

// ReadTrackPiece walks a row's keys in this order to collect the gates, so "left" must stay ahead
// of "right".
const std::vector<PieceKind> Kinds{
    {"gates", BuildGatePair, {"left", "right"}},
    {"gate", BuildSingleGate, {"gate", "x", "width", "to_x", "seconds"}},
    {"money", BuildMoney, {"x", "y", "count", "to_x"}},
    {"diamonds", BuildDiamonds, {"x", "y", "count", "to_x"}},
    {"bullets", BuildBulletPacks, {"x", "y", "count", "to_x", "amount", "ghost"}},
    {"spikes", BuildSpikes, {"x", "width", "limit", "to_x", "seconds"}},
    {"saw", BuildSaw, {"x", "limit", "to_x", "seconds"}},
    {"barrels", BuildBarrels, {"x", "count", "limit"}},
    {"doors", BuildDoors, {"x", "limit"}},
    {"trap", BuildTrap, {"x", "limit"}},
    {"bridge", BuildBridge, {"x", "width", "length"}},
    {"lights", BuildLights, {"count"}},
    {"crowd", BuildCrowd, {"x", "width", "count"}},
    {"wall", BuildWall, {"x", "width", "count"}},
    {"tower", BuildTower, {"x", "count"}},
    {"cannon", BuildCannon, {"x", "count", "limit"}},
};

// The names are listed in the table's order, so the chosen index is also the row in Kinds.
const PieceKind& ReadKind(const DataNode& entry) {
    std::vector<std::string_view> names(Kinds.size());
    std::ranges::transform(Kinds, names.begin(), &PieceKind::name);
    const PieceKind& kind = Kinds[entry.Choice<std::size_t>("kind", names)];

    std::vector<std::string_view> keys = kind.keys;
    keys.insert(keys.end(), {"kind", "z"});
    entry.AllowOnly(keys);
    return kind;
}

TrackPiece::GateOffer ReadGate(const DataNode& gate) {
    gate.AllowOnly({"type", "by"});
    return {gate.Choice<Gate::GateType>("type", {"Length", "Width"}), gate.Int("by", Between(-999, 999))};
}

} // namespace

// ReadKind must come first: it holds the entry to the keys of its kind. The reads below are the
// same for all kinds, and a key that a kind does not take falls back to its default.
TrackPiece ReadTrackPiece(const DataNode& entry, Limits stretch) {
    const PieceKind& kind = ReadKind(entry);
    TrackPiece piece;
    piece.build = kind.build;
    piece.x = entry.Float("x", 0.0F, OnTheTrack);
    piece.y = entry.Float("y", 0.0F, AtLeast(0));
    piece.z = entry.Float("z", stretch);
    piece.width = entry.Float("width", TrackHalfWidth, Between(2, TrackWidth));
    piece.length = entry.Float("length", 30.0F, AtLeast(2));
    piece.count = entry.Int("count", 1, Between(1, 200));
    piece.amount = entry.Int("amount", 3, AtLeast(1));
    piece.isGhost = entry.Bool("ghost", false);
    piece.seconds = entry.Float("seconds", 1.5F, AtLeast(0.1));
    if (entry.Has("limit")) {
        piece.limit = entry.Int("limit", Between(1, 999));
    }
    // Stays empty without the key, which is how AddPatrol tells a piece that stands still.
    if (entry.Has("to_x")) {
        piece.toX = entry.Float("to_x", OnTheTrack);
    }
    for (const std::string_view key : kind.keys) {
        if (key == "gate" || key == "left" || key == "right") {
            piece.gates.push_back(ReadGate(entry.Table(key)));
        }
    }
    // The default count of 1 is odd, so a crowd that leaves `count` out fails here too, as do 7
    // and 62, while 60 passes.
    if (kind.build == BuildCrowd && (piece.count % 2 != 0 || piece.count > LargestCrowd)) {
        entry.Fail("count", "an even number up to " + std::to_string(LargestCrowd));
    }
    return piece;
}

SceneObject& AddTrackPiece(SceneObject& parent, const TrackPiece& piece) {
    SceneObject& root = parent.AddChild("Piece", {piece.x, piece.y, piece.z});
    piece.build(root, piece);
    return root;
}

void AddTrackModels(ModelCatalog& catalog) {
    for (const std::string kind :
         {"bullets", "spikes", "saw", "barrels", "doors", "bridge", "wall", "tower", "cannon"}) {
        // Only kinds that can be read from their defaults fit in this list; "crowd" would fail for
        // its odd count. The lambda copies the piece, which ends with each turn of the loop.
        const TrackPiece piece = ReadTrackPiece(ParseData("z = 0\nkind = '" + kind + "'"), {});
        catalog.Add("track/" + kind, [piece](SceneObject& root) { AddTrackPiece(root, piece); },
                    {.angles = {25, -25, 0}});
    }
}

// Puts the whole object on the trigger layer. The box is 4 high and its center is raised by 2, so
// it stands on the height of `offset`; the second part of `widthAndDepth` runs along z.
Collider& Pieces::AddFormationTrigger(SceneObject& object, Vec2 widthAndDepth, Vec3 offset) {
    constexpr float Height = 4;
    object.SetLayer(Layers::FormationTrigger);
    const Vec3 size(widthAndDepth.x, Height, widthAndDepth.y);
    return object.Add<BoxCollider>(size, offset + Axis::Up * (Height / 2)).SetTrigger(true);
}

// Without a `to_x` the piece gets no Patrol, and its `seconds` have no effect.
void Pieces::AddPatrol(SceneObject& object, const TrackPiece& piece) {
    if (piece.toX) {
        auto& patrol = object.Add<Patrol>();
        patrol._x = *piece.toX;
        patrol._time = piece.seconds;
    }
}

} // namespace bw
