#pragma once

#include "engine/particles/ParticleSystem.h"

namespace bw {

/// Throws a spent case out of the commando's weapon.
class ShellCasing final : public Component {
public:
    Ref<ParticleSystem> shellCasingSystem;

    void EjectShell() const { shellCasingSystem->Play(); }
};

} // namespace bw
