#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// Starts the publisher and, when it is ready, the game. It waits as long as that takes.
class SDKLoading : public Component {
public:
    void SDKLoadingStart();
    /// Settles the variant, sets up the videos and leaves the start-up scene.
    void LoadScene();
};

} // namespace bw
