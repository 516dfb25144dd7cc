#pragma once

#include "engine/scene/Component.h"

namespace bw {

class CommandoModeController;

/// A pooled enemy bullet, tip along +z. A hit only hurts a soldier who is out of cover when it arrives, and otherwise
/// flies past him; a miss ends in an impact beside him.
class CommandoEnemyBullet final : public Component {
public:
    void Setup(Vec3 spawnPos, Vec3 target, float speed, CommandoModeController& modeController, bool isHit,
               float damage);

private:
    Routine Fly(Vec3 target, float speed, bool isHit, float damage);
    Routine MoveTo(Vec3 target, float speed);

    Ref<CommandoModeController> controller;
};

} // namespace bw
