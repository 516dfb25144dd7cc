/*
 * Turns a base's data file into a plan, and a plan into the objects of an island. `ReadBasePlan`
 * checks the file's shape up front, and `BuildBase` relies on that when it adds the plot, the
 * nature and one root per stage. Plans stay in the scenery kit's units; the scaling happens in
 * `AddPieces` and for the places of the props.
 */
#include "content/meta/rewards/BaseModels.h"

#include "content/art/MeshBuilder.h"
#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "engine/storage/DataNode.h"
#include "meta/base_building/BaseBuilding.h"
#include "meta/base_building/BaseBuildingFillObject.h"
#include "meta/base_building/BaseBuildingScreen.h"

#include <fmt/core.h>

namespace bw {
namespace {

/// From the scenery kit's units to the screen's.
constexpr float ModelScale = 0.24F;
// Already in the screen's units: a plot 70 wide comes to 70 * 0.24 = 16.8, twice 8.4.
constexpr Vec2 PlotHalfSize{8.4F, 11};

/// The plot's outline, with clipped corners, grown by `margin`.
MeshBuilder::Outline Shore(float margin) {
    // The corners are quarter circles of five points each, walked in one direction from the +x
    // side. `margin` widens the radius and leaves the centres in place, so the straight sides move
    // out by the same amount. The first point is (5.8 + 2.6, 8.4) = (8.4, 8.4), and with a margin
    // of 0.6 it is (9, 8.4). A margin must stay above -2.6.
    constexpr int CornerSteps = 4;
    constexpr float Radius = 2.6F;
    MeshBuilder::Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
        for (int step = 0; step <= CornerSteps; ++step) {
            const float angle = (static_cast<float>(corner) + static_cast<float>(step) / CornerSteps) * Pi / 2;
            outline.push_back(side * (PlotHalfSize - Radius) +
                              Vec2(std::cos(angle), std::sin(angle)) * (Radius + margin));
        }
    }
    return outline;
}

// The earth is set in by 0.2, so the turf juts out over it. The sand reaches 0.6 beyond the turf,
// which makes the island 18 by 23.2, and the pale water 1.2.
void ShapePlot(MeshBuilder& m, Color turf) {
    m.Flat().Paint(turf).Extrude({0, -0.25F, 0}, Axis::Y, Shore(0), 0.5F, 0.15F);
    m.Paint(Palette::Earth).Extrude({0, -0.9F, 0}, Axis::Y, Shore(-0.2F), 1);
    m.Paint(Palette::Sand).Extrude({0, BaseSeaLevel, 0}, Axis::Y, Shore(0.6F), 0.6F, 0.25F);
    m.Paint(Palette::Lighter(Palette::Water, 0.65F)).Extrude({0, BaseSeaLevel, 0}, Axis::Y, Shore(1.2F), 0.1F);
}

/// One object for the pieces, standing where the first does so that it grows from there.
SceneObject& AddPieces(SceneObject& parent, const std::string& key, std::span<const SceneryEntry> pieces,
                       SceneryTheme theme) {
    // `pieces` must not be empty. The mesh is shifted back by the origin and the object is placed
    // at it, so the two cancel out and only the pivot moves to the first piece.
    const Vec3 origin = pieces.front().at * ModelScale;
    const auto shape = [&](MeshBuilder& m) {
        m.At(-origin, {}, Vec3(ModelScale), [&] {
            for (const SceneryEntry& piece : pieces) {
                m.Row(piece.rowCount, piece.rowStep, [&] { AddSceneryShapes(m, piece, theme); });
            }
        });
    };
    return AddModel(parent, key, shape, origin);
}

Transform& AddStage(SceneObject& root, const BasePlan& plan, std::size_t index) {
    const BasePlan::Stage& stage = plan.stages[index];
    const std::string key = fmt::format("{}/{}", plan.file, index);
    SceneObject& holder = root.AddChild("Stage");
    AddPieces(holder, key, stage.building, plan.theme).Add<BaseBuildingFillObject>();
    if (!stage.ground.empty()) {
        AddPieces(holder, key + "/ground", stage.ground, plan.theme).Add<BaseBuildingGround>();
    }
    for (std::size_t i = 0; i < stage.props.size(); ++i) {
        // In a group of its own, which keeps it out of sight until the stage opens.
        SceneObject& group = holder.AddChild("Prop", stage.props[i].at * ModelScale);
        // `AddPieces` places its object at the prop's spot, where the group already stands.
        // Without the reset a prop at x = 10 would end up at 4.8 instead of 2.4.
        AddPieces(group, fmt::format("{}/{}", key, i), {&stage.props[i], 1}, plan.theme).transform.SetLocalPosition({});
    }
    return holder.transform;
}

} // namespace

BasePlan ReadBasePlan(const std::string& file) {
    constexpr int Stages = BaseBuildingScreen::TotalStageCount;
    const DataNode base = LoadData(file);
    base.AllowOnly({"name", "theme", "turf", "scenery", "stage"});
    BasePlan plan{file, base.String("name"), ReadSceneryTheme(base), Palette::Read(base, "turf", Palette::Grass),
                  ReadScenery(base)};
    for (const DataNode& stage : base.Items("stage", Between(Stages, Stages))) {
        stage.AllowOnly({"building", "props", "ground"});
        // Read only for its check: a stage without a building piece fails here, before `AddPieces`
        // asks for the first one.
        stage["building"].Items("scenery", AtLeast(1));
        plan.stages.push_back(
            {ReadScenery(stage["building"]), ReadScenery(stage["props"]), ReadScenery(stage["ground"])});
    }
    return plan;
}

BaseBuilding& BuildBase(SceneObject& root, const BasePlan& plan) {
    root.name = plan.name;
    AddModel(root, plan.file, [&plan](MeshBuilder& m) { ShapePlot(m, plan.turf); });
    // Nature may be empty, which `AddPieces` cannot take.
    if (!plan.nature.empty()) {
        AddPieces(root, plan.file + "/nature", plan.nature, plan.theme);
    }

    auto& base = root.Add<BaseBuilding>();
    base.BaseName = plan.name;
    base._defaultMaterial = Material::Lit();
    base._darkMaterial = Material::Lit(Color::Hex(0xC4CCF0));
    base._darkMaterial->emission = Color::Hex(0x5C6CB4, 0.68F);
    base._fillMaterial = Material::Fill();
    // The roots are added in the plan's order, so an index means the same stage in both.
    for (std::size_t i = 0; i < plan.stages.size(); ++i) {
        base.StageRoots.emplace_back(AddStage(root, plan, i));
    }
    return base;
}

} // namespace bw
