/*
 * Sets up a scene in which named game models can be photographed one by one. GameModels gathers
 * recipes under slash-separated names; nothing is baked at that point. BuildScreenshotStudio looks
 * up the wanted names in such a catalogue, and AddExhibit bakes the recipe to one mesh, measures
 * it as seen from its framing and places it before the shared camera. The transforms go to the
 * ItemScreenShotHelper in the order of the names given.
 */
#include "content/devtools/ScreenshotStudio.h"

#include "content/art/Models.h"
#include "content/art/figure/Figure.h"
#include "content/art/guns/Guns.h"
#include "content/art/soldiers/SoldierStyles.h"
#include "content/merge/TableModels.h"
#include "content/meta/rewards/RewardsData.h"
#include "content/run/level_end/LevelEndModels.h"
#include "content/run/pieces/TrackPiece.h"
#include "content/soldier_modes/anti_air/AntiAirGun.h"
#include "core/soldiers/SoldierType.h"
#include "devtools/editor/ItemScreenShotHelper.h"
#include "engine/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "meta/base_building/BaseBuilding.h"

#include <fmt/core.h>

namespace bw {
namespace {

/// Half the side of what the camera sees, and the share of it that a model fills.
constexpr float HalfView = 5;
// Of the 10 units in view the model's longer side takes 9.2, which leaves a margin of 0.4 at
// either end.
constexpr float FilledShare = 0.92F;
// The lens is orthographic, so this distance has no effect on size; it keeps the camera in front
// of the models, which are centred on the origin.
constexpr Vec3 CameraPosition{0, 0, -100};
constexpr Vec3 LightAngles{35, 30, 0};

void AddSoldiers(ModelCatalog& catalog) {
    for (const SoldierType type : AllSoldierTypes) {
        const std::string id(SoldierId(type));
        // The id is captured by value because the recipe runs long after the loop's string is
        // gone.
        catalog.Add("soldier/" + id, [id](SceneObject& root) {
            FigureRig& rig = BuildFigure(root, SoldierStyle(id));
            rig.animator->AddState(FigureState("lobby", FigureClip::LobbyIdle));
            rig.animator->Rebind();
            // The gun hangs on the hand of the rig, so the figure has to be built first. Its name
            // is the soldier's id followed by "_1", which means a gun of that name is needed for
            // every soldier type.
            BuildGun(rig.rightHand->object.AddChild("Gun"), id + "_1");
        });
    }
}

void AddProps(ModelCatalog& catalog) {
    const std::pair<std::string, ModelRecipe> props[] = {{"level_end/cannon", LevelEndModels::Cannon},
                                                         {"level_end/target", LevelEndModels::Target},
                                                         {"level_end/gift_platform", LevelEndModels::GiftPlatform},
                                                         {"level_end/finish_flags", LevelEndModels::FinishFlags}};
    for (const auto& prop : props) {
        // The pair is copied into the recipe, since the array ends with this function. The prefix
        // makes the cache key "catalog/level_end/cannon" for the first prop.
        catalog.AddMesh(prop.first, [prop] { return CachedMesh("catalog/" + prop.first, prop.second); });
    }
    catalog.Add("vehicle/anti_air_gun", AddAntiAirGun);
}

void AddBases(ModelCatalog& catalog) {
    const Framing fromAbove{.angles = {42, -20, 0}};
    for (const BasePlan& plan : Use<RewardsData>().bases) {
        // The plan is held by reference, so the entry can be built only as long as RewardsData
        // keeps its list of bases in place.
        const auto build = [&plan](SceneObject& root) { BuildBase(root, plan); };
        // Cuts the file name after its first slash: "x/harbour" becomes "base/harbour". Without a
        // slash, find gives npos, adding 1 wraps to 0, and the whole name is kept.
        catalog.Add("base/" + plan.file.substr(plan.file.find('/') + 1), build, fromAbove);
    }
}

// The reference points into the catalogue, which must therefore outlive its use.
const ModelCatalog::Entry& RequireModel(const ModelCatalog& catalog, const std::string& name) {
    if (const ModelCatalog::Entry* entry = catalog.Find(name)) {
        return *entry;
    }
    std::string message = fmt::format("no model is named \"{}\"; there are:", name);
    for (const ModelCatalog::Entry& entry : catalog.Entries()) {
        message += "\n" + entry.name;
    }
    throw GameError(message);
}

/// All share one camera, so it is the model that turns.
Transform& AddExhibit(SceneObject& root, const ModelCatalog::Entry& entry) {
    const MeshPtr mesh = BakeModel(entry.build);
    // The conjugate is the inverse turn: turning the model by it shows what a camera at the
    // framing's angles would have seen.
    const Quat turn = glm::conjugate(Euler(entry.framing.angles));
    const Vec3 first = turn * mesh->vertices.at(0).position;
    // Starts from a real vertex and not from zero, or a model lying away from the origin would be
    // measured with the origin included. A mesh without vertices has already thrown at the at(0)
    // above.
    Bounds seen{first, first};
    for (const Vertex& vertex : mesh->vertices) {
        seen.Include(turn * vertex.position);
    }
    // Depth plays no part, as the camera does not show it. A model seen as 4 wide and 2 high gets
    // 9.2 / 4 = 2.3 and ends up 9.2 by 4.6.
    const float scale = 2 * HalfView * FilledShare / std::max(seen.Size().x, seen.Size().y);

    // The centre was measured on the turned but unscaled model, hence the factor: a centre at x =
    // 1 with scale 2.3 needs a shift of -2.3 to land on the origin.
    SceneObject& exhibit = root.AddChild(entry.name, -seen.Center() * scale);
    exhibit.transform.SetLocalRotation(turn);
    exhibit.transform.SetLocalScale(scale);
    exhibit.Add<MeshRenderer>(mesh).receiveShadows = false;
    return exhibit.transform;
}

} // namespace

ModelCatalog GameModels() {
    ModelCatalog catalog;
    AddSoldiers(catalog);
    AddArtModels(catalog);
    AddMergeModels(catalog);
    AddTrackModels(catalog);
    AddProps(catalog);
    AddBases(catalog);
    return catalog;
}

ItemScreenShotHelper& BuildScreenshotStudio(const std::vector<std::string>& names) {
    // The catalogue may go at the end of this function, because AddExhibit bakes at once and the
    // renderers hold the finished meshes.
    const ModelCatalog catalog = GameModels();
    SceneObject& studio = Instantiate([](SceneObject& root) { root.name = "Studio"; });
    studio.AddChild("Camera", CameraPosition).Add<Camera>().lens = {.orthographic = true, .orthographicSize = HalfView};
    studio.AddChild("Light", {}, LightAngles).Add<DirectionalLight>();
    auto& helper = studio.Add<ItemScreenShotHelper>();
    for (const std::string& name : names) {
        helper._objectsToCapture.emplace_back(AddExhibit(studio, RequireModel(catalog, name)));
    }
    return helper;
}

} // namespace bw
