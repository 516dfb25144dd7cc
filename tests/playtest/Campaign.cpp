/*
 * Plays level after level with the scripted player and turns each attempt into a report. A watcher
 * subscribed to the game's events gathers the figures while the level runs and freezes them at the
 * first outcome. The campaign loop waits for that outcome, then for the next scene, and only then
 * takes the report, because the resources are read at that moment. Taking it also readies the
 * watcher for the next attempt.
 */
#include "playtest/Campaign.h"

#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/flow/SceneManagementEvents.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "engine/scene/Scenes.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"
#include "run/formation/SnakeController.h"
#include "run/level_end/LevelEndController.h"
#include "run/level_end/gun/LevelEndMovement.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"

namespace bw {
namespace {

/// A level that the scripted player loses this often in a row is too hard, or broken.
constexpr int MostLossesInARow = 5;

/// Follows the level being played and fills in its report.
class LevelWatcher : public Object {
public:
    explicit LevelWatcher(const Player& player) : _player(player) {
        // A level that is already running has had its scene loaded before the subscription below,
        // so its report is begun by hand.
        if (GameManager::Instance()) {
            Begin(SaveManager::Instance()->LevelIndex());
        }
        SceneManagementEvents::OnSceneLoaded.Subscribe(this, &LevelWatcher::Begin);
        GameManager::OnGameStateChanged.Subscribe(this, &LevelWatcher::CountBullets);
        GameManager::OnGameStateChanged.Subscribe(this, &LevelWatcher::WatchMission);
        GameManager::OnRunnerStart.Subscribe(
            this, [this] { _report.startBullets = SnakeController::Instance()->GetTotalCount(); });
        GameEvents::OnArriveChest.Subscribe(this, [this] { _report.hasReachedChest = true; });
        GameManager::OnGameWin.Subscribe(this, [this] { End(true); });
        GameManager::OnGameLose.Subscribe(this, [this] { End(false); });
        GameEvents::OnBonusLevelSuccess.Subscribe(this, [this] { End(true); });
        GameEvents::OnBonusLevelFailed.Subscribe(this, [this] { End(false); });
    }

    bool HasEnded() const { return _hasEnded; }

    /// Call once the level scene has been left, when all its rewards are in.
    LevelReport Take() {
        const SaveManager& save = *SaveManager::Instance();
        _ended.year = save.CurrentWeaponYear();
        _ended.money = ResourceManager::Instance()->TotalMoney();
        _ended.diamonds = ResourceManager::Instance()->TotalDiamonds();
        _ended.buttons = save.LoadButtonResource();
        _ended.stars = save.LoadStarResource();
        // Lets the next outcome in. Until this is cleared, End ignores whatever else the finished
        // level reports.
        _hasEnded = false;
        return _ended;
    }

private:
    void Begin(int level) {
        // Replaces the whole report, so no bullets, mission or chest from the level before can
        // linger.
        _report = {.level = level};
        _startTime = _player.Seconds();
    }

    void WatchMission(GameState state) {
        auto* mission = state == GameState::SoldierMod ? FindFirst<SoldierModeController>(true) : nullptr;
        if (!mission) {
            return;
        }
        // The soldier type is copied into the handler, and the health is clamped to 0 to 1 before
        // it becomes a percentage: 0.8 gives "Sniper 80%", and anything below zero gives 0%.
        const auto note = [this, type = mission->SoldierType](float health) {
            _report.mission = fmt::format("{} {:.0f}%", ToString(type), Clamp01(health) * 100);
        };
        mission->OnObjectiveAccomplished.Subscribe(this, note);
        mission->OnObjectiveFailed.Subscribe(this, note);
    }

    void CountBullets(GameState state) {
        const LevelEndController* levelEnd = LevelEndController::Instance();
        // Counts only while the loading camera is on. Otherwise bullets stays 0, which End takes
        // to mean that there is no drive to measure.
        if (state == GameState::LevelEnd && levelEnd && levelEnd->_loadingCam->ActiveSelf()) {
            _report.bullets = SnakeController::Instance()->GetTotalCount();
        }
    }

    void End(bool isWon) {
        // The first outcome wins: the exchange sets the flag and returns its old value, so a
        // second event for the same attempt changes nothing.
        if (!std::exchange(_hasEnded, true)) {
            // Kept apart from the running report, since loading the next scene calls Begin, which
            // may wipe that one before Take is called.
            _ended = _report;
            _ended.isWon = isWon;
            if (_report.bullets > 0) {
                const Transform& gun = LevelEndController::Instance()->_levelEndMovement->transform;
                // The distance is the gun's local z with the fraction dropped, so 12.9 becomes 12.
                _ended.drive = static_cast<int>(gun.LocalPosition().z);
            }
            _ended.isBonus = GameManager::Instance()->isBonusLevel;
            _ended.seconds = static_cast<int>(_player.Seconds() - _startTime);
        }
    }

    // Held by reference and read for its clock, so the player must outlive the watcher.
    const Player& _player;
    LevelReport _report;
    LevelReport _ended;
    double _startTime = 0;
    bool _hasEnded = false;
};

} // namespace

// Pads the columns so that successive attempts line up, and prints "chest" in place of the
// distance when the gun got that far.
std::string Describe(const LevelReport& report) {
    return fmt::format("{} {:>2}  {:<4}  {:>3} s  bullets {:>4} -> {:>4}  drive {:>5}  year {}  "
                       "money {:>6}  diamonds {:>4}  buttons {:>3}  stars {:>4}  {}",
                       report.isBonus ? "bonus" : "level", report.level, report.isWon ? "won" : "lost", report.seconds,
                       report.startBullets, report.bullets,
                       report.hasReachedChest ? "chest" : std::to_string(report.drive), report.year, report.money,
                       report.diamonds, report.buttons, report.stars, report.mission);
}

std::vector<LevelReport> PlayCampaign(Player& player, int levels,
                                      const std::function<void(const LevelReport&)>& onAttempt) {
    LevelWatcher watcher(player);
    std::vector<LevelReport> reports;
    // Only won levels that are not bonus levels bring the end nearer. With two levels asked for,
    // the outcomes lost, won, bonus won, won take wins through 0, 1, 1, 2 and return four reports.
    // Asking for 0 returns an empty list without playing.
    for (int wins = 0, losses = 0; wins < levels;) {
        const std::string attempt = fmt::format("attempt {}", reports.size() + 1);
        PlayUntil(
            player, "the outcome of " + attempt, [&] { return watcher.HasEnded(); }, 600);
        // Compares the number of loads and not the scene's index, so that reloading the same level
        // after a loss is noticed too.
        const int scene = Use<Scenes>().LoadCount();
        PlayUntil(player, "the scene after " + attempt, [scene] { return Use<Scenes>().LoadCount() != scene; });

        // This reference into the vector holds only until the next report is added, so it must not
        // be kept beyond this pass.
        const LevelReport& report = reports.emplace_back(watcher.Take());
        if (onAttempt) {
            onAttempt(report);
        }
        wins += report.isWon && !report.isBonus ? 1 : 0;
        // Any win starts the count again, a bonus level's included, and a lost bonus level adds to
        // it.
        losses = report.isWon ? 0 : losses + 1;
        if (losses == MostLossesInARow) {
            player.Fail(fmt::format("lost level {} {} times in a row", report.level, losses));
        }
    }
    return reports;
}

} // namespace bw
