#pragma once

#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace bw {

class Graphic;
class SnakeBody;
class SnakeBoundary;
class SnakeHead;
class Text;

/// The formation (the "snake"): columns of bullets that run along +z while the drag steers them. A bullet that does
/// not fit is never refused but becomes a ghost, which counts without being shown and is the first to be spent.
/// Losing the last column raises `GameEvents::OnBulletsRanOut`.
///
///     co_await Until([&] { return snake->IsSafeToOperation(); });
///     if (SnakeHead* column = snake->NextLoadedHead(_snakeHeadIndex)) { Load(column->RemoveLastAndGetBody()); }
class SnakeController final : public Singleton<SnakeController> {
public:
    static constexpr int MaxAllowedWidth = 22;
    static constexpr int MaxAllowedLength = 60;
    /// The physics step outside the run, in seconds.
    static constexpr float DefaultFixedTimeScale = 0.02F;

    /// Not raised by dealing, by `AddGhostBullet`, or when a column hands a bullet out.
    static inline Event<> OnBulletCountChange;

    /// The steering target, which the formation follows.
    Ref<Transform> _forwardTransform;
    float _speed = 0;
    /// The shares of the way to the target that are moved and turned in one physics step.
    float _positionLerp = 0.2F;
    float _rotationLerp = 0.8F;
    float _maxAngle = 50;
    Ref<SnakeBoundary> _snakeBoundary;
    Template<SnakeHead> _snakeHeadPrefab;
    float _distanceBetweenWidth = 0.65F;
    float _distanceBetweenLength = 0.65F;
    Ref<Text> _countLabel;
    Ref<Transform> _countSign;
    Ref<Graphic> _countSprite;
    /// The physics step during the run, in seconds.
    float RunnerFixedTimeScale = 0.005F;
    int GhostBulletCount = 0;

    /// Ghosts included.
    int GetTotalCount() const;
    int GetHeadCount() const { return static_cast<int>(_snakeHeads.size()); }
    int GetCurrentMaxLength() const;
    /// Left to right.
    const std::vector<Ref<SnakeHead>>& GetSnakeHeads() const { return _snakeHeads; }
    bool IsAllHeadsDisposed() const { return _snakeHeads.empty(); }
    /// No column is waiting to drop bullets that an obstacle hit. Wait for this before taking any.
    bool IsSafeToOperation() const;
    /// For taking bullets from the columns in turn: the first one from `cursor` on, wrapping round, that holds a
    /// bullet. Moves `cursor` past it; null when all are empty.
    SnakeHead* NextLoadedHead(int& cursor) const;

    // Filling, before the run.
    /// Adds the columns that suit this many bullets: 5 up to 200, then one more for each 40.
    void SetHeadStartCount(int bulletCount, bool hasAnimation);
    /// Deals the bullet to the next column in turn. The formation steps forward after each full row.
    void IncreaseLengthByOne(SnakeBody& snakeBody, bool hasAnimation);
    void AddGhostBullet(int count) { GhostBulletCount += count; }

    // Growing and shrinking.
    /// Evens the columns out, then deals the rest in turn.
    void FillLength(int count, bool increaseFOV, bool useAnim);
    void IncreaseLength(int count, bool useAnim);
    void FitLength();
    void DecreaseLength(int count);
    /// Adds columns as long as the longest one.
    void IncreaseWidth(int count);
    void DecreaseWidth(int count);
    /// Stops the formation and widens it on the spot, with the sign counting up.
    void MultiplyBulletFunc(int count);

    // Columns.
    SnakeHead& CreateHead();
    /// With `fireEvent`, removing the last column loses the level.
    void RemoveHead(SnakeHead& snakeHead, bool fireEvent);
    void RemoveEmptyHeads(bool fireEvent);
    void PositionHeads(float positionTime, bool hasAnimation);
    /// Forgets the columns without touching them.
    void RemoveSnakeHeads() { _snakeHeads.clear(); }
    void RaiseBulletCountEvent() { OnBulletCountChange(); }
    /// An obstacle has cost a column bullets, and so costs that column's share of the ghosts.
    void RaiseHeadLost();

    // Moving.
    bool CanMove() const { return _canMove; }
    void ChangeSpeed(int to, bool instantChange);
    /// Also raises `OnBulletCountChange`, since whatever slowed the formation has taken bullets.
    void ResetSpeed(bool instantChange);
    /// These two also switch between the run's physics step and the default one.
    void EnableMovement();
    void DisableMovement();
    void DisableRotation() { _canRotate = false; }
    void ReturnRunnerFixedTimeRate() const;
    /// Slides the formation to that world x.
    void LockOnXAxis(float xAxis);

    // The count sign.
    void ShowCountSprite();
    void HideCountSprite();
    void DisableCountSprite() { HideCountSprite(); }
    void UpdateCountSprite();
    void IncreaseYPosSprite();
    void CountSpriteMoveY(float y);

private:
    void OnEnable() override;
    void OnStart() override;
    void FixedUpdate() override;

    void TaskOnRunnerStart();
    void TaskOnLose();
    void TurnTowards(Vec3 target);
    void SetSpeed(float to, float seconds);
    /// Adds full columns; what is left at the widest becomes ghosts, which raises `OnBulletCountChange` on the spot.
    /// `onTheSpot` leaves nothing to slide into place.
    void AddColumns(int count, bool onTheSpot);
    /// Spends a ghost, or else the last bullet of the column, which is removed once it is empty.
    void SpendBullet(SnakeHead& column);
    void FinishDecrease(int unpaid);

    std::vector<Ref<SnakeHead>> _snakeHeads;
    int _headStartCount = 0;
    int _currentHeadIndex = 0;
    float _defaultSpeed = 0;
    bool _canMove = false;
    bool _canRotate = false;
    Tween _speedChangeTween;
};

} // namespace bw
