/*
 * Builds soldier models, puts gear on them through the item controller and checks which mesh each
 * body part then shows. Meshes are compared by pointer, so equal means the very same mesh object.
 * That makes reuse part of what is tested: taking gear off or ending a preview must bring back the
 * earlier mesh.
 */
#include "content/core/SoldierModels.h"

#include "content/art/figure/Figure.h"
#include "content/art/soldiers/GearSets.h"
#include "core/equipment/SoldierItemController.h"
#include "engine/render/MeshRenderer.h"
#include "support/WorldTest.h"

#include <set>

namespace bw {
namespace {

class SoldierModelsTest : public WorldTest {
protected:
    static SoldierItemController& Build(SoldierType type) {
        return Instantiate(
            [type](SceneObject& root) -> SoldierItemController& { return BuildSoldierModel(root, type); });
    }
    // The object's name tells which gear set the item stands for, so it must be the id of a set.
    static SoldierItem& Gear(std::string_view name) { return NewObject(std::string(name)).Add<SoldierGear>(); }
    static MeshPtr Shown(const SoldierItemController& model, FigureJoint joint) {
        return model.object.Require<FigureRig>().parts[joint]->mesh;
    }
};

TEST_F(SoldierModelsTest, EverySoldierShowsEveryHatAndKeepsTheRestOfTheOutfit) {
    std::set<MeshPtr> heads;
    for (const SoldierType type : AllSoldierTypes) {
        SoldierItemController& model = Build(type);
        const MeshPtr chest = Shown(model, FigureJoint::Chest);
        heads.insert(Shown(model, FigureJoint::Head));
        for (const Outfit& set : GearSets()) {
            model.EquipItem(SoldierItemType::Head, Gear(set.id), false);
            heads.insert(Shown(model, FigureJoint::Head));
        }
        EXPECT_EQ(Shown(model, FigureJoint::Chest), chest);
    }
    // One head for each soldier and hat, 9 * 12 = 108; a mesh shared by two of them would make the
    // set smaller.
    EXPECT_EQ(heads.size(), 9U * 12U);
}

TEST_F(SoldierModelsTest, GearPutOnWhileHiddenIsShownLaterAndReturnsAfterAPreview) {
    SoldierItemController& model = Build(SoldierType::Tank);
    const MeshPtr standard = Shown(model, FigureJoint::LeftFoot);
    model.object.SetActive(false);
    // Put on while the model is inactive; the change has to show by the time it is active again.
    model.EquipItem(SoldierItemType::Legs, Gear("diver"), false);
    model.object.SetActive(true);
    const MeshPtr worn = Shown(model, FigureJoint::LeftFoot);
    EXPECT_NE(worn, standard);

    model.SetPreviewItem(SoldierItemType::Legs, Gear("royal"));
    EXPECT_NE(Shown(model, FigureJoint::LeftFoot), worn);
    // The preview must not replace what is worn, so the diver legs return without being equipped
    // again.
    model.ResetPreviewItems();
    EXPECT_EQ(Shown(model, FigureJoint::LeftFoot), worn);
}

} // namespace
} // namespace bw
