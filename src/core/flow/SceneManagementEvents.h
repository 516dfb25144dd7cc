#pragma once

#include "engine/scene/Event.h"

namespace bw {

/// Requests for another scene, which SceneManagement answers, and the news that one has started.
struct SceneManagementEvents {
    /// Start-up is over.
    static inline Event<> LoadScene;
    static inline Event<> OnPlayButtonPressed;
    static inline Event<> OnNextLevelButtonPressed;
    static inline Event<> OnRestartLevelButtonPressed;
    /// Carries the level index, not the scene's.
    static inline Event<int> OnSceneLoaded;
};

} // namespace bw
