/*
 * Builds number gates, either two side by side across the track or a single one that may patrol.
 * AddGate makes the glass panel, the labels and the trigger, and fills the Gate from the offer;
 * AddShatter then hooks a burst of glass to the gate's OnTaken. In a pair each gate also holds the
 * other's collider, so both must exist before they are linked. Gates and posts sink through the
 * deck once the formation has passed.
 */
#include "content/art/Effects.h"
#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "content/run/Surroundings.h"
#include "content/run/pieces/PieceBuilders.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Cached.h"
#include "engine/ui/WorldText.h"
#include "run/formation/SnakeController.h"
#include "run/track/LayoutTools.h"

namespace bw::Pieces {
namespace {

using namespace Palette;

constexpr float PanelHeight = 4.4F;
constexpr float BannerHeight = 1.4F;
// Puts the text in front of the glass, on the side from which the formation comes.
constexpr float TextLift = 0.3F;

/// Lowers its object through the deck once the formation's head is past, before it comes between that and the camera.
class SinksWhenPassed final : public Component {
    void Update() override {
        constexpr float Depth = 7;
        constexpr Vec2 Stretch{1, 7};
        if (const SnakeController* snake = SnakeController::Instance()) {
            // Runs from 0 when the head is 1 unit past to 1 at 7 units. At 4 units the share is
            // 0.5 and the object is 7 * 0.25 = 1.75 down, so it starts slowly.
            const float share =
                InverseLerp(Stretch.x, Stretch.y, snake->transform.Position().z - transform.Position().z);
            if (share > 0) {
                const Vec3 at = transform.LocalPosition();
                // The height is set outright, so the object has to rest at a local y of 0. Its x
                // is kept, because a gate may be patrolling.
                transform.SetLocalPosition({at.x, -Depth * share * share, at.z});
                // At the full depth the object switches itself off, which also ends these updates.
                object.SetActive(share < 1);
            }
        }
    }
};

void Post(MeshBuilder& m) {
    constexpr float Height = PanelHeight + BannerHeight;
    m.Sides(8).Paint(Ink).Cylinder({}, 0.32F, Height).Cone({}, 0.55F, 0.5F, 0.36F);
    m.Metal(Silver).Lathe({0, Height, 0}, Axis::Y, {{0.3F, -0.1F}, {0.5F, 0.2F}, {0, 0.8F}});
}

/// One unit wide and without a colour of its own: glass that clears towards the ground, under a solid banner.
MeshPtr PanelMesh() {
    MeshBuilder m;
    const auto band = [&m](float from, float to) {
        m.Face({{-0.5F, from, 0}, {-0.5F, to, 0}, {0.5F, to, 0}, {0.5F, from, 0}});
    };
    m.Paint({0.9F, 0.9F, 0.9F, 0.72F});
    band(0, PanelHeight);
    m.Paint({0.55F, 0.58F, 0.72F, 1});
    band(PanelHeight, PanelHeight + BannerHeight);
    Mesh mesh = m.Build();
    for (Vertex& vertex : mesh.vertices) {
        // Only the pane's lower corners lie at exactly 0, the value passed to band. They become
        // fainter than its upper ones, 0.4 against 0.72, and the blend between them makes the
        // fade.
        vertex.color.a = vertex.position.y == 0 ? 0.4F : vertex.color.a;
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

/// The panel bursts into glass of its own colour. The effect is `holder`'s, since the gate is hidden as it plays.
void AddShatter(SceneObject& holder, Gate& gate) {
    // The colour is read once, here, so the gate's type and operation must be set before this
    // call.
    ParticleSystem& shards = Effects::Add(holder, Effect::GlassShards, {1.5F, gate.PanelColor()});
    gate.OnTaken.Subscribe(&shards, [&shards, &gate] {
        // Placed when the gate is taken, since a patrolling gate is no longer where it was built.
        shards.transform.SetPosition(gate.transform.Position() + Axis::Up * (PanelHeight / 2));
        shards.Play();
    });
}

Gate& AddGate(SceneObject& parent, const TrackPiece::GateOffer& offer, float x, float width) {
    SceneObject& root = parent.AddChild("Gate", {x, 0, 0});
    auto& gate = root.Add<Gate>();
    gate._type = offer.type;
    // The offer's sign becomes the operation and its size the count: -5 is a Decrease by 5. An
    // offer of 0 counts as an Increase.
    gate._operation = offer.by < 0 ? Gate::GateOperation::Decrease : Gate::GateOperation::Increase;
    gate._addBy = gate._count = std::abs(offer.by);
    gate._rootSelf = root;
    root.Add<SinksWhenPassed>();

    const MaterialPtr& glass = Cached("run/gate", [] { return Material::Transparent(White, Shading::Unlit); });
    gate._gradientSprite = root.AddChild("Panel").Add<MeshRenderer>(Cached("run/gate", PanelMesh), glass);
    // Only the panel is stretched to the gate's width. The labels are children of the gate
    // instead, so their letters keep their shape.
    gate._gradientSprite->transform.SetLocalScale({width, 1, 1});
    gate._typeLabel = root.AddChild("Type", {0, PanelHeight + BannerHeight / 2, -TextLift})
                          .Add<WorldText>("", 1.35F, Vec2(width - 1.2F, 0));
    gate._countLabel =
        root.AddChild("Count", {0, PanelHeight * 0.55F, -TextLift}).Add<WorldText>("", 3.3F, Vec2(width - 1.2F, 0));
    AddFormationTrigger(root, {width, 0.5F});
    return gate;
}

void AddPost(SceneObject& parent, float x) {
    AddModel(parent, "run/gate_post", Post, {x, 0, 0});
}

} // namespace

void BuildGatePair(SceneObject& root, const TrackPiece& piece) {
    root.Add<GateContainer>();
    Gate& left = AddGate(root, piece.gates.front(), -TrackHalfWidth / 2, TrackHalfWidth);
    Gate& right = AddGate(root, piece.gates.back(), TrackHalfWidth / 2, TrackHalfWidth);
    AddShatter(root, left);
    AddShatter(root, right);
    // Finds the trigger that AddGate put on each gate's own object.
    left._siblingCollider = right.object.Require<Collider>();
    right._siblingCollider = left.object.Require<Collider>();
    // The posts are kept apart from the gates, since the middle one belongs to both and they
    // should stand when a gate is hidden. They therefore need a sinking component of their own.
    SceneObject& posts = root.AddChild("Posts");
    posts.Add<SinksWhenPassed>();
    for (const float x : {-TrackHalfWidth, 0.0F, TrackHalfWidth}) {
        AddPost(posts, x);
    }
}

void BuildSingleGate(SceneObject& root, const TrackPiece& piece) {
    Gate& gate = AddGate(root, piece.gates.front(), 0, piece.width);
    AddShatter(root, gate);
    // Here the posts are children of the gate and so patrol and sink with it.
    AddPost(gate.object, -piece.width / 2);
    AddPost(gate.object, piece.width / 2);
    AddPatrol(gate.object, piece);
}

} // namespace bw::Pieces
