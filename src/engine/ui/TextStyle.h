#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace bw {

/// How text is set. The defaults are the game's look: centred, with an ink outline, and never larger than its box.
struct TextStyle {
    /// The height of an em, in the units of the box. Capitals are about two thirds of it.
    float size = 48;
    /// Where the text sits in its box, as an `Anchor`. It is centred on its capitals.
    Vec2 alignment{0.5F, 0.5F};
    /// Breaks lines at spaces to stay within the box's width. A word is never broken.
    bool wrap = true;
    /// Sets the text smaller than `size` where it would not fit. A side of the box that is 0 is no limit.
    bool shrinkToFit = true;
    /// From baseline to baseline, in ems.
    float lineSpacing = 1.1F;

    /// In ems, up to about 0.17; 0 for none.
    float outlineWidth = 0.1F;
    Color outlineColor = Color::Hex(0x23264A);
    /// The outline is drawn once more at this offset, in ems, for a solid drop shadow.
    Vec2 shadowOffset{0, -0.045F};

    bool operator==(const TextStyle&) const = default;
};

} // namespace bw
