/*
 * Builds two screens for comparing level variants: a panel that asks for one, and a readout of the
 * time to the first level. A press on a button goes to VariantSelector with that button's number,
 * and SceneTimer writes its result into the label it is given. The two builders share nothing and
 * can be called in either order.
 */
#include "content/devtools/VariantScreen.h"

#include "content/art/ui/UiKit.h"
#include "devtools/startup/SceneTimer.h"
#include "devtools/startup/VariantSelector.h"

#include <fmt/core.h>

namespace bw {
namespace {

// The position in this array is the variant's number, and its length decides how many buttons
// there are. Adding a note adds a button, for which the panel's height must have room.
constexpr std::array VariantNotes{"Long levels, each with a mission", "Short levels, a mission every third",
                                  "Short levels, a mission every second"};
// Buttons sit at 220, 510 and 800 down the panel, and their notes 130 lower, at 350, 640 and 930.
constexpr float FirstButtonDown = 220;
constexpr float ButtonPitch = 290;

} // namespace

void BuildVariantSelector(SceneObject& root) {
    auto& selector = root.Add<VariantSelector>();
    Canvas& screen = Ui::AddScreen(root, "Selection", Ui::Order::Screen);
    selector._parent = screen.object;
    Ui::AddBackdrop(screen);
    UiImage& panel = Ui::AddPanel(screen, Ui::Sized(900, 1070));
    Ui::AddBadge(panel, Ui::Top(0, 0, 700, 170), "LEVEL VARIANT");

    RectTransform& choices = Ui::AddGroup(panel, "Choices");
    // The group is made before the buttons because they are added under it; this field hands the
    // selector all of them as one object.
    selector._eventSystem = choices.object;
    for (int variant = 0; variant < std::ssize(VariantNotes); ++variant) {
        const float down = FirstButtonDown + ButtonPitch * static_cast<float>(variant);
        // The number is captured by value, so each button keeps its own and not the loop's last.
        // The selector may be held by reference, as it sits on the root above the buttons.
        Ui::AddButton(choices, Ui::Top(0, down, 620, 170), {.text = fmt::format("VARIANT {}", variant)})
            .button.onClick.Subscribe(&selector, [&selector, variant] { selector.SelectVariant(variant); });
        Ui::AddNote(choices, Ui::Top(0, down + 130, 820, 60), VariantNotes.at(variant), Ui::Size::Small);
    }
}

void BuildSceneTimer(SceneObject& root) {
    root.name = "SceneTimer";
    Canvas& screen = Ui::AddScreen(root, "Timer", Ui::Order::Toast);
    UiImage& plate = Ui::AddBox(screen, Ui::Bottom(0, 28, 560, 52), Ui::ShadeColor);
    Ui::AddLabel(plate, Ui::Left(200, 0, 360, 48), "MS TO FIRST LEVEL", Ui::Size::Small);
    // The dots stand until SceneTimer replaces them.
    root.Add<SceneTimer>()._timerText =
        Ui::AddLabel(plate, Ui::Right(90, 0, 150, 48), "...", Ui::Size::Small, Palette::Brass);
}

} // namespace bw
