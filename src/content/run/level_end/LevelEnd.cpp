#include "content/run/level_end/LevelEnd.h"

#include "content/art/Models.h"
#include "content/run/Surroundings.h"
#include "content/run/level_end/LevelEndCourse.h"
#include "content/run/level_end/LevelEndGun.h"
#include "content/run/level_end/LevelEndLayout.h"
#include "content/run/level_end/LevelEndModels.h"
#include "content/run/level_end/LevelEndOffers.h"
#include "content/run/level_end/LevelEndScreen.h"
#include "content/run/level_end/LevelEndTuning.h"
#include "engine/physics/Collider.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/WorldText.h"
#include "run/level_end/LevelEndCanvasController.h"
#include "run/level_end/LevelEndController.h"
#include "run/level_end/LevelEndPopups.h"
#include "run/level_end/layout/HighScoreSetter.h"

#include <array>

namespace bw {
namespace {

/// Time enough for the formation to slide to the middle before it stops.
constexpr float TriggerLead = 20;

/// Clouds far beyond the chest for the sky that a tall screen shows over the end of the course: the chest's camera
/// sees the higher ones over the prize, and the gun's camera the lower ones over the horizon from wherever on the
/// platforms the gun stops. A 9:16 screen has too little room for them.
void AddTallScreenSky(SceneObject& root, float chest, SceneryTheme theme) {
    constexpr float Beyond = 275;
    const std::array<CloudPlace, 3> places{CloudPlace{{-40, 84, chest + Beyond}, 1.6F},
                                           CloudPlace{{42, 60, chest + Beyond}, 1.5F},
                                           CloudPlace{{-30, 38, chest + Beyond}, 1.4F}};
    AddTallScreenClouds(root, theme, places);
}

void AddSurroundings(SceneObject& level, SceneObject& root, SceneryTheme theme) {
    const float start = root.transform.LocalPosition().z;
    const float chest = Use<LevelEndTuning>().ChestLineZ() + ChestDistance;
    AddTrack(level, start, start + chest - 11);
    AddIslands(level, theme, start, start + chest - 25);
    AddIslands(level, theme, start + chest + 25, start + chest + 150);
    AddModel(root, "level_end/terrace", LevelEndModels::Terrace, {0, 0, chest});
    AddTallScreenSky(root, chest, theme);
    AddModel(root, "level_end/chequered_line", LevelEndModels::ChequeredLine, {0, 0, 2});
    AddModel(root, "level_end/finish_flags", LevelEndModels::FinishFlags, {0, 0, 2});
}

void AddRecordFlag(SceneObject& root, SceneObject& gun) {
    SceneObject& flag =
        AddModel(root, "level_end/record_flag", LevelEndModels::RecordFlag, {0, 0, HighScoreSetter::NoRecord});
    flag.AddChild("Label", {TrackHalfWidth - 1.7F, 8.2F, -0.15F}).Add<WorldText>("BEST", 1.4F);
    auto& record = flag.Add<HighScoreSetter>();
    record._parentTransform = root.transform;
    record._gunTransform = gun.transform;
}

/// From behind the formation and a little aside, to show the weapon's outline.
SceneObject& AddLoadingCamera(SceneObject& root) {
    SceneObject& camera = root.AddChild("LoadingCamera", {11.5F, 13, -11.5F}, {22, -35, 0});
    camera.Add<VirtualCamera>();
    camera.SetActive(false);
    return camera;
}

} // namespace

LevelEndController& BuildLevelEnd(SceneObject& level, float z, SceneryTheme theme) {
    const LevelEndTuning& tuning = Use<LevelEndTuning>();
    SceneObject& root = level.AddChild("LevelEnd", {0, 0, z});
    AddSurroundings(level, root, theme);
    root.Add<BoxCollider>(Vec3(2 * TrackWidth, 12, 2), Vec3(0, 4, -TriggerLead)).SetTrigger(true);

    auto& controller = root.Add<LevelEndController>();
    controller._totalFillDuration = tuning.loadingSeconds;
    controller._bulletAnimationPoolCount = tuning.loadingIcons;
    controller._finishLine = root.transform;
    controller._gunParent = root.AddChild("LoadedBullets").transform;
    controller._loadingCam = AddLoadingCamera(root);
    controller._levelEndPopups = AddLevelEndPopups(root);
    AddRecordFlag(root, AddLevelEndGun(root, controller));

    LevelEndCanvasController& canvas = AddLevelEndScreen(root);
    for (const LevelEndLayout& layout : LevelEndLayouts()) {
        controller._levelEndPrefabs.emplace_back([&layout, &canvas](SceneObject& course) -> LevelEndPrefab& {
            return BuildLevelEndCourse(course, layout, canvas);
        });
    }
    return controller;
}

} // namespace bw
