#pragma once

namespace bw {

/// The phase of the level being played. GameManager owns it.
enum class GameState {
    Runner,                ///< The merge table and the run.
    SoldierMod,            ///< From a soldier gate until its mission is over.
    SoldierModWeaponPopup, ///< The weapon offer before a mission waits for an answer.
    LevelEnd,              ///< From the finish on, or after a mission that ends its level.
};

} // namespace bw
