#pragma once

#include "engine/ui/RectTransform.h"

namespace bw {

/// Cuts the elements under it to its rectangle, for the eye and for the finger.
class RectMask final : public Component {
public:
    RectTransform& rect = RectTransform::Of(object);
};

} // namespace bw
