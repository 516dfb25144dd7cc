#include "content/meta/LobbyScenes.h"

#include "content/meta/LobbyShell.h"
#include "content/meta/LobbyTutorials.h"
#include "content/meta/MainScreen.h"
#include "content/meta/RosterScreens.h"
#include "content/meta/UpgradeScreen.h"
#include "content/meta/WeaponScreen.h"
#include "content/meta/rewards/Rewards.h"
#include "engine/scene/SceneObject.h"
#include "meta/lobby/LobbyScreenUI.h"
#include "meta/soldiers/SoldierUpgradeScreenUI.h"

namespace bw {
namespace {

// Components are created, enabled and started in the order they are added; a tab's screen when it is first opened.
void BuildLobby(SceneObject& root, LobbyKind kind) {
    const LobbyShell shell = BuildLobbyShell(root);
    SoldierUpgradeScreenUI& upgradeScreen = BuildUpgradeScreen(shell);
    const MainScreen main = BuildMainScreen(shell, kind, upgradeScreen);
    BuildWeaponScreen(shell);
    if (kind == LobbyKind::LongLevels) {
        BuildUpgradeTutorial(shell, main.screen, BuildSoldiersScreen(shell, upgradeScreen), upgradeScreen);
    } else {
        BuildCollectionScreen(shell, upgradeScreen);
    }

    BuildRewards(shell, main, kind);

    // Last, so that it sees whatever popup the visit opens with.
    BuildNewSoldierTutorial(shell, main.screen);
}

} // namespace

void BuildLobbyScene(SceneObject& root) {
    BuildLobby(root, LobbyKind::LongLevels);
}

void BuildShortLevelLobbyScene(SceneObject& root) {
    BuildLobby(root, LobbyKind::ShortLevels);
}

} // namespace bw
