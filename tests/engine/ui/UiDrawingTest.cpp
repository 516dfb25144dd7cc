/*
 * Draws small canvases and checks the geometry, colours and text metrics that come out. Most tests
 * set up images, masks or text on the fixture's canvas and then build a Recording, whose
 * constructor makes the scene draw its overlay into it, so it shows the state of that moment and a
 * change needs a new one. Sizes are given in canvas units but recorded in pixels, half as large.
 * Two tests read the sprites that the scene expects instead, and the distance field test needs no
 * world.
 */
#include "engine/render/DrawList.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DistanceField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "support/Expected.h"

namespace bw {
namespace {

/// What the overlay would draw now.
class Recording final : public DrawList {
public:
    // The scene calls back into the overrides below while this constructor runs, which works
    // because the members are initialised before its body starts.
    Recording() { Use<RenderScene>().OnDrawOverlay(*this); }

    std::vector<QuadVertex> vertices;
    float area = 0;

private:
    const View& GetView() const override { return _view; }
    void AddPolygon(const QuadStyle& /*style*/, std::span<const QuadVertex> corners) override {
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        // Sums the triangles of a fan around the first corner, which gives the true area for
        // convex polygons only. Fewer than three corners add nothing.
        for (std::size_t i = 2; i < corners.size(); ++i) {
            const Vec3 hub = corners[0].position;
            area += glm::length(glm::cross(corners[i - 1].position - hub, corners[i].position - hub)) / 2;
        }
    }
    void AddMesh(const Mesh&, const Material*, const Mat4&, const Color&) override {}
    void AddModel(const Transform&, const Mat4&, const std::optional<Rect>&) override {}

