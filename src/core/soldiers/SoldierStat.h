#pragma once

namespace bw {

/// What a soldier can do at one level.
struct SoldierStat {
    int health = 0;
    /// The seconds a reload takes.
    float reloadSpeed = 0;
    int magazineSize = 0;
    int damage = 0;
    /// Only for show: the lobby adds it to the damage.
    int power = 0;
};

/// The most stars that a soldier can have.
inline constexpr int MostStars = 5;

/// One star step of a soldier's levels.
struct SoldierLevelPreset {
    int star = 0;
    /// The soldier level from which the step applies.
    int levelThreshold = 0;
    /// The cards that an upgrade costs within the step.
    int requiredCard = 0;
};

} // namespace bw
