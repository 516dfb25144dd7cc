#pragma once

#include "engine/scene/Template.h"
#include "soldier_modes/framework/tutorial/SoldierModTutorial.h"

namespace bw {

class EnemyHealth;

/// The hints of a mission with an AimingController: the aim button pulses under a line of text, and an arrow bobs over
/// every enemy until it dies.
class ArrowTutorial : public SoldierModTutorial {
public:
    Template<> _arrowPrefab;

protected:
    /// The local heights between which an arrow bobs.
    struct Bob {
        float low = 3;
        float high = 5;
    };

    /// The enemies to mark: by default every active one under the mission's root.
    virtual std::vector<EnemyHealth*> MarkedEnemies() const;
    virtual Bob BobOver(const EnemyHealth& /*enemy*/) const { return {}; }

private:
    void ShowTutorial() override;
    void TutorialIsDone() override;
    void AddArrow(EnemyHealth& enemy);

    Ref<Transform> _startScopeImage;
};

} // namespace bw
