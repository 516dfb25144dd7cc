#include "content/LevelScene.h"

#include "content/art/ui/Fades.h"
#include "content/core/LevelManagers.h"
#include "content/core/SceneBasics.h"
#include "content/run/Formation.h"
#include "content/run/Hud.h"
#include "content/run/results/ResultPanels.h"
#include "content/soldier_modes/framework/MissionHud.h"
#include "core/flow/GameManager.h"
#include "core/levels/LevelLoader.h"
#include "merge/board/MergeSaveSystem.h"

namespace bw {

void BuildLevelScene(SceneObject& root) {
    BuildLevelSceneAround(root, [](SceneObject& level) { level.Add<LevelLoader>(); });
}

// Components are created, enabled and started in the order they are added here, and hear events in that order too.
void BuildLevelSceneAround(SceneObject& root, const Template<>& content) {
    // First: the save manager, whose start restores the merge board, then the roster and `OnSceneLoaded`.
    const SceneBasics basics = BuildSceneBasics(root);
    BuildLevelManagers(root, basics);

    BuildFormation(root);
    BuildHud(root);
    Ui::AddOpeningFade(root);

    // The merge table is the level's, but the inventory is kept in every level.
    root.AddChild("MergeSaveSystem").Add<MergeSaveSystem>();

    BuildTutorialOverlay(root);

    // The level's own content, whose hooks run here: it may rely on everything above having been created.
    content(root.AddChild("Content"));

    // The result panels. They must hear a level end before the game manager does, while the level index is still that
    // of the level played: the first level's gift depends on it.
    BuildResultPanels(root);

    root.AddChild("GameManager").Add<GameManager>();
}

} // namespace bw
