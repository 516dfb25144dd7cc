/*
 * Opens the help bubble and starts a routine that waits for the next press, shrinks the bubble and
 * gives the button back.
 */
#include "meta/shell/InfoButton.h"

#include "core/tweens/Entrances.h"
#include "engine/platform/Pointer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace bw {
namespace {

constexpr float OpenSeconds = 0.35F;
constexpr float CloseSeconds = 0.25F;

} // namespace

void InfoButton::OpenInfoPanel() {
    // Off until the bubble has closed, so only one closing routine runs at a time.
    _button->SetEnabled(false);
    OpenPopup(_infoParent->object, *_infoParent, OpenSeconds);
    StartRoutine(CloseOnNextPress());
}

void InfoButton::OnCreate() {
    _button->onClick.Subscribe(this, &InfoButton::OpenInfoPanel);
}

void InfoButton::OnEnable() {
    _infoParent->object.SetActive(false);
    _button->SetEnabled(true);
}

Routine InfoButton::CloseOnNextPress() {
    co_await Until([] { return Use<Pointer>().WasPressed(); });
    // A quick press can come before the opening tween has ended.
    KillTweens(*_infoParent);
    co_await Finished(TweenScale(*_infoParent, 0.0F, CloseSeconds).SetEase(Ease::InBack));
    _button->SetEnabled(true);
}

} // namespace bw
