/*
 * Checks that welding merges vertices whose positions match bit for bit and leaves the triangles
 * as they were. Each case pairs a mesh with the number of distinct positions it should shrink to.
 * The loops then follow every index through the source mesh and through the welded result, and
 * compare the positions they lead to.
 */
#include "engine/render/gl/CasterShape.h"

#include <gtest/gtest.h>

#include <cstring>

namespace bw {
namespace {

// Compares positions as raw bits, since float equality would treat 0 and -0 as the same. The copy
// takes 12 bytes, so a position has to begin with three packed floats.
std::array<std::uint32_t, 3> Bits(const Vec3& position) {
    std::array<std::uint32_t, 3> bits{};
    std::memcpy(bits.data(), &position, sizeof(bits));
    return bits;
}

/// A box whose six faces each have corners of their own, as a flat-shaded mesh has.
Mesh FacetedBox() {
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0F, 1.0F}) {
            Vec3 normal(0);
            normal[axis] = side;
            // Shifting the components of an axis normal gives a perpendicular axis: (1, 0, 0)
            // yields u = (0, 0, 1) and v = (0, -1, 0). Corner coordinates come out as exactly 1 or
            // -1, so the 24 vertices share 8 bit patterns.
            const Vec3 u = Vec3(normal.y, normal.z, normal.x);
            const Vec3 v = glm::cross(normal, u);
            const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
                mesh.vertices.push_back({.position = normal + u * corner.x + v * corner.y, .normal = normal});
            }
            mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    return mesh;
}

TEST(CasterShapeTest, WeldsCornersWithTheSameBitsAndKeepsEveryTriangleInItsOrder) {
    // Vertices 0 and 3 differ only in their normal and must merge, while the -0 of vertex 1 keeps
    // it apart: four vertices become three.
    Mesh signedZeros{.vertices = {{.position = {0, 0, 0}},
                                  {.position = {-0.0F, 0, 0}},
                                  {.position = {1, 0, 0}},
                                  {.position = {0, 0, 0}, .normal = {1, 0, 0}}},
                     .indices = {0, 1, 2, 3, 2, 1}};
    // The first two positions are one representable float apart, so a weld with any tolerance
    // would merge them.
    Mesh nearlyEqual{.vertices = {{.position = {1, 1, 1}},
                                  {.position = {1, 1, std::nextafter(1.0F, 2.0F)}},
                                  {.position = {0, 1, 1}}},
                     .indices = {2, 1, 0}};
    const struct {
        const char* name;
        Mesh mesh;
        std::size_t positions;
    } cases[] = {
        {"a faceted box", FacetedBox(), 8}, {"zero and minus zero", signedZeros, 3}, {"a float apart", nearlyEqual, 3}};
    for (const auto& [name, mesh, positions] : cases) {
        const CasterShape::Welded welded = CasterShape::Weld(mesh.vertices, mesh.indices);
        EXPECT_EQ(welded.positions.size(), positions) << name;
        ASSERT_EQ(welded.indices.size(), mesh.indices.size()) << name;
        for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
            ASSERT_LT(welded.indices[i], welded.positions.size()) << name;
            EXPECT_EQ(Bits(welded.positions[welded.indices[i]]), Bits(mesh.vertices[mesh.indices[i]].position))
                << name << ", corner " << i;
        }
        // Matching corners alone would not reveal a duplicate position, so every pair is compared
        // too.
        for (std::size_t a = 0; a < welded.positions.size(); ++a) {
            for (std::size_t b = a + 1; b < welded.positions.size(); ++b) {
                EXPECT_NE(Bits(welded.positions[a]), Bits(welded.positions[b])) << name;
            }
        }
    }
}

} // namespace
} // namespace bw
