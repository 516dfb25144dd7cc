#pragma once

#include "content/art/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <string_view>

/// Puts the mesh kit's models on objects. A key names one mesh for the whole game: its recipe runs on first use and
/// everything with that key shares the result and is drawn together. Whatever a recipe varies by belongs in its key.
///
///     AddMesh(root, "tank/hull", TankHull);
///     SceneObject& turret = AddModel(root, "tank/turret", [](MeshBuilder& m) { m.Dome({}, {2, 1, 2}); }, {0, 2, 0});
namespace bw {

using ModelRecipe = std::function<void(MeshBuilder&)>;

MeshPtr CachedMesh(std::string_view key, const ModelRecipe& recipe);
/// The same, with a coarse twin that the recipe paints with half the sides: for models that come in crowds, which are
/// then cheaper in shadow and far away. `coarseWithin` is the share of half the picture's height under which the twin
/// stands in (`Mesh::coarseWithin`). `withMiddle` asks for a middle twin with three quarters of the sides as well,
/// made where it saves enough: it stands in above the coarse one, up to the size at which it departs from the model on
/// the screen as far as the coarse twin does at its own.
MeshPtr CachedMeshWithCoarse(std::string_view key, const ModelRecipe& recipe,
                             float coarseWithin = Mesh::UsualCoarseShare, bool withMiddle = false);

/// Shows the mesh on the object itself.
MeshRenderer& AddMesh(SceneObject& object, std::string_view key, const ModelRecipe& recipe);

/// Shows the mesh on a new child that is named after the key.
SceneObject& AddModel(SceneObject& parent, std::string_view key, const ModelRecipe& recipe, Vec3 localPosition = {},
                      Vec3 localEulerAngles = {});

} // namespace bw
