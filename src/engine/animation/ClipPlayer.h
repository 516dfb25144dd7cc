#pragma once

#include "engine/animation/Animated.h"

namespace bw {

/// Plays one clip on its object and the joints below it: a gun's recoil, a chest's lid.
///
///     auto& recoil = gun.Add<ClipPlayer>(RecoilClip());
///     recoil.Rewind();
///     recoil.Play();
class ClipPlayer : public Animated {
public:
    explicit ClipPlayer(SharedClip clip);

    /// Starts from the beginning, unless it is playing already.
    void Play();
    /// Goes back to the first pose, playing or not.
    void Rewind();
    bool IsPlaying() const { return _isPlaying; }
    float Length() const { return _clip->length; }

private:
    void Advance(float seconds) override;
    void Pose();

    SharedClip _clip;
    /// One for each track, found on first use.
    std::vector<Ref<Transform>> _joints;
    float _time = 0;
    bool _isPlaying = false;
};

} // namespace bw
