#pragma once

#include "engine/scene/Component.h"

namespace bw {

class SoldierModeController;

/// The base of a mission's first-time hints, on its root. They show at the start until the mission has been won twice
/// with them; after a defeat the overlay is cleared and nothing is counted.
class SoldierModTutorial : public Component {
public:
    static constexpr int TutorialShowCount = 2;

protected:
    void OnCreate() override;
    virtual void ShowTutorial() = 0;
    /// Counts the win. An override calls this too, and hides what it showed.
    virtual void TutorialIsDone();

    Ref<SoldierModeController> _mission;
};

} // namespace bw
