#include "soldier_modes/sky_hunter/SkyHunterTnt.h"

#include "soldier_modes/framework/damage/TNT.h"
#include "soldier_modes/sky_hunter/SkyHunterDamageReceiver.h"

namespace bw {

void SkyHunterTnt::OnCreate() {
    object.Require<TNT>().OnExploded.Subscribe(this, [this] {
        SetSeeing(false);
        SetEnabled(false);
    });
}

void SkyHunterTnt::StartSearchingPlayer(SkyHunterDamageReceiver& receiver) {
    _receiver = receiver;
}

void SkyHunterTnt::Update() {
    if (_receiver) {
        SetSeeing(_receiver->IsSeenFrom(transform.Child(0).Position(), _searchPlayerLayer));
    }
}

void SkyHunterTnt::SetSeeing(bool isSeeing) {
    if (isSeeing == std::exchange(_isSeeing, isSeeing)) {
        return;
    }
    if (isSeeing) {
        _receiver->EnemyInsight();
    } else {
        _receiver->EnemyOutsight();
    }
}

} // namespace bw
