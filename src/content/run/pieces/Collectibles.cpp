/*
 * Lays out lines of money, diamonds and bullet packs for a track piece. AddLine makes the pickups,
 * giving them a trigger, a hovering model and the component of the wanted kind, and returns those
 * components so that the caller can set what is special to them.
 */
#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "content/art/Treasures.h"
#include "content/art/ui/UiMotion.h"
#include "content/run/pieces/PieceBuilders.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Cached.h"
#include "run/track/Pickups.h"

namespace bw::Pieces {
namespace {

constexpr float PickupGap = 4;
constexpr float HoverHeight = 1.2F;
constexpr float BobHeight = 0.2F;

struct PickupLook {
    MeshPtr mesh;
    float scale = 1;
    float degreesPerSecond = 0;
};

/// Hovers, a little out of step with its neighbour, so that a line of them ripples.
void AddHoveringModel(SceneObject& pickup, const PickupLook& look, float phase) {
    // The model is a child of its own, so the trigger on the pickup stays still while the model
    // bobs and turns.
    SceneObject& model = pickup.AddChild("Model", {0, HoverHeight, 0});
    model.Add<MeshRenderer>(look.mesh);
    model.transform.SetLocalScale(look.scale);
    model.Add<UiMotion>([phase, spin = look.degreesPerSecond](Transform& transform, float seconds) {
        // The height swings between 1 and 1.4, about once in 1.6 seconds.
        transform.SetLocalPosition({0, HoverHeight + BobHeight * std::sin(4 * seconds - phase), 0});
        if (spin != 0) {
            // The phase turns neighbours apart too: at 90 degrees per second, a step of 0.7 puts
            // them 63 degrees apart.
            transform.SetLocalEulerAngles({0, spin * (seconds + phase), 0});
        }
    });
}

template <class Kind>
std::vector<Kind*> AddLine(SceneObject& root, const TrackPiece& piece, const PickupLook& look) {
    std::vector<Kind*> pickups;
    // Positions are relative to the root, so the line starts at 0. From x = -4 to 4 with five
    // pickups, the third sits at 4; without `toX` the line runs straight.
    const float drift = piece.toX.value_or(piece.x) - piece.x;
    for (int i = 0; i < piece.count; ++i) {
        const auto place = static_cast<float>(i);
        const float x = drift * InverseLerp(0, static_cast<float>(piece.count - 1), place);
        SceneObject& pickup = root.AddChild("Pickup", {x, 0, place * PickupGap});
        // The box reaches from the ground to 1.6.
        pickup.Add<BoxCollider>(Vec3(2, 1.6F, 1), Vec3(0, 0.8F, 0)).SetTrigger(true);
        AddHoveringModel(pickup, look, place * 0.7F);
        pickups.push_back(&pickup.Add<Kind>());
    }
    return pickups;
}

MeshPtr BulletPackMesh() {
    MeshBuilder tray;
    tray.Paint(Palette::Blue).Box({0, -0.55F, 0}, {2.1F, 0.6F, 0.85F}, 0.12F);
    Mesh mesh = tray.Build();
    for (const float x : {-0.65F, 0.0F, 0.65F}) {
        // Bullets are copied into the tray's mesh, so a pack needs just one renderer.
        mesh.Append(*BulletMesh(), Compose({x, -0.5F, 0}, {}, Vec3(1)));
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace

void BuildMoney(SceneObject& root, const TrackPiece& piece) {
    AddLine<RunnerMoney>(root, piece, {MoneyMesh(), 1.2F});
}

void BuildDiamonds(SceneObject& root, const TrackPiece& piece) {
    AddLine<Diamond>(root, piece, {DiamondMesh(), 1.2F, 90});
}

void BuildBulletPacks(SceneObject& root, const TrackPiece& piece) {
    const std::vector packs =
        AddLine<BulletCollectible>(root, piece, {Cached("run/bullet_pack", BulletPackMesh), 1.1F});
    for (BulletCollectible* pack : packs) {
        // A pack carries the piece's full amount, not a share of it.
        pack->amount = piece.amount;
        pack->addAsGhost = piece.isGhost;
    }
}

} // namespace bw::Pieces
