/*
 * Fills the current world with the game's data, then its levels and missions, and last the scenes.
 * Registering a scene only stores its builder under an index; nothing is built until that index is
 * loaded.
 */
#include "content/Game.h"

#include "content/LevelScene.h"
#include "content/core/RosterArt.h"
#include "content/core/StartupScene.h"
#include "content/core/WeaponRegistry.h"
#include "content/meta/LobbyScenes.h"
#include "content/meta/LobbyTuning.h"
#include "content/meta/rewards/RewardsData.h"
#include "content/run/Level.h"
#include "content/soldier_modes/Missions.h"
#include "core/Layers.h"
#include "core/data/GameBalance.h"
#include "core/levels/LevelOrder.h"
#include "core/levels/SceneManagement.h"
#include "engine/scene/Scenes.h"

namespace bw {
namespace {

void InstallCore() {
    Layers::SetUpContacts();
    // The results of these calls are dropped on purpose: asking for the data is enough to have it
    // read now instead of at first use.
    Use<GameBalance>();
    Use<LevelOrder>();
    WeaponAges();
    InstallRosterArt();
}

void RegisterScenes() {
    Scenes& scenes = Use<Scenes>();
    scenes.Register(SceneManagement::StartupIndex, "Startup", BuildStartupScene);
    // The lobby exists twice, under separate indices, so code that returns to it has to choose the
    // right one.
    scenes.Register(SceneManagement::MainMenuIndex, "Lobby", BuildLobbyScene);
    scenes.Register(SceneManagement::MainMenuIndexShortLevel, "ShortLevelLobby", BuildShortLevelLobbyScene);
    scenes.Register(SceneManagement::RunnerLevelIndex, "Level", BuildLevelScene);
}

} // namespace

void InstallGame() {
    InstallCore();

    // The levels: a template for each of LevelOrder's addresses.
    RegisterLevels();

    InstallMissions();

    // The lobby's data.
    Use<LobbyTuning>();
    Use<RewardsData>();

    RegisterScenes();
}

} // namespace bw
