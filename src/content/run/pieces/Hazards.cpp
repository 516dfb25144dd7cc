/*
 * Builds the hazards that knock bullets out of the formation: spikes, a saw, barrels, and doors
 * and a trap worked by a floor button. MakeObstacle turns an object into a trigger with the
 * piece's limit and ties its hits to a puff of chips and a sound. Button pieces first lay the
 * button and its cable, then build the obstacles further along and register their transforms with
 * the button's component. Moving parts are children of the root, so grooves and other fixed parts
 * stay in place.
 */
#include "content/art/Effects.h"
#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "content/art/ui/UiMotion.h"
#include "content/run/Surroundings.h"
#include "content/run/pieces/PieceBuilders.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "run/track/FloorButtons.h"
#include "run/track/Obstacle.h"

#include <fmt/format.h>

namespace bw::Pieces {
namespace {

using namespace Palette;

constexpr float SpikeGap = 1.1F;
constexpr float SawRadius = 1.9F;
constexpr float SawDegreesPerSecond = 420;
constexpr float BarrelGap = 2.2F;
constexpr float ButtonRadius = 1.9F;
// Serves as both the distance to the doors and the cable's length, so the cable ends at them.
constexpr float ButtonToDoors = 34;
constexpr float ButtonToTrap = 30;
constexpr float HingeX = TrackHalfWidth + 0.35F;
constexpr float DoorHeight = 3.4F;
/// Turned this far, spikes hang under the deck.
constexpr Vec3 FoldedAway{165, 0, 0};

void Spikes(MeshBuilder& m, float width) {
    m.Paint(Gunmetal).Box({0, 0.1F, 0}, {width, 0.2F, 2.2F});
    // As many cones as fit, centred on the origin: a width of 6 gives 5, from -2.2 to 2.2. The row
    // behind has one fewer and stands in the gaps.
    const int count = static_cast<int>(width / SpikeGap);
    const float first = -SpikeGap * static_cast<float>(count - 1) / 2;
    m.Sides(6).Metal(Red, 0.4F);
    m.Row(count, {SpikeGap, 0, 0}, [&] { m.Cone({first, 0.2F, -0.5F}, 0.5F, 1.7F); });
    m.Metal(Maroon, 0.4F);
    m.Row(count - 1, {SpikeGap, 0, 0}, [&] { m.Cone({first + SpikeGap / 2, 0.2F, 0.5F}, 0.5F, 1.7F); });
}

void SawBlade(MeshBuilder& m) {
    m.Metal(Steel).Extrude({}, Axis::Z, StarOutline(12, SawRadius, SawRadius * 0.76F), 0.25F);
    m.Sides(12).Paint(Red).Disc({}, Axis::Z, SawRadius * 0.55F, 0.45F);
    m.Paint(White).Around(3, Axis::Z, [&] { m.Box({0, 0.68F, 0}, {0.26F, 0.4F, 0.5F}); });
    m.Metal(Ink).Disc({}, Axis::Z, 0.3F, 0.7F);
}

void Barrel(MeshBuilder& m) {
    m.Metal(Red, 0.3F).Lathe({}, Axis::Y, {{0.85F, 0}, {1, 0.7F}, {1, 1.7F}, {0.85F, 2.4F}});
    m.Paint(Cream).Cylinder({0, 0.9F, 0}, 1.02F, 0.6F);
    m.Paint(Maroon).Cylinder({0, 2.4F, 0}, 0.68F, 0.04F);
}

/// Reaches from its hinge along -z.
void DoorLeaf(MeshBuilder& m) {
    constexpr int Stripes = 6;
    // A leaf is as long as its hinge is far from the track's middle, so two closed leaves meet
    // there.
    constexpr float Stripe = HingeX / Stripes;
    for (int i = 0; i < Stripes; ++i) {
        const float z = -(static_cast<float>(i) + 0.5F) * Stripe;
        m.Paint(i % 2 == 0 ? Red : White).Box({0, DoorHeight - 0.6F, z}, {0.5F, 1.2F, Stripe});
        m.Metal(Iron).Box({0, 1.2F, z}, {0.25F, 2, 0.4F});
    }
    m.Paint(Maroon).Box({0, 0.45F, -HingeX / 2}, {0.45F, 0.5F, HingeX});
    m.Paint(Ink).Cylinder({}, 0.5F, DoorHeight + 0.5F).Paint(Red).Ball({0, DoorHeight + 0.8F, 0}, 0.55F);
}

// The cap sits on the base's top at 0.25. The red one, 0.7 high, ends at 0.95 and the green one,
// 0.15 high, at 0.4, so swapping them looks like a press.
void ButtonCap(MeshBuilder& m, Color color, float height) {
    m.Sides(18).Glow(color, 0.3F).Disc({0, 0.25F + height / 2, 0}, Axis::Y, ButtonRadius, height, height * 0.35F);
    m.Paint(White).Torus({0, 0.25F + height, 0}, Axis::Y, ButtonRadius * 0.45F, 0.12F);
}

void ButtonBase(MeshBuilder& m) {
    m.Sides(18).Paint(Amber).Cylinder({}, ButtonRadius + 0.7F, 0.12F);
    m.Paint(Ink).Cylinder({}, ButtonRadius + 0.3F, 0.25F);
}

/// `root` holds the effect, which its obstacles share.
void MakeObstacle(SceneObject& object, SceneObject& root, const TrackPiece& piece, const Bounds& box) {
    object.Add<BoxCollider>(box).SetTrigger(true);
    auto& obstacle = object.Add<Obstacle>();
    obstacle.limitObstacle = piece.limit.has_value();
    // One more than the limit: a limit of 3 gives 4. Without a limit the value is 1 and
    // limitObstacle is false.
    obstacle.maxBullet = piece.limit.value_or(0) + 1;

    // The first obstacle under a root creates the effect and later ones find it. Any other
    // particle system already under that root would be taken instead, so pass one that holds none.
    auto* chips = root.GetInChildren<ParticleSystem>();
    chips = chips ? chips : &Effects::Add(root, Effect::HitPuff, {0.9F, Brass});
    obstacle.OnBulletKnockedOut.Subscribe(chips, [chips](Vec3 position) {
        // One effect serves several obstacles, so it is moved to each hit before it plays.
        chips->transform.SetPosition(position + Axis::Up);
        chips->Play();
        SoundManager::Instance()->PlayVoxelSound(true);
    });
}

SceneObject& AddSpikes(SceneObject& root, const TrackPiece& piece, Vec3 position, float width) {
    const auto recipe = [width](MeshBuilder& m) { Spikes(m, width); };
    SceneObject& spikes = AddModel(root, fmt::format("run/spikes/{}", width), recipe, position);
    // The box is 0.3 narrower than the spikes at each end, so a light brush past the side does not
    // count.
    MakeObstacle(spikes, root, piece, {{0.3F - width / 2, 0, -0.8F}, {width / 2 - 0.3F, 1.6F, 0.8F}});
    return spikes;
}

/// A groove in the deck, along which a piece patrols.
void AddGroove(SceneObject& root, const TrackPiece& piece, float overhang) {
    // Signed distance to the patrol's far end, or 0 for a piece that stands still, whose groove is
    // then just twice the overhang.
    const float way = piece.toX.value_or(piece.x) - piece.x;
    const auto recipe = [](MeshBuilder& m) {
        m.Paint(Amber).Box({}, {1, 0.06F, 1.3F}).Paint(Ink).Box({}, {0.98F, 0.1F, 0.6F});
    };
    // The root stands at one end of the patrol, so the groove is centred halfway. From x = -4 to 4
    // with an overhang of 1.9 the centre is 4 away and the length is 8 + 3.8 = 11.8.
    AddModel(root, "run/groove", recipe, {way / 2, 0, 0}).transform.SetLocalScale({std::abs(way) + 2 * overhang, 1, 1});
}

/// Also lays the cable that shows what the button works.
template <class Kind>
Kind& AddButton(SceneObject& root, float cableLength) {
    AddModel(root, "run/button", ButtonBase);
    // One unit long and starting at the button, so that scaling z by the cable's length stretches
    // it only forward.
    const auto cable = [](MeshBuilder& m) { m.Paint(Amber).Box({0, 0, 0.5F}, {0.45F, 0.08F, 1}); };
    AddModel(root, "run/cable", cable).transform.SetLocalScale({1, 1, cableLength});

    SceneObject& red = AddModel(root, "run/button/red", [](MeshBuilder& m) { ButtonCap(m, Red, 0.7F); });
    // The trigger and the button component sit on the red cap, while the green cap is only a model
    // that starts out hidden.
    red.Add<BoxCollider>(Vec3(2 * ButtonRadius, 2, 2 * ButtonRadius)).SetTrigger(true);
    auto& button = red.Add<Kind>();
    button.greenButton = AddModel(root, "run/button/green", [](MeshBuilder& m) { ButtonCap(m, Green, 0.15F); });
    button.greenButton->SetActive(false);
    return button;
}

} // namespace

void BuildSpikes(SceneObject& root, const TrackPiece& piece) {
    if (piece.toX) {
        AddGroove(root, piece, piece.width / 2);
    }
    // The spikes patrol, not the root, or the groove would move along with them.
    AddPatrol(AddSpikes(root, piece, {}, piece.width), piece);
}

void BuildSaw(SceneObject& root, const TrackPiece& piece) {
    AddGroove(root, piece, SawRadius);
    SceneObject& saw = root.AddChild("Saw");
    // Only the blade's model spins. The trigger and the patrol are on its parent, so the box keeps
    // its upright shape. With the hub at 0.9 and a radius of 1.9, the blade reaches 1 below the
    // deck.
    Rotate(AddModel(saw, "run/saw", SawBlade, {0, 0.9F, 0}), {0, 0, SawDegreesPerSecond});
    MakeObstacle(saw, root, piece, {{0.4F - SawRadius, 0, -0.2F}, {SawRadius - 0.4F, 2, 0.2F}});
    AddPatrol(saw, piece);
}

void AddBarrels(SceneObject& root, const TrackPiece& piece, Vec3 from, Vec3 to, int count) {
    // The line is its own root for MakeObstacle, so its barrels share one effect and do not pick
    // up another one from the piece.
    SceneObject& line = root.AddChild("Barrels");
    for (int i = 0; i < count; ++i) {
        // Both ends are included, so `count` barrels have count - 1 gaps between them.
        const Vec3 place = Lerp(from, to, InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(i)));
        MakeObstacle(AddModel(line, "run/barrel", Barrel, place), line, piece, {{-0.8F, 0, -0.8F}, {0.8F, 2, 0.8F}});
    }
}

