#pragma once

#include "engine/scene/Event.h"

namespace bw {

/// The settings panel's two switches, heard by SoundManager and HapticManager.
struct SoundManagerEvents {
    static inline Event<> OnSoundOn;
    static inline Event<> OnSoundOff;
    static inline Event<> OnHapticOn;
    static inline Event<> OnHapticOff;
};

} // namespace bw
