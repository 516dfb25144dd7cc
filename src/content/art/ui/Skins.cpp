/*
 * Paints the sprites of the interface from signed-distance shapes. A builder hands PaintedSprite a
 * string key, a size and a paint function; Checker goes through Cached instead, with a texture of
 * its own that repeats. The key stands for the finished picture, so whatever changes the picture
 * must be in it. Within a paint function the order of calls is the order of layers, as in the
 * buttons: ink and lip, then the face, then the highlight.
 */
#include "content/art/ui/Skins.h"

#include "content/art/Palette.h"
#include "content/art/ui/Painter.h"
#include "engine/scene/Cached.h"

#include <fmt/format.h>

namespace bw::Skins {
namespace {

using S = Shape;
using Palette::Lighter, Palette::White;

// White without alpha, so that a blend from White fades out without passing through grey.
constexpr Color Clear{1, 1, 1, 0};
constexpr float InkLine = 6;
constexpr float RoundedSide = 2 * RoundedRadius + 4;
constexpr SpriteBorder RoundedBorder{RoundedRadius, RoundedRadius, RoundedRadius, RoundedRadius};

// Packs the colour into one number, so that 255, 0, 128 becomes 16711808 after the slash; alpha
// has no part in it. Calls nest to add several colours.
std::string Key(const std::string& name, Color color) {
    const Pixel pixel = Pixel::From(color);
    return name + '/' + std::to_string(pixel.r << 16 | pixel.g << 8 | pixel.b);
}

S Between(Vec2 topLeft, Vec2 bottomRight, float radius) {
    return S::Box((topLeft + bottomRight) / 2.0f, bottomRight - topLeft, radius);
}

S RoundedBox() {
    return Between({0, 0}, {RoundedSide, RoundedSide}, RoundedRadius);
}

/// Chunky sprites come in a few sizes, so that small ones keep an outline as thick as the large ones'.
float ChunkyScale(float side) {
    // One step is 160 / 8 = 20 units of side. A side of 90 gives 4.5 steps, rounded down to 4,
    // hence 0.5; below 60 the scale stays at 0.25, and from 160 up at 1.
    constexpr float FullSide = 160;
    constexpr float Steps = 8;
    return std::clamp(std::floor(side / FullSide * Steps), 2.0f, Steps) / Steps;
}

} // namespace

float ChunkyLip(float side) {
    return 18 * ChunkyScale(side);
}

Color LipColor(Color face) {
    const bool isPale = face.r + face.g + face.b > 2.6f;
    return isPale ? Color::Hex(0xC8D3F0) : Shaded(face, 0.48f);
}

SpritePtr Chunky(Color color, float side, bool isPressed) {
    const float k = ChunkyScale(side);
    const float lip = ChunkyLip(side);
    const Vec2 size = Vec2{104, 152} * k;
    const auto paint = [=](Painter& p) {
        const float top = isPressed ? lip * PressShare : 0;
        const float ink = k < 0.5f ? InkLine - 1 : InkLine;
        const S body = Between({0, top}, size, 40 * k + 3).Grown(-ink);
        const Vec2 gloss{ink + 12 * k, top + ink + 9 * k};
        p.inkWidth = ink;
        p.Outlined(body, LipColor(color));
        // The overlap with a copy moved up is the face, and the strip it leaves bare at the bottom
        // is the lip. At full scale that is 18 units, or 18 - 12.6 = 5.4 when pressed.
        p.Fill(body & body.Moved({0, top - lip}), Shaded(color, isPressed ? 0.1f : 0));
        p.Fill(Between(gloss, {size.x - gloss.x, gloss.y + 48 * k}, 22 * k),
               Brush::Vertical(gloss.y, White.WithAlpha(0.36f), gloss.y + 48 * k, White.WithAlpha(0.16f)));
    };
    // The key holds the stepped scale, not the side, so sides of 80 and 99 share one sprite. The
    // borders leave 8 * k units each way in the middle to stretch.
    return PaintedSprite(Key(fmt::format("chunky/{}/{}", k, isPressed), color), size, 1, paint,
                         {48 * k, 64 * k, 48 * k, 80 * k});
}

SpritePtr Plate(Color color, bool isSmall) {
    const float radius = isSmall ? SmallPlateRadius : 68;
    const float lip = isSmall ? 14 : 24;
    const float corner = radius + 2;
    const Vec2 size{2 * corner + 8, 2 * corner + lip + 8};
    const auto paint = [=](Painter& p) {
        const S body = Between({0, 0}, size, radius).Grown(-InkLine);
        p.inkWidth = InkLine;
        p.Outlined(body, LipColor(color));
        p.Fill(body & body.Moved({0, -lip}), color);
    };
    return PaintedSprite(Key(isSmall ? "card" : "plate", color), size, 1, paint,
                         {corner, corner + lip, corner, corner});
}

SpritePtr Rounded() {
    return PaintedSprite(
        "rounded", {RoundedSide, RoundedSide}, 1, [](Painter& p) { p.Fill(RoundedBox(), White); }, RoundedBorder);
}

SpritePtr Frame() {
    const auto paint = [](Painter& p) { p.Fill(RoundedBox() - RoundedBox().Grown(-8), White); };
    return PaintedSprite("frame", {RoundedSide, RoundedSide}, 1, paint, RoundedBorder);
}

SpritePtr BarFill(Color color) {
    constexpr float Height = 2 * RoundedRadius;
    const auto paint = [=](Painter& p) {
        const S body = Between({0, 0}, {RoundedSide, Height}, RoundedRadius);
        p.Fill(body, Shaded(color, 0.25f));
        p.Fill(body & body.Moved({0, -8}), color);
        p.Fill(Between({16, 8}, {RoundedSide - 16, 26}, 9), White.WithAlpha(0.42f));
    };
    // There is no border above or below, so only the width is sliced. The gloss, from 16 to 52,
    // crosses the stretched strip between 32 and 36 and so lengthens with the bar.
    return PaintedSprite(Key("bar", color), {RoundedSide, Height}, 1, paint, {RoundedRadius, 0, RoundedRadius, 0});
}

SpritePtr Disc() {
    return PaintedSprite("disc", {192, 192}, 1, [](Painter& p) { p.Fill(S::Circle({96, 96}, 95), White); });
}

SpritePtr Ring() {
    return PaintedSprite("ring", {192, 192}, 1, [](Painter& p) { p.Fill(S::Ring({96, 96}, 82, 26), White); });
}

SpritePtr Glow() {
    return PaintedSprite("glow", {128, 128}, 1, [](Painter& p) { p.Blur(S::Circle({64, 64}, 33), 62, White); });
}

SpritePtr Rays() {
    return PaintedSprite("rays", {384, 384}, 1, [](Painter& p) {
        constexpr Vec2 Centre{192, 192};
        for (float angle = 0; angle < 360; angle += 30) {
            p.Fill(S::Sector(Centre, 0, 191, angle - 8, angle + 8), Brush::Radial(Centre, 30, White, 191, Clear));
        }
        p.Blur(S::Circle(Centre, 60), 120, White.WithAlpha(0.8f));
    });
}

SpritePtr Vignette() {
    return PaintedSprite("vignette", {128, 128}, 1, [](Painter& p) {
        // The middle of a side, 64 from the centre, is about a third opaque, (64 - 52) / 36; the
        // corners, at about 90, lie past 88 and are fully so.
        p.FillSheet(Brush::Radial({64, 64}, 52, Clear, 88, White));
    });
}

SpritePtr Fade() {
    return PaintedSprite("fade", {8, 128}, 1, [](Painter& p) { p.FillSheet(Brush::Vertical(1, White, 127, Clear)); });
}

SpritePtr Checker() {
    static constexpr int Side = 128;
    const auto paint = [] {
        Painter p({Side, Side}, 1);
        p.Fill(S::Box({32, 32}, {62, 62}, 10) | S::Box({96, 96}, {62, 62}, 10), White.WithAlpha(0.09f));
        return p.ToImage();
    };
    return Cached("checker",
                  [&] { return Sprite::FromTexture(Texture::Painted(Side, Side, paint, Texture::Wrap::Repeat)); });
}

SpritePtr Gradient(Color top, Color bottom) {
    return PaintedSprite(Key(Key("gradient", top), bottom), {8, 128}, 1,
                         [=](Painter& p) { p.FillSheet(Brush::Vertical(1, top, 127, bottom)); });
}

SpritePtr Knob() {
    return PaintedSprite("knob", {116, 116}, 1, [](Painter& p) {
        const S disc = S::Circle({58, 58}, 50);
        p.inkWidth = InkLine;
        p.Outlined(disc, LipColor(White));
        p.Fill(disc & disc.Moved({0, -11}), White);
    });
}

SpritePtr Loop() {
    return PaintedSprite("loop", LoopSize, 1, [](Painter& p) {
        constexpr int Segments = 64;
        std::vector<Vec2> points;
        // Runs to 64 inclusive, so that the last point falls on the first and closes the figure.
        // The doubled phase in y makes it cross itself in the middle.
        for (int i = 0; i <= Segments; ++i) {
            const float phase = 2 * Pi * static_cast<float>(i) / Segments;
            points.push_back(LoopSize / 2.0f + LoopReach * Vec2{std::sin(phase), std::sin(2 * phase)});
        }
        p.inkWidth = InkLine;
        p.Outlined(S::Line(points, 26), White);
    });
}

SpritePtr Tail(Color color) {
    return PaintedSprite(Key("tail", color), TailSize, 1, [=](Painter& p) {
        const S point = S::Polygon({{4, 0}, {52, 0}, {28, 31}});
        // The ink is cut off above 10 - 6 = 4, so no line runs across the top of the point, while
        // the colour drawn next reaches the top edge.
        p.Fill(point.Grown(InkLine) - S::Above(TailOverlap - InkLine), Palette::Ink);
        p.Fill(point, color);
    });
}

SpritePtr Gauge(const std::vector<Color>& slices) {
    std::string key = "gauge";
    for (const Color& color : slices) {
        key = Key(key, color);
    }
    return PaintedSprite(key, GaugeSize, 1, [=](Painter& p) {
        constexpr Vec2 Hub{GaugeSize.x / 2, GaugeSize.y - GaugeMargin};
        constexpr float Inner = 182;
        constexpr float Outer = 338;
        const float sweep = 180 / static_cast<float>(slices.size());
        // One ink half ring lies under all the slices. Each slice shrinks by 3, so 6 units of ink
        // show between neighbours and 3 + 4.5 = 7.5 along the outer edge.
        p.Fill(S::Sector(Hub, Inner, Outer, -90, 90).Grown(InkLine * 0.75f), Palette::Ink);
        float angle = -90;
        for (const Color& color : slices) {
            const S slice = S::Sector(Hub, Inner, Outer, angle, angle + sweep).Grown(-InkLine / 2);
            p.Fill(slice, color);
            p.Fill(slice & S::Circle(Hub, Inner + 20), Shaded(color, 0.35f));
            p.Fill(S::Arc(Hub, Outer - 22, angle + 4.5f, angle + sweep - 4.5f, 16), White.WithAlpha(0.35f));
            angle += sweep;
        }
    });
}

SpritePtr Needle() {
    return PaintedSprite("needle", NeedleSize, 1, [](Painter& p) {
        const S blade = S::Polygon({{40, 10}, {57, 220}, {23, 220}}).Grown(2);
        p.inkWidth = InkLine;
        p.Outlined(blade, White);
        p.Fill(blade - S::LeftOf(40), Shaded(Palette::Panel, 0.25f));
        // The hub's centre is 260 - 220 = 40 units above the bottom of the sheet, which is what
        // NeedlePivot says with y up; change the two together.
        p.Inked(S::Circle({40, 220}, 31), Palette::Red, 8);
    });
}

SpritePtr PrizeWheel(int slices) {
    return PaintedSprite("wheel/" + std::to_string(slices), {760, 760}, 0.9f, [slices](Painter& p) {
        constexpr Vec2 Hub{380, 380};
        constexpr Color Colors[] = {Palette::Blue,  Palette::Amber, Palette::Gem,
                                    Palette::Green, Palette::Red,   Palette::Water};
        // Eight slices go twice through the first four colours, and six use each colour once, so
        // in both the last slice differs from slice 0 beside it.
        const int cycle = slices % 4 == 0 ? 4 : 6;
        const float sweep = 360 / static_cast<float>(slices);
        p.inkWidth = 7;
        p.Outlined(S::Ring(Hub, 350, 42), Palette::Brass);
        p.Fill(S::Ring(Hub, 334, 10), Shaded(Palette::Brass, 0.4f));
        p.Fill(S::Circle(Hub, 326), Palette::Ink);
        p.inkWidth = 4;
        for (int i = 0; i < slices; ++i) {
            // Half a slice back puts slice 0 astride the top: with 8 slices it runs from -22.5 to
            // 22.5. The stud sits on this starting boundary.
            const float from = sweep * (static_cast<float>(i) - 0.5f);
            const Color color = Colors[i % cycle];
            p.Fill(S::Sector(Hub, 0, 325, from, from + sweep).Grown(-3),
                   Brush::Radial(Hub, 40, color, 330, Lighter(color, 0.35f)));
            p.Outlined(S::Circle(PointAround(Hub, 352, from), 10), White);
        }
        p.inkWidth = 7;
        p.Outlined(S::Circle(Hub, 52), Palette::Brass);
        p.Fill(S::Star(Hub, 5, 34, 16).Grown(2), White);
    });
}

SpritePtr Scope() {
    return PaintedSprite("scope", {720, 720}, 1, [](Painter& p) {
        constexpr Vec2 Centre{360, 360};
        p.FillSheet(Brush::Radial(Centre, 270, Palette::Ink.WithAlpha(0), 360, Palette::Ink.WithAlpha(0.6f)));
        // Only the left arm is built, ending 15 units short of the centre to leave the dot free.
        // Mirroring adds the right one, and a quarter turn the vertical pair.
        S arms = (S::Line({{20, 360}, {345, 360}}, 2.5f) | S::Line({{20, 360}, {150, 360}}, 9));
        for (float x : {200.0f, 250.0f, 300.0f}) {
            arms = arms | S::Line({{x, 351}, {x, 369}}, 2.5f);
        }
        p.Fill(arms.Mirrored(360), Palette::Ink);
        p.Fill(arms.Mirrored(360).Turned(90, Centre), Palette::Ink);
        // Painted after the arms to cover their outer ends: the hole begins at 26 and the arms at
        // 20. The box outsizes the sheet, so the corners fill up.
        p.Fill(S::Box(Centre, {800, 800}) - S::Circle(Centre, 334), Palette::Ink);
        p.Fill(S::Ring(Centre, 346, 9), Palette::Brass);
        p.Fill(S::Circle(Centre, 5), Palette::Red);
    });
}

} // namespace bw::Skins
