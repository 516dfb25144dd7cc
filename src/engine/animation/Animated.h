#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace bw {

/// The base of components that move things once a frame, after updates, tweens and timed sequences and before late
/// updates. A disabled one moves nothing.
class Animated : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The object that a track moves. Logs an error and gives null when there is none.
    Transform* FindJoint(const std::string& name) const;

private:
    friend class AnimationSystem;

    virtual void Advance(float seconds) = 0;

    std::size_t _slot = 0;
};

} // namespace bw
