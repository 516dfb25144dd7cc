/*
 * Draws small scenes off screen, 100 pixels square, and checks the pixels read back, the counts of
 * triangles and draw calls, and how often the painters of sprites run. The fixture sets up a
 * camera under which one world unit is one pixel, so positions in a test can be read as places in
 * the picture. Tests add cards to the world or subscribe an overlay handler, then call Draw for an
 * ordinary frame or Capture for one whose picture they need. Handlers and painters mostly capture
 * the test's locals by reference, so changing a local between two frames changes what the next
 * frame shows, and those locals must outlive the last frame.
 */
#include "engine/render/Renderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/SpriteRenderer.h"
#include "support/Expected.h"
#include "support/WorldTest.h"

#include <ctime>
#include <numeric>
#include <set>
#include <thread>

namespace bw {
namespace {

constexpr int Side = 100;
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Black{0, 0, 0, 1};
constexpr Color White{1, 1, 1, 1};

/// A square of side 1 about the origin, facing -z.
MeshPtr Card() {
    Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // Centring the corners on the origin makes the local scale the card's width and the
        // position its middle: scaled by 20 at x 25, a card covers 15 to 35.
        mesh.vertices.push_back({.position = {corner - 0.5F, 0}, .normal = {0, 0, -1}, .uv = corner});
    }
    return std::make_shared<Mesh>(mesh);
}

// The given corner is the bottom left one, unlike the position of a card, which is its middle. The
// corners go round in the same order as in Card, and the uv runs from 0 to 1 over the square.
Quad Square(Vec3 corner, float side, Color color = White) {
    const auto at = [&](float x, float y) { return QuadVertex{corner + Vec3(x, y, 0) * side, {x, y}, color}; };
    return {at(0, 0), at(0, 1), at(1, 1), at(1, 0)};
}

Image RedOverBlue() {
    Image image(16, 16, Pixel::From(Blue));
    // Rows are stored from the top, so filling the first 8 of the 16 rows turns the upper half
    // red.
    std::fill_n(image.pixels.begin(), 16 * 8, Pixel::From(Red));
    return image;
}

/// Counts from the bottom left, as the screen does.
Vec4 ColorAt(const Image& image, int x, int y) {
    // In a picture 100 high, y 0 reads the last row, 99, and y 99 reads row 0.
    const Color color = image.At(x, image.height - 1 - y).ToColor();
    return {color.r, color.g, color.b, color.a};
}

auto Is(Color color) {
    // The tolerance is about 7 steps of a channel's 255, enough for rounding in blending but far
    // below the differences the tests look for.
    return IsNear(Vec4(color.r, color.g, color.b, color.a), 0.03F);
}

/// Spins for that much of this thread's processor time, as a heavy frame's drawing does.
void KeepThreadBusyFor(double milliseconds) {
    const auto threadMilliseconds = [] {
        timespec time{};
        // This clock stands still while the thread sleeps or waits. That lets a test make a frame
        // late by sleeping and heavy by spinning, and tell the two apart.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    for (const double start = threadMilliseconds(); threadMilliseconds() - start < milliseconds;) {
    }
}

// Its position is the bottom left corner, so at the origin it covers the whole screen.
struct Pane : Drawable {
    Color color;
    void Draw(DrawList& list) override { list.AddQuad({}, Square(transform.Position(), Side, color)); }
};

// A base class rather than a member, and listed first, so that the window is made before the world
// and the renderer and outlives them both.
struct WithContext {
    Window window{"Test", {Side, Side}, Window::Mode::OffScreen};
};

/// A camera that shows world x and y as pixels, on black.
class RendererTest : WithContext, public WorldTest {
protected:
    // The renderer and the camera are members with initializers, so both exist by the time this
    // body runs.
    RendererTest() {
        Screen::SetSize({Side, Side});
        renderer.SetQuality({});
        // Half the side in both directions puts the view's bottom left corner at the world's
        // origin, and an orthographic size of 50, half the height, makes it 100 units high. Cards
        // at z 0 are 50 away from the camera, which the fog test counts on.
        camera.transform.SetPosition({Side / 2.0F, Side / 2.0F, -50});
        camera.lens = {.orthographic = true, .orthographicSize = Side / 2.0F};
        camera.clearMode = ClearMode::SolidColor;
    }

    // The default mesh is made anew on each call, so cards share a mesh only where a test passes
    // one in. The renderer is returned so that the caller can turn, mirror or hide the card
    // afterwards.
    static MeshRenderer& AddCard(Vec3 center, float side, MaterialPtr material, MeshPtr mesh = Card()) {
        auto& card = NewObject().Add<MeshRenderer>(std::move(mesh), std::move(material));
        card.transform.SetPosition(center);
        card.transform.SetLocalScale(side);
        return card;
    }

    template <class Paint>
    void OnOverlay(Paint paint) {
        // The handler runs within each Draw or Capture, not here. The sprites it refers to by
        // plain pointer must be kept alive by the test.
        Use<RenderScene>().OnDrawOverlay.Subscribe(&owner, paint);
    }

