#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace bw {

class Button;
class Text;
class UiImage;

/// One level-end weapon in its era's grid. Only the next weapon to be unlocked answers a tap.
class WeaponCard final : public Component {
public:
    Ref<UiImage> weaponImage;
    Ref<Text> weaponYearLabel;
    Ref<SceneObject> lockEffect;
    Ref<SceneObject> adIcon;
    Ref<Button> adButton;
    int weaponIndex = 0;
    int weaponYear = 0;

    void Setup(SpritePtr image, int year, int index, bool isUnlock, bool isNext);
    void UpdateCard(bool isUnlock, bool isNext, std::function<void()> callback);

private:
    void ShowState(bool isUnlock, bool isNext);
};

} // namespace bw
