#pragma once

#include "engine/scene/Template.h"

namespace bw {

class DataNode;
class PatrolEnemyController;

// The readers of the vehicle kinds in Patrols.h. Each throws DataError, and takes `health` (100 unless given).

/// `route` is the loop that it flies once alerted and `alert` is where it crashes; it needs both. With `hover = 15` it
/// circles that far from `at` until then. Killing the pilot brings it down.
Template<PatrolEnemyController> ReadPatrolHelicopter(const DataNode& entry);

/// Drives from `at` through its `route` and back in `lap` seconds, and parks at `alert`. The gun keys are those of its
/// `riders` (0 to 2; 1 unless given), who count as enemies of their own. Killing the driver stops it.
Template<PatrolEnemyController> ReadPatrolCar(const DataNode& entry);

/// Also takes `speed`. Only blasts hurt it.
Template<PatrolEnemyController> ReadPatrolTank(const DataNode& entry);

} // namespace bw