    Renderer& renderer = world.Provide<Renderer>();
    Camera& camera = NewObject().Add<Camera>();
};

TEST_F(RendererTest, DrawsTheNearestFrontFaceOnTheCamerasLayers) {
    AddCard({25, 75, 0}, 20, Material::Unlit(Red));
    // Larger and 5 farther away: it covers x 5 to 45, the red card 15 to 35. At x 25 the nearer
    // red must win, while at x 10 only the green is there.
    AddCard({25, 75, 5}, 40, Material::Unlit(Green));
    // A negative scale turns the winding round, and the card must still count as seen from the
    // front. The next one is really turned about and must vanish.
    AddCard({75, 75, 0}, 20, Material::Unlit(Blue)).transform.SetLocalScale({-20, 20, 20});
    AddCard({25, 25, 0}, 20, Material::Unlit()).transform.SetEulerAngles({0, 180, 0});
    AddCard({75, 25, 0}, 20, Material::Unlit()).object.SetLayer(OverlayLayer);

    for (const RenderQuality& quality : {RenderQuality::Software(), RenderQuality::Best()}) {
        renderer.SetQuality(quality);
        const Image picture = renderer.Capture();
        EXPECT_THAT(ColorAt(picture, 25, 75), Is(Red));
        EXPECT_THAT(ColorAt(picture, 10, 75), Is(Green));
        EXPECT_THAT(ColorAt(picture, 75, 75), Is(Blue)) << "mirrored";
        EXPECT_THAT(ColorAt(picture, 25, 25), Is(Black)) << "seen from behind";
        EXPECT_THAT(ColorAt(picture, 75, 25), Is(Black)) << "on another layer";
    }
}

TEST_F(RendererTest, HundredsOfDistinctMeshesTakeFewCallsAndLookTheSameAsInstances) {
    const MeshPtr shared = Card();
    std::vector<MeshRenderer*> cards;
    for (int i = 0; i < 400; ++i) {
        const int column = i % 20;
        const int row = i / 20;
        // Twenty cards to a row, 5 apart and 4 wide, leave a gap of 1 between neighbours, so no
        // card covers the point where another is sampled.
        auto& card =
            AddCard({2.5F + static_cast<float>(column * 5), 2.5F + static_cast<float>(row * 5), 0}, 4, nullptr, shared);
        card.color = i % 3 == 0 ? Green : White;
        card.flash = Red.WithAlpha(i % 7 == 0 ? 0.6F : 0);
        // A tilt of 60 degrees halves the height of every other card, from 4 to 2. Colour, flash
        // and tilt repeat after 3, 7 and 2 cards, so a card drawn with the values of another is
        // likely to show.
        card.transform.SetEulerAngles({i % 2 == 0 ? 60 : 0, 0, 0});
        card.castShadows = false;
        cards.push_back(&card);
    }
    // Far outside the view, it must add nothing: the 400 cards in sight make exactly 800
    // triangles.
    AddCard({500, 0, 0}, 4, nullptr, shared).castShadows = false;
    const Image instanced = renderer.Capture();
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    EXPECT_EQ(renderer.Stats().triangles, 800);

    for (MeshRenderer* card : cards) {
        // The same shape, but a separate mesh for each card, so one instanced call can no longer
        // draw them all. The renderer has to gather different meshes into few calls instead.
        card->mesh = Card();
    }
    const Image merged = renderer.Capture();
    EXPECT_LT(renderer.Stats().drawCalls, 50);
    for (int i = 0; i < 400; ++i) {
        // Card 45 is in column 5 of row 2 and is sampled at (27, 12). That pixel's middle is the
        // middle of the card, so tilted cards are hit too.
        const Vec2Int at(i % 20 * 5 + 2, i / 20 * 5 + 2);
        ASSERT_THAT(ColorAt(merged, at.x, at.y), IsNear(ColorAt(instanced, at.x, at.y), 0.01F)) << i;
    }
}

TEST_F(RendererTest, ACoarseTwinStandsInWhileTheMeshIsWithinItsShareOfThePicture) {
    // The picture is 100 high, so a share of 0.03 is a radius of 1.5 and one of 0.06 a radius of 3; a card's radius is
    // its half diagonal.
    const struct {
        float side;
        float coarseWithin;
        int triangles;
    } cases[] = {{2, Mesh::UsualCoarseShare, 1}, {4, Mesh::UsualCoarseShare, 2}, {4, 0.06F, 1}, {4.4F, 0.06F, 2}};
    // Sides 2, 4 and 4.4 have half diagonals of about 1.41, 2.83 and 3.11. The first is within a
    // radius of 1.5 and the second is not; within 3 the second passes and the third does not.
    for (const auto& [side, coarseWithin, triangles] : cases) {
        Mesh mesh = *Card();
        Mesh coarse = mesh;
        // Keeping three of the six indices leaves one triangle, so the triangle count tells which
        // of the two meshes was drawn.
        coarse.indices.resize(3);
        mesh.coarse = std::make_shared<Mesh>(coarse);
        mesh.coarseWithin = coarseWithin;
        auto& card = AddCard({50, 50, 0}, side, nullptr, std::make_shared<Mesh>(mesh));
        card.castShadows = false;
        renderer.Capture();
        EXPECT_EQ(renderer.Stats().triangles, triangles) << side << " within " << coarseWithin;
        // Hidden again, so that the next case counts its own card alone.
        card.object.SetActive(false);
    }
}

TEST_F(RendererTest, ATwinsOwnCoarseTwinStandsInForItInTurnAndTheCoarsestCastsTheShadow) {
    // Of four triangles, two and one. The picture is 100 high: within 0.06 is a radius of 3, within 0.03 one of 1.5.
    Mesh coarse = *Card();
    coarse.indices.resize(3);
    Mesh middle = *Card();
    // The chain is built from the coarsest up, because each make_shared copies the mesh as it is
    // at that moment. A twin set later would be missing from the copy.
    middle.coarse = std::make_shared<Mesh>(coarse);
    middle.coarseWithin = 0.03F;
    Mesh full = *Card();
    // Listing the same two triangles a second time gives four without changing the shape.
    full.indices.insert(full.indices.end(), middle.indices.begin(), middle.indices.end());
    full.coarse = std::make_shared<Mesh>(middle);
    full.coarseWithin = 0.06F;
    const MeshPtr mesh = std::make_shared<Mesh>(full);

    auto& sun = NewObject().Add<DirectionalLight>();
    sun.transform.SetEulerAngles({0, -45, 0});
    // The ground that receives the shadow. It casts none itself and adds 2 to each count.
    AddCard({50, 50, 10}, 100, nullptr).castShadows = false;
    for (const auto& [side, triangles] : {std::pair{2.0F, 1}, std::pair{4.0F, 2}, std::pair{4.4F, 4}}) {
        auto& card = AddCard({50, 50, 0}, side, nullptr, mesh);
        card.castShadows = false;
        renderer.Capture();
        EXPECT_EQ(renderer.Stats().triangles, 2 + triangles) << side;
        card.castShadows = true;
        renderer.Capture();
        // The shadow adds 1 triangle whichever mesh the picture shows. At side 4.4 that is 2 for
        // the ground, 4 for the full mesh and 1 for the coarsest twin in the shadow map, 7 in all.
        EXPECT_EQ(renderer.Stats().triangles, 2 + triangles + 1) << side << ", with its shadow";
        card.object.SetActive(false);
    }
}

TEST_F(RendererTest, AShadowFallsAwayFromTheSunEvenFromACasterOutOfSight) {
    auto& sun = NewObject().Add<DirectionalLight>();
    sun.transform.SetEulerAngles({0, -45, 0});
    AddCard({50, 50, 0}, 100, nullptr);
    // It covers x 105 to 125, just beyond the right edge. Being 40 nearer than the ground, it
    // throws its shadow 40 to the left, onto 65 to 85, so x 75 is dark and x 25 stays lit.
    auto& caster = AddCard({115, 50, -40}, 20, nullptr);

    const Image picture = renderer.Capture();
    const Vec4 sunlit = ColorAt(picture, 25, 50);
    EXPECT_LT(ColorAt(picture, 75, 50).r, sunlit.r - 0.2F);
    // With nothing else changed, light returning to the same place shows that the darkness was
    // this card's shadow.
    caster.castShadows = false;
    EXPECT_THAT(ColorAt(renderer.Capture(), 75, 50), IsNear(sunlit));
}

TEST_F(RendererTest, ACasterOutOfSightIsDrawnIntoTheShadowMapOnlyIfItsShadowFallsWithinSight) {
    auto& sun = NewObject().Add<DirectionalLight>();
    sun.transform.SetEulerAngles({0, -45, 0});
    AddCard({50, 50, 0}, 100, nullptr).castShadows = false;
    // Shadows fall to the left, by as much as the caster is nearer than the ground.
    for (const auto& [at, sent] : {std::pair{Vec3(115, 50, -40), true}, std::pair{Vec3(-15, 50, -40), false},
                                   std::pair{Vec3(50, 125, -40), false}, std::pair{Vec3(50, -25, -40), false}}) {
        auto& caster = AddCard(at, 20, nullptr);
        renderer.Capture();
        // The ground makes 2 triangles, and a caster out of sight can add its 2 only through the
        // shadow map. From x 115 the shadow lands round 75; from x -15 it lands round -55. Those
        // above and below keep their height, so their shadows miss the view as well.
        EXPECT_EQ(renderer.Stats().triangles, sent ? 4 : 2) << at.x << ", " << at.y;
        caster.object.SetActive(false);
    }
}

TEST_F(RendererTest, EachPlacementOfEachCasterCastsItsOwnShadow) {
    auto& sun = NewObject().Add<DirectionalLight>();
    sun.transform.SetEulerAngles({0, -45, 0});
    AddCard({50, 50, 0}, 100, nullptr).castShadows = false;
    // The shadow map draws a caster's shape with each corner once; this card's two triangles have corners of their own.
    Mesh faceted = *Card();
    // Corners 0 and 2 are stored twice, once for each triangle, so this mesh has six vertices
    // where the plain card has four. Two casters of different sizes, each placed several times,
    // would show up any mix of their ranges or placements.
    faceted.vertices = {faceted.vertices[0], faceted.vertices[1], faceted.vertices[2],
                        faceted.vertices[0], faceted.vertices[2], faceted.vertices[3]};
    faceted.indices = {0, 1, 2, 3, 4, 5};
    const MeshPtr first = std::make_shared<Mesh>(faceted);
    const MeshPtr second = Card();
    // A caster 20 nearer than the ground shadows it 20 to its left.
    for (const float y : {20.0F, 50.0F, 80.0F}) {
        AddCard({30, y, -20}, 8, nullptr, first);
    }
    for (const float y : {30.0F, 70.0F}) {
        AddCard({80, y, -20}, 8, nullptr, second);
    }

    const Image picture = renderer.Capture();
    const float sunlit = ColorAt(picture, 45, 50).r;
    // Shadows are expected 20 to the left of the casters: those at x 30 darken x 10, those at x 80
    // darken x 60. Each is 8 wide.
    for (const Vec2Int& shaded :
         {Vec2Int(10, 20), Vec2Int(10, 50), Vec2Int(10, 80), Vec2Int(60, 30), Vec2Int(60, 70)}) {
        EXPECT_LT(ColorAt(picture, shaded.x, shaded.y).r, sunlit - 0.2F) << shaded.x << ", " << shaded.y;
    }
    // Points between or beside the shadows in the same two columns, which a shadow that is
    // misplaced or too large would darken.
    for (const Vec2Int& lit : {Vec2Int(10, 35), Vec2Int(10, 65), Vec2Int(60, 50), Vec2Int(60, 90)}) {
        EXPECT_NEAR(ColorAt(picture, lit.x, lit.y).r, sunlit, 0.03F) << lit.x << ", " << lit.y;
    }
}

TEST_F(RendererTest, FogBlendsToTheHorizonAndCullsWhatLiesBeyondIt) {
    auto& air = NewObject().Add<Atmosphere>();
    air.horizonColor = Blue;
    air.fogStart = 50;
    air.fogEnd = 150;
    // At z 50 it is 100 from the camera, halfway from the fog's start at 50 to its end at 150,
    // hence half red and half horizon blue.
    AddCard({25, 50, 50}, 20, Material::Unlit(Red));
    // One unit past the end of the fog, at a distance of 151. It would be plain horizon colour, so
    // it must not be sent, and the count stays at the first card's 2 triangles.
    AddCard({75, 50, 101}, 20, Material::Unlit(Red));
    EXPECT_THAT(ColorAt(renderer.Capture(), 25, 50), Is({0.5F, 0, 0.5F, 1}));
    EXPECT_EQ(renderer.Stats().triangles, 2);
}

TEST_F(RendererTest, TransparentMeshesAndDrawablesArePaintedFarToNearUnlessOnTop) {
    AddCard({50, 50, 0}, 100, Material::Transparent(Red.WithAlpha(0.5F), Shading::Unlit));
    auto& pane = NewObject().Add<Pane>();
    pane.color = Green;
    // Added after the red card but farther away, so it has to be painted before it. Half red over
    // green then gives equal parts of both.
    pane.transform.SetPosition({0, 0, 10});
    AddCard({10, 10, -20}, 20, Material::Unlit(Blue));

    Image picture = renderer.Capture();
    EXPECT_THAT(ColorAt(picture, 50, 50), Is({0.5F, 0.5F, 0, 1}));
    EXPECT_THAT(ColorAt(picture, 10, 10), Is(Blue));
    // On top, it ignores distance altogether and covers even the opaque blue card, which is nearer
    // to the camera.
    pane.drawOnTop = true;
    picture = renderer.Capture();
    EXPECT_THAT(ColorAt(picture, 50, 50), Is(Green));
    EXPECT_THAT(ColorAt(picture, 10, 10), Is(Green));
}

TEST_F(RendererTest, AFillMaterialShowsItsColourFromTheGroundUp) {
    Material& material = AddCard({50, 50, 0}, 100, Material::Fill()).OwnMaterial();
    material.color = Red;
    // The bounds are the lowest and highest y of the card's mesh. Filled to 0.3 of that span, a
    // card 100 high is red up to y 30, so the samples at 26 and 32 lie on either side of the edge.
    material.SetVector("_Bounds", {-0.5F, 0.5F, 0, 0});
    material.SetFloat("_Fill", 0.3F);
    const Image picture = renderer.Capture();
    EXPECT_EQ(ColorAt(picture, 50, 26).b, 0);
    EXPECT_GT(ColorAt(picture, 50, 32).b, 0.6F);
}

TEST_F(RendererTest, SmallSpritesGlyphsAndPlainQuadsShareOneCallAndArePaintedOnce) {
    Screen::SetSize({5 * Side, 5 * Side});
    int paintings = 0;
    // The count goes up when the painter runs, not when the sprite is made, so it must still be 0
    // until a frame shows the flag.
    const SpritePtr flag = Sprite::Painted(16, 16, [&] { return ++paintings, RedOverBlue(); });
    const SpritePtr green = Sprite::FromImage(Image(8, 8, Pixel::From(Green)));
    const TexturePtr field = Texture::DistanceField(2, 1);
    OnOverlay([&](DrawList& list) {
        list.AddQuad({.sprite = flag.get()}, Square({0, 0, 0}, 20));
        list.AddQuad({.distanceField = field.get()}, Square({20, 0, 0}, 20, Red));
        list.AddQuad({}, Square({40, 0, 0}, 20, Blue));
        list.AddQuad({.sprite = green.get(), .additive = true}, Square({40, 0, 0}, 20));
        list.AddQuad({.sprite = green.get(), .grey = 1}, Square({60, 0, 0}, 20));
    });
    EXPECT_EQ(paintings, 0);
    renderer.Capture();
    // Only the right of the two texels is set, and only after a frame has already used the
    // texture. The next frame must pick up the change, turning x 32 red while x 28 stays black.
    field->Write(1, 0, 1, 1, std::array<std::uint8_t, 1>{255});

    const Image picture = renderer.Capture();
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    EXPECT_THAT(ColorAt(picture, 0, 19), Is(Red));
    EXPECT_THAT(ColorAt(picture, 19, 0), Is(Blue));
    EXPECT_THAT(ColorAt(picture, 28, 10), Is(Black));
    EXPECT_THAT(ColorAt(picture, 32, 10), Is(Red));
    // Green added to the blue quad beneath gives cyan. Painted the ordinary way, the sprite would
    // have left plain green.
    EXPECT_THAT(ColorAt(picture, 50, 10), Is({0, 1, 1, 1}));
    // Fully grey, the green sprite shows as three equal channels of 0.55.
    EXPECT_THAT(ColorAt(picture, 70, 10), Is({0.55F, 0.55F, 0.55F, 1}));
}

TEST_F(RendererTest, SpritesThatOverflowAnAtlasPageKeepTheirPictures) {
    const std::array colors{Red, Green, Blue};
    std::vector<SpritePtr> sprites;
    for (std::size_t i = 0; i < 150; ++i) {
        // Fifty sprites of each colour, one colour after the other. Together they have 4.86
        // million pixels, so they spread over several pages.
        sprites.push_back(Sprite::FromImage(Image(180, 180, Pixel::From(colors.at(i / 50)))));
    }
    OnOverlay([&](DrawList& list) {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            // All fifty of one colour lie on the same square, and the third group, from 100 to
            // 149, starts at x 40.
            list.AddQuad({.sprite = sprites[i].get()}, Square({20 * (i / 50), 0, 0}, 20));
        }
    });
    const Image picture = renderer.Capture();
    for (int i = 0; i < 3; ++i) {
        // Sampled in the top right pixel of each square, where a neighbour's colour leaking in
        // from the page would show first.
        EXPECT_THAT(ColorAt(picture, 20 * i + 19, 19), Is(colors.at(static_cast<std::size_t>(i))));
    }
}

