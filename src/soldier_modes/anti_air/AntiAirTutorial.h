#pragma once

#include "core/util/ExtensionMethods.h"
#include "soldier_modes/framework/tutorial/SoldierModTutorial.h"
#include "soldier_modes/framework/tutorial/SoldierTutorialCanvas.h"

namespace bw {

/// Shows the dragging hand from shortly after the mission's start until it is won.
class AntiAirTutorial final : public SoldierModTutorial {
private:
    static constexpr float HandDelay = 0.75F;

    void ShowTutorial() override { ExtensionMethods::Delay(*this, StartTutorial, HandDelay); }
    static void StartTutorial() { SoldierTutorialCanvas::Instance()->StartEternityHand(); }

    void TutorialIsDone() override {
        SoldierModTutorial::TutorialIsDone();
        SoldierTutorialCanvas::Instance()->StopEternityHand();
    }
};

} // namespace bw
