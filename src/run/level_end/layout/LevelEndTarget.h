#pragma once

#include "engine/scene/Component.h"
#include "run/level_end/gun/IEndGameDamageable.h"

namespace bw {

class WorldText;

/// A target that falls once it has taken enough damage. One that still stands throws the gun back and costs it years,
/// once. It stands turned by 180 degrees, its +z towards the gun.
class LevelEndTarget final : public Component, public IEndGameDamageable {
public:
    /// The damage that it can still take.
    int count = 0;
    Ref<WorldText> countLabel;
    /// Added to the gun's year: negative.
    int _decreaseAmount = 0;
    bool isTriggered = false;

    void TakeDamage(int damage) override;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace bw
