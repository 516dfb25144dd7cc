#pragma once

#include "engine/scene/Component.h"

namespace bw {

enum class SoldierBulletBehaviour {
    /// The bullet passes.
    Nothing,
    UseImpact,
    /// It stops without an impact.
    DeactivateOnly,
};

/// Beside a collider: what the sky hunter's bullets do when they meet it.
class SurfaceInformation final : public Component {
public:
    bw::SoldierBulletBehaviour SoldierBulletBehaviour = bw::SoldierBulletBehaviour::Nothing;
};

} // namespace bw
