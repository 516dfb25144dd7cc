/*
 * Builds a short level in which one soldier's mission can be tried without playing up to it.
 * BuildTestScene hands BuildTestLevel to the common level scene, which supplies what surrounds a
 * level. The track runs from the formation's start through a single gate to the level end. The
 * gate is built before the loader, which needs a reference to it, while GodMod receives the
 * soldier to test and the panel's readout.
 */
#include "content/devtools/TestScene.h"

#include "content/LevelScene.h"
#include "content/art/ui/UiKit.h"
#include "content/run/Surroundings.h"
#include "content/run/level_end/LevelEnd.h"
#include "content/soldier_modes/framework/GateOffers.h"
#include "content/soldier_modes/framework/SoldierGate.h"
#include "core/soldiers/SoldiersHolder.h"
#include "devtools/test_scene/GodMod.h"
#include "devtools/test_scene/GodModSoldierLoader.h"
#include "run/formation/SnakeIsolater.h"
#include "soldier_modes/framework/gate/SoldierTransition.h"

namespace bw {
namespace {

constexpr SceneryTheme Theme = SceneryTheme::Meadow;
// Lies behind zero, where the islands begin, so there is track under and behind the formation's
// start.
constexpr float TrackStart = -40;
/// Far enough for the mission to be in place when the formation comes.
constexpr float GateZ = 70;
// Leaves 100 units of track between the gate and the level end.
constexpr float FinishZ = 170;
constexpr int Bullets = 48;
constexpr int GateCost = 15;

/// The panel hangs under the health bar, where the missions have mostly sky.
void BuildGodMod(SceneObject& root, SoldierType soldier) {
    auto& godMod = root.Add<GodMod>();
    // The soldier under test is told to GodMod alone; the loader gets the missions of every type.
    godMod._testSoldier = soldier;

    Canvas& screen = Ui::AddScreen(root, "TestPanel", Ui::Order::Toast);
    UiImage& plate = Ui::AddBox(screen, Ui::TopLeft(130, 290, 220, 130), Ui::ShadeColor);
    Ui::AddLabel(plate, Ui::Top(0, 32, 200, 44), "MAPS WON", Ui::Size::Small);
    // Blank at first: GodMod holds the label and so can write the number into it.
    godMod._soldierLevel = Ui::AddLabel(plate, Ui::Bottom(0, 42, 200, 70), "", Ui::Size::Heading, Palette::Brass);
    Ui::AddButton(screen, Ui::TopLeft(130, 418, 220, 104), {.text = "RESET", .color = Palette::Blue})
        .button.onClick.Subscribe(&godMod, &GodMod::ResetScene);
}

void BuildTestLevel(SceneObject& level, SoldierType soldier) {
    BuildGodMod(level.AddChild("GodMod"), soldier);
    AddSea(level, Theme);
    AddTrack(level, TrackStart, FinishZ);
    AddIslands(level, Theme, 0, FinishZ);
    level.AddChild("Preset").Add<SnakeIsolater>().startCount = Bullets;
    SoldierTransition& gate = AddGate(level, GateZ, GateCost);
    // The builder leaves the gate list empty, so it has to be filled here. This track has one
    // gate.
    BuildGodModSoldierLoader(level.AddChild("SoldierLoader"))._soldierTransitions = {gate};
    BuildLevelEnd(level, FinishZ, Theme);
}

} // namespace

void BuildTestScene(SceneObject& root, SoldierType soldier) {
    // The soldier is captured by value, so the level's recipe does not depend on this call's
    // arguments.
    BuildLevelSceneAround(root, [soldier](SceneObject& level) { BuildTestLevel(level, soldier); });
}

// Puts the weapon offer and the loader on the same object and pairs each soldier type with its
// mode controller, in the order of AllSoldierTypes. SoldiersHolder must be available by then, as
// it is asked for every type.
GodModSoldierLoader& BuildGodModSoldierLoader(SceneObject& root) {
    BuildWeaponOffer(root);
    auto& loader = root.Add<GodModSoldierLoader>();
    for (const SoldierType type : AllSoldierTypes) {
        loader._soldierControllers.push_back({type, Use<SoldiersHolder>().Get(type).soldierModeController});
    }
    return loader;
}

} // namespace bw
