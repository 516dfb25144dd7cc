/*
 * Turns a level's data into a LevelLayout and refuses one that cannot be played through. Single
 * values are read in the initialiser list; the body then checks how they fit together and reads
 * the pieces.
 */
#include "content/run/LevelLayout.h"

namespace bw {
namespace {

constexpr float ShortestRun = 100;

std::optional<float> ReadPlace(const DataNode& level, std::string_view key) {
    return level.Has(key) ? std::optional(level.Table(key).Float("z", AtLeast(ShortestRun))) : std::nullopt;
}

} // namespace

LevelLayout::LevelLayout(const DataNode& level)
    : theme(ReadSceneryTheme(level)), hasTable(level.Bool("table", false)),
      presetBullets(hasTable ? 0 : level.Int("preset", AtLeast(1))), teachesDrag(level.Bool("teaches_drag", false)),
      soldierGate(ReadSoldierGate(level)), finishZ(ReadPlace(level, "finish")) {
    level.AllowOnly({"theme", "table", "preset", "teaches_drag", "soldier_gate", "finish", "pieces"});
    const std::optional<float> soldierGateZ = ReadPlace(level, "soldier_gate");
    if (!finishZ && !soldierGateZ) {
        level.Fail("finish", "a finish or a soldier gate, to end the level");
    }
    // An empty optional compares less than any value, so a level without a soldier gate passes.
    if (finishZ && soldierGateZ >= finishZ) {
        level.Fail("soldier_gate", "a place before the finish");
    }
    const float end = finishZ ? *finishZ : *soldierGateZ;
    for (const DataNode& item : level.Items("pieces")) {
        // Each piece's z is bounded below by the one before, which keeps the list in rising order.
        pieces.push_back(ReadTrackPiece(item, Between(pieces.empty() ? 0 : pieces.back().z, end)));
    }
}

} // namespace bw
