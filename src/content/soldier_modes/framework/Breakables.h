#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <string_view>

namespace bw {

/// What blows up on a map: explosive barrels, and buildings made of chunks. MapPlace.h has their keys.
class DataNode;
class Rigidbody;
class SceneObject;
class TNT;

struct BarrelPlan {
    Vec3 at;
    float radius = 12;
};

struct BuildingPlan {
    static constexpr float ChunkSize = 5;

    Vec3 at;
    float yaw = 0;
    glm::ivec3 chunks{2, 2, 2};
    Color color;
};

BarrelPlan ReadBarrel(const DataNode& entry);
BuildingPlan ReadBuilding(const DataNode& entry);

/// Gives an object that shows one mesh a hull and a kinematic body, ready to fly off. `key` names that mesh.
Rigidbody& AddLooseBody(SceneObject& piece, std::string_view key);

/// Makes the component's object a red barrel, 4.4 tall on its origin, with its collider, pieces and explosion.
TNT& DressBarrel(TNT& barrel);

/// Each chunk is a BuildingPart of mass 1, so a blast's force is the speed it leaves at: about 20 looks right. An enemy
/// built with `canFall` dies when the chunk under it goes.
SceneObject& AddChunkBuilding(SceneObject& parent, const BuildingPlan& plan);

} // namespace bw
