#pragma once

#include "core/data/WeaponTransferObject.h"

namespace bw {

class DataNode;

/// Adds the WeaponTransferObject, filled with the level-end guns and their eras.
void BuildWeaponRegistry(SceneObject& root);

/// The eras of weapon_ages.toml, read once per world.
const std::vector<WeaponAge>& WeaponAges();
/// Throws DataError unless the eras are in order and leave no gun's year out.
std::vector<WeaponAge> ReadWeaponAges(const DataNode& file);

} // namespace bw
