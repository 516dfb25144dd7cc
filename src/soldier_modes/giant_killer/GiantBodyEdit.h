#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace bw {

class EnemyHealth;
class GiantPart;
class Rigidbody;

/// For builders: turns every collider under its object into a `GiantPart`. Run the three operations in order.
class GiantBodyEdit final : public Component {
public:
    std::vector<Ref<Rigidbody>> rbs;
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<GiantPart>> giantParts;
    MaterialPtr hitMaterial;
    Ref<EnemyHealth> enemyHealth;

    void GetReferences();
    void AddParts();
    void SetParts();
};

} // namespace bw
