#pragma once

namespace bw::BaseBuildingConstants {

/// The seconds over which one spending fills a stage.
inline constexpr float FillAnimationTime = 0.8F;
/// The seconds that a star takes to fly to the base.
inline constexpr float StarFlightTime = 0.6F;

} // namespace bw::BaseBuildingConstants
