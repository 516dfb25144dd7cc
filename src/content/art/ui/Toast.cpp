/*
 * Builds the notice as an ink box 6 units inside a white one, which leaves a white rim, under one
 * CanvasGroup that hides it and lets touches through.
 */
#include "content/art/ui/Toast.h"

#include "content/art/ui/UiKit.h"

namespace bw {

ToastView BuildToastView(SceneObject& root) {
    constexpr float Rise = 260;
    UiImage& plate =
        Ui::AddBox(Ui::AddScreen(root, "Toast", Ui::Order::Toast), Ui::Sized(880, 150), Palette::White, 50);
    Ui::AddBox(plate, Ui::Fill(6), Palette::Ink, 44);
    Ui::AddAmount(plate, Ui::Sized(800, 84), Icon::Warning, "No video ready yet");
    auto& group = plate.object.Add<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    return {plate.rect, group, Rise};
}

} // namespace bw
