#pragma once

#include <array>
#include <string_view>

namespace bw {

namespace SoldierConfigs {
class Soldier;
}
using SoldierConfigs::Soldier;

/// The nine soldiers, each with a mission of its own. Both the numbers and the names are in players' save files.
enum class SoldierType { Sniper, Commando, AntiAir, Tank, WarHawk, SkyHunter, ShotgunShooter, AutoRifler, GiantKiller };

inline constexpr int SoldierTypeCount = 9;

inline constexpr std::array<SoldierType, SoldierTypeCount> AllSoldierTypes{
    SoldierType::Sniper,         SoldierType::Commando,   SoldierType::AntiAir,
    SoldierType::Tank,           SoldierType::WarHawk,    SoldierType::SkyHunter,
    SoldierType::ShotgunShooter, SoldierType::AutoRifler, SoldierType::GiantKiller};

/// In the enum's order, as `DataNode::Choice` takes them.
inline constexpr std::array<std::string_view, SoldierTypeCount> SoldierTypeNames{
    "Sniper", "Commando", "AntiAir", "Tank", "WarHawk", "SkyHunter", "ShotgunShooter", "AutoRifler", "GiantKiller"};

/// The enum value's name, "AntiAir". Players see `Soldier::name` instead.
constexpr std::string_view ToString(SoldierType type) {
    return SoldierTypeNames.at(static_cast<std::size_t>(type));
}

/// The form that file names and model ids use, "anti_air".
constexpr std::string_view SoldierId(SoldierType type) {
    constexpr std::array<std::string_view, SoldierTypeCount> Ids{
        "sniper",     "commando",        "anti_air",    "tank",        "war_hawk",
        "sky_hunter", "shotgun_shooter", "auto_rifler", "giant_killer"};
    return Ids.at(static_cast<std::size_t>(type));
}

} // namespace bw
