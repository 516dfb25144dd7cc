#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bw {

class Text;
class UiImage;

/// What every card of a soldier has: a name, and a row of stars of which the next is partly filled.
class StarredCard : public Component {
public:
    Ref<Text> soldierNameLabel;
    std::vector<Ref<UiImage>> stars;
    /// Null until the card is set up.
    Soldier* soldier = nullptr;

protected:
    void ShowStars();

private:
    Tween starAnimationTween;
};

} // namespace bw
