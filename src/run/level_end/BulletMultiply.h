#pragma once

#include "core/util/IteratorPassableValue.h"
#include "engine/scene/Component.h"

namespace bw {

class Button;
class Text;

/// A dial whose needle swings until the player either watches a video, for extra bullets by the slice under the
/// needle, or declines. Its object is hidden except while it is being asked; no level opens it at present.
class BulletMultiply final : public Component {
public:
    Ref<Transform> _arrowRoot;
    Ref<Text> _bulletCountText;
    Ref<Text> _noThanksText;
    Ref<Text> _buttonCount;
    Ref<Button> _noThanksButton;
    Ref<Button> _watchAdButton;
    /// One for each slice.
    std::vector<float> _multipliers;
    /// The slices' edges as the needle's angles about z, in descending order.
    std::vector<float> _angles;
    /// Degrees per second.
    float _speed = 1;

    /// Await it from another object. It ends when the dial has closed, with the extra bullets (0 if declined) handed
    /// back in `additionalBulletCount`.
    Routine ChooseSequence(int currentBulletCount, IteratorPassableValue<int> additionalBulletCount);
    void TaskOnAdButtonClick();
    void TaskOnRVGranted();
    /// -1 while the needle is on no slice.
    int GetMultipliedBulletCount(int currentBulletCount) const;
    void StopNeedleMovement() { _needleSequence.Stop(); }
    void ClosePanel();

private:
    void OnCreate() override;
    void Decline();
    void ShowNoThanks();
    Routine NeedleSequence(int currentBulletCount);
    float NeedleAngle() const;

    bool _isWatchedAdButtonPressed = false;
    bool _isNoTanksButtonPressed = false;
    RoutineHandle _noThanksDelay;
    RoutineHandle _needleSequence;
};

} // namespace bw
