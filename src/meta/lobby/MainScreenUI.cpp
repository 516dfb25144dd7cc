/*
 * Adjusts the lobby's size and position on an iPhone, leaves other platforms as laid out, and then
 * starts the lobby.
 */
#include "meta/lobby/MainScreenUI.h"

#include "engine/platform/Haptics.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace bw {

void MainScreenUI::SetInitialPos() {
    constexpr float ScaleOnIPhone = 0.955F;
    constexpr Vec2 PositionOnIPhone{0, 27.83F};
    if (Use<Haptics>().GetPlatform() == Haptics::Platform::IPhone) {
        rectTransform->transform.SetLocalScale(ScaleOnIPhone);
        rectTransform->SetAnchoredPosition(PositionOnIPhone);
    }
}

void MainScreenUI::OnStart() {
    SetInitialPos();
    // This override replaces the base method, so without the call the stands, strip and play
    // button would not be set up.
    LobbyScreenUI::OnStart();
}

} // namespace bw
