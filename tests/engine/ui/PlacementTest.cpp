#include "engine/ui/GridLayout.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/UiTweens.h"

namespace bw {
namespace {

using PlacementTest = UiTest;

TEST_F(PlacementTest, ElementsFollowTheirAnchorsOnEveryScreenShape) {
    RectTransform& band = AddRect(canvas.object, "Band", Placement::TopBand(200));
    RectTransform& corner = AddRect(band.object, "Corner", Placement::At(Anchor::Right, {-100, 0}, {100, 100}));
    RectTransform& inset = AddRect(canvas.object, "Inset", Placement::Fill({.left = 40, .top = 200}));
    EXPECT_THAT(corner.transform.Position(), IsNear(Vec3(490, 910, 0))) << "right before any frame has run";

    const std::pair<Vec2Int, float> screens[] = {
        {{1200, 1600}, 1600.0F / 1920}, {{540, 1260}, 0.5F}, {{1080, 1920}, 1}};
    for (const auto& [pixels, scale] : screens) {
        Screen::SetSize(pixels);
        RunFrames();
        const Vec2 size(pixels);
        EXPECT_THAT(corner.ScreenRect().max, IsNear(size - 50 * scale, 0.01F));
        EXPECT_THAT(corner.AnchoredPosition(), IsNear(Vec2(-100, 0), 0.01F));
        EXPECT_THAT(inset.ScreenRect().min, IsNear(Vec2(40 * scale, 0), 0.01F));
        EXPECT_THAT(inset.ScreenRect().max, IsNear(size - Vec2(0, 200 * scale), 0.01F));
    }
}

TEST_F(PlacementTest, TransformAndAnchoredTweensMoveTheSameThing) {
    RectTransform& icon = AddRect(canvas.object, "Icon", Placement::At(Anchor::BottomLeft, {0, 0}, {80, 80}));
    TweenMove(icon.transform, {100, 200, 0}, 0.1F);
    RunSeconds(0.2F);
    EXPECT_THAT(icon.AnchoredPosition(), IsNear(Vec2(200, 400)));

    TweenAnchoredX(icon, 1000, 1);
    RunSeconds(0.5F);
    EXPECT_GT(icon.transform.Position().x, 300);
    RewindTweens(icon);
    RunFrames();
    EXPECT_THAT(icon.transform.Position(), IsNear(Vec3(100, 200, 0)));
}

TEST_F(PlacementTest, ARowClosesUpAndLeavesTweenedChildrenAlone) {
    auto& row = AddRect(canvas.object, "Row").object.Add<StackLayout>(StackLayout::Direction::Row, 20.0F);
    RectTransform& first = AddRect(row.object, "First", Placement::Centered({}, {100, 50}));
    RectTransform& second = AddRect(row.object, "Second", Placement::Centered({}, {200, 90}));
    RunFrames();
    EXPECT_THAT(first.AnchoredPosition(), IsNear(Vec2(-110, 0)));
    EXPECT_THAT(second.AnchoredPosition(), IsNear(Vec2(60, 0)));

    second.SetAnchoredY(300);
    RunFrames();
    EXPECT_FLOAT_EQ(second.AnchoredPosition().y, 300);

    first.object.SetActive(false);
    RunFrames();
    EXPECT_THAT(second.AnchoredPosition(), IsNear(Vec2(0, 0)));
}

TEST_F(PlacementTest, AGrowingGridPushesItsColumnApartInTheSameFrame) {
    auto& column =
        AddRect(canvas.object, "Column", Placement::TopBand(0)).object.Add<StackLayout>(StackLayout::Direction::Column);
    column.fitToContent = true;
    auto& grid = AddRect(column.object, "Grid", Placement::Centered({}, {420, 0}))
                     .object.Add<GridLayout>(Vec2(200, 100), 2, Vec2(20, 20));
    grid.fitToContent = true;
    grid.padding.top = 40;
    RectTransform& footer = AddRect(column.object, "Footer", Placement::Centered({}, {400, 60}));
    AddRect(grid.object, "Cell");
    AddRect(grid.object, "Cell");
    RunFrames();
    EXPECT_FLOAT_EQ(column.rect.Size().y, 200);

    RectTransform& third = AddRect(grid.object, "Cell");
    RunFrames();
    EXPECT_FLOAT_EQ(column.rect.Size().y, 320);
    EXPECT_THAT(third.ScreenRect().min, IsNear(Vec2(165, 830)));
    EXPECT_THAT(third.ScreenRect().max, IsNear(Vec2(265, 880)));
    EXPECT_THAT(footer.ScreenRect().max, IsNear(Vec2(370, 830)));
}

TEST_F(PlacementTest, AModelIsHiddenFromTheWorldOnlyWhileInAScreen) {
    constexpr Layer OwnLayer = 7;
    auto& view = AddRect(canvas.object, "View").object.Add<ModelView>(100.0F);
    SceneObject& model = NewObject();
    model.SetLayer(OwnLayer);
    SceneObject& part = model.AddChild("Part");

    model.transform.SetParent(&view.stage, false);
    RunFrames();
    EXPECT_NE(part.GetLayer(), OwnLayer);
    EXPECT_THAT(model.transform.Position(), IsNear(Vec3(Middle, 0)));

    model.transform.SetParent(nullptr, false);
    RunFrames();
    EXPECT_EQ(part.GetLayer(), OwnLayer);
}

} // namespace
} // namespace bw
