#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace bw {

class Text;

/// One numbered marker of a level strip.
class LevelIndicator final : public Component {
public:
    Ref<Text> levelLabel;
    Ref<SceneObject> soldierText;

    void Setup(int level);
    /// Marks it as a level that ends in a soldier's mission.
    void CurrentLevelSoldier() { soldierText->SetActive(true); }
};

/// Makes a marker for that level as the last child of `strip`.
LevelIndicator& AddLevelIndicator(const Template<LevelIndicator>& look, Transform& strip, int level);

} // namespace bw