TEST_F(RendererTest, LargeSpritesArePaintedOneAFrameAndKeptOnlyWhileThereIsRoomOrTheyShow) {
    constexpr int Count = 5;
    int paintings = 0;
    std::vector<SpritePtr> sprites;
    for (int i = 0; i < Count; ++i) {
        sprites.push_back(Sprite::Painted(1000, 1000, [&] {
            ++paintings;
            return Image(1000, 1000, Pixel::From(Red));
        }));
    }
    bool isShown = true;
    OnOverlay([&](DrawList& list) {
        for (const SpritePtr& sprite : isShown ? sprites : std::vector<SpritePtr>()) {
            list.AddQuad({.sprite = sprite.get()}, Square({0, 0, 0}, 20));
        }
    });
    for (int frame = 1; frame <= 2 * Count; ++frame) {
        renderer.Draw();
        // A new sprite is painted on each of frames 1 to 5. After that the count stands still:
        // pictures on screen are kept even though all five together take more than the room.
        EXPECT_EQ(paintings, std::min(frame, Count));
    }

    isShown = false;
    for (int frame = 0; frame < Count; ++frame) {
        renderer.Draw();
    }
    isShown = true;
    EXPECT_THAT(ColorAt(renderer.Capture(), 10, 10), Is(Red));
    // While hidden, two of the five had to make way and three were kept. Capture paints both
    // missing ones at once, unlike Draw, which spreads them over frames.
    EXPECT_EQ(paintings, Count + 2);
}

