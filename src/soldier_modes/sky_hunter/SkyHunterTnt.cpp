/*
 * Reports each frame whether the barrel sees the helicopter, from the time it gets a receiver
 * until it explodes.
 */
#include "soldier_modes/sky_hunter/SkyHunterTnt.h"

#include "soldier_modes/framework/damage/TNT.h"
#include "soldier_modes/sky_hunter/SkyHunterDamageReceiver.h"

namespace bw {

void SkyHunterTnt::OnCreate() {
    object.Require<TNT>().OnExploded.Subscribe(this, [this] {
        if (_receiver) {
            _receiver->ReportSight(_isSeeing, false);
        }
        // Otherwise the next Update could put the exploded barrel back in the count.
        SetEnabled(false);
    });
}

void SkyHunterTnt::StartSearchingPlayer(SkyHunterDamageReceiver& receiver) {
    _receiver = receiver;
}

void SkyHunterTnt::Update() {
    if (_receiver) {
        _receiver->ReportSight(_isSeeing, _receiver->IsSeenFrom(transform.Child(0).Position(), _searchPlayerLayer));
    }
}

} // namespace bw
