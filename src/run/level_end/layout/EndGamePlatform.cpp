/*
 * Pays out a destroyed platform: the particles are freed to play on, then either the money drops
 * or the canvas gives an offer.
 */
#include "run/level_end/layout/EndGamePlatform.h"

#include "engine/particles/ParticleSystem.h"
#include "run/level_end/LevelEndCanvasController.h"
#include "run/level_end/layout/DropMoney.h"

namespace bw {

void EndGamePlatform::GiveReward() {
    if (_dropParticle) {
        // Detached to outlive the platform, which is destroyed straight after this call.
        _dropParticle->transform.SetParent(nullptr);
        _dropParticle->destroyWhenDone = true;
        _dropParticle->Play();
    }
    if (_dropMoney) {
        _dropMoney->Drop();
    } else {
        _levelEndCanvasController->SetAndGiveOffer();
    }
}

} // namespace bw
