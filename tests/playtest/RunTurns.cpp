/*
 * Drives the running part of a level and sums it up in a report. PlayRun reads where the track
 * ends, then plays turns until the formation gets there or the level is lost. SteerTurn looks
 * ahead, takes pictures and drags the thumb for a few frames at a time. The two share the Steering
 * service: PlayRun sets the idle flag before the first turn and reads the seconds after the last
 * one.
 */
#include "playtest/RunTurns.h"

#include "content/run/LevelLayout.h"
#include "core/flow/GameManager.h"
#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "playtest/Player.h"
#include "playtest/RoutePlanner.h"
#include "playtest/Scenario.h"
#include "run/formation/SnakeController.h"
#include "run/formation/SnakeHead.h"
#include "run/hud/InGameCanvasController.h"
#include "run/hud/IncomePopup.h"
#include "run/track/MovementTutorial.h"

namespace bw {
namespace {

/// How far before a soldier gate or the finish the game takes over.
constexpr float EndTriggerReach = 32;

/// It looks up and decides afresh this often.
constexpr int FramesPerLook = 7;
/// About how far the formation moves for a drag across the whole screen.
constexpr float UnitsPerScreen = 28;
/// The share of the way left that the thumb makes in a frame.
constexpr float ThumbGain = 0.3F;
constexpr Vec2 ThumbRest{0.5F, 0.2F};

// The planner stays empty until the first steering turn of a run that is under way.
struct Steering final : Service {
    bool isIdle = false;
    double seconds = 0;
    std::optional<RoutePlanner> planner;
    Ref<const MovementTutorial> tutorial;
};

/// Each kind of piece as it comes near, and again just after the formation has set it off.
void TakeShots(Player& player, const SnakeController& snake, const RoutePlanner& planner) {
    for (const RoutePlanner::Sight& sight : planner.Sights()) {
        // Measured from the near edge of the piece: with the edge at z 115 and the formation at
        // 100, ahead is 15 and the picture is taken.
        const float ahead = sight.collider->WorldBounds().min.z - snake.transform.Position().z;
        if (ahead > 12 && ahead < 20) {
            player.Shot("run_" + sight.name);
        } else if (ahead < -10 && ahead > -25 && !sight.collider->IsActiveAndEnabled()) {
            player.Shot("run_" + sight.name + "_met");
        }
    }
    const auto isAloft = [](const SnakeHead* column) { return column->transform.Position().y > 2; };
    if (std::ranges::any_of(snake.GetSnakeHeads(), isAloft)) {
        player.Shot("run_bridge");
    }
    if (!snake.IsSafeToOperation()) {
        player.Shot("run_hit");
    }
}

void VisitSettings(Player& player) {
    const InGameCanvasController& hud = *FindFirst<InGameCanvasController>();
    player.Tap(*hud._openSettingsButton);
    player.Wait(0.5F);
    player.Shot("run_settings");
    player.Tap(*hud._closeSettingsPanel);
}

void DragTowards(Player& player, const SnakeController& snake, float x) {
    const float width = Screen::Size().x;
    // A thumb within 5% of either side of the screen is put back at its resting place, or long
    // drags would run out of room.
    if (!player.IsDown() || std::abs(player.Finger().x / width - ThumbRest.x) > 0.45F) {
        player.Press(Screen::Size() * ThumbRest);
    }
    for (int frame = 0; frame < FramesPerLook; ++frame) {
        // Measured anew in each frame, so the steps shrink as the formation closes in: 2.8 units
        // to go moves the thumb 0.03 of the screen's width, 1.4 units half of that.
        const float way = x - snake._forwardTransform->Position().x;
        player.MoveTo(player.Finger() + Vec2(way * ThumbGain * width / UnitsPerScreen, 0));
    }
}

bool IsRunning(const SnakeController* snake) {
    return snake && snake->CanMove() && GameManager::Instance()->gameState == GameState::Runner;
}

} // namespace

bool IncomeTurn(Player& player) {
    const SnakeController* snake = SnakeController::Instance();
    const IncomePopup* popup = snake && !snake->CanMove() ? FindFirst<IncomePopup>() : nullptr;
    if (!popup) {
        return false;
    }
    // A player who wants no videos never claims "income"; one who does takes the first offer and
    // cancels later ones.
    const Ref<Button> answer =
        player.WantsVideos() && player.FirstTime("income") ? popup->getButton : popup->cancelButton;
    player.Wait(0.6F);
    player.Shot("run_income_offer");
    player.Tap(*answer);
    return true;
}

bool SteerTurn(Player& player) {
    const SnakeController* snake = SnakeController::Instance();
    if (!IsRunning(snake)) {
        return false;
    }
    Steering& steering = Use<Steering>();
    // Must come before TakeShots and NextX, which both need the planner.
    if (player.FirstTime("steering")) {
        steering.planner.emplace(*snake);
        steering.tutorial = FindFirst<MovementTutorial>();
    }
    if (steering.tutorial && steering.tutorial->panel->ActiveInHierarchy()) {
        player.Wait(1);
        player.Shot("run_tutorial");
        player.Tap(Screen::Size() * ThumbRest);
    }

    TakeShots(player, *snake, *steering.planner);
    constexpr float LookSeconds = FramesPerLook * Player::FrameSeconds;
    if (steering.isIdle) {
        player.Wait(LookSeconds);
    } else {
        DragTowards(player, *snake, steering.planner->NextX(LookSeconds));
    }
    // Only the look itself is counted, so the wait for the tutorial above stays out of the
    // reported time.
    steering.seconds += LookSeconds;
    // The run may have stopped during the look, and the thumb must not stay down for whatever
    // comes next.
    if (!IsRunning(snake)) {
        player.Release();
    }
    return true;
}

RunReport PlayRun(Player& player, bool isIdle) {
    // The layout is that of the saved level index, so the level must have been entered before
    // this.
    const LevelLayout layout(
        LoadData(LevelManager::Instance()->GetLevelAddress(SaveManager::Instance()->LevelIndex())));
    // A layout without a finish must have a soldier gate. A finish at z 300 ends the play at 268.
    const float end = (layout.finishZ ? *layout.finishZ : layout.soldierGate->z) - EndTriggerReach;
    const SnakeController& snake = *SnakeController::Instance();
    Use<Steering>().isIdle = isIdle;

    PlayUntil(player, "the start of the run", [&] { return snake.CanMove(); });
    // Counted once the formation can move, so after any income offer that held it back.
    RunReport report{.startBullets = snake.GetTotalCount()};
    VisitSettings(player);
    bool isLost = false;
    Object listener;
    GameManager::OnGameLose.Subscribe(&listener, [&isLost] { isLost = true; });
    PlayUntil(player, "the end of the track", [&] { return isLost || snake.transform.Position().z >= end; });
    player.Shot("run_end");

    // A loss is reported as 0, whatever the formation still counts.
    report.bulletsLeft = isLost ? 0 : snake.GetTotalCount();
    report.columns = snake.GetHeadCount();
    report.seconds = Use<Steering>().seconds;
    return report;
}

} // namespace bw