TEST_F(RendererTest, ExpectedPicturesArePaintedAheadOnFramesThatPaintNothingElse) {
    std::vector<std::size_t> painted;
    const auto picture = [&](std::size_t index) {
        return Sprite::Painted(300, 300, [&painted, index] {
            painted.push_back(index);
            return Image(300, 300, Pixel::From(Green));
        });
    };
    const SpritePtr shown = picture(0);
    const SpritePtr first = picture(1);
    const SpritePtr second = picture(2);
    SpritePtr gone = Sprite::Painted(300, 300, [] { return Image(300, 300); });
    Use<RenderScene>().Expect(first);
    Use<RenderScene>().Expect(gone);
    Use<RenderScene>().Expect(second);
    // Given up before any frame is drawn, so painting ahead has to get past an entry whose sprite
    // the test no longer holds, and still reach the ones on either side.
    gone.reset();
    const Sprite* onScreen = shown.get();
    OnOverlay([&](DrawList& list) { list.AddQuad({.sprite = onScreen}, Square({0, 0, 0}, 20)); });

    // The first frame paints what it shows; later ones the pictures expected, the last first.
    renderer.Draw();
    EXPECT_EQ(painted, (std::vector<std::size_t>{0}));
    for (int frame = 0; frame < 10; ++frame) {
        renderer.Draw();
    }
    // Sprite 2 was expected after sprite 1 and comes first. Sprite 0 was painted because it was on
    // screen.
    EXPECT_EQ(painted, (std::vector<std::size_t>{0, 2, 1}));
    onScreen = first.get();
    EXPECT_THAT(ColorAt(renderer.Capture(), 10, 10), Is(Green));
    // Showing a picture painted ahead uses what is there, without a fourth painting.
    EXPECT_EQ(painted.size(), 3);
}

TEST_F(RendererTest, ExpectedIconsArePaintedAheadSomeAFrameAndNotAgainWhenTheScreenShowsThemAll) {
    constexpr std::size_t Count = 40;
    std::vector<std::size_t> painted;
    std::vector<SpritePtr> icons;
    for (std::size_t i = 0; i < Count; ++i) {
        icons.push_back(Sprite::Painted(100, 100, [&painted, i] {
            painted.push_back(i);
            return Image(100, 100, Pixel::From(i % 2 ? Green : Blue));
        }));
        Use<RenderScene>().Expect(icons.back());
    }
    bool isShown = false;
    OnOverlay([&](DrawList& list) {
        for (std::size_t i = 0; isShown && i < Count; ++i) {
            // Ten icons to a row, each 10 wide: icon 0 lies at the bottom left and is blue, icon
            // 39 at (90, 30) and is green.
            list.AddQuad({.sprite = icons[i].get()}, Square({i % 10 * 10.0F, i / 10 * 10.0F, 0}, 10));
        }
    });

    renderer.Draw();
    renderer.Draw();
    ASSERT_GT(painted.size(), 1);
    // Small pictures may share a frame, but two frames must not take all forty, or a long list
    // would hold up the screen.
    EXPECT_LT(painted.size(), Count);
    EXPECT_EQ(painted.front(), Count - 1) << "the last expected first";
    for (int frame = 0; frame < 10; ++frame) {
        renderer.Draw();
    }
    EXPECT_EQ(painted.size(), Count);
    isShown = true;
    const Image picture = renderer.Capture();
    EXPECT_EQ(painted.size(), Count);
    EXPECT_THAT(ColorAt(picture, 5, 5), Is(Blue));
    EXPECT_THAT(ColorAt(picture, 95, 35), Is(Green));
}

TEST_F(RendererTest, TheSpritesOfAnEffectAndOfASpriteInTheWorldArePaintedAheadBeforeTheyFirstShow) {
    int paintings = 0;
    const auto sprite = [&paintings] {
        return Sprite::Painted(64, 64, [&paintings] {
            ++paintings;
            return Image(64, 64, Pixel::From(Green));
        });
    };
    // Nothing here calls Expect: adding the effect and the sign to the world must be enough to
    // have their sprites painted.
    auto& effect = NewObject().Add<ParticleSystem>(
        ParticleSettings{.burst = 1, .lifetime = 5, .speed = 0, .size = 40, .sprite = sprite()});
    effect.transform.SetPosition({25, 50, 0});
    auto& sign = NewObject().Add<SpriteRenderer>(sprite(), Vec2(40));
    sign.transform.SetPosition({75, 50, 0});
    // Inactive, and the effect has not been played yet, so neither sprite is in sight during the
    // first two frames. Both paintings can only have been done ahead.
    sign.object.SetActive(false);

    renderer.Draw();
    renderer.Draw();
    EXPECT_EQ(paintings, 2);
    effect.Play();
    sign.object.SetActive(true);
    RunFrames();
    const Image picture = renderer.Capture();
    EXPECT_THAT(ColorAt(picture, 25, 50), Is(Green));
    EXPECT_THAT(ColorAt(picture, 75, 50), Is(Green));
    EXPECT_EQ(paintings, 2);
}

TEST_F(RendererTest, PicturesPaintedAheadWholeTakeOnlyAShareOfTheRoomAndAreNotLetGoBeforeTheyShow) {
    // More than the room for pictures holds, so some have to make way.
    constexpr std::size_t Count = 40;
    std::vector<int> paintings(Count);
    std::vector<SpritePtr> pictures;
    for (std::size_t i = 0; i < Count; ++i) {
        pictures.push_back(Sprite::Painted(300, 300, [&paintings, i] {
            ++paintings[i];
            return Image(300, 300, Pixel::From(Green));
        }));
        Use<RenderScene>().Expect(pictures.back());
    }
    std::size_t shown = Count;
    OnOverlay([&](DrawList& list) {
        if (shown < Count) {
            list.AddQuad({.sprite = pictures[shown].get()}, Square({0, 0, 0}, 20));
        }
    });

    // Twice as many frames as pictures, so even one painting a frame would get through them all.
    // That fewer than 20 are painted is due to the share of the room, not to lack of time.
    for (int frame = 0; frame < 2 * static_cast<int>(Count); ++frame) {
        renderer.Draw();
    }
    const int ahead = std::accumulate(paintings.begin(), paintings.end(), 0);
    EXPECT_GT(ahead, 4);
    EXPECT_LT(ahead, static_cast<int>(Count) / 2);
    EXPECT_EQ(paintings.back(), 1) << "the last expected first";
    // Shown one after the other, each is painted once: those painted ahead were kept, the rest are painted now.
    for (shown = 0; shown < Count; ++shown) {
        renderer.Draw();
        renderer.Draw();
    }
    // A count of 2 would mean that a picture painted ahead was let go before its turn, and 0 that
    // one was never painted even as it showed.
    EXPECT_THAT(paintings, testing::Each(1));
}

