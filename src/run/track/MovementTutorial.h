#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// Teaches the drag: slows the formation to a crawl and shows a hint until the player touches the screen.
class MovementTutorial final : public Component {
public:
    float delayBeforeShow = 1;
    /// Under this object, and built hidden.
    Ref<SceneObject> panel;

private:
    void OnStart() override;
    void Update() override;

    void Show();

    bool isStarted = false;
};

} // namespace bw
