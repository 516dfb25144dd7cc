#include "content/meta/LobbyScenes.h"

#include "content/core/SceneBasics.h"

namespace bw {
namespace {

// Components are created, enabled and started in the order they are added here.
void BuildLobby(SceneObject& root) {
    // First: the save manager and the roster, then the dressed soldiers, which the screens ask for when they start.
    BuildSceneBasics(root);
    BuildSoldierWardrobe(root);

    // The screens and the tab bar.

    // The tutorials, which point at the screens.
}

} // namespace

void BuildLobbyScene(SceneObject& root) {
    BuildLobby(root);

    // The bonus-level event, since only variant 0 has bonus levels.
}

void BuildShortLevelLobbyScene(SceneObject& root) {
    BuildLobby(root);
}

} // namespace bw