    View _view;
};

class UiDrawingTest : public UiTest {
protected:
    Text& AddText(std::string_view text, Vec2 box) {
        return AddRect(canvas.object, "Text", Placement::Centered({}, box)).object.Add<Text>(text, 80.0F);
    }
};

TEST_F(UiDrawingTest, FillsCoverTheirShareOnTheRightSide) {
    UiImage& image = AddImage(canvas.object, Placement::Centered({}, {200, 200}));
    image.fillAmount = 0.25F;
    const std::pair<FillMethod, Vec2> cases[] = {
        {FillMethod::LeftToRight, {-1, 0}}, {FillMethod::RightToLeft, {1, 0}}, {FillMethod::BottomToTop, {0, -1}},
        {FillMethod::TopToBottom, {0, 1}},  {FillMethod::Clockwise, {1, 1}},   {FillMethod::Anticlockwise, {-1, 1}}};
    for (const auto& [method, side] : cases) {
        image.fillMethod = method;
        const Recording drawn;
        // The image covers 100 by 100 pixels, and a quarter of those 10,000 is 2,500.
        EXPECT_NEAR(drawn.area, 2500, 0.1F);
        for (const QuadVertex& vertex : drawn.vertices) {
            // Multiplying by the side turns "on the right side" into "not negative" on both axes.
            // An axis that the case leaves free has side 0, so it yields 0 and passes.
            const Vec2 towardsSide = (Vec2(vertex.position) - Middle) * side;
            EXPECT_GT(std::min(towardsSide.x, towardsSide.y), -0.01F);
        }
    }
}

TEST_F(UiDrawingTest, AnImageExpectsEachNewSpriteItIsGivenSoThatItCanBePaintedBeforeItShows) {
    const SpritePtr card = Sprite::FromImage(Image(4, 4));
    const SpritePtr portrait = Sprite::FromImage(Image(4, 4));
    UiImage& image = AddRect(canvas.object, "Card", Placement::Centered({}, {200, 200})).object.Add<UiImage>(card);
    image.object.SetActive(false);
    image.sprite = portrait;
    // Giving the same sprite again, or none, must add no entry, and the sprite given at
    // construction counts as the first.
    image.sprite = portrait;
    image.sprite = nullptr;
    EXPECT_EQ(ExpectedNow(), (std::vector<SpritePtr>{card, portrait}));
}

TEST_F(UiDrawingTest, APopupExpectedSoonExpectsTheSpritesOfAllItsImagesHiddenOnesToo) {
    const SpritePtr frame = Sprite::FromImage(Image(4, 4));
    const SpritePtr prize = Sprite::FromImage(Image(4, 4));
    const SpritePtr elsewhere = Sprite::FromImage(Image(4, 4));
    UiImage& popup = AddRect(canvas.object, "Popup", Placement::Centered({}, {200, 200})).object.Add<UiImage>(frame);
    SceneObject& inner = AddRect(popup.object, "Prize", Placement::Centered({}, {100, 100})).object;
    inner.Add<UiImage>(prize);
    inner.SetActive(false);
    popup.object.SetActive(false);
    AddRect(canvas.object, "Other", Placement::Centered({}, {50, 50})).object.Add<UiImage>(elsewhere);

    ExpectImagesSoon(popup.object);
    // The comparison minds the order: `elsewhere` was added last, yet stands before the two
    // sprites that are expected soon.
    EXPECT_EQ(ExpectedNow(), (std::vector<SpritePtr>{elsewhere, frame, prize}));
    std::vector<SpritePtr> soon;
    for (const auto& sprite : Use<RenderScene>().ExpectedSoon()) {
        // The scene's list does not keep sprites alive. One that had gone would lock to null and
        // fail the comparison.
        soon.push_back(sprite.lock());
    }
    EXPECT_EQ(soon, (std::vector<SpritePtr>{frame, prize}));
}

TEST_F(UiDrawingTest, MasksCutThePictureAndGroupsFadeIt) {
    SceneObject& window = AddRect(canvas.object, "Window", Placement::Centered({}, {100, 100})).object;
    window.Add<RectMask>();
    window.Add<CanvasGroup>().alpha = 0.5F;
    AddImage(window, Placement::Centered({}, {200, 200})).SetAlpha(0.5F);

    const Recording drawn;
    // The mask leaves 50 by 50 pixels of the image's 100 by 100.
    EXPECT_NEAR(drawn.area, 2500, 0.1F);
    for (const QuadVertex& vertex : drawn.vertices) {
        // The window shows the middle half of the image, so its corners lie at 0.25 and 0.75 in
        // texture space. They would stay at 0 and 1 if the mask squeezed the picture instead of
        // cutting it.
        EXPECT_THAT(glm::abs(vertex.uv - 0.5F), IsNear(Vec2(0.25F)));
        // The group's 0.5 and the image's own 0.5 multiply.
        EXPECT_FLOAT_EQ(vertex.color.a, 0.25F);
    }
}

TEST_F(UiDrawingTest, TextWrapsOrShrinksAndNeverOverflows) {
    const struct {
        const char* text;
        Vec2 box;
        int lines;
        bool shrinks;
    } cases[] = {{"CLAIM", {400, 100}, 1, false},        {"UNBREAKABLE", {200, 400}, 1, true},
                 {"DRAG TO MOVE", {420, 400}, 2, false}, {"DRAG TO MOVE", {420, 80}, 1, true},
                 {"A\n\nB", {400, 100}, 3, true},        {"", {400, 100}, 1, false}};
    Text& label = AddText("", {});
    // One label serves all cases, so a size shrunk for one text must not linger in the next. An
    // empty line counts as a line, and so does an empty text.
    for (const auto& [text, box, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        label.SetText(text);
        label.rect.SetSize(box);
        const TextBlock::Metrics& metrics = label.Measure();
        EXPECT_EQ(metrics.lineCount, lines);
        EXPECT_EQ(metrics.fontSize < 80, shrinks);
        EXPECT_LE(metrics.extent.x, box.x + 0.01F);
        EXPECT_LE(metrics.extent.y, box.y + 0.01F);
    }
}

TEST_F(UiDrawingTest, AColourTagColoursOnlyItsPartAndTakesNoRoom) {
    Text& label = AddText("A <color=#FF5700>12</color> B", {1000, 200});
    const Vec2 tagged = label.Measure().extent;
    // The two digits inside the tag have four corners each.
    EXPECT_EQ(std::ranges::count(Recording().vertices, Color::Hex(0xFF5700), &QuadVertex::color), 2 * 4);

    label.SetText("A 12 B");
    EXPECT_EQ(label.Measure().extent, tagged);
    label.SetText("<color=#FF57");
    EXPECT_GT(label.Measure().extent.x, tagged.x) << "a broken tag is shown as written";
}

TEST_F(UiDrawingTest, TheGlyphPageHoldsAllOfAsciiAndSomeIcons) {
    std::string text = "\uE8B8\uE037\uE897\uE838\uE5CD\uE5CA";
    // From '!' to '~' there are 94 characters. The space before them is left out of the count.
    for (char character = '!'; character <= '~'; ++character) {
        text += character;
    }
    // Without an outline the test counts on one quad for each glyph.
    AddText(text, {1000, 200}).style.outlineWidth = 0;
    EXPECT_EQ(Recording().vertices.size(), (6 + 94) * 4);
}

TEST(DistanceFieldTest, MeasuresFromTheOutlineWithInsideAbove) {
    const OutlineEdge square[] = {{{4, 4}, {12, 4}}, {{12, 4}, {12, 12}}, {{12, 12}, {4, 12}}, {{4, 12}, {4, 4}}};
    // Row 8 crosses the square's left edge at x = 4. Values run from 0 at 2.5 pixels outside to
    // 255 at 2.5 inside, measured at pixel centres: pixel 3 lies 0.5 outside, and (2.5 - 0.5) / 5
    // * 255 = 102.
    const std::vector<std::uint8_t> field = MakeDistanceField(square, 16, 16, 2.5F);
    EXPECT_THAT(std::span(field).subspan(8 * 16, 8), testing::ElementsAre(0, 0, 51, 102, 153, 204, 255, 255));
}

} // namespace
} // namespace bw
