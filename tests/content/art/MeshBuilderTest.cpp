/*
 * Checks meshes by geometry rather than by comparing stored vertices. Helpers measure signed
 * volume, closedness, the direction of normals and the distance of a point from a convex mesh. The
 * first tests apply them to single shapes and to nested scopes. The later ones build the same
 * recipe twice, once in full and once with fewer sides, and check that the coarse twin stays
 * inside the model and within the departure it reports.
 */
#include "content/art/MeshBuilder.h"

#include "content/art/Models.h"
#include "support/WorldTest.h"

#include <array>
#include <map>

namespace bw {
namespace {

struct NamedRecipe {
    const char* name;
    ModelRecipe recipe;
};

/// Positive when the faces look outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // Each triangle forms a tetrahedron with the origin, and its signed volume is a sixth of
        // the triple product. The parts outside the mesh cancel out, so the origin may lie
        // anywhere as long as the mesh is closed.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

/// In a closed surface that is wound one way, every edge is walked as often forwards as backwards.
bool IsClosed(const Mesh& mesh) {
    using Point = std::array<long, 3>;
    // Corners are matched by rounded position, not by index, because faces with different normals
    // or colors have separate vertices at the same place. The grid is about a thousandth of a
    // unit.
    const auto pointAt = [&](std::size_t index) {
        const Vec3 p = mesh.vertices[mesh.indices[index]].position * 997.0f;
        return Point{std::lround(p.x), std::lround(p.y), std::lround(p.z)};
    };
    std::map<std::pair<Point, Point>, int> balance;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        // The third corner of a triangle leads back to its first: index 5 pairs with 3, while 3
        // pairs with 4.
        const Point from = pointAt(i), to = pointAt(i % 3 == 2 ? i - 2 : i + 1);
        ++balance[{from, to}];
        // The neighboring triangle walks the edge the other way and brings both entries back to
        // zero. A hole or a flipped face leaves one that is not.
        --balance[{to, from}];
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

bool NormalsFollowFaces(const Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i - i % 3 + k]].position; };
        const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // Negated so that a NaN fails as well. A triangle without area fails too, since its cross
        // product is zero.
        if (!(glm::dot(facing, mesh.vertices[mesh.indices[i]].normal) > 0)) {
            return false;
        }
    }
    return true;
}

TEST(MeshBuilderTest, EveryShapeIsClosedFacesOutwardsAndHasItsVolumeAlsoWhenMirrored) {
    // A square of 4 less a corner of 1 has area 3, so an extrusion by 2 has volume 6.
    const MeshBuilder::Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        const char* name;
        float volume;
        ModelRecipe recipe;
    } shapes[] = {
        {"box", 6,
         [](auto& m) {
             m.Box({1, 2, 3}, {1, 2, 3});
         }},
        {"chamfered box", 7.9f, [](auto& m) { m.Box({}, Vec3(2), 0.1f); }},
        {"round box", 7.75f, [](auto& m) { m.RoundBox({}, Vec3(2), 0.2f); }},
        {"roof", 4,
         [](auto& m) {
             // The top edge has no width, which leaves half of the 2 by 2 by 2 box.
             m.Taper({}, Vec3(2), {0, 1});
         }},
        {"beam", 10,
         [](auto& m) {
             // The beam runs 5 units, by the 3-4-5 triangle, with a section of 1 by 2.
             m.Beam({}, {3, 0, 4}, {1, 2});
         }},
        {"cone", Pi, [](auto& m) { m.Cone({}, 1, 3); }},
        {"tube downwards", 2 * Pi,
         [](auto& m) {
             m.Tube({}, {0, -2, 0}, 1);
         }},
        {"disc", Pi, [](auto& m) { m.Disc({}, Axis::X, 1, 1, 0.05f); }},
        {"capsule", Pi * 7 / 3,
         [](auto& m) {
             // A ball of 4/3 Pi and a cylinder of length 1 with volume Pi make 7/3 Pi.
             m.Capsule({}, {0, 0, 1}, 1);
         }},
        {"pipe", Pi * 0.39f,
         [](auto& m) {
             m.Pipe({{}, {0, 5, 0}, {1, 9.9f, 0}}, 0.2f);
         }},
        {"lathe from the top", Pi,
         [](auto& m) {
             m.Lathe({}, Axis::Z, {{0, 3}, {1, 0}});
         }},
        {"torus", Pi * Pi * 0.9f, [](auto& m) { m.Torus({}, Axis::Y, 2, 0.5f); }},
        {"flat ball", Pi * 4 / 3, [](auto& m) { m.Flat().Ball({}, 1); }},
        {"dome", Pi * 4 / 3,
         [](auto& m) {
             // Half an ellipsoid with radii 1, 2 and 1: 2/3 Pi times 2.
             m.Dome({}, {1, 2, 1});
         }},
        {"icosphere", 4.05f, [](auto& m) { m.Icosphere({}, Vec3(1), 2, 0.05f); }},
        {"concave side view", 6, [&](auto& m) { m.Extrude({}, Axis::X, ell, 2); }},
        {"chamfered plan", 6, [&](auto& m) { m.Extrude({}, Axis::Y, ell, 2, 0.05f); }},
        {"star", 1.47f, [](auto& m) { m.Extrude({}, Axis::Z, StarOutline(5, 1, 0.5f), 1); }},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        MeshBuilder m;
        // The shape is moved and turned off the mirror plane, so that the two copies stay apart
        // and a mistake in mirrored winding shows.
        m.Sides(32).MirrorX([&] { m.At({5, 1, 0}, {10, 20, 30}, [&] { shape.recipe(m); }); });
        const Mesh mesh = m.Build();
        EXPECT_TRUE(IsClosed(mesh));
        EXPECT_TRUE(NormalsFollowFaces(mesh));
        // Half the mesh is the mirrored copy. The margin of 3 percent allows for round shapes
        // being built from 32 flat sides.
        EXPECT_NEAR(Volume(mesh) / 2, shape.volume, shape.volume * 0.03f);
    }
}

