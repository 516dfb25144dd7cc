/*
 * Plays a single clip by sampling it straight onto the joints, without blending. Each pose starts
 * from the joint's present transform, so channels without keys stay as other code left them.
 */
#include "engine/animation/ClipPlayer.h"

namespace bw {

ClipPlayer::ClipPlayer(SharedClip clip) : _clip(std::move(clip)) {}

void ClipPlayer::Play() {
    if (!_isPlaying) {
        _isPlaying = true;
        Rewind();
    }
}

void ClipPlayer::Rewind() {
    _time = 0;
    Pose();
}

void ClipPlayer::Advance(float seconds) {
    if (_isPlaying) {
        _time = _clip->TimeAfter(_time + seconds);
        // Turns false in the very step that reaches the end; Pose still runs and shows the last
        // pose.
        _isPlaying = _clip->loops || _time < _clip->length;
        Pose();
    }
}

void ClipPlayer::Pose() {
    for (std::size_t i = 0; i < _clip->tracks.size(); ++i) {
        const JointTrack& track = _clip->tracks[i];
        if (i == _joints.size()) {
            _joints.emplace_back(FindJoint(track.joint));
        }
        if (Transform* joint = _joints[i]) {
            track.Sample(_time, JointPose::Of(*joint)).ApplyTo(*joint);
        }
    }
}

} // namespace bw
