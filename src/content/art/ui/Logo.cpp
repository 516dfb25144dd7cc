/*
 * Paints the logo into one sprite in layers: wake, bullet icon, ink plate, then two words, later
 * ones covering what they overlap. Letters are strokes built as shapes, which `LetterOf` supplies
 * with an advance and `Word` sets in a row. The painter's view and ink width persist between
 * calls, so the order of calls in `PaintLogo` matters.
 */
#include "content/art/ui/Logo.h"

#include "content/art/Palette.h"
#include "content/art/ui/IconArt.h"
#include "content/art/ui/Painter.h"

#include <string_view>

namespace bw {
namespace {

using S = Shape;
using Palette::Lighter, Palette::White;

constexpr Vec2 Size{480, 400};
constexpr float Tilt = -6;

// Letters are strokes in a cell 100 units high.
constexpr float Stroke = 27;
constexpr float Top = 13;
constexpr float Waist = 50;
constexpr float Foot = 87;
constexpr float Stem = 13;

struct Letter {
    S shape;
    float width;
};

// An open bracket whose right side is closed by a half circle: angles run clockwise from the top,
// so 0 to 180 is the right half.
S Bowl(float top, float bottom, float reach) {
    const float radius = (bottom - top) / 2;
    return S::Line({{reach, top}, {Stem, top}, {Stem, bottom}, {reach, bottom}}, Stroke) |
           S::Arc({reach, top + radius}, radius, 0, 180, Stroke);
}

Letter LetterOf(char letter) {
    const S stem = S::Line({{Stem, Top}, {Stem, Foot}}, Stroke);
    switch (letter) {
    case 'B':
        return {Bowl(Top, Waist, 41) | Bowl(Waist, Foot, 45), 80};
    case 'R':
        return {stem | Bowl(Top, 54, 41) | S::Line({{42, 57}, {63, Foot}}, Stroke), 80};
    case 'A':
        return {S::Line({{Stem, Foot}, {40, Top}, {48, Top}, {75, Foot}}, Stroke) | S::Box({44, 72}, {50, 20}), 92};
    case 'S':
        // The arc centres 31.5 and 68.5 lie halfway between `Top`, `Waist` and `Foot`, so they
        // must follow those constants.
        return {S::Line({{55, Top + 1}, {32, Top}}, Stroke) | S::Arc({32, 31.5f}, 18.5f, 180, 360, Stroke) |
                    S::Line({{32, Waist}, {40, Waist}}, Stroke) | S::Arc({40, 68.5f}, 18.5f, 0, 180, Stroke) |
                    S::Line({{40, Foot}, {16, Foot - 1}}, Stroke),
                76};
    case 'W':
        return {S::Line({{Stem, Top}, {34, Foot}, {61, 32}, {88, Foot}, {109, Top}}, Stroke), 116};
    case 'K':
        return {stem | S::Line({{64, Top}, {31, Waist}, {66, Foot}}, Stroke), 84};
    default:
        // Draws an E, for any character without a case above.
        return {S::Line({{56, Top}, {Stem, Top}, {Stem, Foot}, {56, Foot}}, Stroke) |
                    S::Line({{Stem, Waist}, {48, Waist}}, Stroke - 3),
                70};
    }
}

std::vector<S> Word(std::string_view word, Vec2 at) {
    std::vector<S> letters;
    for (char each : word) {
        const Letter letter = LetterOf(each);
        letters.push_back(letter.shape.Moved(at));
        at.x += letter.width;
    }
    return letters;
}

void PaintWord(Painter& p, std::string_view word, Vec2 at, Color light, Color deep) {
    const std::vector<S> letters = Word(word, at);
    for (const S& letter : letters) {
        // All the ink goes first, as it reaches 10 units out and would otherwise cover a
        // neighbour's face.
        p.Fill((letter | letter.Moved({0, 13})).Grown(10), Palette::Ink);
    }
    for (const S& letter : letters) {
        p.Fill(letter.Moved({0, 9}), Shaded(deep, 0.6f));
    }
    for (const S& letter : letters) {
        p.Fill(letter, Brush::Vertical(at.y + 15, light, at.y + 95, deep));
        // Cutting away the shifted copy leaves a glint on upper edges: at a flat top it runs from
        // 3 to 7 units down.
        p.Fill(letter.Grown(-3) - letter.Moved({2, 5}).Grown(-2), White.WithAlpha(0.75f));
    }
}

void PaintWake(Painter& p) {
    p.inkWidth = 6;
    const S wake = S::Polygon(
        {{300, 62}, {300, 106}, {120, 136}, {160, 110}, {52, 108}, {130, 86}, {74, 60}, {168, 58}, {140, 34}});
    p.Outlined(wake.Grown(3), Brush::Linear({70, 0}, Palette::Water, {290, 0}, Lighter(Palette::Water, 0.6f)));
    p.Fill(S::Polygon({{300, 70}, {300, 98}, {190, 110}, {212, 95}, {140, 85}, {214, 75}, {196, 60}}).Grown(2), White);
}

void PaintLogo(Painter& p) {
    p.SetView(Tilt);
    PaintWake(p);
    // The bullet icon lies in the sheet's top left corner: bring its middle to the head of the wake.
    constexpr float BulletScale = 1.75f;
    // `SetView` turns about the sheet's centre, so the icon's middle is measured from there:
    // (-190, -150).
    const Vec2 corner = Vec2{IconUnits, IconUnits} / 2.0f - Size / 2.0f;
    const Vec2 across = PointAround({0, 0}, BulletScale, 180 + Tilt);
    // Where that vector lands once turned and scaled. Taking it off the offset puts the icon's
    // middle at (336, 73) on the sheet.
    const Vec2 turned = across * corner.x + Vec2{-across.y, across.x} * corner.y;
    p.SetView(90 + Tilt, BulletScale, Vec2{96, -127} - turned);
    p.inkWidth = 4;
    PaintIcon(p, Icon::Bullet);
    p.SetView(Tilt);
    // Fills the gap between the two rows, whose cells end at 240 and start at 258.
    p.Fill(S::Box({232, 246}, {330, 110}, 10), Palette::Ink);
    PaintWord(p, "BRASS", {40, 140}, Lighter(Palette::Brass, 0.45f), Palette::Amber);
    PaintWord(p, "WAKE", {58, 258}, White, Lighter(Palette::Water, 0.25f));
}

} // namespace

SpritePtr LogoSprite() {
    return PaintedSprite("logo", Size, 1.6f, PaintLogo);
}

} // namespace bw
