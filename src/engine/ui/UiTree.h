#pragma once

#include "engine/math/Math.h"

/// The two walks over the elements of one canvas. Both leave out what a nested canvas has lifted to its own order.
namespace bw {

class DrawList;
class SceneObject;

void DrawUiTree(const SceneObject& root, DrawList& list);
/// The object of the last-drawn graphic that takes a touch along the ray's line, or null.
SceneObject* HitUiTree(SceneObject& root, const Ray& ray);

} // namespace bw
