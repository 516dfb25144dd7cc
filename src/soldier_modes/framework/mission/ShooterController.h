#pragma once

#include "engine/scene/Component.h"

namespace bw {

class SniperModData;

/// The player in a mission with a SniperModData, on the mission's root: it is active from the start until the outcome,
/// and keeps the magazine and the health in that data.
class ShooterController : public Component {
public:
    /// The pause between the last shot and the reload proper.
    static constexpr float ReloadLeadIn = 0.7F;

    Ref<SniperModData> _sniperModData;

    bool IsReloading() const { return _isReloading; }
    bool IsModeActive() const { return _isModeActive; }
    /// Bound to the mission's start, and to both its outcomes.
    virtual void ActivateMode() { _isModeActive = true; }
    virtual void DeactivateMode() { _isModeActive = false; }

protected:
    void OnCreate() override;

    /// Does nothing, and is false, before the start, after the outcome and after death.
    bool LoseHealth(float damage);
    /// Takes one bullet, and reloads after the last.
    void ReduceMagazine();
    // The steps of a reload: the last bullet has gone, the lead-in is over, and the magazine is about to be filled.
    virtual void OnMagazineEmpty() {}
    virtual void OnReloadBegins() {}
    virtual void OnReloadEnds() {}

    bool _isReloading = false;
    bool _isModeActive = false;

private:
    Routine Reload();

    bool _isDead = false;
};

} // namespace bw
