#pragma once

#include "engine/render/Sprite.h"

namespace bw {

/// The game's square, full-colour, ink-outlined icons. They read on pale panels, on buttons and over the world, and
/// are not meant to be tinted. Soldiers, weapons, gear, blocks and chests have pictures made from their models.
enum class Icon {
    None,
    // Currencies and rewards
    Money,
    MoneyPile,
    Diamond,
    Star,
    StarEmpty,
    MergeButton,
    SoldierCard,
    Gift,
    Chest,
    Ticket,
    Crown,
    // Controls
    Video,
    Settings,
    Lock,
    Tick,
    Cross,
    Plus,
    Play,
    Retry,
    Info,
    Notice,
    Warning,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Upgrade,
    /// Points up; the fingertip is at `HandTip`.
    Hand,
    Sound,
    Vibration,
    Privacy,
    // Fighting
    Heart,
    Skull,
    Enemy,
    Bullet,
    Magazine,
    Crosshair,
    Target,
    FireRate,
    Range,
    Damage,
    Flag,
    Cannon,
    Parachute,
    // Time and chance
    Calendar,
    Clock,
    Wheel,
    // Tabs
    Shop,
    Soldiers,
    Battle,
    Weapons,
    Base,
    // Gear
    SlotWeapon,
    SlotHead,
    SlotBody,
    SlotLegs,
    Backpack,
    Hammer,
    Count
};

/// Where the hand's fingertip is, as a pivot.
inline constexpr Vec2 HandTip{0.39f, 0.95f};

/// The icon's sprite, painted when it is first drawn. Empty for `Icon::None`.
SpritePtr IconSprite(Icon icon);

} // namespace bw
