#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace bw {

/// How `UiImage::fillAmount` uncovers the picture. The round ones start at twelve o'clock.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

/// An image's sprite. An image is mostly given its sprite while a screen is built or filled in, often long before it
/// shows, so a new one is expected (`RenderScene::Expect`): a picture of a model is then rendered ahead, off the
/// frame that first shows it.
class ImageSprite {
public:
    ImageSprite(SpritePtr sprite = nullptr) { *this = std::move(sprite); }
    ImageSprite& operator=(SpritePtr sprite);

    operator const SpritePtr&() const { return _sprite; }
    const Sprite* get() const { return _sprite.get(); }
    const Sprite& operator*() const { return *_sprite; }
    const Sprite* operator->() const { return _sprite.get(); }
    explicit operator bool() const { return _sprite != nullptr; }
    friend bool operator==(const ImageSprite& image, const SpritePtr& sprite) { return image._sprite == sprite; }
    friend bool operator==(const ImageSprite& one, const ImageSprite& other) { return one._sprite == other._sprite; }

private:
    SpritePtr _sprite;
};

/// A sprite in an element's rectangle, multiplied by `color`; without a sprite, a plain colour. A sprite with a border
/// is drawn in nine slices. With an alpha of 0 it is a touch area that costs nothing to draw.
///
///     auto& bar = AddRect(track, "Fill").object.Add<UiImage>(pillSprite, green);
///     bar.fillAmount = 0.6F;
class UiImage final : public Graphic {
public:
    explicit UiImage(SpritePtr picture = nullptr, Color tint = {});

    ImageSprite sprite;
    /// Canvas units per pixel of a nine-slice border.
    float borderScale = 1;
    /// Fits the sprite, centred, inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    bool greyedOut = false;
    /// The share that shows, 0 to 1. A nine-slice sprite filled along an axis keeps both its ends.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::LeftToRight;
    /// The part of the sprite that is shown. Beyond 0 to 1 it tiles a `Sprite::FromTexture` whose texture repeats.
    Rect uvRect{{0, 0}, {1, 1}};

    void Draw(const UiPainter& painter) override;

private:
    Rect Area() const;
    void DrawRound(const UiPainter& painter, const Rect& area) const;
};

/// Expects soon (`RenderScene::ExpectSoon`) the sprites of the images and effects under `root`, hidden ones too: for a
/// popup that is known to open shortly, so that its pictures are painted ahead before those of any other screen.
void ExpectImagesSoon(const SceneObject& root);

} // namespace bw
