/*
 * Sets up one tab from its screen and animates it as it is selected and unselected. A tap only
 * raises OnItemClick; the tab bar then decides, and calls TaskOnUnselect on the old tab and
 * TaskOnSelect on the new. InitializeItems must run first, as it connects the button.
 */
#include "meta/shell/BottomMenuItem.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiShadow.h"
#include "engine/ui/UiTweens.h"
#include "meta/shell/ScreenUI.h"

namespace bw {
namespace {

constexpr float SelectionSeconds = 0.2F;
constexpr float CaptionJumpPower = 60;
constexpr float CaptionJumpSeconds = 0.3F;

} // namespace

void BottomMenuItem::InitializeItems() {
    // A locked tab gets its icon and nothing else: the button is never connected, and screen may
    // be null.
    if (unlockPage) {
        screenIcon->sprite = lockIcon;
        return;
    }
    button->onClick.Subscribe(this, &BottomMenuItem::RaiseClickEvent);
    screenIcon->sprite = screen->Icon;
    screenNameLabel->SetText(screen->Name);
    // Subscribed before the check, or a notification raised during it would be missed.
    screen->OnNotificationAvailable.Subscribe(this, &BottomMenuItem::EnableNotification);
    screen->CheckNotifications();
}

void BottomMenuItem::TaskOnSelect() {
    if (unlockPage) {
        return;
    }
    screen->OpenScreen();
    // Set back to the start because the open tab is selected again when the bar is revealed.
    selectionSpriteRootTransform->SetAnchoredPosition(selectionStartPos);
    TweenAnchoredPosition(*selectionSpriteRootTransform, selectionEndPos, SelectionSeconds).SetEase(Ease::Linear);
    for (UiImage* highlight : selectionSprites) {
        // A fade left over from unselecting would otherwise pull the alpha down to 0 again.
        KillTweens(*highlight);
        highlight->SetAlpha(1);
    }

    KillTweens(screenIcon->rect);
    screenIcon->rect.SetAnchoredPosition(iconStartPos);
    TweenAnchoredPosition(screenIcon->rect, iconEndPos, fadeInTime).SetEase(Ease::Linear);
    TweenScale(screenIcon->transform, iconScaleEnd, fadeInTime).OnComplete(this, [this] {
        // The shadow waits until the icon has reached its final scale.
        screenIconShadow->SetEnabled(true);
    });

    RewindTweens(screenNameLabel->rect);
    TweenAnchoredJump(screenNameLabel->rect, textJumpPoint, CaptionJumpPower, 1, CaptionJumpSeconds);
    notificationObj->SetActive(false);
}

void BottomMenuItem::TaskOnUnselect() {
    if (unlockPage) {
        return;
    }
    screen->CloseScreen();
    for (UiImage* highlight : selectionSprites) {
        TweenFade(*highlight, 0, SelectionSeconds);
    }
    RewindTweens(screenNameLabel->rect);
    TweenAnchoredPosition(screenNameLabel->rect, textEndPoint, fadeOutTime).SetEase(Ease::Linear);

    KillTweens(screenIcon->rect);
    TweenAnchoredPosition(screenIcon->rect, iconStartPos, fadeOutTime).SetEase(Ease::Linear);
    TweenScale(screenIcon->transform, 1.0F, fadeOutTime);
    screenIconShadow->SetEnabled(false);
}

void BottomMenuItem::EnableButton() {
    button->SetEnabled(true);
}

void BottomMenuItem::DisableButton() {
    button->SetEnabled(false);
}

} // namespace bw