TEST_F(RendererTest, APictureExpectedSoonIsPaintedAheadFirstAndKeptEvenWhenTheShareOfTheRoomIsTaken) {
    std::vector<int> painted;
    int made = 0;
    const auto picture = [&] {
        // The number is taken when the sprite is made, not when it is painted: the backdrop is 0,
        // the offer 1, the cards 2 to 41. The log then gives the order of painting in those terms.
        return Sprite::Painted(300, 300, [&painted, id = made++] {
            painted.push_back(id);
            return Image(300, 300, Pixel::From(Green));
        });
    };
    const SpritePtr backdrop = picture();
    const SpritePtr offer = picture();
    Use<RenderScene>().ExpectSoon(backdrop);
    Use<RenderScene>().ExpectSoon(offer);
    // Enough to take all the share that pictures painted ahead whole may have, expected after the offer.
    std::vector<SpritePtr> cards;
    for (int i = 0; i < 40; ++i) {
        cards.push_back(picture());
        Use<RenderScene>().Expect(cards.back());
    }
    // Shared with a screen built later.
    Use<RenderScene>().Expect(backdrop);
    for (int frame = 0; frame < 3; ++frame) {
        renderer.Draw();
    }
    EXPECT_EQ(painted, (std::vector<int>{1, 0})) << "the last expected soon first, then the rest of them";
    for (int frame = 0; frame < 80; ++frame) {
        renderer.Draw();
    }
    ASSERT_TRUE(ExpectedNow().empty());
    ASSERT_LT(painted.size(), cards.size()) << "some cards are forgotten unpainted";

    const SpritePtr later = picture();
    const SpritePtr nextOffer = picture();
    Use<RenderScene>().Expect(later);
    Use<RenderScene>().ExpectSoon(nextOffer);
    renderer.Draw();
    renderer.Draw();
    // The last sprite made is the next offer, 43. It must be painted although the cards have used
    // up the share, which the one made before it, 42, may not exceed.
    EXPECT_EQ(painted.back(), made - 1) << "the share is taken, but not for what is about to show";
    // Kept while the room overflows with the cards, shown one after the other.
    const Sprite* shown = nullptr;
    OnOverlay([&](DrawList& list) { list.AddQuad({.sprite = shown}, Square({0, 0, 0}, 20)); });
    for (const SpritePtr& card : cards) {
        shown = card.get();
        renderer.Draw();
        renderer.Draw();
    }
    const std::size_t paintings = painted.size();
    // All three are shown after forty cards have passed through the room. An unchanged count means
    // that not one of them had to be painted again.
    for (const Sprite* offered : {backdrop.get(), offer.get(), nextOffer.get()}) {
        shown = offered;
        EXPECT_THAT(ColorAt(renderer.Capture(), 10, 10), Is(Green));
    }
    EXPECT_EQ(painted.size(), paintings);
    EXPECT_EQ(std::ranges::count(painted, made - 2), 0) << "the one expected later is forgotten";
}

TEST_F(RendererTest, ALateFrameStillPaintsAheadAfterALightFrameButNotAfterAHeavyOne) {
    int paintings = 0;
    const auto icon = [&] {
        return Sprite::Painted(10, 10, [&paintings] {
            ++paintings;
            return Image(10, 10);
        });
    };
    double busyFor = 0;
    OnOverlay([&](DrawList& /*list*/) { KeepThreadBusyFor(busyFor); });
    // Each frame comes later than a quick machine would draw them, as on a busy one.
    const auto lateFrame = [&] {
        // Sleeping makes the frame late by the clock on the wall but costs the thread no processor
        // time, so the frame before still counts as light.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        renderer.Draw();
    };

    const SpritePtr afterLight = icon();
    renderer.Draw();
    Use<RenderScene>().Expect(afterLight);
    lateFrame();
    EXPECT_EQ(paintings, 1);

    busyFor = 12;
    const SpritePtr afterHeavy = icon();
    // This heavy frame has to come before the icon is expected. Whether a frame paints ahead
    // depends on how busy the one before it was, so after the light frame above the icon might be
    // painted at once.
    lateFrame();
    Use<RenderScene>().Expect(afterHeavy);
    lateFrame();
    EXPECT_EQ(paintings, 1);
}

TEST_F(RendererTest, ASpriteExpectedForGoodIsExpectedAgainAfterEachSceneLoadAndEverySpriteOnlyOnce) {
    Use<Scenes>().Register(1, "One", [](SceneObject& /*root*/) {});
    const SpritePtr logo = Sprite::FromImage(Image(4, 4));
    const SpritePtr card = Sprite::FromImage(Image(4, 4));
    const SpritePtr icon = Sprite::FromImage(Image(4, 4));
    Use<RenderScene>().ExpectForGood(logo);
    Use<RenderScene>().Expect(card);
    Use<RenderScene>().Expect(icon);
    Use<RenderScene>().Expect(card);
    // Expecting the card a second time moves it behind the icon instead of listing it twice.
    EXPECT_EQ(ExpectedNow(), (std::vector<SpritePtr>{logo, icon, card})) << "asked for again, it comes last";

    for (int load = 0; load < 2; ++load) {
        // Emptied by hand, so that the logo can only be back in the list because the load put it
        // there. Going round twice shows that this holds for later loads too.
        Use<RenderScene>().ExpectedSprites().clear();
        Use<Scenes>().Load(1);
        // Load only asks for the scene; it is this call that carries out the change.
        Use<Scenes>().LoadPending();
        Use<RenderScene>().Expect(icon);
        EXPECT_EQ(ExpectedNow(), (std::vector<SpritePtr>{logo, icon}));
    }
}

TEST_F(RendererTest, APictureExpectedForGoodIsNotLetGoForRoomBetweenTwoShowsNorTakesTheRoomOfOthers) {
    int logoPaintings = 0;
    int paintings = 0;
    // The logo has 640,000 pixels and the three pictures 3 million together, so the logo is what
    // takes the sum past the room.
    const SpritePtr logo = Sprite::Painted(800, 800, [&] {
        ++logoPaintings;
        return Image(800, 800, Pixel::From(Green));
    });
    // Three of these fit the room for pictures, but not with the logo beside them.
    std::vector<SpritePtr> pictures;
    for (int i = 0; i < 3; ++i) {
        pictures.push_back(Sprite::Painted(1000, 1000, [&] {
            ++paintings;
            return Image(1000, 1000, Pixel::From(Red));
        }));
    }
    Use<RenderScene>().ExpectForGood(logo);
    std::vector<const Sprite*> shown{logo.get()};
    OnOverlay([&](DrawList& list) {
        for (const Sprite* sprite : shown) {
            list.AddQuad({.sprite = sprite}, Square({0, 0, 0}, 20));
        }
    });
    const auto showFor = [&](std::vector<const Sprite*> sprites, int frames) {
        shown = std::move(sprites);
        for (int frame = 0; frame < frames; ++frame) {
            renderer.Draw();
        }
    };
    const std::vector<const Sprite*> all{pictures[0].get(), pictures[1].get(), pictures[2].get()};
    showFor({logo.get()}, 1);
    // Ten frames without the logo give it every chance to be let go while the pictures fill the
    // room. The next ten do the same to the pictures while the logo shows.
    showFor(all, 10);
    showFor({logo.get()}, 10);
    showFor(all, 1);
    EXPECT_EQ(logoPaintings, 1);
    // Three paintings in all: the pictures were kept as well, so keeping the logo did not cost any
    // of them its place.
    EXPECT_EQ(paintings, 3);
}

TEST_F(RendererTest, APictureExpectedSoonThatWasPaintedLongBeforeIsNotLetGoForRoomBeforeItShows) {
    int offerPaintings = 0;
    const SpritePtr offer = Sprite::Painted(600, 600, [&] {
        ++offerPaintings;
        return Image(600, 600, Pixel::From(Green));
    });
    // Together with the offer more than the room for pictures holds, so one has to make way as the last shows.
    std::vector<SpritePtr> pictures;
    for (int i = 0; i < 5; ++i) {
        // Five of 640,000 pixels and the offer's 360,000 come to 3.56 million.
        pictures.push_back(Sprite::Painted(800, 800, [] { return Image(800, 800, Pixel::From(Red)); }));
    }
    const Sprite* shown = offer.get();
    OnOverlay([&](DrawList& list) { list.AddQuad({.sprite = shown}, Square({0, 0, 0}, 20)); });

    renderer.Draw();
    ASSERT_EQ(offerPaintings, 1);
    // The offer is already painted, so there is nothing to do ahead. The call still matters, as it
    // marks the picture as one to keep until it shows.
    Use<RenderScene>().ExpectSoon(offer);
    for (const SpritePtr& picture : pictures) {
        // Each picture in turn becomes the most recent one, which leaves the offer unseen for
        // longer than any other by the time the last needs room.
        shown = picture.get();
        renderer.Draw();
        renderer.Draw();
    }
    shown = offer.get();
    EXPECT_THAT(ColorAt(renderer.Capture(), 10, 10), Is(Green));
    EXPECT_EQ(offerPaintings, 1) << "the stalest picture, but about to show";
}

