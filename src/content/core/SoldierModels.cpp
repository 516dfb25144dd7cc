/*
 * Turns a soldier's style into a model that can change its clothes, and into still pictures. The
 * model starts as an undressed figure with three gear roots; switching on a child of a root
 * dresses that slot, so the controller changes gear by switching children. Pictures take another
 * way: they paint the same styles and outfits straight into a mesh, which is cached under a key.
 * Both ways find gear under the same names.
 */
#include "content/core/SoldierModels.h"

#include "content/art/Models.h"
#include "content/art/Pictures.h"
#include "content/art/figure/Figure.h"
#include "content/art/figure/FigureParts.h"
#include "content/art/soldiers/GearSets.h"
#include "content/art/soldiers/SoldierStyles.h"
#include "core/equipment/SoldierItemController.h"
#include "engine/Errors.h"
#include "soldier_modes/framework/aiming/CharacterSpineBone.h"

namespace bw {
namespace {

constexpr std::string_view StandardGear = "standard";

/// On a child of a gear root: dresses the figure when that child is switched on.
class GearPiece final : public Component {
public:
    GearPiece(FigureRig& rig, OutfitSlot slot, const Outfit& outfit) : _rig(rig), _slot(slot), _outfit(outfit) {}

private:
    // Nothing happens when a piece is switched off, so the slot changes only when another piece is
    // switched on.
    void OnEnable() override { _rig->Dress(_slot, _outfit); }

    Ref<FigureRig> _rig;
    OutfitSlot _slot;
    // A copy, because the standard outfit comes from a style that is local to BuildSoldierModel.
    Outfit _outfit;
};

Transform& AddGearRoot(FigureRig& rig, std::string name, OutfitSlot slot, const Outfit& standard) {
    SceneObject& root = rig.object.AddChild(std::move(name));
    // This child stays switched on, which is what puts the first clothes on the figure. The
    // children's names are the gear names.
    root.AddChild(std::string(StandardGear)).Add<GearPiece>(rig, slot, standard);
    for (const Outfit& set : GearSets()) {
        SceneObject& piece = root.AddChild(std::string(set.id));
        // Switched off before the piece is added, so that no set dresses the figure while the
        // roots are being built.
        piece.SetActive(false);
        piece.Add<GearPiece>(rig, slot, set);
    }
    return root.transform;
}

Outfit FindOutfit(SoldierType owner, std::string_view gearName) {
    if (gearName == StandardGear) {
        return SoldierStyle(SoldierId(owner)).outfit;
    }
    // The standard name is dealt with above, so a set with that id would never be reached here.
    const auto found = std::ranges::find(GearSets(), gearName, &Outfit::id);
    if (found == GearSets().end()) {
        throw GameError("There is no gear set \"" + std::string(gearName) + "\"");
    }
    return *found;
}

// Goes through all joints of the posed dummy but paints only those that belong to the slot, so the
// piece keeps the shape and place it has on a body.
void PaintOnDummy(MeshBuilder& m, const Outfit& outfit, OutfitSlot slot) {
    const Person dummy{.id = "dummy", .sides = 16};
    PaintPosed(m, dummy, {}, [&](FigureJoint joint) {
        if (SlotOf(joint) == slot) {
            PaintFigurePart(m, dummy, outfit, joint);
        }
    });
}

} // namespace

SoldierItemController& BuildSoldierModel(SceneObject& root, SoldierType type) {
    const FigureStyle style = SoldierStyle(SoldierId(type));
    FigureRig& rig = BuildUndressedFigure(root, style.person);
    rig.animator->AddState(FigureState("lobby", FigureClip::LobbyIdle));
    rig.animator->AddState(FigureState("ingame", FigureClip::Aim));
    rig.animator->AddState(FigureState("fire", FigureClip::Fire, "ingame"));
    rig.animator->AddState(FigureState("reload", FigureClip::Reload, "ingame"));
    // Comes after the last AddState, so that it covers all four states.
    rig.animator->Rebind();
    rig.joints[FigureJoint::Spine]->object.Add<CharacterSpineBone>();

    auto& model = root.Add<SoldierItemController>();
    model._soldierType = type;
    model._rightHand = rig.rightHand;
    // The three roots differ only in slot: each offers the standard outfit and every gear set, so
    // head, body and legs can be mixed.
    model._headsRoot = AddGearRoot(rig, "Heads", OutfitSlot::Head, style.outfit);
    model._bodiesRoot = AddGearRoot(rig, "Bodies", OutfitSlot::Body, style.outfit);
    model._legsRoot = AddGearRoot(rig, "Legs", OutfitSlot::Legs, style.outfit);
    return model;
}

SpritePtr SoldierPortrait(SoldierType type) {
    // The painting depends on nothing but the type, so the id is enough for a key. Anything else
    // that alters the picture would have to go into the key too.
    const std::string key = "portrait/" + std::string(SoldierId(type));
    const auto paint = [type](MeshBuilder& m) {
        // A copy, so that taking off the pack leaves the soldier's model as it is.
        FigureStyle style = SoldierStyle(SoldierId(type));
        // The picture's edges would cut it off.
        style.person.pack = nullptr;
        PaintFigure(m, style, {});
    };
    // The mesh function keeps copies of the key and the painter, as it may run after this call has
    // returned. The focus is 3 units wide and 3.1 high, from 2.4 to 5.5.
    return MeshPicture(key, [key, paint] { return CachedMesh(key, paint); },
                       {.angles = {4, 196, 0}, .focus = Bounds{{-1.5F, 2.4F, -0.2F}, {1.5F, 5.5F, 0.2F}}});
}

SpritePtr GearPicture(SoldierType owner, SoldierItemType slot, std::string_view gearName) {
    const Outfit outfit = FindOutfit(owner, gearName);
    // Every slot other than head and body counts as legs.
    const OutfitSlot worn = slot == SoldierItemType::Head   ? OutfitSlot::Head
                            : slot == SoldierItemType::Body ? OutfitSlot::Body
                                                            : OutfitSlot::Legs;
    // Uses the outfit's own id, not the gear name, because all soldiers call their own outfit
    // "standard". Outfits with the same id share one picture per slot.
    const std::string key = "gear/" + std::string(outfit.id) + "/" + std::to_string(static_cast<int>(worn));
    const auto paint = [outfit, worn](MeshBuilder& m) { PaintOnDummy(m, outfit, worn); };
    return MeshPicture(key, [key, paint] { return CachedMesh(key, paint); }, {.angles = {12, 200, 0}});
}

} // namespace bw
