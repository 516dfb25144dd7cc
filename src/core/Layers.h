#pragma once

#include "engine/scene/Layer.h"

/// The game's layers. Objects start on `DefaultLayer`; the renderer keeps layer 5 for models inside screens.
namespace bw::Layers {

/// Gates and encounters, which meet the formation as a whole and so never have to be tested against its bullets.
inline constexpr Layer FormationTrigger = 6;
/// A track cannon's ball, which meets only `DefaultLayer`.
inline constexpr Layer Cannonball = 7;
// What the formation's columns ride on.
inline constexpr Layer Ground = 8;
inline constexpr Layer Platform = 9;

// The formation's hundreds of moving triggers. They meet what is on `DefaultLayer`, such as pickups and obstacles.
inline constexpr Layer Formation = 10;
inline constexpr Layer FormationColumn = 11;
inline constexpr Layer FormationBullet = 12;
/// The level-end gun's shots, which likewise meet only `DefaultLayer`.
inline constexpr Layer LevelEndBullet = 13;

// The merge table's drag plane, cells and slots: for rays only, they meet nothing.
inline constexpr Layer MergeInput = 14;
inline constexpr Layer PlacementNode = 15;
inline constexpr Layer MergeSocket = 16;

// The missions.
inline constexpr Layer Enemy = 17;
inline constexpr Layer RagdollPart = 18;
/// Debris that has been blown away and cannot be hit again.
inline constexpr Layer NonDamageable = 19;
/// What enemies look for and shoot at.
inline constexpr Layer Player = 20;
/// Window panes that can be seen and shot through.
inline constexpr Layer Glass = 21;
/// Bullets that are triggers. They meet scenery, limbs and glass.
inline constexpr Layer MissionShot = 22;

/// Tells the physics which of these meet. Once per world.
void SetUpContacts();

} // namespace bw::Layers
