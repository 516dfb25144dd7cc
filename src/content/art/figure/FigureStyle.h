#pragma once

#include <string_view>

#include "content/art/Palette.h"

namespace bw {

class MeshBuilder;

/// Adds shapes to one part of a figure. Tailoring.h tells each part's space and has the common pieces.
using PartPainter = void (*)(MeshBuilder&);

/// Who a figure is: all that stays the same whatever it wears.
struct Person {
    /// Unique: meshes are cached under it.
    std::string_view id;
    Color skin = Palette::Skin;
    Color hair = Color::Hex(0x5A3A28);
    /// Degrees by which the brows dip toward the nose.
    float scowl = 8;
    bool smiles = true;
    PartPainter features = nullptr;
    PartPainter pack = nullptr;
    /// Thickens the body and arms. Clips are made for 1: beyond about 1.15 the left fist misses the weapon.
    float bulk = 1;
    float headSize = 1;
    /// Sides of round shapes: more for those seen from close by.
    int sides = 10;
};

/// Clothes for the three slots.
struct Outfit {
    /// Unique: meshes are cached under it.
    std::string_view id;
    Color jacket = Palette::Blue;
    Color trousers = Palette::Ink;
    Color boots = Palette::Ink;
    /// Belt, cuffs and boot tops.
    Color trim = Palette::Brass;
    /// Hands are bare while its alpha is 0.
    Color gloves{0, 0, 0, 0};
    float gloss = 0;
    bool bareArms = false;
    bool bareShins = false;
    PartPainter hat = nullptr;
    PartPainter chest = nullptr;
    PartPainter shoulder = nullptr;
    PartPainter hips = nullptr;
    PartPainter knee = nullptr;
    PartPainter foot = nullptr;
};

enum class OutfitSlot { Head, Body, Legs };

struct FigureStyle {
    Person person;
    Outfit outfit;
};

} // namespace bw
