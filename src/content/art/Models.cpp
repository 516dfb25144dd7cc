#include "content/art/Models.h"

#include "engine/scene/Recent.h"

namespace bw {

MeshPtr CachedMesh(std::string_view key, const ModelRecipe& recipe) {
    return Recent(key, [&] {
        MeshBuilder builder;
        recipe(builder);
        return builder.Share();
    });
}

MeshPtr CachedMeshWithCoarse(std::string_view key, const ModelRecipe& recipe, float coarseWithin) {
    return Recent(key, [&] {
        MeshBuilder builder;
        recipe(builder);
        Mesh mesh = builder.Build();
        MeshBuilder coarse(2);
        recipe(coarse);
        mesh.coarse = coarse.Share();
        mesh.coarseWithin = coarseWithin;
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
