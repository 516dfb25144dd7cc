/*
 * Strings a column's bullets along a trail of points that the column lays as it moves. Append and
 * Detach alone change the number of bullets, and both change the trail with it, so that bullet i
 * can travel from point i + 1 to point i in Advance. Bullets reported through RemoveBodyDelay are
 * hidden at once but stay in the column until a single routine removes them together. That routine
 * holds isHeadOperationRunning up until the columns and ghosts are settled.
 */
#include "run/formation/SnakeHead.h"

#include "core/Layers.h"
#include "core/tweens/Entrances.h"
#include "core/util/ExtensionMethods.h"
#include "engine/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "run/formation/SnakeBody.h"
#include "run/formation/SnakeController.h"

namespace bw {
namespace {

constexpr float RemovalDelay = 0.3F;
constexpr float InstantGap = 0.7F;
constexpr float InstantGrowSeconds = 0.8F;
constexpr float GrowSeconds = 0.4F;

constexpr float FallSpeed = 24;
// How near a surface must be for the column to settle on it, and how high above it the column then rides.
constexpr float GroundReach = 0.3F;
constexpr float GroundClearance = 0.1F;
constexpr float PlatformReach = 2;
constexpr float PlatformClearance = 0.3F;

} // namespace

void SnakeHead::OnCreate() {
    _snakeBodies.reserve(SnakeController::MaxAllowedLength);
    _positions.reserve(SnakeController::MaxAllowedLength + 1);
    // The one point more than there are bullets. AddBody relies on it to place the first bullet.
    _positions.push_back(transform.Position());
}

void SnakeHead::Init(SnakeController& snakeController) {
    _snakeController = snakeController;
}

void SnakeHead::AddBody(SnakeBody& snakeBody) {
    if (GetBodyCount() < SnakeController::MaxAllowedLength) {
        Append(snakeBody);
    } else {
        snakeBody.Recycle();
        _snakeController->AddGhostBullet(1);
    }
}

void SnakeHead::AddBody(bool useAnimation, bool instantPos) {
    if (GetBodyCount() >= SnakeController::MaxAllowedLength) {
        _snakeController->AddGhostBullet(1);
        return;
    }
    // With instantPos each bullet lands 0.7 behind the one before: from a trail ending at z 10, at
    // 9.3, 8.6 and 7.9. Otherwise they stack on the last point and are drawn out as the trail
    // moves on.
    SnakeBody& bullet = SnakeBody::TakeFromPool(_positions.back() - Axis::Forward * (instantPos ? InstantGap : 0));
    if (useAnimation || instantPos) {
        GrowIn(bullet.transform, instantPos ? InstantGrowSeconds : GrowSeconds);
    }
    Append(bullet);
}

void SnakeHead::Append(SnakeBody& bullet) {
    bullet.snakeHead = this;
    _snakeBodies.emplace_back(bullet.transform);
    _positions.push_back(bullet.transform.Position());
}

bool SnakeHead::Detach(Transform& bullet) {
    if (std::erase(_snakeBodies, &bullet) == 0) {
        return false;
    }
    std::erase(_hiddenBodies, &bullet);
    // The rearmost point goes whichever bullet left, so those behind the gap move up one place.
    _positions.pop_back();
    bullet.object.Require<SnakeBody>().snakeHead = nullptr;
    return true;
}

void SnakeHead::RemoveBody(Transform& bodyTransform) {
    if (Detach(bodyTransform)) {
        bodyTransform.object.Require<SnakeBody>().ReturnToPool();
    }
}

void SnakeHead::RemoveLast() {
    if (!_snakeBodies.empty()) {
        RemoveBody(*_snakeBodies.back());
    }
}

void SnakeHead::RemoveBodyDelay(Transform& bodyTransform) {
    // The bullet may have left the column already.
    if (bodyTransform.object.Require<SnakeBody>().snakeHead != this) {
        return;
    }
    _hiddenBodies.emplace_back(bodyTransform);
    bodyTransform.object.SetActive(false);
    // Each further hit starts the wait again: hits at 0, 0.2 and 0.4 seconds are cleared together
    // at about 0.7.
    _secondsSinceHit = 0;
    if (!isHeadOperationRunning) {
        StartRoutine(RemoveHiddenBodies());
    }
}

Routine SnakeHead::RemoveHiddenBodies() {
    isHeadOperationRunning = true;
    while (_secondsSinceHit < RemovalDelay) {
        co_await NextFrame();
        _secondsSinceHit += Time::Delta();
    }
    // RemoveBody takes the bullet off this list through Detach, which is what ends the loop.
    while (!_hiddenBodies.empty()) {
        RemoveBody(*_hiddenBodies.front());
    }
    // Goes before RaiseHeadLost, which divides the ghosts among the columns still there.
    if (_snakeBodies.empty()) {
        _snakeController->RemoveHead(*this, true);
    }
    _snakeController->RaiseHeadLost();
    isHeadOperationRunning = false;
}

Transform& SnakeHead::HandOut(int index) {
    // Ghosts go first, and the column keeps its own bullets meanwhile. The index is not used on
    // this path, so the -1 that an empty column passes does no harm.
    if (_snakeController->GhostBulletCount > 0) {
        --_snakeController->GhostBulletCount;
        return SnakeBody::TakeSubstitute(transform.Position()).transform;
    }
    if (_snakeBodies.empty()) {
        throw GameError("An empty column was asked for a bullet");
    }
    Transform& bullet = *_snakeBodies[index];
    Detach(bullet);
    // An obstacle may just have hidden it.
    bullet.object.SetActive(true);
    return bullet;
}

void SnakeHead::ReverseTransformList() {
    // Both lists turn together, or bullets and points would no longer match.
    std::ranges::reverse(_snakeBodies);
    std::ranges::reverse(_positions);
}

void SnakeHead::SetBodiesXPosInstant() {
    for (Transform* bullet : _snakeBodies) {
        ExtensionMethods::SetPositionX(*bullet, transform.Position().x);
    }
}

void SnakeHead::Advance() {
    // The height is settled first, so that a new point already has it.
    RayCastSetPosition();

    const Vec3 ahead = transform.Position() - _positions.front();
    float lead = glm::length(ahead);
    // With points 0.65 apart and the column 0.8 ahead, a point is laid at 0.65 and 0.15 is left
    // over, so each bullet stands 23% of the way to its next point. At most one point is laid per
    // call, and the clamp holds the bullets there if more is left.
    if (lead >= _distanceBetweenPositions) {
        const Vec3 point = _positions.front() + ahead * (_distanceBetweenPositions / lead);
        std::shift_right(_positions.begin(), _positions.end(), 1);
        _positions.front() = point;
        lead -= _distanceBetweenPositions;
    }
    const float share = Clamp01(lead / _distanceBetweenPositions);
    for (std::size_t i = 0; i < _snakeBodies.size(); ++i) {
        _snakeBodies[i]->SetPosition(_positions[i + 1] + (_positions[i] - _positions[i + 1]) * share);
    }
}

void SnakeHead::RayCastSetPosition() {
    const Vec3 position = transform.Position();
    float height = position.y - FallSpeed * Time::Delta();
    // Cast from one unit above, to find a surface slightly higher than the column too. Without a
    // hit the column keeps falling.
    if (const auto hit = Physics::Raycast({position + Axis::Up, -Axis::Up}, {_rayCastLayerMask})) {
        const Layer layer = hit->collider->object.GetLayer();
        const float gap = std::abs(position.y - hit->point.y);
        if (layer == Layers::Ground) {
            // From height 1, ground at 0.8 is near enough and sets the column to 0.9; ground at
            // 0.5 lets it fall on.
            height = gap < GroundReach ? hit->point.y + GroundClearance : height;
        } else {
            // A platform at 1.9 lifts a column from 1 to 2.2. One out of reach, or another layer,
            // leaves the height as it is.
            height = layer == Layers::Platform && gap < PlatformReach ? hit->point.y + PlatformClearance : position.y;
        }
    }
    // The formation only ever turns about y, so this leaves the column's place in the row exactly as it is.
    ExtensionMethods::SetLocalPositionY(transform, transform.LocalPosition().y + height - position.y);
}

} // namespace bw
