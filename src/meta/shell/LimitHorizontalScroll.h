#pragma once

#include "engine/scene/Component.h"

namespace bw {

class ScrollView;

/// Can keep the scroll view on its object from passing its middle, to either side.
class LimitHorizontalScroll final : public Component {
public:
    void SetAllowScrollRight(bool isAllowed) { allowScrollRight = isAllowed; }
    void SetAllowScrollLeft(bool isAllowed) { allowScrollLeft = isAllowed; }

private:
    void OnStart() override;
    void Limit(Vec2 position);

    Ref<ScrollView> scrollRect;
    bool allowScrollRight = true;
    bool allowScrollLeft = true;
};

} // namespace bw
