#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// The money on a platform or mini chest. Once dropped, the gun collects it by driving over it.
class DropMoney final : public Component {
public:
    /// Leaves its parent and hops to the ground; only now is its collider switched on.
    void Drop();

private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace bw
