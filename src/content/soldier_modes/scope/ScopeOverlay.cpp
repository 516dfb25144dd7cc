/*
 * Builds the picture seen through a scope and paints one of the sights that can fill it. The
 * overlay is a hidden group that takes any square sprite, and the caller keeps the returned
 * CanvasGroup to show it.
 */
#include "content/soldier_modes/scope/ScopeOverlay.h"

#include "content/art/ui/Painter.h"
#include "content/art/ui/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "soldier_modes/framework/aiming/InteractableButton.h"

namespace bw {
namespace {

constexpr float SightSize = 1120;
/// Enough to reach the edge of any screen.
constexpr float SurroundSize = 1200;
/// The world shows faintly around the sight, so that the next target can be found without closing the scope.
constexpr float Opacity = 0.84F;

} // namespace

CanvasGroup& AddScopeOverlay(SceneObject& parent, SpritePtr sight) {
    SceneObject& scope = Ui::AddGroup(parent, "Scope").object;
    scope.SetActive(false);
    Ui::AddBlocker(scope);
    Ui::AddImage(scope, Ui::Sized(SightSize), std::move(sight)).SetAlpha(Opacity);
    // The centre of each dark panel, so that its inner edge meets the sight's: 1160 - 600 = 560 =
    // 1120 / 2. The side panels are just as high as the sight and leave the corners to the other
    // two, because translucent panels that overlapped would show a darker patch.
    constexpr float Away = (SightSize + SurroundSize) / 2;
    for (const float side : {-Away, Away}) {
        Ui::AddImage(scope, Ui::At(side, 0, SurroundSize, SightSize), nullptr, Palette::Ink.WithAlpha(Opacity));
        Ui::AddImage(scope, Ui::At(0, side, 2 * SurroundSize, SurroundSize), nullptr, Palette::Ink.WithAlpha(Opacity));
    }
    Ui::AddLabel(scope, Ui::At(0, SightSize / 2 + 70, 900, 100), "LET GO TO FIRE", Ui::Size::Heading);
    scope.Add<InteractableButton>();
    return scope.Add<CanvasGroup>();
}

SpritePtr GunnerSight() {
    return PaintedSprite("mission/gunner_sight", {720, 720}, 1, [](Painter& p) {
        constexpr Vec2 Centre{360, 360};
        const Shape window = Shape::Box(Centre, {660, 680}, 110);
        p.FillSheet(Brush::Radial(Centre, 300, Palette::Ink.WithAlpha(0), 480, Palette::Ink.WithAlpha(0.6F)));
        // The marks are laid out for the left half and mirrored about x = 360 when they are drawn.
        Shape marks = Shape::Line({{70, 360}, {290, 360}}, 4);
        for (const float x : {110.0F, 170.0F, 230.0F}) {
            marks = marks | Shape::Line({{x, 346}, {x, 360}}, 4);
        }
        for (const float drop : {90.0F, 150.0F, 210.0F}) {
            // Lower marks are wider: a drop of 90 reaches 18 to the side, and one of 210 reaches
            // 42.
            marks = marks | Shape::Line({{360 - drop / 5, 360 + drop}, {360, 360 + drop}}, 4);
        }
        p.inkWidth = 2;
        p.Outlined(marks.Mirrored(Centre.x), Palette::White);
        p.Outlined(Shape::Line({{336, 388}, Centre, {384, 388}}, 6), Palette::Red);
        // The box is larger than the 720 sheet, so the frame fills it right to its edges.
        p.Fill(Shape::Box(Centre, {800, 800}) - window, Palette::Ink);
        p.Fill(window.Grown(8).Edge(7), Palette::Brass);
    });
}

} // namespace bw
