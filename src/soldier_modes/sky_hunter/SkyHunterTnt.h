#pragma once

#include "engine/scene/Component.h"

namespace bw {

class SkyHunterDamageReceiver;

/// Beside a `TNT`: slows the helicopter while the barrel is in its sight, looking from the object's first child.
class SkyHunterTnt final : public Component {
public:
    LayerMask _searchPlayerLayer = AllLayers;

    /// Does nothing once the barrel has blown up.
    void StartSearchingPlayer(SkyHunterDamageReceiver& receiver);

private:
    void OnCreate() override;
    void Update() override;

    Ref<SkyHunterDamageReceiver> _receiver;
    bool _isSeeing = false;
};

} // namespace bw
