#include "playtest/RunTurns.h"

#include "core/flow/GameManager.h"
#include "engine/ui/Button.h"
#include "playtest/Player.h"
#include "run/formation/SnakeController.h"
#include "run/hud/IncomePopup.h"
#include "run/track/MovementTutorial.h"

namespace bw {

bool IncomeTurn(Player& player) {
    const SnakeController* snake = SnakeController::Instance();
    const IncomePopup* popup = snake && !snake->CanMove() ? FindFirst<IncomePopup>() : nullptr;
    if (!popup) {
        return false;
    }
    const Ref<Button> answer =
        player.WantsVideos() && player.FirstTime("income") ? popup->getButton : popup->cancelButton;
    player.Wait(0.6F);
    player.Shot("run_income_offer");
    player.Tap(*answer);
    return true;
}

bool SteerTurn(Player& player) {
    const SnakeController* snake = SnakeController::Instance();
    if (!snake || !snake->CanMove() || GameManager::Instance()->gameState != GameState::Runner) {
        return false;
    }
    if (const auto* tutorial = FindFirst<MovementTutorial>(); tutorial && tutorial->panel->ActiveSelf()) {
        player.Wait(1);
        player.Shot("run_tutorial");
        player.Tap(Screen::Size() * Vec2(0.5F, 0.2F));
    }
    player.Wait(0.1F);
    return true;
}

} // namespace bw
