#pragma once

#include "content/art/ui/UiKit.h"

namespace bw::Ui {

/// The coloured window with turning rays in which every popup shows its prize. Build the prize under it.
UiImage& AddShowcase(Parent parent, const Placement& place, Color color = Palette::Blue);

} // namespace bw::Ui
