#pragma once

#include "core/flow/SceneManagementEvents.h"
#include "core/pools/ObjectPool.h"
#include "engine/ui/Text.h"

#include <chrono>

namespace bw {

/// Shows the real milliseconds from its creation to the first level scene. Its object is kept across scenes.
class SceneTimer final : public Component {
public:
    Ref<Text> _timerText;

private:
    using Clock = std::chrono::steady_clock;

    void OnCreate() override {
        object.KeepAcrossScenes();
        _startedAt = Clock::now();
    }

    void OnEnable() override { Listen(SceneManagementEvents::OnSceneLoaded, &SceneTimer::OnSceneLoaded); }

    void OnSceneLoaded() {
        // Only a level scene has pools.
        if (ObjectPool::Instance() && !std::exchange(_isStopped, true)) {
            _timerText->SetNumber((Clock::now() - _startedAt) / std::chrono::milliseconds(1));
        }
    }

    Clock::time_point _startedAt;
    bool _isStopped = false;
};

} // namespace bw
