#pragma once

#include "run/encounters/FormationShooter.h"

namespace bw {

/// Fires at towers. A volley takes the same time however many shots it has, so several may leave in one frame.
class TimedBulletShooter final : public FormationShooter {
public:
    /// Each bullet that lands calls `callback`; the speed returns `speedResetDelay` seconds after the last shot.
    void FireToTransform(int fireCount, float duration, Transform& target, std::function<void()> callback,
                         float speedResetDelay);

private:
    struct Volley {
        Ref<Transform> target;
        std::function<void()> callback;
        int shotsLeft = 0;
        int headIndex = 0;
    };

    Routine Fire(Volley volley, float interval, float speedResetDelay);
    /// Fires from the next column, unless that is empty. False once the volley is over.
    bool SingleFire(Volley& volley);
    void SingleFireSafeOperations() const;
};

} // namespace bw