TEST_F(RendererTest, WhatTheWorldShowedIsNotLetGoForRoomWhileACardHidesTheWholeWorld) {
    int signPaintings = 0;
    auto& sign = NewObject().Add<SpriteRenderer>(Sprite::Painted(600, 600,
                                                                 [&] {
                                                                     ++signPaintings;
                                                                     return Image(600, 600, Pixel::From(Green));
                                                                 }),
                                                 Vec2(40));
    sign.transform.SetPosition({50, 50, 0});
    // Together with the sign more than the room for pictures holds, so one has to make way as the last shows.
    std::vector<SpritePtr> pictures;
    for (int i = 0; i < 5; ++i) {
        pictures.push_back(Sprite::Painted(800, 800, [] { return Image(800, 800, Pixel::From(Red)); }));
    }
    const SpritePtr card = Sprite::FromImage(Image(4, 4, Pixel::From(Blue)));
    const Sprite* onCard = nullptr;
    OnOverlay([&](DrawList& list) {
        if (onCard) {
            // Opaque and as large as the screen, the card hides the whole world, so the world is
            // skipped and the sign is not drawn. Its picture must not be taken for one out of use
            // on that account.
            list.AddQuad({.sprite = card.get()}, Square({0, 0, 0}, Side));
            list.AddQuad({.sprite = onCard}, Square({0, 0, 0}, 20));
        }
    });

    renderer.Draw();
    ASSERT_EQ(signPaintings, 1);
    for (const SpritePtr& picture : pictures) {
        onCard = picture.get();
        renderer.Draw();
        renderer.Draw();
    }
    // The card closes and the world comes back into sight in this very frame, with no time to
    // paint the sign ahead.
    onCard = nullptr;
    EXPECT_THAT(ColorAt(renderer.Capture(), 50, 50), Is(Green));
    EXPECT_EQ(signPaintings, 1) << "the stalest picture, but in sight as the card closes";
}

/// Paints green rows and notes how many pixels each part painted.
class GreenRows final : public RowPainting {
public:
    // Hides the screen's constant of the same name within the class. The sheet is 400 pixels
    // square.
    static constexpr int Side = 400;

    explicit GreenRows(std::vector<int>& parts) : _parts(parts) {}

    bool PaintRows(int pixels) override {
        // Turns the allowance of pixels into whole rows, at least one, so that each call gets
        // further: 1000 pixels give 2 rows, 100 still give 1. The end is capped at the last row.
        const int end = std::min(Side, _nextRow + std::max(1, pixels / Side));
        std::fill(_image.pixels.begin() + _nextRow * Side, _image.pixels.begin() + end * Side, Pixel::From(Green));
        // Must follow the fill, which still needs the old row. The exchange moves on to the next
        // part and yields the old row, so from row 10 to 12 it notes 800 pixels.
        _parts.push_back((end - std::exchange(_nextRow, end)) * Side);
        return _nextRow == Side;
    }

    // Moves the picture out, so it can be taken once, after PaintRows has returned true.
    Image Take() override { return std::move(_image); }

private:
    // Belongs to the test, so the notes outlast the painter and those of several sheets add up in
    // one list.
    std::vector<int>& _parts;
    Image _image{Side, Side};
    int _nextRow = 0;
};

TEST_F(RendererTest, ALargeSheetIsPaintedAheadInPartsAndFinishedAtOnceIfShownBeforeItIsWhole) {
    int starts = 0;
    std::vector<int> parts;
    const auto sheet = [&] {
        return Sprite::PaintedInRows(GreenRows::Side, GreenRows::Side, [&] {
            ++starts;
            return std::make_unique<GreenRows>(parts);
        });
    };
    const Sprite* onScreen = nullptr;
    OnOverlay([&](DrawList& list) {
        if (onScreen) {
            list.AddQuad({.sprite = onScreen}, Square({0, 0, 0}, 20));
        }
    });
    constexpr int Pixels = GreenRows::Side * GreenRows::Side;
    const auto painted = [&] { return std::accumulate(parts.begin(), parts.end(), 0); };

    const SpritePtr ahead = sheet();
    Use<RenderScene>().Expect(ahead);
    renderer.Draw();
    for (int frame = 0; frame < 10; ++frame) {
        renderer.Draw();
    }
    EXPECT_EQ(starts, 1);
    EXPECT_GT(parts.size(), 1);
    // The parts add up to exactly 160,000 pixels, so no row was left out and none painted twice.
    EXPECT_EQ(painted(), Pixels);
    onScreen = ahead.get();
    EXPECT_THAT(ColorAt(renderer.Capture(), 10, 10), Is(Green));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(painted(), Pixels);

    const SpritePtr partWay = sheet();
    Use<RenderScene>().Expect(partWay);
    renderer.Draw();
    EXPECT_EQ(starts, 2);
    // One frame has begun the second sheet but not finished it, which the rest of the test relies
    // on.
    EXPECT_LT(painted(), 2 * Pixels);
    onScreen = partWay.get();
    EXPECT_THAT(ColorAt(renderer.Capture(), 10, 10), Is(Green));
    // Showing the unfinished sheet goes on with the painter already at work. A fresh start would
    // raise the count to 3 and paint the first rows again.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(painted(), 2 * Pixels);
}

/// Two steps, as a picture of a model is drawn and then read back; notes the frame of each step.
class TwoSteps final : public RowPainting {
public:
    explicit TwoSteps(std::vector<int>& steps, const int& frame) : _steps(steps), _frame(frame) {}

    bool PaintRows(int /*pixels*/) override {
        // The allowance of pixels is ignored, since a step can't be divided. Calls after the
        // second step note nothing and go on reporting that the picture is done.
        if (_done < 2) {
            _steps.push_back(_frame);
            ++_done;
        }
        return _done == 2;
    }

    Image Take() override { return Image(300, 300, Pixel::From(Green)); }

private:
    std::vector<int>& _steps;
    // Refers to the test's own counter, so each step is noted under the frame being drawn, not the
    // one in which the painter was made.
    const int& _frame;
    int _done = 0;
};

TEST_F(RendererTest, PicturesOfModelsArePaintedAheadOneStepAFrameAndOnlyWithinTheShareOfTheRoom) {
    int frame = 0;
    std::vector<int> steps;
    std::vector<SpritePtr> cards;
    for (int i = 0; i < 40; ++i) {
        cards.push_back(Sprite::PaintedInSteps(300, 300, [&] { return std::make_unique<TwoSteps>(steps, frame); }));
        Use<RenderScene>().Expect(cards.back());
    }
    // Counts with the outer variable, as the painters read the frame's number from it.
    for (; frame < 100; ++frame) {
        renderer.Draw();
    }
    ASSERT_TRUE(ExpectedNow().empty());
    EXPECT_GT(steps.size(), 8);
    // Each picture takes two steps, so more than 8 and fewer than 40 steps mean between 4 and 20
    // pictures, the same bounds as for the forty painted whole.
    EXPECT_LT(steps.size(), cards.size()) << "no more than the share, as for pictures painted whole";
    EXPECT_EQ(steps.size() % 2, 0) << "each one begun is finished";
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_LT(steps[i - 1], steps[i]) << "one step a frame";
    }
    // Those painted ahead are kept: showing them paints nothing.
    const std::size_t ahead = steps.size();
    const Sprite* shown = nullptr;
    OnOverlay([&](DrawList& list) { list.AddQuad({.sprite = shown}, Square({0, 0, 0}, 20)); });
    // The last card was expected last and so was painted first, which makes it certain to be among
    // those done ahead.
    shown = cards.back().get();
    EXPECT_THAT(ColorAt(renderer.Capture(), 10, 10), Is(Green));
    EXPECT_EQ(steps.size(), ahead);
}

