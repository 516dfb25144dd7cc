/*
 * Draws a UI image as a single quad, nine slices or a fan of triangles, and tells the render scene
 * which sprites to expect. `Draw` takes the rectangle from `Area` and chooses the shape by fill
 * method, fill amount and border. In the single quad and the fan, the same fractions cut both the
 * rectangle and `uvRect`, so a partial fill uncovers the picture instead of squeezing it.
 */
#include "engine/ui/UiImage.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/UiPainter.h"

namespace bw {
namespace {

/// What a straight fill leaves of the unit square.
Rect FilledPart(FillMethod method, float amount) {
    switch (method) {
    case FillMethod::RightToLeft:
        return {{1 - amount, 0}, {1, 1}};
    case FillMethod::BottomToTop:
        return {{0, 0}, {1, amount}};
    case FillMethod::TopToBottom:
        return {{0, 1 - amount}, {1, 1}};
    // Round methods get here too, but `Draw` uses the result for them only at a full amount, where
    // it is the whole square.
    default:
        return {{0, 0}, {amount, 1}};
    }
}

Vec2 PointOf(const Rect& whole, Vec2 fraction) {
    return whole.min + whole.Size() * fraction;
}

Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {PointOf(whole, fractions.min), PointOf(whole, fractions.max)};
}

/// Where a clock hand, that many turns past twelve, leaves the unit square.
Vec2 SquareRim(float turns) {
    const Vec2 hand(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi));
    // Dividing by the longer side pushes the hand from the circle out to the square: an eighth of
    // a turn, about (0.71, 0.71), lands on the corner (1, 1). Negative turns run anticlockwise.
    return 0.5F + 0.5F * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

bool HasBorder(const Sprite& sprite) {
    const SpriteBorder& border = sprite.Border();
    return border.left + border.bottom + border.right + border.top > 0;
}

} // namespace

ImageSprite& ImageSprite::operator=(SpritePtr sprite) {
    // This comes before the move below, which empties `sprite`. Setting the same sprite again does
    // not announce it twice.
    if (sprite && sprite != _sprite) {
        Use<RenderScene>().Expect(sprite);
    }
    _sprite = std::move(sprite);
    return *this;
}

void ExpectImagesSoon(const SceneObject& root) {
    for (const UiImage* image : root.GetAllInChildren<UiImage>(true)) {
        Use<RenderScene>().ExpectSoon(image->sprite);
    }
    // Such as a sparkle that plays as the screen opens.
    for (const ParticleSystem* effect : root.GetAllInChildren<ParticleSystem>(true)) {
        Use<RenderScene>().ExpectSoon(effect->settings.sprite);
    }
}

UiImage::UiImage(SpritePtr picture, Color tint) : sprite(std::move(picture)) {
    color = tint;
    raycastTarget = true;
}

void UiImage::Draw(const UiPainter& painter) {
    if (fillAmount <= 0) {
        return;
    }
    UiPainter own = painter;
    own.grey = greyedOut ? 1 : painter.grey;

    const Rect part = FilledPart(fillMethod, Clamp01(fillAmount));
    const bool isRound = fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::Anticlockwise;
    // A partial round fill goes first, so even a sprite with a border is then drawn without
    // slices.
    if (isRound && fillAmount < 1) {
        DrawRound(own, Area());
    } else if (sprite && HasBorder(*sprite)) {
        own.AddSliced(*sprite, PartOf(Area(), part), borderScale, color);
    } else {
        own.AddRect({.sprite = sprite.get()}, PartOf(Area(), part), PartOf(uvRect, part), color);
    }
}

Rect UiImage::Area() const {
    Rect whole = rect.LocalRect();
    if (!preserveAspect || !sprite) {
        return whole;
    }
    const Vec2 scales = whole.Size() / sprite->Size();
    // The smaller scale fits both sides: a 100 by 50 sprite in a 200 by 200 rectangle gets min(2,
    // 4) = 2 and covers 200 by 100.
    const Vec2 half = sprite->Size() * std::min(scales.x, scales.y) * 0.5F;
    return {whole.Center() - half, whole.Center() + half};
}

void UiImage::DrawRound(const UiPainter& painter, const Rect& area) const {
    // Within an eighth of a turn the rim of a square is straight.
    constexpr float Wedge = 1.0F / 8;
    const float direction = fillMethod == FillMethod::Clockwise ? 1.0F : -1.0F;
    const auto corner = [&](Vec2 fraction) {
        return QuadVertex{Vec3(PointOf(area, fraction), 0), PointOf(uvRect, fraction), color};
    };
    // An amount of 0.3 makes wedges from 0, 0.125 and 0.25, the last one cut off at 0.3.
    for (int wedge = 0; static_cast<float>(wedge) * Wedge < fillAmount; ++wedge) {
        const float from = static_cast<float>(wedge) * Wedge;
        const float to = std::min(from + Wedge, fillAmount);
        painter.AddPolygon(
            {.sprite = sprite.get()},
            std::array{corner(Anchor::Center), corner(SquareRim(from * direction)), corner(SquareRim(to * direction))});
    }
}

} // namespace bw
