#pragma once

#include <memory>

namespace bw {

class AudioClip;

enum class Sound {
    Crowd,    ///< A toy soldier knocked out of a crowd.
    Gate,     ///< Passing through a gate.
    Bubble,   ///< A colour change.
    Diamond,  ///< A pickup.
    Keyboard, ///< The conveyor's clatter.
    Voxel,    ///< A bullet dropping into a weapon or a box.
    GunFire,
    GunFireSingle,
    EnemyHit,  ///< The thud of a kill...
    EnemyHit2, ///< ...and the chime that confirms it.
    TankFire,
    TankExplosion,
    TNTExplosion,
    StarSuccess,
    Click, ///< A tab of the lobby.
    Count,
};

/// The clip of a game sound. Its samples are only synthesised when there is a device to play them on.
std::shared_ptr<const AudioClip> SoundClip(Sound sound);

} // namespace bw
