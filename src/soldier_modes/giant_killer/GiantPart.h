#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace bw {

class EnemyHealth;
class MeshRenderer;

/// On each collider of a giant's body: the piece that a shot there takes off. A severed piece is a loose object
/// beside the giant, so it goes when the map does.
class GiantPart final : public Component {
public:
    /// What is seen of this part, on an object of its own.
    Ref<MeshRenderer> skinnedMeshRenderer;
    /// Of the severed piece.
    MaterialPtr hitMaterial;
    /// They come off with this one; their own connections do not.
    std::vector<Ref<GiantPart>> connectedParts;
    Ref<EnemyHealth> enemyHealth;
    bool dieOnShot = false;
    /// A direct hit does nothing.
    bool deactive = false;

    /// A direct hit. Does nothing to a dead giant.
    void Detach();
    /// Severs this part alone, if it is still on, whatever its flags say.
    void SingleDetach();
};

} // namespace bw
