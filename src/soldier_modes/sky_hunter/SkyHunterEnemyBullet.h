#pragma once

#include "engine/scene/Component.h"

namespace bw {

class SkyHunterDamageReceiver;

/// An enemy's shot at the helicopter, tip along +z. It follows the helicopter, hits or passes beside the soldier as was
/// decided when it was fired, and then destroys itself.
class SkyHunterEnemyBullet final : public Component {
public:
    void FireBullet(Transform& playerTransform, float bulletSpeed, bool isHit, float damage,
                    SkyHunterDamageReceiver& damageReceiver);

private:
    Routine Fly(Ref<Transform> player, float speed, bool isHit, float damage, Ref<SkyHunterDamageReceiver> receiver);
};

} // namespace bw