TEST(MeshBuilderTest, ScopesNestAndGiveTheBrushBack) {
    MeshBuilder m;
    m.Paint(Palette::Red).At({10, 0, 0}, {0, 90, 0}, [&] {
        m.Paint(Palette::Blue).Row(3, {0, 0, 2}, [&] { m.Box({}, Vec3(1)); });
    });
    // The turn by 90 degrees lays the row's z steps along x. The boxes stand at 10, 12 and 14, and
    // the last one reaches half a unit further.
    EXPECT_THAT(m.Max(), IsNear(Vec3(14.5f, 0.5f, 0.5f)));

    // Drawn after the scopes have closed, so it must land at the origin and in the outer red, not
    // in the blue set inside.
    m.Box({}, Vec3(1));
    EXPECT_THAT(m.Min(), IsNear(Vec3(-0.5f)));
    EXPECT_EQ(m.Build().vertices.back().color, Palette::Red);
}

/// How far the point lies outside the convex mesh: above the plane of its most distant face.
float DistanceOutside(const Mesh& convex, const Vec3& point) {
    // Starts far below any real distance so that the first face replaces it. A point inside the
    // mesh keeps a negative result.
    float outside = -1e9f;
    for (std::size_t i = 0; i < convex.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return convex.vertices[convex.indices[i + k]].position; };
        const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // A triangle without area has no direction, and normalizing it would give NaN.
        if (glm::length(facing) > 1e-9f) {
            outside = std::max(outside, glm::dot(glm::normalize(facing), point - corner(0)));
        }
    }
    return outside;
}

TEST(MeshBuilderTest, ACoarseTwinHasFarFewerTrianglesAndStaysInsideItsModel) {
    const NamedRecipe shapes[] = {
        {"ball of 10",
         [](auto& m) {
             m.Sides(10).Ball({1, 2, 3}, 0.5f);
         }},
        {"ball of 14", [](auto& m) { m.Sides(14).Ball({}, 2); }},
        {"capsule of 12",
         [](auto& m) {
             m.Sides(12).Capsule({}, {0, 1, 0}, 0.3f, 0.2f);
         }},
        {"cylinder of 10", [](auto& m) { m.Sides(10).Cylinder({}, 1, 2); }},
        {"pipe of 10",
         [](auto& m) {
             m.Sides(10).Pipe({{0, 0, 0}, {0, 0, 3}}, 0.4f);
         }},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // The second builder divides the number of sides by 2, while the recipe stays the same.
        MeshBuilder fine, coarse(2);
        shape.recipe(fine);
        shape.recipe(coarse);
        const Mesh full = fine.Build();
        const Mesh twin = coarse.Build();
        EXPECT_LE(twin.TriangleCount() * 2, full.TriangleCount());
        EXPECT_TRUE(IsClosed(twin));
        // Poking out of the model, the twin would cast its shadow onto the model's own surface.
        float outside = -1e9f;
        for (const Vertex& vertex : twin.vertices) {
            // Taking the largest plane distance is valid only for convex meshes, so each shape in
            // this list is convex. A new one must be too.
            outside = std::max(outside, DistanceOutside(full, vertex.position));
        }
        EXPECT_LE(outside, 1e-4f);
    }
}

