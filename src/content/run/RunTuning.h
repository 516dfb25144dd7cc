#pragma once

#include "engine/scene/World.h"

namespace bw {

/// How the run feels, read from run.toml, which explains the numbers; broken data throws DataError. Reach it with
/// `Use<RunTuning>()`.
struct RunTuning final : Service {
    RunTuning();

    float speed = 0;
    float columnSpacing = 0;
    float rowSpacing = 0;
    float positionLerp = 0;
    float rotationLerp = 0;
    float maxAngle = 0;

    Vec3 cameraOffset;
    float cameraPitch = 0;
    float fieldOfView = 0;
    float sidewaysRate = 0;
    float fieldOfViewMax = 0;
    float fieldOfViewSeconds = 0;

    float flightSeconds = 0;
    Vec2 arc;
    float shotInterval = 0;
    float cannonShotInterval = 0;
    float attackRange = 0;

    float crowdSpeed = 0;
    float crowdAlarmDistance = 0;
    float crowdSightDistance = 0;
};

} // namespace bw
