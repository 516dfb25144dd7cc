#pragma once

#include "core/soldiers/SoldierType.h"

namespace bw {

class Transform;

/// Shows the soldier's one model of the lobby at `spot`, taking it from wherever it was, in place of `previous` (which
/// may be null).
Transform& ShowSoldierModel(const Soldier& soldier, Transform& spot, Transform* previous);

} // namespace bw
