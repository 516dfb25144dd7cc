#pragma once

#include "engine/math/Math.h"

#include <string_view>

namespace bw {
class DataNode;
}

/// The game's colours. Models, effects and screens all pick from here, which keeps them looking like one toy box.
namespace bw::Palette {

constexpr Color Rgb(unsigned rgb) {
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, 1};
}

// The colours of the interface and of the world's main features.
inline constexpr Color Ink = Rgb(0x23264A);
inline constexpr Color Panel = Rgb(0xF3F6FB);
inline constexpr Color Blue = Rgb(0x4C6FFF);
inline constexpr Color Green = Rgb(0x3FC85F);
inline constexpr Color Amber = Rgb(0xFFB020);
inline constexpr Color Brass = Rgb(0xFFC93C);
inline constexpr Color Copper = Rgb(0xE9743A);
inline constexpr Color Red = Rgb(0xEF4444);
inline constexpr Color Gem = Rgb(0xB45CFF);
inline constexpr Color Water = Rgb(0x2EC4DE);
inline constexpr Color Sky = Rgb(0xC2EBFF);
inline constexpr Color Grass = Rgb(0x6BCB4F);
inline constexpr Color Sand = Rgb(0xF7DFA0);

// Paint and cloth.
inline constexpr Color White = Rgb(0xFFFFFF);
inline constexpr Color Cream = Rgb(0xFFF4D6);
inline constexpr Color Navy = Rgb(0x2F3F9E);
inline constexpr Color Teal = Rgb(0x1FA8A0);
inline constexpr Color Cyan = Rgb(0x5FF2FF);
inline constexpr Color Lime = Rgb(0xB6F24A);
inline constexpr Color Yellow = Rgb(0xFFE45C);
inline constexpr Color Orange = Rgb(0xFF8A30);
inline constexpr Color Pink = Rgb(0xFF7AB8);
inline constexpr Color Purple = Rgb(0x7A4BD6);
inline constexpr Color Maroon = Rgb(0xA82838);
inline constexpr Color Olive = Rgb(0x748C42);
inline constexpr Color Khaki = Rgb(0xCDB478);
inline constexpr Color Skin = Rgb(0xFFC9A0);

// Metals, from dark to light.
inline constexpr Color Charcoal = Rgb(0x33384F);
inline constexpr Color Gunmetal = Rgb(0x4B5470);
inline constexpr Color Iron = Rgb(0x6B7591);
inline constexpr Color Steel = Rgb(0xA3AFC7);
inline constexpr Color Silver = Rgb(0xDCE3F0);
inline constexpr Color Bronze = Rgb(0xC98A3C);

// Wood, plants, ground and masonry.
inline constexpr Color Walnut = Rgb(0x7A4630);
inline constexpr Color Wood = Rgb(0xB0703E);
inline constexpr Color Plank = Rgb(0xDDA560);
inline constexpr Color Leaf = Rgb(0x45B04E);
inline constexpr Color Pine = Rgb(0x278A5B);
inline constexpr Color Earth = Rgb(0xA87850);
inline constexpr Color Clay = Rgb(0xDB8F5A);
inline constexpr Color Rock = Rgb(0x98A0B5);
inline constexpr Color Concrete = Rgb(0xC9CEDC);
inline constexpr Color Asphalt = Rgb(0x626A85);
inline constexpr Color Brick = Rgb(0xCC5F4A);
inline constexpr Color Snow = Rgb(0xF4F9FF);
inline constexpr Color Glass = Rgb(0x8FD8F5);

constexpr Color Mix(Color from, Color to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share, from.a};
}
/// Towards ink rather than black, so that dark tones stay cool.
constexpr Color Darker(Color color, float share = 0.25f) {
    return Mix(color, Ink, share);
}
constexpr Color Lighter(Color color, float share = 0.25f) {
    return Mix(color, White, share);
}

/// A colour in a data file: one of the names above in lower case ("brass"), or "RRGGBB".
Color Read(const DataNode& node, std::string_view key, Color fallback);

}