TEST_F(RendererTest, PicturesOfModelsShownBeforeTheyWerePaintedAreReadBackAFrameAfterTheyAreDrawn) {
    int frame = 0;
    std::vector<int> first;
    std::vector<int> second;
    const SpritePtr one = Sprite::PaintedInSteps(300, 300, [&] { return std::make_unique<TwoSteps>(first, frame); });
    const SpritePtr other = Sprite::PaintedInSteps(300, 300, [&] { return std::make_unique<TwoSteps>(second, frame); });
    std::vector<const Sprite*> shown{one.get(), other.get()};
    OnOverlay([&](DrawList& list) {
        for (const Sprite* sprite : shown) {
            list.AddQuad({.sprite = sprite}, Square({0, 0, 0}, 20));
        }
    });
    for (; frame < 4; ++frame) {
        renderer.Draw();
    }
    EXPECT_EQ(first, (std::vector<int>{0, 1})) << "drawn as it shows, read back on the next frame";
    // Both are wanted from frame 0, but the second waits. On frame 1 the first is read back and
    // the second drawn, and on frame 2 the second is read back.
    EXPECT_EQ(second, (std::vector<int>{1, 2})) << "begun as the one before is finished";

    // One that stops showing makes way after a frame, and outside a paced frame a picture is painted whole.
    std::vector<int> third;
    std::vector<int> fourth;
    const SpritePtr hidden = Sprite::PaintedInSteps(300, 300, [&] { return std::make_unique<TwoSteps>(third, frame); });
    const SpritePtr next = Sprite::PaintedInSteps(300, 300, [&] { return std::make_unique<TwoSteps>(fourth, frame); });
    shown = {hidden.get()};
    // Drawn on frame 4, the hidden picture has one step behind it when it leaves the screen.
    renderer.Draw();
    shown = {next.get()};
    for (++frame; frame < 8; ++frame) {
        renderer.Draw();
    }
    // It still holds its turn during frame 5, so the next picture can begin only on frame 6 and is
    // read back on frame 7.
    EXPECT_EQ(fourth, (std::vector<int>{6, 7}));
    shown = {hidden.get()};
    EXPECT_THAT(ColorAt(renderer.Capture(), 10, 10), Is(Green));
    // The work of frame 4 was dropped when it made way. Shown again, the picture starts afresh,
    // and Capture takes both steps in the same frame, 8. Had it carried on, there would be a
    // single 8.
    EXPECT_EQ(third, (std::vector<int>{4, 8, 8}));
}

TEST_F(RendererTest, APictureOfAModelBegunAsItShowsIsNotBegunAgainAheadWhileItIsExpected) {
    int frame = 0;
    std::vector<int> steps;
    const SpritePtr card = Sprite::PaintedInSteps(300, 300, [&] { return std::make_unique<TwoSteps>(steps, frame); });
    const Sprite* shown = nullptr;
    OnOverlay([&](DrawList& list) {
        if (shown) {
            list.AddQuad({.sprite = shown}, Square({0, 0, 0}, 20));
        }
    });
    // A quick frame, so that the next one has time over for painting ahead.
    renderer.Draw();
    Use<RenderScene>().Expect(card);
    // Expected and shown at once, it could be begun from either side. Two painters at work would
    // leave more than two notes.
    shown = card.get();
    for (++frame; frame < 4; ++frame) {
        renderer.Draw();
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2})) << "drawn once as it shows, and read back on the next frame";
}

TEST_F(RendererTest, WhatIsExpectedSoonAsASceneLoadsIsPaintedInItsFirstFrameThoughTheFramesAreHeavy) {
    std::vector<int> painted;
    const auto picture = [&](int id) {
        return Sprite::Painted(300, 300, [&painted, id] {
            painted.push_back(id);
            return Image(300, 300, Pixel::From(Green));
        });
    };
    const SpritePtr offer = picture(1);
    const SpritePtr icon = Sprite::Painted(50, 50, [&painted] {
        painted.push_back(2);
        return Image(50, 50, Pixel::From(Green));
    });
    const SpritePtr later = picture(3);
    Use<Scenes>().Register(1, "Table", [&](SceneObject& /*root*/) {
        Use<RenderScene>().ExpectSoon(icon);
        Use<RenderScene>().ExpectSoon(offer);
    });
    const Sprite* shown = nullptr;
    OnOverlay([&](DrawList& list) {
        // Spins in each frame whether or not anything is shown, so no frame leaves time over.
        KeepThreadBusyFor(12);
        if (shown) {
            list.AddQuad({.sprite = shown}, Square({0, 0, 0}, 20));
        }
    });
    // Heavy and late, so that nothing is painted ahead.
    const auto heavyFrame = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        renderer.Draw();
    };
    heavyFrame();
    Use<Scenes>().Load(1);
    Use<Scenes>().LoadPending();
    heavyFrame();
    // Both are painted in a single heavy frame, the offer first because the scene asked for it
    // after the icon.
    EXPECT_EQ(painted, (std::vector<int>{1, 2})) << "the last expected soon first";
    Use<RenderScene>().ExpectSoon(later);
    heavyFrame();
    heavyFrame();
    EXPECT_EQ(painted, (std::vector<int>{1, 2})) << "only the first frame of a scene paints without time over";

    shown = offer.get();
    EXPECT_THAT(ColorAt(renderer.Capture(), 10, 10), Is(Green));
    // The offer comes from what the first frame painted. The later picture, 3, is still unpainted.
    EXPECT_EQ(painted.size(), 2);
}

TEST_F(RendererTest, TheWorldIsSkippedOnlyUnderAnOverlayThatHidesAllOfIt) {
    AddCard({50, 50, 0}, 100, Material::Unlit(Blue));
    float side = Side;
    SpritePtr sprite = Sprite::FromImage(Image(4, 4, Pixel::From(Red)));
    OnOverlay([&](DrawList& list) { list.AddQuad({.sprite = sprite.get()}, Square({0, 0, 0}, side)); });
    EXPECT_THAT(ColorAt(renderer.Capture(), 50, 50), Is(Red));
    // The one call is the overlay's quad. A second would mean that the blue card was drawn as
    // well.
    EXPECT_EQ(renderer.Stats().drawCalls, 1);

    // A strip 2 pixels wide at the right and the top is left uncovered, enough for the world to be
    // needed again.
    side = Side - 2;
    renderer.Capture();
    EXPECT_GT(renderer.Stats().drawCalls, 1);

    side = Side;
    // Covers everything, but half clear, so the world shows through and must be drawn.
    sprite = Sprite::FromImage(Image(4, 4, Pixel::From(Red.WithAlpha(0.5F))));
    renderer.Capture();
    EXPECT_GT(renderer.Stats().drawCalls, 1);
}

TEST_F(RendererTest, APanelsPlainMiddleHidesTheWorldAsAnOpaqueSpriteDoes) {
    AddCard({50, 50, 0}, 100, Material::Unlit(Blue));
    // Clear corners and edges, an opaque middle of one colour.
    Image image(4, 4, Pixel::From(Red.WithAlpha(0)));
    for (int y = 1; y < 3; ++y) {
        for (int x = 1; x < 3; ++x) {
            image.At(x, y) = Pixel::From(Red);
        }
    }
    const SpritePtr panel = Sprite::FromImage(image, {1, 1, 1, 1});
    float alpha = 1;
    OnOverlay([&](DrawList& list) {
        Quad middle = Square({0, 0, 0}, Side, White.WithAlpha(alpha));
        for (QuadVertex& corner : middle) {
            // Narrows the uv to 0.25 to 0.75, which in an image 4 wide is texels 1 and 2, the
            // opaque middle. The sprite as a whole has clear pixels, so the renderer must judge by
            // the part the quad shows.
            corner.uv = 0.25F + corner.uv * 0.5F;
        }
        list.AddQuad({.sprite = panel.get()}, middle);
    });
    EXPECT_THAT(ColorAt(renderer.Capture(), 50, 50), Is(Red));
    EXPECT_EQ(renderer.Stats().drawCalls, 1);

    // The texels are as opaque as before; now the quad's own colour lets the world through.
    alpha = 0.5F;
    renderer.Capture();
    EXPECT_GT(renderer.Stats().drawCalls, 1);
}

