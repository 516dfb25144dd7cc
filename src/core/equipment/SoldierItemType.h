#pragma once

#include <array>
#include <string_view>

namespace bw {

/// A soldier's four slots, in the order they are saved.
enum class SoldierItemType { Weapon, Head, Body, Legs };

inline constexpr std::size_t SlotCount = 4;
inline constexpr std::array GearSlots{SoldierItemType::Head, SoldierItemType::Body, SoldierItemType::Legs};

enum class SoldierItemQuality { Common, Rare, Legendary };

inline constexpr std::array<std::string_view, 3> SoldierItemQualityNames{"Common", "Rare", "Legendary"};

constexpr std::string_view ToString(SoldierItemQuality quality) {
    return SoldierItemQualityNames.at(static_cast<std::size_t>(quality));
}

} // namespace bw
