#pragma once

#include "core/soldiers/SoldierType.h"

namespace bw {

class GodModSoldierLoader;
class SceneObject;

/// A level scene whose short, bare track leads to that soldier's mission, and after a lost one on to a finish.
void BuildTestScene(SceneObject& root, SoldierType soldier);

/// The loader with all nine missions and the weapon offer, but no gates yet.
GodModSoldierLoader& BuildGodModSoldierLoader(SceneObject& root);

} // namespace bw
