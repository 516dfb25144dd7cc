#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

namespace bw {

struct UiPainter;

/// Something flat in the 3D world, in its object's x-y plane and unlit. It is read from its -z side, as by a camera
/// that looks along +z; pitch it by 90 degrees to lay it on the ground.
class WorldGraphic : public Drawable {
public:
    Color color;
    /// Turns to whichever camera draws it, in place of the object's own rotation.
    bool faceCamera = false;

    void SetAlpha(float alpha) { color.a = alpha; }

    void Draw(DrawList& list) final;

protected:
    virtual void Paint(const UiPainter& painter) = 0;
    /// A local length as long as it can be in the world.
    float InWorld(float length) const;
};

} // namespace bw
