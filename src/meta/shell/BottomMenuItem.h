#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace bw {

class Button;
class RectTransform;
class ScreenUI;
class Text;
class UiImage;
class UiShadow;

/// One tab of the tab bar. It opens and closes its screen when the bar selects and unselects it.
class BottomMenuItem final : public Component {
public:
    /// Beware: true means locked. A locked tab needs no screen and never answers.
    bool unlockPage = false;
    Ref<ScreenUI> screen;
    Ref<Button> button;
    std::vector<Ref<UiImage>> selectionSprites;
    Ref<RectTransform> selectionSpriteRootTransform;
    Ref<UiImage> screenIcon;
    Ref<UiShadow> screenIconShadow;
    Ref<Text> screenNameLabel;
    Ref<SceneObject> notificationObj;
    SpritePtr lockIcon;

    Vec2 selectionStartPos;
    Vec2 selectionEndPos;
    Vec2 iconStartPos;
    Vec2 iconEndPos;
    Vec3 iconScaleEnd{1};
    /// Where the caption is while selected, and while not.
    Vec2 textJumpPoint;
    Vec2 textEndPoint;
    float fadeInTime = 0;
    float fadeOutTime = 0;

    Event<BottomMenuItem&> OnItemClick;

    void InitializeItems();
    void TaskOnSelect();
    void TaskOnUnselect();
    void RaiseClickEvent() { OnItemClick(*this); }
    void EnableNotification() { notificationObj->SetActive(true); }
    void EnableButton();
    void DisableButton();
};

} // namespace bw
