#pragma once

#include "engine/scene/Event.h"

namespace bw {

class BulletButton;

/// What the player has just done at the merge table, for its tutorial.
struct TutorialEvents {
    static inline Event<> OnBuyButton;
    /// Carries the block that a merge has made, before it is seated.
    static inline Event<BulletButton&> OnUpgraded;
    static inline Event<> OnPlaceHere;
    static inline Event<> OnPlayButtonPressed;
};

} // namespace bw
