#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Button;
class CanvasGroup;
class Text;

/// The ways to leave a won level: the next button, or a video that multiplies the rewards by the mark under a swinging
/// needle. It sits beside the LevelEndCanvas and opens when that has shown the rewards. A video that is not watched to
/// its end leaves everything as it was.
class LevelEndMultiply final : public Component {
public:
    Ref<SceneObject> _multiplyParent;
    /// Its first child is punched when the video is granted.
    Ref<Transform> _needleTransform;
    Ref<Button> _multiplyButton;
    Ref<Button> _nextLevelButton;
    /// Shown in place of the wheel on the first level.
    Ref<Button> _nextLevelButtonBig;
    /// One for each needle point. Both lists are reversed when the needle turns back.
    std::vector<float> _multipliers;
    std::vector<Ref<Transform>> _needlePoints;
    /// In the needle's local units per second.
    float _speed = 1;
    Ref<Text> _multipliedMoneyLabel;
    Ref<Text> _multipliedStarLabel;
    Ref<Text> _multipliedButtonLabel;
    Ref<CanvasGroup> canvasGroup;

    /// Whether the level just won shows the wheel, and the small next button under the panel after it; otherwise the
    /// big one shows in its place. Asked once the level's end has moved the level index on.
    static bool HasWheel();

    void OpenPanel();
    void ClosePanel();
    void NextLevelButton();
    void TaskOnMultiplyButtonClick();
    void TaskOnRVGranted();
    /// What is on offer while the needle heads for that point: the multiplier of the point it comes from.
    float GetMultiplier(int index) const;
    void SetMultipliedResourceAmounts(float selectedMultiply);

private:
    void OnCreate() override;
    Routine NeedleSequence();
    /// Ends on arrival, or when the video is asked for.
    Routine MoveNeedleTo(Ref<Transform> point);
    Routine WatchVideo(float multiplier);

    bool _isWatchedAdButtonPressed = false;
    float _selectedMultiply = 1;
    bool _isResourcesMultiplied = false;
};

} // namespace bw
