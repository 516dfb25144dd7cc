#pragma once

#include "engine/scene/Event.h"

namespace bw {

/// What the merge table tells the rest of the game.
struct MergeActions {
    static inline Event<> OnPlayButtonPressed;
};

} // namespace bw
