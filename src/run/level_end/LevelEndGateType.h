#pragma once

#include <array>
#include <string_view>

namespace bw {

/// What a gate, target or offer can do to the level-end gun. The first five take a value.
enum class LevelEndGateType { FireRate, Range, Day, Month, Year, DoubleGun, BurningBullets, SplitGate, Cannon };

/// In the enum's order, as `DataNode::Choice` takes them.
inline constexpr std::array<std::string_view, 9> LevelEndGateTypeNames{
    "FireRate", "Range", "Day", "Month", "Year", "DoubleGun", "BurningBullets", "SplitGate", "Cannon"};

constexpr std::string_view ToString(LevelEndGateType type) {
    return LevelEndGateTypeNames.at(static_cast<std::size_t>(type));
}

/// The years that a gate of this type and value adds; 0 for the types that leave the year alone.
constexpr float YearsOf(LevelEndGateType type, int value) {
    const auto amount = static_cast<float>(value);
    switch (type) {
    case LevelEndGateType::Day:
        return amount / 365;
    case LevelEndGateType::Month:
        return amount / 12;
    case LevelEndGateType::Year:
        return amount;
    default:
        return 0;
    }
}

} // namespace bw
