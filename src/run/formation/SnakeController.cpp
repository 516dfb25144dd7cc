/*
 * Deals bullets into columns and then drives the columns through the level as one body. The start
 * event turns each column front to back and drops the empty ones; after that, each physics step
 * moves a separate steering target, draws the formation after it and lets the columns trail their
 * bullets. Growing and shrinking work on the same list of columns and the same ghost count.
 * RemoveHead closes the gap that a column leaves and reports the loss of the last one. While
 * _canMove is off the physics step does nothing at all, not even refresh the count sign.
 */
#include "run/formation/SnakeController.h"

#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/input/WorldInputHandler.h"
#include "core/save/SaveManager.h"
#include "core/util/ExtensionMethods.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "run/formation/CameraFollow_Trevane.h"
#include "run/formation/SnakeBody.h"
#include "run/formation/SnakeBoundary.h"
#include "run/formation/SnakeHead.h"
#include "run/hud/IncomePopup.h"

namespace bw {
namespace {

constexpr int FewestStartColumns = 5;
constexpr int BulletsPerStartColumn = 40;
constexpr int MostGhosts = 9999;

constexpr float LayoutSeconds = 0.3F;
constexpr float DealJumpPower = 3;
constexpr float DealJumpSeconds = 0.3F;
constexpr float SpeedChangeSeconds = 1;
constexpr float SpeedResetSeconds = 0.53F;
constexpr float LockSeconds = 0.53F;

constexpr float SignPunch = 0.3F;
constexpr float SignPunchSeconds = 0.35F;
constexpr float SignMoveSeconds = 1;
constexpr float CountUpSeconds = 0.8F;
constexpr Vec3 CountingSignScale{0.73F, 0.93F, 0.81F};
constexpr float CountingSignSeconds = 0.3F;
constexpr float SignFlashSeconds = 1;
constexpr float SignFlashes = 8;

void WidenView() {
    // Does nothing in a scene without this camera.
    if (CameraFollow_Trevane* camera = CameraFollow_Trevane::Instance()) {
        camera->IncreaseVerticalFOV();
    }
}

} // namespace

void SnakeController::OnEnable() {
    Listen(GameManager::OnRunnerStart, &SnakeController::TaskOnRunnerStart);
    Listen(GameManager::OnGameLose, &SnakeController::TaskOnLose);
}

void SnakeController::OnStart() {
    ReturnRunnerFixedTimeRate();
    // Once detached, the target no longer moves along with the formation that chases it. The speed
    // set at this point is the one ResetSpeed goes back to.
    _forwardTransform->SetParent(nullptr);
    _defaultSpeed = _speed;
    UpdateCountSprite();
}

void SnakeController::TaskOnRunnerStart() {
    // Dealing steps the formation forward after each row, so the bullet dealt first stands
    // rearmost, while Advance expects the front one first.
    for (SnakeHead* column : _snakeHeads) {
        column->ReverseTransformList();
    }
    RemoveEmptyHeads(true);
    PositionHeads(LayoutSeconds, true);
    ShowCountSprite();
    TweenPunchScale(*_countSign, Vec3(SignPunch), SignPunchSeconds, 1);
    OnBulletCountChange();
    // From IncomePopup::FirstLevel on, movement stays off here and has to be switched on through
    // EnableMovement.
    if (SaveManager::Instance()->LevelIndex() < IncomePopup::FirstLevel) {
        EnableMovement();
    }
}

void SnakeController::TaskOnLose() {
    _canMove = false;
    _countLabel->SetNumber(0);
}

int SnakeController::GetTotalCount() const {
    int total = GhostBulletCount;
    for (const SnakeHead* column : _snakeHeads) {
        total += column->GetBodyCount();
    }
    return total;
}

int SnakeController::GetCurrentMaxLength() const {
    int longest = 0;
    for (const SnakeHead* column : _snakeHeads) {
        longest = std::max(longest, column->GetBodyCount());
    }
    return longest;
}

bool SnakeController::IsSafeToOperation() const {
    return std::ranges::none_of(_snakeHeads, [](const SnakeHead* column) { return column->isHeadOperationRunning; });
}

// The range check comes before each look, so it also catches a cursor left too high by columns
// removed since the last call. With 3 columns and a cursor of 5, the search starts at column 0.
// Each column is tried at most once.
SnakeHead* SnakeController::NextLoadedHead(int& cursor) const {
    for (int tried = 0; tried < GetHeadCount(); ++tried) {
        if (cursor >= GetHeadCount()) {
            cursor = 0;
        }
        if (SnakeHead* column = _snakeHeads[cursor++]; column->GetBodyCount() > 0) {
            return column;
        }
    }
    return nullptr;
}

void SnakeController::SetHeadStartCount(int bulletCount, bool hasAnimation) {
    // Division that rounds up: 200 bullets give 199 / 40 + 1 = 5 columns, 201 give 6. Zero bullets
    // give 1, which the clamp lifts to 5.
    const int wanted = (bulletCount - 1) / BulletsPerStartColumn + 1;
    _headStartCount = std::clamp(wanted, FewestStartColumns, MaxAllowedWidth);
    for (int i = 0; i < _headStartCount && GetHeadCount() < MaxAllowedWidth; ++i) {
        CreateHead();
    }
    PositionHeads(LayoutSeconds, hasAnimation);
}

void SnakeController::IncreaseLengthByOne(SnakeBody& snakeBody, bool hasAnimation) {
    if (_currentHeadIndex >= GetHeadCount()) {
        snakeBody.Recycle();
        AddGhostBullet(1);
        return;
    }
    const Ref<SnakeHead> column = _snakeHeads[_currentHeadIndex];
    // The bullet joins the column only on landing, since AddBody records the place where it stands
    // as a trail point. The jump aims at the column's present place, so the step forward below
    // does not shift the landing spot.
    const auto land = [this, column, bullet = Ref(snakeBody)] {
        column->AddBody(*bullet);
        UpdateCountSprite();
    };
    if (hasAnimation) {
        TweenJump(snakeBody.transform, column->transform.Position(), DealJumpPower, 1, DealJumpSeconds)
            .OnComplete(this, land);
    } else {
        snakeBody.transform.SetPosition(column->transform.Position());
        land();
    }

    if (++_currentHeadIndex >= _headStartCount) {
        _currentHeadIndex = 0;
        // The target is read first: until the formation has started, it is still a child.
        const Vec3 step = Axis::Forward * _distanceBetweenLength;
        const Vec3 target = _forwardTransform->Position() + step;
        transform.Translate(step);
        _forwardTransform->SetPosition(target);
    }
}

void SnakeController::FillLength(int count, bool increaseFOV, bool useAnim) {
    if (increaseFOV) {
        WidenView();
    }
    // Measured once, before anything is added. Columns of 3, 5 and 4 given 6 bullets first take 2,
    // 0 and 1, and the remaining 3 are dealt one each, making 6, 6 and 6. If all are empty, the
    // whole count is dealt in turn.
    const int longest = GetCurrentMaxLength();
    for (SnakeHead* column : _snakeHeads) {
        for (; count > 0 && column->GetBodyCount() < longest; --count) {
            column->AddBody(useAnim, false);
        }
    }
    IncreaseLength(count, useAnim);
}

void SnakeController::IncreaseLength(int count, bool useAnim) {
    // The check for columns also keeps the modulo from dividing by zero.
    for (int i = 0; i < count && !_snakeHeads.empty(); ++i) {
        _snakeHeads[i % GetHeadCount()]->AddBody(useAnim, false);
    }
    OnBulletCountChange();
}

void SnakeController::FitLength() {
    // The gaps in the full rectangle, ghosts left out: columns of 3, 5 and 4 lack 3 * 5 - 12 = 3
    // bullets.
    FillLength(GetHeadCount() * GetCurrentMaxLength() - (GetTotalCount() - GhostBulletCount), true, true);
}

void SnakeController::IncreaseWidth(int count) {
    AddColumns(count, false);
    PositionHeads(LayoutSeconds, true);
    OnBulletCountChange();
}

void SnakeController::MultiplyBulletFunc(int count) {
    // Stopping first keeps FixedUpdate from overwriting the number that the tween below counts up.
    _canMove = false;
    const int before = GetTotalCount();
    AddColumns(count, true);
    // New bullets are placed from the column's trail, not from the column itself, and Advance is
    // not running to bring the old ones along. Both would stand at the wrong x after the columns
    // have been spread out.
    for (SnakeHead* column : _snakeHeads) {
        column->SetBodiesXPosInstant();
    }
    TweenFromTo(*this, before, GetTotalCount(), CountUpSeconds, [this](int shown) { _countLabel->SetNumber(shown); });
    TweenScale(*_countSign, CountingSignScale, CountingSignSeconds).SetEase(Ease::OutBack);
    TweenColor(*_countSprite, Color(), SignFlashSeconds).SetEase(Ease::InFlash, SignFlashes);
    OnBulletCountChange();
}

void SnakeController::AddColumns(int count, bool onTheSpot) {
    WidenView();
    // Taken before the new columns exist, as the mark they are filled to. With a longest of 10, 25
    // bullets make columns of 10, 10 and 5.
    const int longest = GetCurrentMaxLength();
    while (count > 0) {
        if (GetHeadCount() >= MaxAllowedWidth) {
            AddGhostBullet(count);
            OnBulletCountChange();
            return;
        }
        SnakeHead& column = CreateHead();
        if (onTheSpot) {
            PositionHeads(0, false);
        }
        for (; count > 0 && column.GetBodyCount() < longest; --count) {
            column.AddBody(false, onTheSpot);
        }
    }
}

void SnakeController::DecreaseLength(int count) {
    // Each visit costs one, even of a column that the shooters have emptied. A column removed on the way hands its
    // place to the next one, which that pass then skips.
    while (count > 0 && !_snakeHeads.empty()) {
        for (int i = 0; count > 0 && i < GetHeadCount(); ++i, --count) {
            SpendBullet(*_snakeHeads[i]);
        }
    }
    FinishDecrease(count);
}

// Works from the right, one column at a time: without ghosts, taking 6 from three columns of 4
// removes the last and leaves the middle one with 2. Unlike in DecreaseLength, clearing away an
// empty column costs nothing.
void SnakeController::DecreaseWidth(int count) {
    while (count > 0 && !_snakeHeads.empty()) {
        SnakeHead& column = *_snakeHeads.back();
        if (column.GetBodyCount() == 0) {
            RemoveHead(column, true);
        } else {
            SpendBullet(column);
            --count;
        }
    }
    FinishDecrease(count);
}

void SnakeController::SpendBullet(SnakeHead& column) {
    if (GhostBulletCount > 0) {
        --GhostBulletCount;
        return;
    }
    // Does nothing on an empty column, which the check below then removes.
    column.RemoveLast();
    if (column.GetBodyCount() == 0) {
        RemoveHead(column, true);
    }
}

// An unpaid rest means that the columns ran out first, and then OnBulletCountChange is not raised.
// The check for columns also covers a call that found none to begin with, where RemoveHead had
// nothing to report.
void SnakeController::FinishDecrease(int unpaid) {
    if (IsAllHeadsDisposed()) {
        GameEvents::OnBulletsRanOut();
    }
    if (unpaid <= 0) {
        OnBulletCountChange();
    }
}

SnakeHead& SnakeController::CreateHead() {
    // Starts at the formation's own position, on top of any other new column, until PositionHeads
    // spreads them out.
    SnakeHead& column = Instantiate(_snakeHeadPrefab, transform.Position(), {}, &transform);
    column.Init(*this);
    column.SetDistanceBetweenPoints(_distanceBetweenLength);
    _snakeHeads.emplace_back(column);
    return column;
}

void SnakeController::RemoveHead(SnakeHead& snakeHead, bool fireEvent) {
    // Must come first, so that the layout and the check for the last column no longer count this
    // one. The column is switched off rather than destroyed, because RemoveHiddenBodies goes on
    // using it after this call.
    std::erase(_snakeHeads, &snakeHead);
    snakeHead.object.SetActive(false);
    PositionHeads(LayoutSeconds, true);
    if (fireEvent && IsAllHeadsDisposed()) {
        object.Require<Collider>().SetEnabled(false);
        GameEvents::OnBulletsRanOut();
    }
}

void SnakeController::RemoveEmptyHeads(bool fireEvent) {
    // Walks a copy, since RemoveHead erases from the list itself.
    for (SnakeHead* column : std::vector(_snakeHeads)) {
        if (column->GetBodyCount() == 0) {
            RemoveHead(*column, fireEvent);
        }
    }
}

void SnakeController::PositionHeads(float positionTime, bool hasAnimation) {
    // Sideways only: a column on a ramp keeps its height.
    int place = -(GetHeadCount() / 2);
    for (SnakeHead* column : _snakeHeads) {
        // At a spacing of 0.65, 5 columns take places -2 to 2, so x from -1.3 to 1.3. An even
        // number has one more on the left: 6 columns run from -1.95 to 1.3.
        const float x = _distanceBetweenWidth * static_cast<float>(place++);
        // A slide still under way would pull the column back to its former place.
        KillTweens(column->transform);
        if (hasAnimation) {
            TweenLocalMoveX(column->transform, x, positionTime);
        } else {
            ExtensionMethods::SetLocalPositionX(column->transform, x);
        }
    }
}

void SnakeController::RaiseHeadLost() {
    if (!_snakeHeads.empty()) {
        // The share is a whole number, rounded down: of 100 ghosts over 5 columns 20 go, of 3
        // ghosts none. A column that was just removed is no longer in the divisor.
        GhostBulletCount = std::clamp(GhostBulletCount - GhostBulletCount / GetHeadCount(), 0, MostGhosts);
    }
    OnBulletCountChange();
}

void SnakeController::FixedUpdate() {
    if (!_canMove) {
        return;
    }
    UpdateCountSprite();

    Vec3 target = _forwardTransform->Position();
    // The limits depend on the number of columns, so losing or gaining one changes how far the
    // target may go from the next step on.
    target.x = std::clamp(target.x + WorldInputHandler::DeltaX(), _snakeBoundary->GetNegativeBoundary(GetHeadCount()),
                          _snakeBoundary->GetPositiveBoundary(GetHeadCount()));
    target.z += _speed * Time::FixedDelta();
    _forwardTransform->SetPosition(target);

    // Closes a fixed share of the gap, so the formation trails the target at a steady distance. At
    // speed 10, a step of 0.005 and a share of 0.2, it settles 0.2 behind.
    transform.SetPosition(Lerp(transform.Position(), target, _positionLerp));
    if (_canRotate) {
        TurnTowards(target);
    }
    for (SnakeHead* column : _snakeHeads) {
        column->Advance();
    }
}

void SnakeController::TurnTowards(Vec3 target) {
    constexpr float Nearest = 1e-5F;
    const Vec3 toTarget = target - transform.Position();
    // A target right on top of the formation gives no direction. The blend then only shortens the
    // present heading, or leaves nothing at a full share, and in that case the rotation is not
    // touched.
    const Vec3 direction = glm::length(toTarget) > Nearest ? toTarget / glm::length(toTarget) : Vec3();
    const Vec3 forward = Lerp(transform.Forward(), direction, Clamp01(_rotationLerp));
    if (glm::length(forward) > Nearest) {
        transform.SetRotation(LookRotation(forward));
    }
    Vec3 angles = transform.LocalEulerAngles();
    ExtensionMethods::ClampRotationAxis(angles.y, -_maxAngle, _maxAngle);
    transform.SetLocalEulerAngles(angles);
}

void SnakeController::ChangeSpeed(int to, bool instantChange) {
    SetSpeed(static_cast<float>(to), instantChange ? 0 : SpeedChangeSeconds);
}

void SnakeController::ResetSpeed(bool instantChange) {
    OnBulletCountChange();
    SetSpeed(_defaultSpeed, instantChange ? 0 : SpeedResetSeconds);
}

void SnakeController::SetSpeed(float to, float seconds) {
    // Otherwise an earlier change would go on writing _speed against the new one.
    _speedChangeTween.Kill();
    if (seconds > 0) {
        _speedChangeTween = TweenValue(*this, _speed, to, seconds);
    } else {
        _speed = to;
    }
}

void SnakeController::EnableMovement() {
    ReturnRunnerFixedTimeRate();
    _canMove = true;
    // Also undoes an earlier DisableRotation.
    _canRotate = true;
}

void SnakeController::DisableMovement() {
    _canMove = false;
    Time::SetFixedDelta(DefaultFixedTimeScale);
}

void SnakeController::ReturnRunnerFixedTimeRate() const {
    Time::SetFixedDelta(RunnerFixedTimeScale);
}

void SnakeController::LockOnXAxis(float xAxis) {
    // Only the target is moved. The formation follows in FixedUpdate, so movement must be on for
    // it to get there.
    TweenMoveX(*_forwardTransform, xAxis, LockSeconds);
}

void SnakeController::ShowCountSprite() {
    _countSign->object.SetActive(true);
}

void SnakeController::HideCountSprite() {
    _countSign->object.SetActive(false);
}

void SnakeController::UpdateCountSprite() {
    _countLabel->SetNumber(GetTotalCount());
}

void SnakeController::IncreaseYPosSprite() {
    // Relative, so repeated calls add up, whereas CountSpriteMoveY goes to a given height.
    _countSign->Translate(Axis::Up);
}

void SnakeController::CountSpriteMoveY(float y) {
    TweenMoveY(*_countSign, y, SignMoveSeconds);
}

} // namespace bw
