#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace bw {

class SnakeBody;
class SnakeController;

/// One column of the formation. It rides the ground and lays a trail of points, always one more than its bullets,
/// along which they follow like a rope. The bullets are on loan from the `BulletPool`.
class SnakeHead final : public Component {
public:
    /// What the column rides on.
    LayerMask _rayCastLayerMask = 0;
    /// Bullets that an obstacle hit are waiting to be removed.
    bool isHeadOperationRunning = false;

    void Init(SnakeController& snakeController);
    void SetDistanceBetweenPoints(float dist) { _distanceBetweenPositions = dist; }

    /// Hidden bullets included.
    int GetBodyCount() const { return static_cast<int>(_snakeBodies.size()); }
    /// Front to back once the run has started, back to front before.
    const std::vector<Ref<Transform>>& Bodies() const { return _snakeBodies; }
    const std::vector<Vec3>& TrailPoints() const { return _positions; }

    /// Takes the bullet where it stands. A full column sends it back to its pool and counts a ghost instead.
    void AddBody(SnakeBody& snakeBody);
    /// Takes a bullet from the pool; `instantPos` puts it behind the last one rather than on it.
    void AddBody(bool useAnimation, bool instantPos);

    /// The bullet goes back to its pool, but stays standing where it is. One of another column is left alone.
    void RemoveBody(Transform& bodyTransform);
    /// Hides the bullet now, and removes it together with those that follow it closely.
    void RemoveBodyDelay(Transform& bodyTransform);
    void RemoveLast();

    /// These two hand a bullet out, or a substitute while the formation has ghosts. It is the taker's to move or hide,
    /// and no pool lends it again before `SnakeBody::Recycle`. They throw `GameError` when there is nothing to give.
    Transform& RemoveLastAndGetBody() { return HandOut(GetBodyCount() - 1); }
    Transform& RemoveAndGetFirstElement() { return HandOut(0); }

    void ReverseTransformList();
    void SetBodiesXPosInstant();

    /// One physics step: keeps to the ground, extends the trail and moves the bullets along it.
    void Advance();
    void RayCastSetPosition();

private:
    void OnCreate() override;

    void Append(SnakeBody& bullet);
    /// False for a bullet that is not in this column.
    bool Detach(Transform& bullet);
    Transform& HandOut(int index);
    Routine RemoveHiddenBodies();

    Ref<SnakeController> _snakeController;
    std::vector<Ref<Transform>> _snakeBodies;
    std::vector<Vec3> _positions;
    float _distanceBetweenPositions = 1;
    std::vector<Ref<Transform>> _hiddenBodies;
    float _secondsSinceHit = 0;
};

} // namespace bw