TEST(MeshBuilderTest, ATwinOfFewerSidesDepartsFromItsModelByNoMoreThanItSays) {
    const NamedRecipe shapes[] = {
        {"stretched ball of 14",
         [](auto& m) {
             m.Sides(14).Ellipsoid({1, 2, 3}, {0.9F, 0.8F, 0.84F});
         }},
        {"capsule of 12",
         [](auto& m) {
             m.Sides(12).Capsule({}, {0, 1, 0}, 0.3F, 0.2F);
         }},
        {"dome of 18 under a scale",
         [](auto& m) {
             m.At({}, {}, {2, 1, 1}, [&] { m.Sides(18).Dome({}, Vec3(1)); });
         }},
        {"lathe of 10",
         [](auto& m) {
             m.Sides(10).Lathe({}, Axis::Y, {{0.3F, -0.4F}, {0.6F, -0.2F}, {0.7F, 0.1F}});
         }},
        {"pipe of 10",
         [](auto& m) {
             m.Sides(10).Pipe({{0, 0, 0}, {0, 0, 3}}, 0.4F);
         }},
    };
    for (const auto& shape : shapes) {
        MeshBuilder fine;
        shape.recipe(fine);
        const Mesh full = fine.Build();
        // A builder without a divisor is the model itself and departs from nothing.
        EXPECT_EQ(fine.Departure(), 0) << shape.name;
        int fewer = full.TriangleCount();
        for (const float divisor : {4.0F / 3, 2.0F}) {
            SCOPED_TRACE(testing::Message() << shape.name << " with " << divisor << " times fewer sides");
            MeshBuilder twin(divisor);
            shape.recipe(twin);
            const Mesh coarse = twin.Build();
            // Compared with the previous level, so the second twin must be coarser than the first
            // and not only coarser than the model.
            EXPECT_LT(coarse.TriangleCount(), fewer);
            fewer = coarse.TriangleCount();
            EXPECT_GT(twin.Departure(), 0);
            // Every corner of the model lies within the departure of the twin, which lies inside the model.
            float farthest = 0;
            for (const Vertex& vertex : full.vertices) {
                farthest = std::max(farthest, DistanceOutside(coarse, vertex.position));
            }
            // The bound is tested from both sides: a departure of 0.1 needs a corner more than
            // 0.03 outside the twin, and none beyond 0.1 plus rounding.
            EXPECT_GT(farthest, twin.Departure() * 0.3F) << "a departure far too large would keep the twin out";
            EXPECT_LE(farthest, twin.Departure() + 1e-4F);
        }
    }
}

TEST(MeshBuilderTest, ATwinKeepsTheSidesOfShapesThatHaveNoMoreThanItsLeast) {
    const auto paint = [](MeshBuilder& m) { m.Sides(6).Ball({}, 1).Sides(12).Ball({3, 0, 0}, 1); };
    // The second argument is the least number of sides. Six divided by 4/3 is 4.5, which is under
    // that least, so the small ball keeps its six; twelve gives 9 and is reduced.
    MeshBuilder fine, keeps(4.0F / 3, 6), ball(4.0F / 3, 6);
    paint(fine);
    paint(keeps);
    ball.Sides(12).Ball({3, 0, 0}, 1);
    MeshBuilder fineBall;
    fineBall.Sides(6).Ball({}, 1);
    // The six-sided ball is the same as the model's, and only the other departs.
    EXPECT_EQ(keeps.TriangleCount(), fineBall.TriangleCount() + ball.TriangleCount());
    // The kept ball must add nothing to the departure, so both twins report the same.
    EXPECT_EQ(keeps.Departure(), ball.Departure());
    EXPECT_LT(keeps.TriangleCount(), fine.TriangleCount());
}

} // namespace
} // namespace bw
