#pragma once

#include "core/soldiers/SoldierType.h"
#include "meta/soldiers/StarredCard.h"

namespace bw {

class Button;
class Text;
class UiImage;

/// What the cards of the picker and of the collection share: one look for any soldier, veiled while it is locked.
class LockableCard : public StarredCard {
public:
    Ref<UiImage> soldierAvatar;
    Ref<SceneObject> soldierLvlIcon;
    Ref<Text> soldierLvlLabel;
    Ref<SceneObject> starsContainer;
    Ref<SceneObject> lockEffectBG;
    Ref<SceneObject> lockIcon;
    Ref<Text> unlockAtLabel;
    Ref<Button> button;

protected:
    void Show(Soldier& shown, bool isLocked);
};

} // namespace bw
