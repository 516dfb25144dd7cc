#include "content/run/Level.h"

#include "content/merge/MergeTable.h"
#include "content/merge/MergeTableData.h"
#include "content/run/Hud.h"
#include "content/run/LevelLayout.h"
#include "content/run/RunTuning.h"
#include "content/run/Surroundings.h"
#include "content/run/level_end/LevelEnd.h"
#include "content/run/level_end/LevelEndLayout.h"
#include "content/run/level_end/LevelEndTuning.h"
#include "core/levels/LevelOrder.h"
#include "engine/scene/Scenes.h"
#include "run/formation/SnakeIsolater.h"

namespace bw {
namespace {

/// Behind what the run's camera sees at the start.
constexpr float TrackStart = -40;
/// Where the track meets the merge table.
constexpr float TableEdge = -3;
constexpr float FirstIslands = 10;
/// In a level that ends at its soldier gate, the track goes on into the fog.
constexpr float RunOut = 320;

float TrackEnd(const LevelLayout& layout) {
    return layout.finishZ ? *layout.finishZ : layout.soldierGate->z + RunOut;
}

void AddSurroundings(SceneObject& root, const LevelLayout& layout) {
    SceneObject& surroundings = root.AddChild("Surroundings");
    const float end = TrackEnd(layout);
    AddSea(surroundings, layout.theme);
    AddTrack(surroundings, layout.hasTable ? TableEdge : TrackStart, end);
    AddIslands(surroundings, layout.theme, FirstIslands, end);
}

} // namespace

void RegisterLevels() {
    // Read now, so that broken data is refused at start-up rather than in the first level that needs it.
    Use<RunTuning>();
    Use<MergeTableData>();
    Use<LevelEndTuning>();
    LevelEndLayouts();
    for (const std::vector<std::string>* addresses : Use<LevelOrder>().AddressLists()) {
        for (const std::string& address : *addresses) {
            const auto build = [layout = LevelLayout(LoadData(address))](SceneObject& root) {
                BuildLevel(root, layout);
            };
            Use<Scenes>().RegisterTemplate(address, build);
        }
    }
}

void BuildLevel(SceneObject& root, const LevelLayout& layout) {
    root.name = "Level";
    AddSurroundings(root, layout);
    for (const TrackPiece& piece : layout.pieces) {
        AddTrackPiece(root, piece);
    }
    if (layout.teachesDrag) {
        BuildMovementTutorial(root);
    }

    if (layout.hasTable) {
        BuildMergeTable(root);
    } else {
        root.AddChild("Preset").Add<SnakeIsolater>().startCount = layout.presetBullets;
    }

    if (layout.soldierGate) {
        BuildSoldierGate(root, *layout.soldierGate);
    }

    // Also where a mission ends the level: that win, too, moves the level end on to its next layout.
    BuildLevelEnd(root, TrackEnd(layout), layout.theme);
}

} // namespace bw
