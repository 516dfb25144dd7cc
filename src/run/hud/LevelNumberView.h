#pragma once

#include "core/flow/SceneManagementEvents.h"
#include "core/save/SaveManager.h"
#include "engine/ui/Text.h"

namespace bw {

/// Shows the number of the level being played.
class LevelNumberView final : public Component {
public:
    Ref<Text> _levelCount;

private:
    void OnEnable() override { Listen(SceneManagementEvents::OnSceneLoaded, &LevelNumberView::UpdateLevelCountText); }

    void UpdateLevelCountText() {
        _levelCount->SetText("MISSION " + std::to_string(SaveManager::Instance()->LevelIndex()));
    }
};

} // namespace bw