TEST_F(RendererTest, TheWorldUnderAnOpaquePartOfTheOverlayIsLeftOutWithoutChangingTheSmoothedEdgesBeside) {
    renderer.SetQuality(RenderQuality::Software());
    AddCard({50, 50, 0}, 60, Material::Unlit(Red)).transform.SetLocalRotation(Euler(0, 0, 15));
    // Over the left half, with its edge across the card's slanted edges.
    float alpha = 1;
    OnOverlay([&](DrawList& list) {
        const auto at = [&](float x, float y) { return QuadVertex{{x, y, 0}, {}, White.WithAlpha(alpha)}; };
        list.AddQuad({}, {at(0, 0), at(0, Side), at(Side / 2.0F, Side), at(Side / 2.0F, 0)});
    });
    const Image hiding = renderer.Capture();
    // All but opaque, it hides nothing from the pass below, and looks the same to within a step of colour.
    alpha = 0.998F;
    const Image showing = renderer.Capture();
    ASSERT_EQ(hiding.pixels.size(), showing.pixels.size());
    int unlike = 0;
    for (std::size_t i = 0; i < hiding.pixels.size(); ++i) {
        const Vec4 a = Vec4(hiding.pixels[i].r, hiding.pixels[i].g, hiding.pixels[i].b, hiding.pixels[i].a);
        const Vec4 b = Vec4(showing.pixels[i].r, showing.pixels[i].g, showing.pixels[i].b, showing.pixels[i].a);
        // A pixel counts as unlike when one of its channels differs by more than 1 step of 255,
        // which is all the slightly clear overlay may cause.
        unlike += glm::any(glm::greaterThan(glm::abs(a - b), Vec4(1))) ? 1 : 0;
    }
    EXPECT_EQ(unlike, 0);
    EXPECT_THAT(ColorAt(hiding, 25, 50), Is(White));
}

TEST_F(RendererTest, AMeshWhollyUnderAnOpaquePartOfTheOverlayIsNotSentButOneThatReachesOutIs) {
    renderer.SetQuality(RenderQuality::Software());
    AddCard({20, 50, 0}, 10, Material::Unlit(Red));
    // Within the overlay but for the margin that the edge filter reads, and across its edge.
    AddCard({44, 20, 0}, 10, Material::Unlit(Green));
    AddCard({50, 80, 0}, 10, Material::Unlit(Blue));
    float alpha = 1;
    OnOverlay([&](DrawList& list) {
        const auto at = [&](float x, float y) { return QuadVertex{{x, y, 0}, {}, White.WithAlpha(alpha)}; };
        list.AddQuad({}, {at(0, 0), at(0, Side), at(Side / 2.0F, Side), at(Side / 2.0F, 0)});
    });
    const Image hiding = renderer.Capture();
    const int sent = renderer.Stats().triangles;
    alpha = 0.998F;
    renderer.Capture();
    // Of the three cards only the first, from x 15 to 25, lies far enough inside to be left out.
    EXPECT_EQ(renderer.Stats().triangles - sent, 2) << "only the hidden card's two triangles are left out";
    EXPECT_THAT(ColorAt(hiding, 52, 80), Is(Blue));
    EXPECT_THAT(ColorAt(hiding, 20, 50), Is(White));
}

TEST_F(RendererTest, WhatTheOverlayDrawsBeforeAnOpaquePanelIsLeftOutUnderItButNotWhatComesAfter) {
    AddCard({50, 50, 0}, 100, Material::Unlit(Blue));
    // A sprite, so that it is drawn apart from the plain panel and what is on it.
    const SpritePtr veil = Sprite::FromImage(Image(4, 4, Pixel::From(Red.WithAlpha(0.5F))));
    OnOverlay([&](DrawList& list) {
        // The veil covers the whole screen and the panel only its left half, so on the right the
        // veil must still tint the blue: half red, half blue.
        list.AddQuad({.sprite = veil.get()}, Square({0, 0, 0}, Side));
        const auto at = [&](float x, float y) { return QuadVertex{{x, y, 0}, {}, White}; };
        list.AddQuad({}, {at(0, 0), at(0, Side), at(Side / 2.0F, Side), at(Side / 2.0F, 0)});
        // Drawn after the panel, it lies on top and must stay, although the panel covers its place
        // too.
        list.AddQuad({}, Square({20, 40, 0}, 10, Green));
    });
    const Image picture = renderer.Capture();
    EXPECT_THAT(ColorAt(picture, 75, 50), Is({0.5F, 0, 0.5F, 1}));
    EXPECT_THAT(ColorAt(picture, 25, 30), Is(White));
    EXPECT_THAT(ColorAt(picture, 25, 45), Is(Green));
}

TEST_F(RendererTest, SmoothingBlendsASlantedEdgeAndLeavesPlainAreasAlone) {
    AddCard({50, 50, 0}, 60, Material::Unlit(Red)).transform.SetLocalRotation(Euler(0, 0, 15));
    const auto countColors = [&](const RenderQuality& quality) {
        renderer.SetQuality(quality);
        const Image picture = renderer.Capture();
        EXPECT_THAT(ColorAt(picture, 50, 60), Is(Red));
        std::set<int> reds;
        for (const Pixel& pixel : picture.pixels) {
            reds.insert(pixel.r);
        }
        return reds.size();
    };
    // Without smoothing the red channel has two values, that of the card and that of the
    // background. The slanted edge adds values in between only once it is smoothed.
    EXPECT_EQ(countColors({}), 2U);
    EXPECT_GT(countColors(RenderQuality::Software()), 4U);
}

TEST_F(RendererTest, APictureHasStraightAlphaAndMayBeTakenInTheMiddleOfAFrame) {
    const std::array parts{StudioMesh{Card(), Mat4(1), Material::Transparent(Red.WithAlpha(0.5F), Shading::Unlit)}};
    // The view reaches from y -1.5 to 0.5 and the card from -0.5 to 0.5, so the card fills the
    // upper half of the picture's height. In 32 pixels that is y 16 and up, hence the samples at
    // 24 and 8.
    const View view{.position = {0, -0.5F, -5}, .lens = {.orthographic = true, .orthographicSize = 1}};
    Image taken;
    // The painter runs while Capture is drawing the screen, so RenderPicture has to leave the
    // outer frame as it found it.
    const SpritePtr sprite = Sprite::Painted(32, 32, [&] { return taken = RenderPicture(parts, view, 32, 32); });
    OnOverlay([&](DrawList& list) { list.AddQuad({.sprite = sprite.get()}, Square({0, 0, 0}, Side)); });
    AddCard({50, 50, 0}, 100, Material::Unlit(Blue));

    const Image screen = renderer.Capture();
    // Straight alpha keeps the red at full strength beside an alpha of 0.5. Multiplied in, it
    // would read 0.5 and blend too dark on the screen.
    EXPECT_THAT(ColorAt(taken, 16, 24), Is(Red.WithAlpha(0.5F)));
    EXPECT_THAT(ColorAt(taken, 16, 8), Is({0, 0, 0, 0}));
    EXPECT_THAT(ColorAt(screen, 50, 75), Is({0.5F, 0, 0.5F, 1}));
    EXPECT_THAT(ColorAt(screen, 50, 25), Is(Blue));
}

TEST_F(RendererTest, ACamerasTextureAndAModelCanBothBeShownInTheOverlay) {
    // From here on the camera draws into the texture instead of the screen, and no longer counts
    // as the main one.
    camera.targetTexture = Texture::RenderTarget(64, 64);
    AddCard({50, 50, 0}, 100, Material::Unlit()).material->texture = Texture::FromImage(RedOverBlue());
    MeshRenderer& model = AddCard({40, 25, 0}, 20, Material::Unlit(Green));
    model.object.SetLayer(OverlayLayer);
    const SpritePtr preview = Sprite::FromTexture(camera.targetTexture);
    OnOverlay([&](DrawList& list) {
        list.AddQuad({.sprite = preview.get()}, Square({0, 0, 0}, Side));
        // The matrix acts on the model's place in the world as well as its size: the middle goes
        // from (40, 25) to (80, 50) and the side from 20 to 40. It would reach from x 60 to 100,
        // but the rectangle cuts it off at 90.
        list.AddModel(model.transform, Compose({}, {}, Vec3(2)), Rect{{0, 0}, {90, Side}});
        list.AddQuad({}, Square({70, 60, 0}, 5));
    });

    const Image picture = renderer.Capture();
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_THAT(ColorAt(picture, 10, 90), Is(Red));
    EXPECT_THAT(ColorAt(picture, 80, 40), Is(Green));
    // Within the doubled model but beyond the clip, so the lower, blue half of the camera's
    // picture shows.
    EXPECT_THAT(ColorAt(picture, 95, 40), Is(Blue)) << "clipped";
    EXPECT_THAT(ColorAt(picture, 72, 62), Is(White)) << "painted after the model";
}

} // namespace
} // namespace bw
