#include "playtest/Turns.h"

#include "playtest/GateTurns.h"
#include "playtest/LevelEndTurns.h"
#include "playtest/LobbyTurns.h"
#include "playtest/MissionTurns.h"
#include "playtest/Player.h"
#include "playtest/ResultTurns.h"
#include "playtest/RewardTurns.h"
#include "playtest/RunTurns.h"
#include "playtest/TableTurns.h"

namespace bw {
namespace {

/// Whatever can cover something else comes before it.
const std::vector<Turn> TurnsByPriority{
    // Popups and panels of a level.
    AnswerOffer,
    LeaveResultPanel,
    LeaveLosePanel,

    // Missions.
    AnswerWeaponOffer,
    PlayMission,
    WatchGate,

    // The level end.
    TakeLevelEndVideos,
    DriveGun,
    ClaimChest,

    // The table.
    PlayTable,

    // The run.
    IncomeTurn,
    SteerTurn,

    // Rewards in the lobby.
    WatchChest,
    SpendStars,
    AnswerBonusEvent,

    // The lobby.
    FollowLobbyTutorial,
    LeaveLobbyOverlay,
    SpendInLobby,
    CollectRewards,
    PressPlay,
};

} // namespace

void PlayTurn(Player& player) {
    if (std::ranges::none_of(TurnsByPriority, [&player](Turn turn) { return turn(player); })) {
        player.Frame();
    }
}

} // namespace bw
