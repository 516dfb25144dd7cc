#include "content/art/Models.h"

#include "engine/scene/Recent.h"

namespace bw {
namespace {

/// A middle twin has three quarters of the sides, and leaves a shape of six sides or fewer as it is, since fewer
/// would change its outline more than the coarse twin changes the large ones.
constexpr float MiddleTwinDivisor = 4.0F / 3;
constexpr int MiddleTwinLeastSides = 6;
/// A middle twin is made only if it has at most this share of the mesh's triangles.
constexpr float MiddleTwinMostTriangles = 0.85F;

} // namespace

MeshPtr CachedMesh(std::string_view key, const ModelRecipe& recipe) {
    return Recent(key, [&] {
        MeshBuilder builder;
        recipe(builder);
        return builder.Share();
    });
}

MeshPtr CachedMeshWithCoarse(std::string_view key, const ModelRecipe& recipe, float coarseWithin, bool withMiddle) {
    return Recent(key, [&] {
        MeshBuilder builder;
        recipe(builder);
        Mesh mesh = builder.Build();
        MeshBuilder coarse(2);
        recipe(coarse);
        mesh.coarse = coarse.Share();
        mesh.coarseWithin = coarseWithin;
        if (!withMiddle) {
            return std::make_shared<const Mesh>(std::move(mesh));
        }
        MeshBuilder middle(MiddleTwinDivisor, MiddleTwinLeastSides);
        recipe(middle);
        // It stands in while it departs from the mesh on the screen no further than the coarse twin does where that
        // stands in.
        const float middleWithin = middle.Departure() > 0 ? coarseWithin * coarse.Departure() / middle.Departure() : 0;
        if (middleWithin > coarseWithin && static_cast<float>(middle.TriangleCount()) <=
                                               MiddleTwinMostTriangles * static_cast<float>(builder.TriangleCount())) {
            Mesh twin = middle.Build();
            twin.coarse = std::move(mesh.coarse);
            twin.coarseWithin = coarseWithin;
            mesh.coarse = std::make_shared<const Mesh>(std::move(twin));
            mesh.coarseWithin = middleWithin;
        }
        return std::make_shared<const Mesh>(std::move(mesh));
    });
}

MeshRenderer& AddMesh(SceneObject& object, std::string_view key, const ModelRecipe& recipe) {
    return object.Add<MeshRenderer>(CachedMesh(key, recipe));
}

SceneObject& AddModel(SceneObject& parent, std::string_view key, const ModelRecipe& recipe, Vec3 localPosition,
                      Vec3 localEulerAngles) {
    SceneObject& child = parent.AddChild(std::string(key), localPosition, localEulerAngles);
    AddMesh(child, key, recipe);
    return child;
}

} // namespace bw
