/*
 * Builds the start-up screen and the sea sprite for it. What is added later lies on top, so the
 * calls run from the plain blue base to the black cover. Rays, sea and caption are children of the
 * backdrop and vanish with it, while the logo and the cover hang from the screen itself.
 */
#include "content/art/ui/Splash.h"

#include "content/art/ui/Logo.h"
#include "content/art/ui/Painter.h"
#include "content/art/ui/UiKit.h"
#include "core/util/LabelTextChanger.h"

namespace bw {
namespace {

/// Rows of waves, wider than any portrait screen.
SpritePtr SeaSprite() {
    return PaintedSprite("splash/sea", {1600, 480}, 0.55f, [](Painter& p) {
        constexpr float Crest = 200;
        for (int row = 0; row < 3; ++row) {
            const float top = 30 + 140 * static_cast<float>(row);
            std::vector<Vec2> outline{{1700, 600}, {-100, 600}};
            for (float x = -100; x <= 1700; x += Crest / 10) {
                // One wave is 320 units long, since x / 200 * 1.25 reaches 2 there. The outline
                // runs 100 units past both sides of the sheet, which keeps the polygon's upright
                // edges out of sight.
                outline.emplace_back(x, top + 22 * std::sin((x / Crest + static_cast<float>(row) * 0.7f) * Pi * 1.25f));
            }
            const Shape wave = Shape::Polygon(outline);
            p.Fill(wave, Palette::White);
            p.Fill(wave.Moved({0, 14}),
                   Shaded(Palette::Lighter(Palette::Water, 0.2f), 0.28f * static_cast<float>(row)));
        }
    });
}

} // namespace

SplashView BuildSplashView(SceneObject& root) {
    Canvas& screen = Ui::AddScreen(root, "Splash", Ui::Order::Splash);
    // What remains once the backdrop is hidden, until the next scene is up.
    Ui::AddImage(screen, Ui::Fill(), nullptr, Palette::Blue);
    SceneObject& backdrop = *Ui::AddBackdrop(screen).object.Parent();
    Ui::AddRays(backdrop, Ui::At(0, 160, 1700), Palette::Sky.WithAlpha(0.55f));
    Placement sea = Placement::BottomBand(480);
    sea.size.x = 520;
    Ui::Bob(Ui::AddImage(Ui::AddGroup(backdrop, "Sea", Placement::Fill({.bottom = -20})), sea, SeaSprite()));
    auto& caption = backdrop.Add<LabelTextChanger>();
    caption.label = Ui::AddLabel(backdrop, Ui::At(60, -420, 400, 80), "", Ui::Size::Body, Palette::White, Anchor::Left);
    caption.textArray = {"LOADING", "LOADING.", "LOADING..", "LOADING..."};
    caption.changeInterval = 0.3f;
    UiImage& logo = Ui::AddPicture(screen, Ui::At(0, 160, 960, 800), LogoSprite());
    Ui::Bob(logo, 10);
    // The braces evaluate in order, after everything else was added, which puts the black image on
    // top.
    return {Ui::AddImage(screen, Ui::Fill(), nullptr, Color{0, 0, 0, 1}), logo, backdrop.Require<UiImage>()};
}

} // namespace bw
