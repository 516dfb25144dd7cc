#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace bw {

/// While enabled, draws the shape of the image or text on the same object behind it in one colour: a drop shadow, or
/// with a `spread`, a highlight all round.
class UiShadow final : public Component {
public:
    Color color{0, 0, 0, 0.5F};
    /// In canvas units, as is `spread`.
    Vec2 offset{0, -8};
    float spread = 0;
};

} // namespace bw
