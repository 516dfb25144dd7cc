#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Button;
class Text;

/// The panel of a lost level. Its button plays the level again, or moves on after a bonus level, which is not replayed.
class LoseCanvas final : public Component {
public:
    Ref<SceneObject> losePanel;
    Ref<Button> restartButton;
    Ref<Text> restartLabel;

    void ShowLosePanel();
    void ShowLosePanelOnBonusLevel();
    void RestartLevel();

private:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace bw
