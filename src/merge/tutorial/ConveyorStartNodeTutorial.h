/*
 * Bobs a label 1.5 units up and back, a second each way, from Show until Hide deactivates the
 * object and raises OnPlaceHere.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WorldText.h"
#include "merge/board/TutorialEvents.h"

namespace bw {

/// A bobbing label that marks a place on the table.
class ConveyorStartNodeTutorial final : public Component {
public:
    Ref<WorldText> _textLabel;

    void Show() {
        Transform& label = _textLabel->transform;
        // Returns the label to its resting height before that is read; otherwise repeated calls
        // could start ever higher.
        _tween.Rewind();
        _tween = TweenMoveY(label, label.Position().y + BobHeight, BobSeconds).SetLoops(LoopForever, LoopType::Yoyo);
        object.SetActive(true);
    }

    void Hide() {
        object.SetActive(false);
        TutorialEvents::OnPlaceHere();
    }

private:
    static constexpr float BobHeight = 1.5F;
    static constexpr float BobSeconds = 1;

    Tween _tween;
};

} // namespace bw
