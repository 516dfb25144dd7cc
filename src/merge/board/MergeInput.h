#pragma once

#include "engine/scene/Singleton.h"

namespace bw {

class MergeSocket;

/// Turns the finger into a place above the merge table, and finds the slot under it. The run switches it off.
class MergeInput final : public Singleton<MergeInput> {
public:
    /// The plane that the finger moves on, and the slots' colliders.
    LayerMask _inputLayer = 0;
    LayerMask _mergeSocket = 0;
    /// The world height of a dragged block, and how far ahead of the finger it is carried.
    float _buttonOffsetY = 0;
    float _buttonOffsetZ = 0;

    /// Keeps its last value while the finger is up or off the plane.
    Vec3 WorldPos() const { return _worldPos; }
    /// Brings `WorldPos` up to date, for presses and releases: they come before the frame's updates.
    void FollowFinger();
    /// The slot under the finger, or null.
    MergeSocket* HasMergeSocketOnCursor() const;
    void DisableInput() { SetEnabled(false); }

private:
    void OnEnable() override;
    void Update() override;

    Vec3 _worldPos;
};

} // namespace bw
