/*
 * Draws the icons as stacks of simple shapes on a square of 100 units, with x to the right and y
 * downwards. PaintIcon looks the icon up in the Drawings table and calls its function, which
 * paints from back to front, so that later shapes cover earlier ones. The painter's view and ink
 * width stay in force until they are set again, so they are set before the shapes they are meant
 * for. Several icons share a shape or a helper, so a change to Cartridge, Arrow or Face shows in
 * more than one of them.
 */
#include "content/art/ui/IconArt.h"

#include "content/art/Palette.h"
#include "content/art/ui/Painter.h"

namespace bw {
namespace {

using S = Shape;
using Palette::Amber, Palette::Blue, Palette::Brass, Palette::Copper, Palette::Gem, Palette::Green, Palette::Ink,
    Palette::Red, Palette::Water, Palette::Cream, Palette::Skin;
using Palette::Lighter, Palette::White;

// The centre of the square, about which shapes are turned.
constexpr Vec2 Mid{50, 50};
constexpr Color Frost{0.78f, 0.83f, 0.95f, 1};
constexpr Color Steel{0.58f, 0.64f, 0.80f, 1};
constexpr Color Slate{0.33f, 0.37f, 0.56f, 1};
constexpr Color Wood{0.74f, 0.46f, 0.24f, 1};
constexpr Color Note{0.30f, 0.84f, 0.44f, 1};
// Partly transparent, so that the colour underneath tints the highlight.
constexpr Color Shine{1, 1, 1, 0.6f};

/// A white symbol with a frosty lip, for use on buttons.
void Glyph(Painter& p, const S& shape) {
    p.Outlined(shape, Frost);
    // Only the part that the shape shares with its copy 4.5 higher turns white, which leaves the
    // frost showing along the lower edges. The moved copy alone would stick out at the top.
    p.Fill(shape & shape.Moved({0, -4.5f}), White);
}

// The wad reaches from 26 above `at` to 26 below it, while its top face ends 14 below. The 12
// units between are the darker side, with a line across for the edges of the notes.
void Banknotes(Painter& p, Vec2 at) {
    const S wad = S::Box(at, {80, 52}, 5);
    const S top = S::Box(at - Vec2{0, 6}, {80, 40}, 5);
    p.Outlined(wad, Shaded(Note, 0.6f));
    p.Fill(S::Box(at + Vec2{0, 20}, {80, 2}), Shaded(Note, 0.2f));
    p.Fill(top, Note);
    p.Fill(top.Grown(-6).Edge(2.5f), Lighter(Note, 0.5f));
    // The paper band is split like the wad: a shaded strip over its full height, then the lighter
    // part over the top face.
    p.Fill(S::Box(at, {22, 52}), Shaded(Cream, 0.25f));
    p.Fill(S::Box(at - Vec2{0, 6}, {22, 40}), Cream);
}

void Money(Painter& p) {
    p.SetView(-14);
    Banknotes(p, Mid);
}

void MoneyPile(Painter& p) {
    p.inkWidth = 6;
    p.SetView(8, 0.62f, {18, 20});
    Banknotes(p, Mid);
    p.SetView(-8, 0.62f, {-18, 22});
    Banknotes(p, Mid);
    // The front wad comes last and is larger, so it overlaps the two behind. Each SetView replaces
    // the view before it.
    p.SetView(-14, 0.72f, {0, -12});
    Banknotes(p, Mid);
}

// The facets share their corners at y 41, so moving that line means changing every polygon that
// touches it. The lower left facet is not painted again and keeps the plain colour of the outline
// shape.
void Diamond(Painter& p) {
    p.Outlined(S::Polygon({{27, 16}, {73, 16}, {93, 41}, {50, 91}, {7, 41}}), Gem);
    p.Fill(S::Polygon({{68, 41}, {93, 41}, {50, 91}}), Shaded(Gem, 0.45f));
    p.Fill(S::Polygon({{32, 41}, {68, 41}, {50, 91}}), Lighter(Gem, 0.25f));
    p.Fill(S::Polygon({{27, 16}, {73, 16}, {93, 41}, {7, 41}}), Lighter(Gem, 0.4f));
    p.Fill(S::Polygon({{50, 16}, {68, 41}, {32, 41}}), Lighter(Gem, 0.72f));
    p.Fill(S::Polygon({{73, 16}, {93, 41}, {68, 41}}), Lighter(Gem, 0.12f));
    p.Fill(S::Star({29, 30}, 4, 10, 3), White);
}

S StarShape() {
    // The centre is below the middle because a five-pointed star reaches further up than down: 41
    // up to y 13, but only 33 down to y 87.
    return S::Star({50, 54}, 5, 41, 21).Grown(4);
}

void Star(Painter& p) {
    p.Inked(StarShape(), Brass);
    p.Fill(S::Star({50, 52}, 5, 20, 10).Grown(2), Lighter(Brass, 0.4f));
}

void StarEmpty(Painter& p) {
    p.Outlined(StarShape(), Shaded(Slate, 0.3f));
    // The copy is moved down here, the opposite of Glyph, so the dark strip lies along the upper
    // edges and the star looks hollow.
    p.Fill(StarShape() & StarShape().Moved({0, 6}), Slate);
}

// Built around the origin and then put in place, so `at` is where the origin lands, close to the
// middle of the round.
void Cartridge(Painter& p, Vec2 at, float scale) {
    // Scaling has to come before moving, or the position would be scaled as well.
    const auto place = [&](const S& shape) { return shape.Scaled(scale, {0, 0}).Moved(at); };
    // Two circles of radius 42, set 26 to either side, overlap in a pointed shape 32 wide whose
    // tip is at y -39. The cut at -4 lies inside the body, which begins at -7, so no gap shows.
    const S tip = place(S::Circle({26, -6}, 42) & S::Circle({-26, -6}, 42) & S::Above(-4));
    const S body = place(S::Box({0, 14}, {35, 42}, 3));
    const S rim = place(S::Box({0, 37}, {40, 9}, 3));
    // Everything right of this line keeps its shaded colour. At scale 0.6 around x 50 the line
    // falls at 54.2.
    const S lit = place(S::LeftOf(7));
    // Outlining the three parts as one shape keeps ink lines from running between them.
    p.Outlined(tip | body | rim, Shaded(Brass, 0.55f));
    p.Fill(tip, Shaded(Copper, 0.3f));
    p.Fill(tip & lit, Copper);
    p.Fill(body, Shaded(Brass, 0.3f));
    p.Fill(body & lit, Brass);
    p.Fill(place(S::Line({{-9, 1}, {-9, 25}}, 5) | S::Line({{-8, -14}, {-4, -25}}, 4)), Shine);
}

void Bullet(Painter& p) {
    Cartridge(p, {50, 49}, 1.08f);
}

void MergeButton(Painter& p) {
    p.Outlined(S::Box(Mid, {80, 82}, 17), Shaded(Blue, 0.45f));
    // The face ends at y 77 and the slab beneath it at 91, which leaves a dark side 14 deep. The
    // cartridge is centred on the face, at y 43, not on the whole button.
    p.Fill(S::Box({50, 43}, {80, 68}, 17), Brush::Vertical(10, Lighter(Blue, 0.35f), 76, Lighter(Blue, 0.08f)));
    p.inkWidth = 3;
    Cartridge(p, {50, 43}, 0.6f);
}

void Face(Painter& p, Color helmet, bool isAngry) {
    p.Inked(S::Box({50, 63}, {58, 54}, 23), Skin, 5);
    // A circle cut off at y 48, joined to a wide brim that covers the cut.
    const S dome = (S::Circle({50, 47}, 37) & S::Above(48)) | S::Box({50, 47}, {86, 11}, 5);
    p.Inked(dome, helmet, 5);
    p.Fill(S::Ellipse({38, 67}, {4.2f, 5.5f}).Mirrored(50), Ink);
    if (isAngry) {
        p.Fill(S::Line({{30, 58}, {44, 64}}, 4).Mirrored(50), Ink);
        // Arc angles run clockwise from straight up. From -35 to 35 is the top of a circle, a
        // mouth with its corners down; 145 to 215 in the other branch is the bottom of one, a
        // smile.
        p.Fill(S::Arc({50, 88}, 10, -35, 35, 3.5f), Ink);
        p.Fill(S::Arc({50, 47}, 28, -55, -20, 5), Shine);
    } else {
        p.Fill(S::Arc({50, 70}, 10, 145, 215, 3.5f), Ink);
        p.Fill(S::Star({50, 29}, 5, 11, 5).Grown(1), Brass);
    }
}

void Soldiers(Painter& p) {
    Face(p, Blue, false);
}
void Enemy(Painter& p) {
    Face(p, Red, true);
}

void SoldierCard(Painter& p) {
    p.SetView(-15, 0.9f, {-10, 0});
    p.Outlined(S::Box(Mid, {60, 80}, 9), Amber);
    p.SetView(9, 1, {7, 0});
    p.Outlined(S::Box(Mid, {60, 80}, 9), White);
    p.Fill(S::Box(Mid, {50, 70}, 5), Brush::Vertical(15, Lighter(Water, 0.5f), 85, Water));
    // The same turn and offset as the card, but smaller, so that the whole Soldiers icon fits the
    // picture: its brim is 86 wide and becomes 45 in a frame of 50.
    p.SetView(9, 0.52f, {7, 0});
    p.inkWidth = 5.5f;
    Soldiers(p);
}

void Gift(Painter& p) {
    p.Inked(S::Ellipse({35, 21}, {15, 10}).Turned(25, {35, 21}).Mirrored(50), Brass, 4);
    p.Inked(S::Box({50, 68}, {68, 46}, 6), Red);
    p.Fill(S::Box({50, 68}, {17, 46}), Shaded(Brass, 0.15f));
    p.Inked(S::Box({50, 42}, {82, 20}, 5), Lighter(Red, 0.12f), 4);
    p.Fill(S::Box({50, 42}, {19, 20}), Brass);
}

void Chest(Painter& p) {
    // The lower box has nearly square corners and the upper one, kept only above y 60, has very
    // round ones, so the lid is arched and the base flat.
    const S box = S::Box({50, 66}, {84, 40}, 5) | (S::Box({50, 50}, {84, 68}, 22) & S::Above(60));
    p.Inked(box, Wood);
    // The straps are taller than the chest and are cut to its shape, so they follow the curve of
    // the lid.
    p.Fill(box & S::Box({22, 50}, {12, 100}).Mirrored(50), Brass);
    p.Fill(S::Box({50, 49}, {86, 4.5f}), Ink);
    p.inkWidth = 3.5f;
    p.Inked(S::Box({50, 53}, {18, 23}, 5), Brass, 4);
    p.Fill(S::Line({{50, 50}, {50, 55}}, 5), Ink);
}

void Ticket(Painter& p) {
    p.SetView(-16);
    // The circles sit just outside the ends, at x 9 and 91, and each bites a notch 9 deep into the
    // ticket.
    p.Inked(S::Box(Mid, {80, 50}, 6) - S::Circle({9, 50}, 10).Mirrored(50), Amber, 5);
    p.Fill(S::Star({50, 49}, 5, 15, 7).Grown(1), White);
    for (float y : {33.0f, 43.0f, 53.0f, 63.0f}) {
        p.Fill(S::Circle({28, y}, 1.8f).Mirrored(50), Shaded(Amber, 0.6f));
    }
}

void Crown(Painter& p) {
    const S points = S::Polygon({{13, 32}, {33, 50}, {50, 22}, {67, 50}, {87, 32}, {79, 80}, {21, 80}}).Grown(2);
    p.Inked(points | S::Circle({13, 31}, 7).Mirrored(50) | S::Circle({50, 20}, 8), Brass, 10);
    p.inkWidth = 2.5f;
    // A star with two points has four corners and so is a lozenge, 18 high and 14 wide.
    p.Outlined(S::Star({50, 58}, 2, 9, 7), Red);
}

void Video(Painter& p) {
    Glyph(p, S::Box(Mid, {84, 62}, 13));
    // The triangle is centred at y 48 and not 50, because the white face of the glyph ends 4.5
    // above the lower edge.
    p.Fill(S::Polygon({{41, 35}, {65, 48}, {41, 61}}).Grown(2.5f), Ink);
}

void Settings(Painter& p) {
    S gear = S::Circle(Mid, 31);
    for (float angle : {0.0f, 45.0f, 90.0f, 135.0f}) {
        // Each bar runs right through the centre and makes two teeth, so four bars 45 degrees
        // apart give eight. The hole is cut out afterwards, or the bars would fill it.
        gear = gear | S::Box(Mid, {18, 84}, 4).Turned(angle, Mid);
    }
    Glyph(p, gear - S::Circle(Mid, 14));
}

void Lock(Painter& p) {
    // A full ring is drawn, and the body painted next hides its lower half.
    p.Inked(S::Box({50, 42}, {40, 56}, 20).Edge(11), Frost, 3);
    p.Inked(S::Box({50, 67}, {70, 50}, 11), Brass);
    p.Fill(S::Circle({50, 61}, 7) | S::Line({{50, 62}, {50, 75}}, 7), Ink);
}

S CrossShape(float reach) {
    return S::Line({{50 - reach, 50}, {50 + reach, 50}}, 22) | S::Line({{50, 50 - reach}, {50, 50 + reach}}, 22);
}

void Tick(Painter& p) {
    p.Inked(S::Line({{18, 53}, {40, 74}, {82, 27}}, 22), Note);
}
void Cross(Painter& p) {
    Glyph(p, CrossShape(34).Turned(45, Mid));
}
void Plus(Painter& p) {
    Glyph(p, CrossShape(28));
}
void Play(Painter& p) {
    Glyph(p, S::Polygon({{29, 20}, {81, 50}, {29, 80}}).Grown(8));
}

void Retry(Painter& p) {
    // The arc ends at 365 rather than 5 so that it goes the long way round, 280 degrees. The
    // arrowhead sits at that end, just right of the top.
    Glyph(p, S::Arc({50, 54}, 29, 85, 365, 16) | S::Polygon({{52, 9}, {75, 27}, {50, 43}}).Grown(2));
}

void Info(Painter& p) {
    p.Inked(S::Circle(Mid, 42), Blue);
    p.Fill(S::Circle({50, 28}, 7) | S::Line({{50, 47}, {50, 69}}, 12), White);
}

S Exclamation() {
    return S::Line({{50, 27}, {50, 50}}, 13) | S::Circle({50, 69}, 7.5f);
}

void Notice(Painter& p) {
    p.inkWidth = 7;
    p.Inked(S::Circle(Mid, 41), Red);
    p.Fill(Exclamation(), White);
}

void Warning(Painter& p) {
    p.Inked(S::Polygon({{50, 18}, {86, 80}, {14, 80}}).Grown(7), Amber);
    // Shrinking towards a point near the base keeps the mark low, where the triangle is wide: its
    // top moves from y 27 to 38 while the dot hardly moves.
    p.Fill(Exclamation().Scaled(0.76f, {50, 74}), Ink);
}

// Points up at 0 and turns clockwise, so 90 points right and -90 left.
S Arrow(float angle) {
    const S up = S::Polygon({{50, 13}, {85, 51}, {64, 51}, {64, 86}, {36, 86}, {36, 51}, {15, 51}});
    return up.Grown(4).Turned(angle, Mid);
}

void ArrowLeft(Painter& p) {
    Glyph(p, Arrow(-90));
}
void ArrowRight(Painter& p) {
    Glyph(p, Arrow(90));
}
void ArrowUp(Painter& p) {
    Glyph(p, Arrow(0));
}
void ArrowDown(Painter& p) {
    Glyph(p, Arrow(180));
}
void Upgrade(Painter& p) {
    p.Inked(Arrow(0), Note);
}

void Hand(Painter& p) {
    p.inkWidth = 3.5f;
    const S fingers = S::Line({{39, 13}, {39, 55}}, 16) | S::Line({{53, 42}, {53, 55}}, 15) |
                      S::Line({{66, 46}, {66, 58}}, 15) | S::Line({{78, 52}, {78, 62}}, 14);
    const S palm = S::Box({58, 66}, {54, 36}, 17) | S::Line({{19, 54}, {41, 75}}, 16);
    Glyph(p, fingers | palm);
    // The fingers overlap into a single white shape, so these lines, halfway between neighbours,
    // are what separates them.
    p.Fill(S::Line({{46.5f, 37}, {46.5f, 52}}, 2.6f) | S::Line({{60, 40}, {60, 54}}, 2.6f) |
               S::Line({{72.5f, 45}, {72.5f, 57}}, 2.6f),
           Ink);
    p.Inked(S::Box({58, 89}, {44, 12}, 5), Blue, 3);
}

void Sound(Painter& p) {
    Glyph(p, S::Polygon({{12, 39}, {27, 39}, {47, 20}, {47, 80}, {27, 61}, {12, 61}}).Grown(3));
    Glyph(p, S::Arc({48, 50}, 20, 58, 122, 8) | S::Arc({48, 50}, 39, 50, 130, 8));
}

void Vibration(Painter& p) {
    Glyph(p, S::Box(Mid, {40, 78}, 9));
    p.Fill(S::Box({50, 45}, {28, 52}, 3), Water);
    p.Fill(S::Circle({50, 78}, 3), Ink);
    Glyph(p, S::Line({{17, 30}, {10, 40}, {17, 50}, {10, 60}, {17, 70}}, 6).Mirrored(50));
}

void Privacy(Painter& p) {
    const S shield =
        S::Polygon({{50, 13}, {81, 24}, {79, 54}, {69, 73}, {50, 87}, {31, 73}, {21, 54}, {19, 24}}).Grown(5);
    p.Inked(shield, Blue);
    p.Fill(S::Line({{34, 48}, {46, 60}, {67, 36}}, 10), White);
}

void Heart(Painter& p) {
    // Only the left half is described. Its circle reaches x 54, past the mirror line at 50, so the
    // halves merge without a seam.
    p.Inked((S::Circle({31, 37}, 23) | S::Polygon({{17, 50}, {50, 84}, {50, 40}}).Grown(4)).Mirrored(50), Red);
    p.Fill(S::Arc({31, 37}, 13, -80, -15, 6), Shine);
}

void Skull(Painter& p) {
    Glyph(p, S::Box({50, 41}, {78, 64}, 31) | S::Box({50, 74}, {46, 34}, 9));
    p.Fill((S::Circle({33, 46}, 11) | S::Line({{42, 79}, {42, 92}}, 4)).Mirrored(50), Ink);
    p.Fill(S::Polygon({{50, 58}, {55, 67}, {45, 67}}).Grown(1), Ink);
}

void Magazine(Painter& p) {
    p.inkWidth = 3.5f;
    for (float x : {27.0f, 50.0f, 73.0f}) {
        // The middle round is larger. Comparing floats for equality works here because 50 is
        // represented exactly in both places. The box painted afterwards hides the lower ends of
        // the rounds.
        Cartridge(p, {x, 38}, x == Mid.x ? 0.72f : 0.62f);
    }
    p.inkWidth = 4.5f;
    p.Inked(S::Box({50, 72}, {80, 36}, 7), Steel);
    p.Fill(S::Line({{29, 64}, {29, 76}}, 5).Mirrored(50) | S::Line({{50, 64}, {50, 76}}, 5), Slate);
}

S Sight() {
    // One tick is mirrored to the other side, and the pair is then turned by 90 degrees for the
    // top and bottom.
    const S ticks = S::Line({{9, 50}, {28, 50}}, 8).Mirrored(50);
    return S::Ring(Mid, 31, 8) | ticks | ticks.Turned(90, Mid) | S::Circle(Mid, 5);
}

void Crosshair(Painter& p) {
    p.inkWidth = 3;
    p.Outlined(Sight(), White);
}

void Target(Painter& p) {
    // The grown copy underneath leaves a white rim around the red, in place of an ink outline.
    p.Fill(Sight().Grown(3.5f), White);
    p.Fill(Sight(), Red);
}

void FireRate(Painter& p) {
    p.Inked(S::Polygon({{60, 9}, {21, 56}, {45, 56}, {38, 91}, {80, 41}, {55, 41}}).Grown(3), Brass);
}

void Range(Painter& p) {
    p.Outlined(S::Circle({46, 54}, 38), Red);
    p.Fill(S::Ring({46, 54}, 21, 13), White);
    p.inkWidth = 3.5f;
    const S flight = S::Polygon({{68, 32}, {70, 18}, {81, 8}, {82, 18}, {92, 19}, {82, 30}});
    p.Outlined(S::Line({{47, 53}, {76, 24}}, 6) | flight, Brass);
}

void Damage(Painter& p) {
    // The three stars share their centre, number of points and turn, so their spikes line up.
    // Change the turn in all of them together.
    p.Outlined(S::Star(Mid, 8, 43, 26).Turned(10, Mid).Grown(1), Red);
    p.Fill(S::Star(Mid, 8, 30, 18).Turned(10, Mid), Amber);
    p.Fill(S::Star(Mid, 8, 16, 10).Turned(10, Mid), Cream);
}

void Flag(Painter& p) {
    p.Inked(S::Polygon({{28, 15}, {86, 17}, {72, 36}, {86, 56}, {28, 54}}).Grown(2), Red);
    p.Inked(S::Line({{23, 13}, {23, 88}}, 10), Frost, 3);
}

void Cannon(Painter& p) {
    const S barrel = S::Circle({28, 52}, 19) | S::Polygon({{28, 33}, {82, 39}, {82, 65}, {28, 71}});
    p.Inked(barrel.Turned(-25, Mid).Moved({0, -5}), Steel);
    // The muzzle ring is turned and moved exactly as the barrel is, in the same order, or it would
    // come away from the barrel's end.
    p.Inked(S::Box({83, 52}, {10, 35}, 4).Turned(-25, Mid).Moved({0, -5}), Brass, 4);
    p.Inked(S::Circle({42, 72}, 19), Wood, 4);
    p.Outlined(S::Circle({42, 72}, 5), Brass);
}

void Parachute(Painter& p) {
    // The cords come first, because the canopy covers their upper ends and the crate the corner
    // where they meet.
    p.Fill(S::Line({{12, 44}, {44, 76}, {37, 44}}, 3.5f).Mirrored(50), Ink);
    const S canopy = S::Circle({50, 50}, 42) & S::Above(45);
    p.Outlined(canopy, Red);
    p.Fill(canopy & S::Ellipse({50, 50}, {16, 42}), White);
    p.Inked(S::Box({50, 81}, {26, 22}, 4), Blue, 4);
}

void Calendar(Painter& p) {
    const S page = S::Box({50, 54}, {76, 72}, 11);
    Glyph(p, page);
    // Cutting the header out of the page gives it the page's rounded upper corners.
    p.Fill(page & S::Above(39), Red);
    for (float y : {53.0f, 71.0f}) {
        p.Fill(S::Box({29, y}, {14, 12}, 3).Mirrored(50) | S::Box({50, y}, {14, 12}, 3), Steel);
    }
    // Painted over the last of the six cells, at the lower right, to mark one day.
    p.Fill(S::Box({71, 71}, {14, 12}, 3), Amber);
    p.inkWidth = 3;
    p.Outlined(S::Line({{32, 11}, {32, 24}}, 7).Mirrored(50), Frost);
}

void Clock(Painter& p) {
    p.Inked(S::Circle(Mid, 42), Blue, 4);
    p.Fill(S::Circle(Mid, 31), White);
    // Both hands are one bent line with its corner near the centre.
    p.Fill(S::Line({{50, 29}, {50, 51}, {64, 60}}, 7), Ink);
}

void Wheel(Painter& p) {
    constexpr Vec2 Hub{50, 53};
    p.Inked(S::Circle(Hub, 41), Brass, 3);
    p.Fill(S::Circle(Hub, 35), Ink);
    // Starting at -30 centres the first sector on straight up, under the pointer. Six sectors of
    // 60 degrees complete the circle.
    float angle = -30;
    for (Color color : {Red, White, Blue, Green, White, Gem}) {
        // Shrinking each sector by 1 leaves a gap of 2 between neighbours, through which the ink
        // disc shows.
        p.Fill(S::Sector(Hub, 0, 33.5f, angle, angle + 60).Grown(-1), color);
        angle += 60;
    }
    p.inkWidth = 3;
    p.Outlined(S::Circle(Hub, 6), Brass);
    p.Outlined(S::Polygon({{41, 6}, {59, 6}, {50, 25}}), White);
}

void Shop(Painter& p) {
    p.Inked(S::Box({50, 66}, {70, 46}, 5), Cream, 5);
    p.Fill(S::Box({36, 74}, {19, 31}, 3), Blue);
    p.Fill(S::Box({64, 68}, {22, 18}, 3), Water);
    S awning = S::Polygon({{20, 13}, {80, 13}, {92, 40}, {8, 40}});
    for (float x : {16.4f, 33.2f, 50.0f}) {
        // The scallops are 16.8 apart, twice their radius, so they just touch. Mirroring adds
        // those at 66.8 and 83.6, and the five together span the awning's lower edge from 8 to 92.
        awning = awning | S::Circle({x, 41}, 8.4f).Mirrored(50);
    }
    p.Outlined(awning, Red);
    // The stripes meet the lower edge at x 24.8 and 41.6, exactly where scallops touch, so the
    // second and fourth are wholly white. They run down to y 52, past the scallops, and are cut to
    // the awning.
    p.Fill(awning &
               S::Polygon({{33, 10}, {44.5f, 10}, {41.6f, 40}, {41.6f, 52}, {24.8f, 52}, {24.8f, 40}}).Mirrored(50),
           White);
}

void Battle(Painter& p) {
    p.inkWidth = 4;
    for (float angle : {-45.0f, 45.0f}) {
        // Each sword is drawn upright and the view tilts it, so both share the same coordinates.
        // The second one lies on top.
        p.SetView(angle, 1.12f);
        p.Outlined(S::Line({{50, 72}, {50, 91}}, 9), Wood);
        const S blade = S::Polygon({{50, 0}, {59, 12}, {59, 70}, {41, 70}, {41, 12}});
        p.Outlined(blade, Frost);
        p.Fill(blade & S::LeftOf(50), White);
        p.Outlined(S::Line({{36, 73}, {64, 73}}, 8) | S::Circle({50, 93}, 6), Brass);
    }
}

void Pistol(Painter& p, Color slide, Color grip) {
    p.SetView(-12, 0.96f);
    p.Outlined(S::Box({50, 54}, {22, 22}, 8).Edge(3), Slate);
    p.Inked(S::Polygon({{22, 46}, {42, 46}, {36, 82}, {14, 82}}).Grown(2), grip, 5);
    p.Outlined(S::Box({86, 36}, {14, 13}, 2) | S::Box({76, 23}, {6, 8}, 1), Slate);
    // The slide is painted late so that it covers the top of the grip and the inner ends of the
    // muzzle and sight.
    p.Inked(S::Box({48, 37}, {74, 25}, 6), slide);
    p.Fill(S::Line({{23, 32}, {23, 39}}, 3) | S::Line({{31, 32}, {31, 39}}, 3), Shaded(slide, 0.7f));
}

void Weapons(Painter& p) {
    Pistol(p, Brass, Copper);
}
void SlotWeapon(Painter& p) {
    Pistol(p, Frost, Steel);
}

void Base(Painter& p) {
    p.inkWidth = 3.5f;
    p.Outlined(S::Polygon({{50, 7}, {73, 15}, {50, 24}}), Red);
    p.Fill(S::Line({{49, 6}, {49, 48}}, 5), Ink);
    p.inkWidth = 4.5f;
    // The notch is cut from y 25 to 43 while the tower begins at 34, so it is open at the top and
    // 9 deep.
    const S tower = S::Box({23, 62}, {26, 56}, 3) - S::Box({23, 34}, {9, 18});
    p.Inked(tower.Mirrored(50) | S::Box({50, 70}, {60, 40}), Frost);
    // A corner radius of 13 is half the width of 26, so the top is a full round arch. The cut at y
    // 91 removes the rounded lower end.
    p.Fill(S::Box({50, 90}, {26, 56}, 13) & S::Above(91), Ink);
    p.Fill(S::Box({50, 90}, {18, 48}, 9) & S::Above(90), Wood);
    p.Fill(S::Line({{23, 56}, {23, 64}}, 7).Mirrored(50), Blue);
}

void SlotHead(Painter& p) {
    // The strap comes first so that the brim covers both its ends.
    p.Outlined(S::Arc({50, 58}, 26, 95, 265, 6), Steel);
    p.Inked((S::Circle({50, 53}, 37) & S::Above(56)) | S::Box({50, 56}, {88, 12}, 6), Frost);
    p.Fill(S::Star({50, 37}, 5, 11, 5).Grown(1), Steel);
}

void SlotBody(Painter& p) {
    // The half extends to x 56, beyond the mirror line at 50, so that the two halves overlap. The
    // neck is cut out once they are joined.
    const S half = S::Polygon({{56, 16}, {30, 16}, {9, 37}, {20, 50}, {29, 43}, {29, 86}, {56, 86}}).Grown(2);
    p.Inked(half.Mirrored(50) - S::Circle({50, 12}, 14), Frost);
    p.Fill(S::Box({39, 52}, {12, 12}, 3).Mirrored(50) | S::Box({50, 72}, {46, 6}), Steel);
}

void SlotLegs(Painter& p) {
    // The leg and the foot both begin at x 19, which gives a straight heel, and the foot runs on
    // to x 89.
    p.Inked(S::Box({38, 46}, {38, 66}, 6) | S::Box({54, 68}, {70, 32}, 15), Frost);
    p.Outlined(S::Box({54, 84}, {72, 8}, 3), Steel);
    p.Fill(S::Line({{44, 29}, {56, 29}}, 5) | S::Line({{44, 42}, {56, 42}}, 5), Slate);
}

void Backpack(Painter& p) {
    p.Outlined(S::Box({50, 20}, {24, 20}, 8).Edge(5), Wood);
    // This bar is 86 wide and the bag painted over it 62, so 12 units stick out on either side.
    p.Inked(S::Box({50, 68}, {86, 30}, 8), Wood, 4);
    p.Inked(S::Box({50, 56}, {62, 70}, 16), Copper);
    p.inkWidth = 3;
    p.Inked(S::Box({50, 37}, {62, 32}, 14), Lighter(Copper, 0.2f), 4);
    p.Outlined(S::Box({50, 54}, {12, 15}, 3), Brass);
}

void Hammer(Painter& p) {
    p.SetView(35);
    p.Inked(S::Line({{50, 30}, {50, 91}}, 14), Wood, 4);
    p.Inked(S::Box({50, 28}, {58, 30}, 6), Frost);
}

// Ties an icon to the function that paints it. The order of the table does not matter, as the
// lookup goes by icon.
struct Drawing {
    Icon icon;
    void (*paint)(Painter&);
};

constexpr Drawing Drawings[] = {
    {Icon::Money, Money},
    {Icon::MoneyPile, MoneyPile},
    {Icon::Diamond, Diamond},
    {Icon::Star, Star},
    {Icon::StarEmpty, StarEmpty},
    {Icon::MergeButton, MergeButton},
    {Icon::SoldierCard, SoldierCard},
    {Icon::Gift, Gift},
    {Icon::Chest, Chest},
    {Icon::Ticket, Ticket},
    {Icon::Crown, Crown},
    {Icon::Video, Video},
    {Icon::Settings, Settings},
    {Icon::Lock, Lock},
    {Icon::Tick, Tick},
    {Icon::Cross, Cross},
    {Icon::Plus, Plus},
    {Icon::Play, Play},
    {Icon::Retry, Retry},
    {Icon::Info, Info},
    {Icon::Notice, Notice},
    {Icon::Warning, Warning},
    {Icon::ArrowLeft, ArrowLeft},
    {Icon::ArrowRight, ArrowRight},
    {Icon::ArrowUp, ArrowUp},
    {Icon::ArrowDown, ArrowDown},
    {Icon::Upgrade, Upgrade},
    {Icon::Hand, Hand},
    {Icon::Sound, Sound},
    {Icon::Vibration, Vibration},
    {Icon::Privacy, Privacy},
    {Icon::Heart, Heart},
    {Icon::Skull, Skull},
    {Icon::Enemy, Enemy},
    {Icon::Bullet, Bullet},
    {Icon::Magazine, Magazine},
    {Icon::Crosshair, Crosshair},
    {Icon::Target, Target},
    {Icon::FireRate, FireRate},
    {Icon::Range, Range},
    {Icon::Damage, Damage},
    {Icon::Flag, Flag},
    {Icon::Cannon, Cannon},
    {Icon::Parachute, Parachute},
    {Icon::Calendar, Calendar},
    {Icon::Clock, Clock},
    {Icon::Wheel, Wheel},
    {Icon::Shop, Shop},
    {Icon::Soldiers, Soldiers},
    {Icon::Battle, Battle},
    {Icon::Weapons, Weapons},
    {Icon::Base, Base},
    {Icon::SlotWeapon, SlotWeapon},
    {Icon::SlotHead, SlotHead},
    {Icon::SlotBody, SlotBody},
    {Icon::SlotLegs, SlotLegs},
    {Icon::Backpack, Backpack},
    {Icon::Hammer, Hammer},
};
// One value of Icon has no drawing, hence the minus one. Only the number is compared, so an entry
// listed twice could hide one left out.
static_assert(std::size(Drawings) == static_cast<size_t>(Icon::Count) - 1, "every icon needs a drawing");

} // namespace

// An icon without an entry paints nothing. The drawings do not put back the view or ink width they
// set, so another icon on the same painter would start with those.
void PaintIcon(Painter& painter, Icon icon) {
    for (const Drawing& drawing : Drawings) {
        if (drawing.icon == icon) {
            drawing.paint(painter);
        }
    }
}

} // namespace bw
