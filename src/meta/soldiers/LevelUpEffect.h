#pragma once

#include "engine/scene/Component.h"

namespace bw {

class ParticleSystem;
class RectTransform;
class UiImage;

/// The banner that flashes up for a second after an upgrade or an unlock.
class LevelUpEffect final : public Component {
public:
    Ref<UiImage> lvlUpPanel;
    Ref<RectTransform> lvlUpLabel;
    Ref<ParticleSystem> upgradeParticle;

    /// Starts again if it is showing.
    void Play();

private:
    void OnDisable() override;
    Routine Show();

    RoutineHandle levelUpEffectsCoroutine;
};

} // namespace bw
