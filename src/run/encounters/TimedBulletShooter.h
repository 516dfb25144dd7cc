#pragma once

#include "run/encounters/FormationShooter.h"

#include <vector>

namespace bw {

/// Fires at towers. A volley takes the same time however many shots it has, so several may leave in one frame. One
/// volley at a time: a new one takes over the target, the count and the column of a volley still firing.
class TimedBulletShooter final : public FormationShooter {
public:
    Ref<Transform> SingleFireTransform;
    /// Called by each bullet that lands.
    std::function<void()> SingleFireCallback;
    int SingleFireFireCount = 0;
    int SingleFireShotCount = 0;
    /// The next column to fire from.
    int SingleFireHeadIndex = 0;
    /// Seconds from the last shot until the speed comes back.
    float SingleFireResetDelay = 0;
    /// The formation's own list, so that columns removed meanwhile are seen.
    const std::vector<Ref<SnakeHead>>* SingleFireSnakeHeads = nullptr;

    void FireToTransform(int fireCount, float duration, Transform& target, std::function<void()> callback,
                         float speedResetDelay);
    /// A shot from the next column, unless that is empty. It ends the repeated calls once the volley is over.
    void SingleFire();

private:
    Routine Fire(float interval);
    void SingleFireSafeOperations() const;

    bool _isSingleFiring = false;
};

} // namespace bw
