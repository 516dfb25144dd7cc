#pragma once

#include "engine/scene/Component.h"
#include "run/level_end/gun/IEndGameDamageable.h"

namespace bw {

/// What the level-end gates share: they count hits, though not faster than a limit, and act once when the gun drives
/// through, after which they and the gate beside them are gone.
class ShootableGate : public Component, public IEndGameDamageable {
public:
    /// The seconds of physics time from one counted hit to the next.
    static constexpr float AcceptedDeltaTick = 0.05F;

    /// The other gate of a pair, if any.
    Ref<Collider> _siblingCollider;

protected:
    bool IsTriggered() const { return _isTriggered; }
    /// Whether a hit now counts; if so, the next has to wait.
    bool TakeTick();
    void Punch();
    virtual bool IsOpenedBy(const SceneObject& visitor) const;

private:
    virtual void Grant() = 0;
    void OnTriggerEnter(Collider& other) final;
    void RemoveSibling();

    double _lastFixedUpdateTick = -1;
    bool _isTriggered = false;
};

} // namespace bw
