#pragma once

#include "core/flow/SceneManagementEvents.h"
#include "core/pools/ObjectPool.h"
#include "engine/ui/Text.h"

#include <chrono>
#include <optional>

namespace bw {

/// Shows the real milliseconds from its creation to the first level scene. Its object is kept across scenes.
class SceneTimer final : public Component {
public:
    Ref<Text> _timerText;

private:
    /// Real time from `Start` on; once stopped, it holds the time it was stopped at.
    class Stopwatch {
    public:
        void Start() { _startedAt = Clock::now(); }
        void Stop() {
            if (!_stoppedAt) {
                _stoppedAt = Clock::now();
            }
        }
        bool IsRunning() const { return !_stoppedAt; }
        long long ElapsedMilliseconds() const {
            return (_stoppedAt.value_or(Clock::now()) - _startedAt) / std::chrono::milliseconds(1);
        }

    private:
        using Clock = std::chrono::steady_clock;
        Clock::time_point _startedAt;
        std::optional<Clock::time_point> _stoppedAt;
    };

    void OnCreate() override {
        object.KeepAcrossScenes();
        _sw.Start();
    }

    void OnEnable() override { Listen(SceneManagementEvents::OnSceneLoaded, &SceneTimer::OnSceneLoaded); }

    void OnSceneLoaded() {
        // Only a level scene has pools.
        if (ObjectPool::Instance() && _sw.IsRunning()) {
            _sw.Stop();
            _timerText->SetNumber(_sw.ElapsedMilliseconds());
        }
    }

    Stopwatch _sw;
};

} // namespace bw
