/*
 * Models the round podium and sets a row of stars along its front. BuildPodium puts the mesh on
 * the caller's object and returns the spot for the feet with the stars' renderers, so that the
 * caller can swap their materials.
 */
#include "content/meta/Podium.h"

#include "content/art/MeshBuilder.h"
#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace bw {
namespace {

constexpr float Radius = 2.6F;

void PodiumShapes(MeshBuilder& m) {
    m.Sides(32);
    m.Paint(Palette::Navy).Lathe({}, Axis::Y, {{Radius + 0.5F, 0}, {Radius + 0.5F, 0.12F}, {Radius + 0.36F, 0.22F}});
    m.Paint(Palette::Blue).Cylinder({}, Radius, PodiumHeight - 0.1F);
    m.Metal(Palette::Brass).Disc({0, 0.26F, 0}, Axis::Y, Radius + 0.13F, 0.14F, 0.04F);
    // Paint and sides hold until they are changed, so this disc is brass like the one before it.
    m.Disc({0, PodiumHeight - 0.12F, 0}, Axis::Y, Radius + 0.16F, 0.2F, 0.06F);
    m.Paint(Palette::Panel).Disc({0, PodiumHeight - 0.05F, 0}, Axis::Y, Radius - 0.22F, 0.08F);
    // Lies 0.01 higher than the wider disc below, so that the two faces don't coincide.
    m.Paint(Palette::Glass).Disc({0, PodiumHeight - 0.04F, 0}, Axis::Y, Radius - 0.75F, 0.08F);
    m.Sides(6).Metal(Palette::Copper).Around(16, Axis::Y, [&] {
        m.Dome({0, PodiumHeight - 0.03F, Radius - 0.04F}, {0.09F, 0.07F, 0.09F});
    });
}

void StarShapes(MeshBuilder& m) {
    m.Metal(Palette::White).Extrude({}, Axis::Z, StarOutline(5, 0.42F, 0.22F), 0.2F, 0.05F);
}

} // namespace

Podium BuildPodium(SceneObject& root, int starCount) {
    constexpr float DegreesPerStar = 19;
    constexpr Vec3 FrontStar{0, 0.66F, Radius + 0.1F};
    AddMesh(root, "lobby/podium", PodiumShapes);
    Podium podium{root.AddChild("Top", {0, PodiumHeight, 0}).transform, {}};
    for (int index = 0; index < starCount; ++index) {
        // Five stars get turns of 38, 19, 0, -19 and -38 degrees; four get 28.5, 9.5, -9.5 and
        // -28.5. The first goes towards +x, which is on the left for a viewer facing the podium.
        // The same turn moves a star round the rim and points it outwards. With a count of zero
        // the list stays empty.
        const Vec3 turn{0, DegreesPerStar * (static_cast<float>(starCount - 1) / 2 - static_cast<float>(index)), 0};
        podium.stars.emplace_back(
            AddMesh(root.AddChild("Star", Euler(turn) * FrontStar, turn), "lobby/star", StarShapes));
    }
    return podium;
}

} // namespace bw
