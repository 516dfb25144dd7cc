#pragma once

#include "engine/math/Color.h"

#include <string_view>

namespace bw {
class DataNode;
}

/// The game's colours. Models, effects and screens all pick from here, which keeps them looking like one toy box.
namespace bw::Palette {

// The colours of the interface and of the world's main features.
inline constexpr Color Ink = Color::Hex(0x23264A);
inline constexpr Color Panel = Color::Hex(0xF3F6FB);
inline constexpr Color Blue = Color::Hex(0x4C6FFF);
inline constexpr Color Green = Color::Hex(0x3FC85F);
inline constexpr Color Amber = Color::Hex(0xFFB020);
inline constexpr Color Brass = Color::Hex(0xFFC93C);
inline constexpr Color Copper = Color::Hex(0xE9743A);
inline constexpr Color Red = Color::Hex(0xEF4444);
inline constexpr Color Gem = Color::Hex(0xB45CFF);
inline constexpr Color Water = Color::Hex(0x2EC4DE);
inline constexpr Color Sky = Color::Hex(0xC2EBFF);
inline constexpr Color Grass = Color::Hex(0x6BCB4F);
inline constexpr Color Sand = Color::Hex(0xF7DFA0);

// Paint and cloth.
inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Cream = Color::Hex(0xFFF4D6);
inline constexpr Color Navy = Color::Hex(0x2F3F9E);
inline constexpr Color Teal = Color::Hex(0x1FA8A0);
inline constexpr Color Cyan = Color::Hex(0x5FF2FF);
inline constexpr Color Lime = Color::Hex(0xB6F24A);
inline constexpr Color Yellow = Color::Hex(0xFFE45C);
inline constexpr Color Orange = Color::Hex(0xFF8A30);
inline constexpr Color Pink = Color::Hex(0xFF7AB8);
inline constexpr Color Purple = Color::Hex(0x7A4BD6);
inline constexpr Color Maroon = Color::Hex(0xA82838);
inline constexpr Color Olive = Color::Hex(0x748C42);
inline constexpr Color Khaki = Color::Hex(0xCDB478);
inline constexpr Color Skin = Color::Hex(0xFFC9A0);

// Metals, from dark to light.
inline constexpr Color Charcoal = Color::Hex(0x33384F);
inline constexpr Color Gunmetal = Color::Hex(0x4B5470);
inline constexpr Color Iron = Color::Hex(0x6B7591);
inline constexpr Color Steel = Color::Hex(0xA3AFC7);
inline constexpr Color Silver = Color::Hex(0xDCE3F0);
inline constexpr Color Bronze = Color::Hex(0xC98A3C);

// Wood, plants, ground and masonry.
inline constexpr Color Walnut = Color::Hex(0x7A4630);
inline constexpr Color Wood = Color::Hex(0xB0703E);
inline constexpr Color Plank = Color::Hex(0xDDA560);
inline constexpr Color Leaf = Color::Hex(0x45B04E);
inline constexpr Color Pine = Color::Hex(0x278A5B);
inline constexpr Color Earth = Color::Hex(0xA87850);
inline constexpr Color Clay = Color::Hex(0xDB8F5A);
inline constexpr Color Rock = Color::Hex(0x98A0B5);
inline constexpr Color Concrete = Color::Hex(0xC9CEDC);
inline constexpr Color Asphalt = Color::Hex(0x626A85);
inline constexpr Color Brick = Color::Hex(0xCC5F4A);
inline constexpr Color Snow = Color::Hex(0xF4F9FF);
inline constexpr Color Glass = Color::Hex(0x8FD8F5);

/// Towards ink rather than black, so that dark tones stay cool.
constexpr Color Darker(Color color, float share = 0.25f) {
    return Lerp(color, Ink, share);
}
constexpr Color Lighter(Color color, float share = 0.25f) {
    return Lerp(color, White, share);
}

/// A colour in a data file: one of the names above in lower case ("brass"), or "RRGGBB".
Color Read(const DataNode& node, std::string_view key, Color fallback);

} // namespace bw::Palette
