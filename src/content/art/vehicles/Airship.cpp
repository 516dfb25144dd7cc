/*
 * Builds the airship from three meshes, each painted around its own origin and then placed under
 * the root. The ropes hang down by the gondola's own height, so their ends stay at the root's
 * origin if the gondola is raised or lowered.
 */
#include "content/art/vehicles/Airship.h"

#include "content/art/Models.h"
#include "content/art/Palette.h"
#include "engine/scene/SceneObject.h"

namespace bw {
namespace {

using namespace Palette;

constexpr Vec3 Gondola{0, 15, 0};
constexpr Vec3 Envelope{0, 25, 0};

void PaintEnvelope(MeshBuilder& m) {
    m.Sides(14).Metal(Red, 0.25F);
    m.Lathe({}, Axis::X, {{0.6F, -25}, {3.4F, -20}, {6.2F, -12}, {7.4F, -3}, {7.4F, 7}, {6.2F, 15}, {4, 20.5F}});
    m.Paint(Cream).Lathe({}, Axis::X, {{4, 20.5F}, {2.2F, 23}, {0.3F, 24}});
    m.Lathe({}, Axis::X, {{6.35F, -12}, {6.65F, -10}}).Lathe({}, Axis::X, {{6.7F, 13}, {6.35F, 15}});
    m.Paint(Maroon).Around(4, Axis::X, [&] {
        m.Extrude({}, Axis::Z, {{-15, 4}, {-20, 8.5F}, {-25, 8.5F}, {-23.5F, 1}}, 0.5F);
    });
    // The envelope is at most 14.8 thick, so the disc at 14.9 stands out by 0.05 on either side,
    // and the star at 15.1 by another 0.1.
    m.Paint(Ink).Disc({2, 0, 0}, Axis::Z, 3.3F, 14.9F);
    m.Paint(Cream).Extrude({2, 0, 0}, Axis::Z, StarOutline(5, 2.7F, 1.1F), 15.1F);
}

void PaintGondola(MeshBuilder& m) {
    m.Metal(Gunmetal, 0.4F).Box({}, {30, 3.6F, 6}, 1.1F).Paint(Maroon).Box({0, 2, 0}, {27, 0.7F, 6.2F}, 0.3F);
    m.Glow(Yellow, 0.6F).Row(7, {3.8F, 0, 0}, [&] { m.Disc({-11.4F, 0.2F, 0}, Axis::Z, 0.8F, 6.2F); });
    m.Sides(5).Row(5, {6, 0, 0}, [&] {
        m.Metal(Steel).Tube({-12, 2, 0}, {-12, 5, 0}, 0.3F);
        m.Paint(Khaki).Tube({-12, -1.5F, 0}, {-12, -Gondola.y, 0}, 0.14F);
        // Puts knots at 0, 3.5 and 7 above the rope's lower end.
        m.Row(3, {0, 3.5F, 0}, [&] { m.Ball({-12, -Gondola.y, 0}, 0.35F); });
    });
}

void PaintPropeller(MeshBuilder& m) {
    m.Metal(Steel).Tube({1, 0, 0}, {-1, 0, 0}, 0.7F, 0.3F);
    m.Paint(Cream).Around(3, Axis::X, [&] { m.Ellipsoid({0, 1.6F, 0}, {0.35F, 1.5F, 0.6F}); });
}

} // namespace

SceneObject& BuildAirship(SceneObject& root) {
    AddModel(root, "airship/envelope", PaintEnvelope, Envelope);
    AddModel(root, "airship/gondola", PaintGondola, Gondola);
    // The gondola ends at x = -15. The hub reaches 1 forward from -16 and just meets it, while the
    // blades turn clear.
    return AddModel(root, "airship/propeller", PaintPropeller, Gondola - Vec3(16, 0, 0));
}

} // namespace bw
