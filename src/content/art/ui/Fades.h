#pragma once

#include "content/art/ui/UiKit.h"

namespace bw::Ui {

/// The element comes up from nothing whenever it is activated, even in a pause. It gets a CanvasGroup for that.
void FadeIn(Parent element);

/// Opens a scene from ink instead of with a cut. It never stops a touch.
void AddOpeningFade(Parent root);

} // namespace bw::Ui
