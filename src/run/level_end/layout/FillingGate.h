#pragma once

#include "run/level_end/layout/ShootableGate.h"

namespace bw {

class UiImage;

/// A gate that fills as it is hit, and gives its prize only when it is full.
class FillingGate : public ShootableGate {
public:
    /// With 0 it is full from the start.
    int _hitRequirement = 0;
    std::vector<Ref<UiImage>> _fillImage;

    void TakeDamage(int damage) final;
    int HitsMissing() const { return std::max(_hitRequirement - _hitCount, 0); }
    bool IsFilled() const { return HitsMissing() == 0; }

protected:
    void OnCreate() override { UpdateFill(); }

private:
    virtual void GivePrize() = 0;
    virtual bool PunchesWhenFilled() const { return true; }
    void Grant() final;
    void UpdateFill();

    int _hitCount = 0;
};

} // namespace bw
