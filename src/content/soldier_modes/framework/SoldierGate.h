#pragma once

#include "core/soldiers/SoldierType.h"

#include <optional>

namespace bw {

class DataNode;
class SceneObject;
class SoldierTransition;

/// A level's soldier gate as its file gives it:
///
///     soldier_gate = { z = 400, cost = 20 }
///     soldier_gate = { z = 400, cost = 20, soldier = "AutoRifler" }   # a bonus level, always with that mission
struct SoldierGatePlan {
    float z = 0;
    int cost = 0;
    std::optional<SoldierType> bonusSoldier;
};

/// Nothing for a level without a gate. Throws DataError.
std::optional<SoldierGatePlan> ReadSoldierGate(const DataNode& level);

/// The gate with its loot offer, and the loader that puts a mission behind it, with the weapon offer.
SoldierTransition& BuildSoldierGate(SceneObject& level, const SoldierGatePlan& plan);

/// The gate alone, for a scene with a loader of its own.
SoldierTransition& AddGate(SceneObject& level, float z, int cost);

} // namespace bw
