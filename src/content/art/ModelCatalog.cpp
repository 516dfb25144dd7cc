/*
 * Fills a catalogue that pairs "group/thing" names with functions that build the model onto a
 * scene object. Registering stores the function without running it, so no model is built until
 * someone calls an entry's build. Every entry, mesh or whole object, passes through Add, which
 * refuses a taken name, and the order of calls here becomes the order of Entries.
 */
#include "content/art/ModelCatalog.h"

#include "content/art/Models.h"
#include "content/art/Treasures.h"
#include "content/art/figure/CrowdFigure.h"
#include "content/art/figure/Figure.h"
#include "content/art/guns/Guns.h"
#include "content/art/scenery/Scenery.h"
#include "content/art/vehicles/Airship.h"
#include "content/art/vehicles/Gunboat.h"
#include "content/art/vehicles/Helicopter.h"
#include "content/art/vehicles/OffRoadCar.h"
#include "content/art/vehicles/Tank.h"
#include "engine/Errors.h"

namespace bw {

namespace {

void AddTreasures(ModelCatalog& catalog, const Framing& framing) {
    catalog.AddMesh("treasure/bullet", BulletMesh, framing);
    catalog.AddMesh("treasure/fine_bullet", FineBulletMesh, framing);
    catalog.AddMesh("treasure/money", MoneyMesh, framing);
    catalog.AddMesh("treasure/diamond", DiamondMesh, framing);
    catalog.AddMesh("treasure/star", StarMesh, framing);
    catalog.AddMesh("treasure/merge_button", MergeButtonMesh, framing);
    // The position in the list is cast to ChestTrim, so "gold", third in line, becomes value 2.
    // Names and enumerators must keep the same order, or a chest is filed under another trim's
    // name.
    int index = 0;
    for (const std::string name : {"wood", "iron", "gold", "gem", "army", "skull"}) {
        const auto trim = static_cast<ChestTrim>(index++);
        catalog.Add(
            "treasure/chest_" + name, [trim](SceneObject& root) { BuildChest(root, trim); }, framing);
    }
    // Same gold chest as above, with the object that BuildChest returns pitched by ChestOpenPitch.
    const auto openChest = [](SceneObject& root) {
        BuildChest(root, ChestTrim::Gold).transform.SetLocalEulerAngles({ChestOpenPitch, 0, 0});
    };
    catalog.Add("treasure/chest_open", openChest, framing);
}

void AddFigures(ModelCatalog& catalog) {
    using enum EnemyKind;
    const std::pair<std::string, EnemyKind> enemies[] = {
        {"rifleman", Rifleman}, {"raider", Raider},   {"marksman", Marksman}, {"heavy", Heavy},
        {"officer", Officer},   {"crewman", Crewman}, {"giant", Giant}};
    for (const auto& enemy : enemies) {
        // The kind is copied into the function, because the table is gone by the time an entry is
        // built.
        catalog.Add("figure/" + enemy.first,
                    [kind = enemy.second](SceneObject& root) { BuildEnemyFigure(root, kind); });
    }
    catalog.Add("figure/crowd", BuildCrowdFigure);
}

} // namespace

void ModelCatalog::Add(std::string name, Template<> build, const Framing& framing) {
    if (Find(name)) {
        throw GameError("The model \"" + name + "\" is in the catalog twice");
    }
    // Growing the vector may move its entries, so a pointer from an earlier Find must not be kept
    // across an Add. The name is moved only here, after the check and its message have used it.
    _entries.push_back({std::move(name), std::move(build), framing});
}

void ModelCatalog::AddMesh(std::string name, std::function<MeshPtr()> mesh, const Framing& framing) {
    // The mesh function is called inside the builder, so its mesh is made or fetched when the
    // entry is built.
    Add(
        std::move(name), [mesh = std::move(mesh)](SceneObject& root) { root.Add<MeshRenderer>(mesh()); }, framing);
}

const ModelCatalog::Entry* ModelCatalog::Find(std::string_view name) const {
    // A linear search for the exact name, case included.
    const auto found = std::ranges::find(_entries, name, &Entry::name);
    return found == _entries.end() ? nullptr : &*found;
}

void AddArtModels(ModelCatalog& catalog) {
    // A gun listed in both id sets does not clash, since the two prefixes give it two different
    // names.
    for (const std::string& id : LevelEndGunIds()) {
        catalog.Add(
            "gun/" + id, [id](SceneObject& root) { BuildGun(root, id); }, GunFraming());
    }
    for (const std::string& id : SoldierGunIds()) {
        catalog.Add(
            "soldier_gun/" + id, [id](SceneObject& root) { BuildGun(root, id); }, GunFraming());
    }

    const Framing fromTheTrack{.angles = {22, -28, 0}, .outline = 3};
    for (const std::string& kind : SceneryKindNames()) {
        // Each kind is shown as a scenery list of one piece, always in the Meadow theme.
        catalog.Add(
            "scenery/" + kind, [kind](SceneObject& root) { AddScenery(root, SceneryTheme::Meadow, {{.kind = kind}}); },
            fromTheTrack);
    }
    AddTreasures(catalog, fromTheTrack);
    AddFigures(catalog);
    catalog.Add("vehicle/gunship", [](SceneObject& root) { BuildHelicopter(root, HelicopterKind::Gunship); });
    catalog.Add("vehicle/transport", [](SceneObject& root) { BuildHelicopter(root, HelicopterKind::Transport); });
    catalog.Add("vehicle/scout", BuildScoutHelicopter);
    catalog.Add("vehicle/off_road", BuildOffRoadCar);
    catalog.Add("vehicle/airship", BuildAirship);
    catalog.Add("vehicle/gunboat", BuildGunboat);
    catalog.Add("vehicle/tank", [](SceneObject& root) { BuildTank(root, TankKind::Ours); });
    catalog.Add("vehicle/enemy_tank", [](SceneObject& root) { BuildTank(root, TankKind::Enemy); });
}

} // namespace bw
