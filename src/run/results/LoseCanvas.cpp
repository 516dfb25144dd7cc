/*
 * Waits for either of two defeat events and shows the same panel for both. The button restarts the
 * level unless the bonus event has rewired it first.
 */
#include "run/results/LoseCanvas.h"

#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/flow/SceneManagementEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace bw {

void LoseCanvas::OnCreate() {
    restartButton->onClick.Subscribe(this, &LoseCanvas::RestartLevel);
}

void LoseCanvas::OnEnable() {
    Listen(GameManager::OnGameLose, &LoseCanvas::ShowLosePanel);
    Listen(GameEvents::OnBonusLevelFailed, &LoseCanvas::ShowLosePanelOnBonusLevel);
}

void LoseCanvas::ShowLosePanel() {
    losePanel->SetActive(true);
}

void LoseCanvas::ShowLosePanelOnBonusLevel() {
    // The restart handler from OnCreate has to go first, or one click would ask for both a restart
    // and the next level.
    restartButton->onClick.Clear();
    restartButton->onClick.Subscribe(this, [] { SceneManagementEvents::OnNextLevelButtonPressed(); });
    restartLabel->SetText("CONTINUE");
    ShowLosePanel();
}

void LoseCanvas::RestartLevel() {
    SceneManagementEvents::OnRestartLevelButtonPressed();
}

} // namespace bw
