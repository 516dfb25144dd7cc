#pragma once

#include "content/art/figure/FigureStyle.h"

namespace bw {

/// The red army.
enum class EnemyKind {
    /// Helmet and webbing.
    Rifleman,
    /// Bare-armed, with a crest of hair: one who rushes at the player.
    Raider,
    /// Beret and mask.
    Marksman,
    /// Broad and plated.
    Heavy,
    /// Peaked cap and epaulettes: a boss.
    Officer,
    /// Goggles and ear cups: drivers and pilots.
    Crewman,
    /// A tusked brute of ordinary height; scale its root up. It cannot hold a weapon.
    Giant,
    /// The same brute, lean enough to carry a rifle.
    MiniGiant,
};

FigureStyle EnemyStyle(EnemyKind kind);

} // namespace bw
