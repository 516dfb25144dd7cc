#pragma once

#include "run/level_end/layout/EndGameBarrier.h"

namespace bw {

class LevelEndCanvasController;
class ParticleSystem;

/// One of the pillars in the level end's rows. It drops its money when destroyed; one without money holds a gift.
class EndGamePlatform final : public EndGameBarrier {
public:
    /// Optional: stays behind and plays when the platform is destroyed.
    Ref<ParticleSystem> _dropParticle;
    /// Gives the gift.
    Ref<LevelEndCanvasController> _levelEndCanvasController;

private:
    void GiveReward() override;
};

} // namespace bw
