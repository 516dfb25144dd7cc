#include "playtest/RunTurns.h"

#include "content/run/LevelLayout.h"
#include "core/flow/GameManager.h"
#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "engine/ui/Button.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"
#include "run/formation/SnakeController.h"
#include "run/hud/IncomePopup.h"
#include "run/track/MovementTutorial.h"

namespace bw {
namespace {

/// How far before a soldier gate or the finish the game takes over.
constexpr float EndTriggerReach = 25;

struct Steering final : Service {
    bool isIdle = false;
    double seconds = 0;
};

} // namespace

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

RunReport PlayRun(Player& player, bool isIdle) {
    const LevelLayout layout(
        LoadData(LevelManager::Instance()->GetLevelAddress(SaveManager::Instance()->LevelIndex())));
    const float end = (layout.finishZ ? *layout.finishZ : *layout.soldierGateZ) - EndTriggerReach;
    const SnakeController& snake = *SnakeController::Instance();
    Use<Steering>().isIdle = isIdle;

    PlayUntil(player, "the start of the run", [&] { return snake.CanMove(); });
    RunReport report{.startBullets = snake.GetTotalCount()};
    bool isLost = false;
    Object listener;
    GameManager::OnGameLose.Subscribe(&listener, [&isLost] { isLost = true; });
    PlayUntil(player, "the end of the track", [&] { return isLost || snake.transform.Position().z >= end; });
    player.Shot("run_end");

    report.bulletsLeft = isLost ? 0 : snake.GetTotalCount();
    report.columns = snake.GetHeadCount();
    report.seconds = Use<Steering>().seconds;
    return report;
}

} // namespace bw
