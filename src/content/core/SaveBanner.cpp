#include "content/core/SaveBanner.h"

#include "content/art/ui/UiKit.h"
#include "core/save/SaveProblemBanner.h"

namespace bw {

void BuildSaveProblemBanner(SceneObject& persistentRoot) {
    Canvas& screen = Ui::AddScreen(persistentRoot, "SaveProblem", Ui::Order::Notice);
    // Under the currency header and the top of the HUD, where it hides the least.
    const Ui::BadgeView strip = Ui::AddBanner(screen, Ui::Top(0, 290, 980, 96), Icon::Warning, "");
    auto& banner = screen.object.Add<SaveProblemBanner>();
    banner.banner = strip.object;
    banner.label = strip.label;
}

} // namespace bw