void BuildBarrels(SceneObject& root, const TrackPiece& piece) {
    // Half the length of the line, which centres it: 4 barrels stand at -3.3, -1.1, 1.1 and 3.3.
    const Vec3 end = Axis::Right * (BarrelGap * static_cast<float>(piece.count - 1) / 2);
    AddBarrels(root, piece, -end, end, piece.count);
}

void BuildDoors(SceneObject& root, const TrackPiece& piece) {
    auto& button = AddButton<GroundGate>(root, ButtonToDoors);
    for (const float side : {-1.0F, 1.0F}) {
        // The button may stand off-centre, so the piece's x is taken out again to place the hinges
        // at the track's edges.
        const Vec3 hinge(side * HingeX - piece.x, 0, ButtonToDoors);
        // A leaf reaches along -z from its hinge; the quarter turn, opposite on each side, points
        // it at the middle. Its box is in the leaf's own space and turns with it.
        SceneObject& leaf = AddModel(root, "run/door", DoorLeaf, hinge, {0, side * 90, 0});
        MakeObstacle(leaf, root, piece, {{-0.2F, 0, -HingeX}, {0.2F, DoorHeight, 0}});
        button.groundGates.emplace_back(leaf.transform);
    }
}

void BuildTrap(SceneObject& root, const TrackPiece& piece) {
    auto& button = AddButton<GroundSpike>(root, ButtonToTrap);
    const auto pit = [](MeshBuilder& m) {
        m.Paint(Amber).Box({}, {TrackWidth, 0.06F, 3.4F}).Paint(Iron).Box({}, {TrackWidth, 0.1F, 2.6F});
    };
    AddModel(root, "run/trap", pit, {-piece.x, 0, ButtonToTrap});
    for (const float side : {-1.0F, 1.0F}) {
        // Two halves, each half a track wide, cover the whole width wherever the button stands.
        const Vec3 place(side * TrackHalfWidth / 2 - piece.x, 0, ButtonToTrap);
        // The spikes are built upright, and the button gets each transform together with the
        // rotation that folds it away.
        button.obstacleRotationMaps.push_back({AddSpikes(root, piece, place, TrackHalfWidth).transform, FoldedAway});
    }
}

} // namespace bw::Pieces
