/*
 * Builds a lightened rounded window and masks rays, a fifth wider than it, to an area 10 units
 * inside its edge.
 */
#include "content/art/ui/Showcase.h"

#include "engine/ui/RectMask.h"

namespace bw::Ui {

UiImage& AddShowcase(Parent parent, const Placement& place, Color color) {
    UiImage& window = AddBox(parent, place, Palette::Lighter(color, 0.2F), 44);
    RectTransform& lit = AddGroup(window, "Light", Fill(10));
    lit.object.Add<RectMask>();
    AddRays(lit, Sized(1.2F * window.rect.Size().x), Palette::Cream);
    return window;
}

} // namespace bw::Ui
