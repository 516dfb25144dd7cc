/*
 * Reads the run's tuning table by table, checking numbers against their ranges as they are read,
 * so a bad value stops construction instead of surfacing during play.
 */
#include "content/run/RunTuning.h"

#include "engine/storage/DataNode.h"

namespace bw {

RunTuning::RunTuning() {
    const DataNode file = LoadData("run");

    const DataNode formation = file.Table("formation");
    speed = formation.Float("speed", AtLeast(1));
    columnSpacing = formation.Float("column_spacing", Between(0.1, 0.7));
    rowSpacing = formation.Float("row_spacing", AtLeast(0.3));
    // Zero is excluded because a lerp by 0 would never bring the columns any closer to their
    // targets.
    positionLerp = formation.Float("position_lerp", Between(0.01, 1));
    rotationLerp = formation.Float("rotation_lerp", Between(0, 1));
    maxAngle = formation.Float("max_angle", Between(0, 80));

    const DataNode camera = file.Table("camera");
    cameraOffset = camera.Vector3("offset");
    cameraPitch = camera.Float("pitch", Between(0, 90));
    fieldOfView = camera.Float("field_of_view", Between(10, 120));
    sidewaysRate = camera.Float("sideways_rate", AtLeast(0));
    fieldOfViewMax = camera.Float("field_of_view_max", Between(10, 120));
    fieldOfViewSeconds = camera.Float("field_of_view_seconds", AtLeast(0));

    const DataNode shooting = file.Table("shooting");
    flightSeconds = shooting.Float("flight_seconds", AtLeast(0.05));
    arc = shooting.Vector2("arc");
    shotInterval = shooting.Float("shot_interval", AtLeast(0));
    cannonShotInterval = shooting.Float("cannon_shot_interval", AtLeast(0));
    attackRange = shooting.Float("attack_range", AtLeast(1));

    const DataNode crowd = file.Table("crowd");
    // Needs `speed` to be read already. The crowd stays at least 1 slower than the formation,
    // which can therefore catch up with it: a speed of 8 allows up to 7. As speed is at least 1,
    // the upper bound never falls below 0.
    crowdSpeed = crowd.Float("speed", Between(0, speed - 1));
    crowdAlarmDistance = crowd.Float("alarm_distance", AtLeast(1));
    crowdSightDistance = crowd.Float("sight_distance", AtLeast(1));
}

} // namespace bw
