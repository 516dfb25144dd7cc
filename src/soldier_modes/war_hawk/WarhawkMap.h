#pragma once

#include "soldier_modes/enemies/PatrolMap.h"
#include "soldier_modes/war_hawk/WarhawkController.h"

namespace bw {

/// A patrol map with a path for the gunship to circle along.
class WarhawkMap final : public PatrolMap {
public:
    Ref<PathComponent> _path;
    /// Close off the side that the gunship comes in from.
    Ref<SceneObject> RockWalls;

    void Init(AimingController& controller) override {
        PatrolMap::Init(controller);
        controller.object.Require<WarhawkController>().SetHelicopterPath(*_path);
    }
};

} // namespace bw
