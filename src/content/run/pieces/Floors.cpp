/*
 * Builds the pieces that lie on the deck: a bridge with its ramp, and a row of light strips. The
 * bridge is one mesh for the eye and two separate box colliders to ride on, made from the same
 * ramp and deck measures, so both sides have to change together. Each light strip is an object of
 * its own, with its own trigger and ColorChanger.
 */
#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "content/run/Surroundings.h"
#include "content/run/pieces/PieceBuilders.h"
#include "core/Layers.h"
#include "run/track/ColorChanger.h"

#include <fmt/format.h>

namespace bw::Pieces {
namespace {

using namespace Palette;

constexpr float RampRun = 14;
constexpr float DeckHeight = 2.2F;
constexpr float PlankThickness = 0.3F;
/// Columns ride a little above a platform, so its collider lies that much under the planks.
constexpr float RideHeight = 0.25F;
constexpr float LightGap = 3;

// The slope is 14.17 long for a run of 14 and a rise of 2.2. The pitch, about -8.9 degrees, is
// negative because that lifts the +z end.
const float RampLength = std::hypot(RampRun, DeckHeight);
const float RampPitch = -std::atan2(DeckHeight, RampRun) * Rad2Deg;

/// From the origin along +z, with its top at y = 0.
void Walkway(MeshBuilder& m, float width, float length, Color color) {
    // Planks are about 2 deep and stretched to fill the length: the ramp gets 7 of 2.02. A length
    // under 2 would leave no plank to divide by.
    const int planks = static_cast<int>(length / 2);
    const float depth = length / static_cast<float>(planks);
    for (int i = 0; i < planks; ++i) {
        m.Paint(i % 2 == 0 ? color : Lighter(color, 0.22F));
        m.Box({0, -PlankThickness / 2, (static_cast<float>(i) + 0.5F) * depth}, {width, PlankThickness, depth});
    }
    m.Paint(Navy).MirrorX([&] { m.Box({width / 2, -0.1F, length / 2}, {0.3F, 0.55F, length}); });
}

void Bridge(MeshBuilder& m, float width, float length) {
    m.At({}, {RampPitch, 0, 0}, [&] {
        Walkway(m, width, RampLength, Green);
        const MeshBuilder::Outline arrow{{0, 2.2F}, {1.9F, 0.4F},   {1.9F, -0.9F},
                                         {0, 0.9F}, {-1.9F, -0.9F}, {-1.9F, 0.4F}};
        m.Paint(White).Row(3, {0, 0, 3.8F}, [&] { m.Extrude({0, 0.02F, 2.6F}, Axis::Y, arrow, 0.04F); });
    });
    m.At({0, DeckHeight, RampRun}, [&] { Walkway(m, width, length, Lighter(Blue, 0.35F)); });
    // One bay for every 9 units, and at least one. A deck 20 long has 2 bays and so 3 columns a
    // side, 9.7 apart, the outer ones 0.3 in from its ends.
    const int bays = std::max(1, static_cast<int>(length / 9));
    m.Paint(Navy).Sides(6).MirrorX([&] {
        m.Row(bays + 1, {0, 0, (length - 0.6F) / static_cast<float>(bays)}, [&] {
            m.Cylinder({width / 2, 0, RampRun + 0.3F}, 0.26F, DeckHeight + 0.5F);
        });
    });
}

void AddPlatform(SceneObject& root, Vec3 start, float pitch, float width, float length) {
    SceneObject& platform = root.AddChild("Platform", start - Axis::Up * RideHeight, {pitch, 0, 0});
    platform.SetLayer(Layers::Platform);
    // The box is centred, so it is moved by half its length to start at the origin, as Walkway
    // does.
    platform.Add<BoxCollider>(Vec3(width, PlankThickness, length), Vec3(0, -PlankThickness / 2, length / 2));
}

void LightStrip(MeshBuilder& m) {
    m.Paint(White).Box({}, {TrackWidth - 1, 0.12F, LightGap * 0.7F});
}

} // namespace

void BuildBridge(SceneObject& root, const TrackPiece& piece) {
    AddMesh(root, fmt::format("run/bridge/{}x{}", piece.width, piece.length),
            [&](MeshBuilder& m) { Bridge(m, piece.width, piece.length); });
    AddPlatform(root, {}, RampPitch, piece.width, RampLength);
    AddPlatform(root, {0, DeckHeight, RampRun}, 0, piece.width, piece.length);
}

void BuildLights(SceneObject& root, const TrackPiece& piece) {
    constexpr std::array Rainbow{Pink, Orange, Yellow, Lime, Cyan, Gem};
    for (int i = 0; i < piece.count; ++i) {
        SceneObject& strip = root.AddChild("Light", {0, 0, static_cast<float>(i) * LightGap});
        const Color color = Rainbow[i % Rainbow.size()];
        MeshRenderer& renderer = AddMesh(strip, "run/light", LightStrip);
        // At rest the strip shows its colour mixed 62% towards silver; ColorChanger holds the full
        // one.
        renderer.color = Lerp(color, Silver, 0.62F);
        renderer.castShadows = false;
        strip.Add<ColorChanger>()._color = color;
        AddFormationTrigger(strip, {TrackWidth, LightGap * 0.7F});
    }
}

} // namespace bw::Pieces
