#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace bw {

class BulletButton;
class ConveyorStartNodeTutorial;
class MergeSocket;
class Text;

/// The hand that walks a new player through a purchase, two merges, a placing and Play, with blocks that it supplies.
/// Play ends it for good at any step. On a board that has been used already it only points at Play.
class MergeTutorialHandler final : public Component {
public:
    /// What the hand is showing: a drag in the world from one place to another.
    struct Gesture {
        Vec3 from;
        Vec3 to;
    };

    Ref<Transform> _buyTransform;
    Ref<Transform> _playTransform;
    Ref<Transform> _handTransform;
    /// The spot on the table for the last drag, and the label that marks it during that step.
    Ref<Transform> _placeHere;
    Ref<ConveyorStartNodeTutorial> placeHereLabel;
    /// Covers the buttons that would lead astray, until the last step.
    Ref<SceneObject> _blocker;
    Ref<Text> _infoText;

    /// Empty while the hand points at a button.
    const std::optional<Gesture>& ShownGesture() const { return _gesture; }

private:
    void OnEnable() override;
    void OnStart() override;
    void HandleBuyButton() { _isButtonBought = true; }
    void SetCurrentTarget(BulletButton& obj);
    void PlayButtonHandler();

    Routine RunTutorial();
    Routine Teach(Ref<BulletButton> onTable, Ref<BulletButton> inSlot, Ref<MergeSocket> slot);
    Routine TeachMerge(Ref<BulletButton> block, Ref<BulletButton> target);
    Routine TeachPlacing();
    void PointAt(const Transform& button);
    void ShowDrag(Vec3 from, Vec3 to);
    void StopHand();

    bool _isButtonBought = false;
    bool _isTableEmpty = true;
    /// The block that the latest merge made.
    Ref<BulletButton> _currentTarget;
    std::optional<Gesture> _gesture;
    RoutineHandle _tutorialSequence;
};

} // namespace bw
