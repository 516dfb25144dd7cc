/*
 * Places rects, grids and stacks on a test canvas, runs frames so that layouts settle, and
 * compares the results with numbers worked out by hand. Two units are in play: anchored positions
 * and sizes are in canvas units, while screen rects and transform positions are in pixels. The
 * canvas is laid out for 1080 by 1920 and the test screen starts at half that, so the two differ
 * by a factor of 0.5 unless a test resizes the screen.
 */
#include "engine/ui/GridLayout.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/ScrollView.h"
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
    // The corner's centre is 100 in from the right and 100 below the top: (980, 1820) in canvas
    // units, halved to pixels.
    EXPECT_THAT(corner.transform.Position(), IsNear(Vec3(490, 910, 0))) << "right before any frame has run";

    // The scale is the smaller of width / 1080 and height / 1920. For 1200 by 1600 the height
    // decides, 0.833 against 1.11; for 540 by 1260 the width does, 0.5 against 0.656.
    const std::pair<Vec2Int, float> screens[] = {
        {{1200, 1600}, 1600.0F / 1920}, {{540, 1260}, 0.5F}, {{1080, 1920}, 1}};
    for (const auto& [pixels, scale] : screens) {
        Screen::SetSize(pixels);
        RunFrames();
        const Vec2 size(pixels);
        // The centre lies 100 units from the right and from the top, and half the size is 50, so
        // both far edges stay 50 units in.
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
    // A move to pixel (100, 200) reads as twice that in canvas units.
    EXPECT_THAT(icon.AnchoredPosition(), IsNear(Vec2(200, 400)));

    TweenAnchoredX(icon, 1000, 1);
    RunSeconds(0.5F);
    // Pixel 300 is anchored x 600, the midpoint between 200 and 1000, which the default ease has
    // passed by half time.
    EXPECT_GT(icon.transform.Position().x, 300);
    RewindTweens(icon);
    RunFrames();
    // The rewind returns to where the second tween began; the finished move is not undone as well.
    EXPECT_THAT(icon.transform.Position(), IsNear(Vec3(100, 200, 0)));
}

TEST_F(PlacementTest, ARowClosesUpAndLeavesTweenedChildrenAlone) {
    auto& row = AddRect(canvas.object, "Row").object.Add<StackLayout>(StackLayout::Direction::Row, 20.0F);
    RectTransform& first = AddRect(row.object, "First", Placement::Centered({}, {100, 50}));
    RectTransform& second = AddRect(row.object, "Second", Placement::Centered({}, {200, 90}));
    RunFrames();
    // The row's content is 100 + 20 + 200 = 320 wide and centred, so it starts at -160. The
    // centres fall at -160 + 50 = -110 and -160 + 120 + 100 = 60.
    EXPECT_THAT(first.AnchoredPosition(), IsNear(Vec2(-110, 0)));
    EXPECT_THAT(second.AnchoredPosition(), IsNear(Vec2(60, 0)));

    // A y set from outside holds while the row's children stay the same. Hiding the first child
    // below lays the row out anew, which centres the second and brings its y back to 0.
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
    // One row makes the grid 40 + 100 = 140 high, and the footer adds 60. The third cell opens a
    // second row, for 20 + 100 more: 320.
    EXPECT_FLOAT_EQ(column.rect.Size().y, 200);

    RectTransform& third = AddRect(grid.object, "Cell");
    RunFrames();
    EXPECT_FLOAT_EQ(column.rect.Size().y, 320);
    // The grid spans x 330 to 750, and its second row starts 40 + 100 + 20 = 160 below the top, at
    // y 1760. The cell thus covers (330, 1660) to (530, 1760), halved to pixels, and the footer's
    // top meets its lower edge.
    EXPECT_THAT(third.ScreenRect().min, IsNear(Vec2(165, 830)));
    EXPECT_THAT(third.ScreenRect().max, IsNear(Vec2(265, 880)));
    EXPECT_THAT(footer.ScreenRect().max, IsNear(Vec2(370, 830)));
}

TEST_F(PlacementTest, ABalancedGridFillsEveryRowWithTheLargestCellsThatFit) {
    // The first five members, up to the most a cell may be scaled, go into the grid with the flag
    // at the end; perRow and side are what must come out.
    struct Case {
        int count;
        Vec2 area;
        float leastScale;
        float mostScale;
        int perRow;
        float side;
        bool mayShortenLastRow = false;
    };
    // Cells of 100 with gaps of 10, in at most four columns.
    const Case cases[] = {
        {6, {430, 210}, 1, 1, 3, 100},            // 3 + 3, not 4 + 2
        {5, {430, 210}, 1, 1, 3, 100},            // no count fills every row: as few rows as can be
        {10, {430, 330}, 1, 1, 4, 100},           // pairs would take two rows more than the fewest
        {12, {430, 250}, 0.5F, 1, 4, 230.0F / 3}, // shrunk to fit three rows, rather than four of three
        {4, {430, 430}, 1, 2.5F, 2, 210},         // 2 + 2 gives cells twice the size of one row
        {4, {430, 230}, 1, 2.5F, 4, 100},         // but a row of four is kept unless the cells grow clearly
        // Where allowed, a short last row may take a row more too if the cells grow clearly: 3 + 3 + 2.
        {8, {430, 430}, 1, 1.5F, 3, 410.0F / 3, true},
        {8, {430, 430}, 1, 1.5F, 4, 100},
        {8, {430, 330}, 1, 1.5F, 4, 100, true},
        {3, {430, 430}, 1, 2, 3, 410.0F / 3, true}, // a row that holds them all stays whole
        {5, {430, 210}, 1, 1, 3, 100, true},        // the fewest rows, still, with the short one in the middle
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.count);
        auto& grid = AddRect(canvas.object, "Grid", Placement::Centered({}, test.area))
                         .object.Add<GridLayout>(Vec2(100), 4, Vec2(10));
        grid.balancesRows = true;
        grid.mayShortenLastRow = test.mayShortenLastRow;
        grid.leastScale = test.leastScale;
        grid.mostScale = test.mostScale;
        std::vector<RectTransform*> cells;
        for (int index = 0; index < test.count; ++index) {
            cells.push_back(&AddRect(grid.object, "Cell"));
        }
        RunFrames();
        EXPECT_EQ(grid.ColumnsFor(test.count), test.perRow);
        EXPECT_NEAR(cells.back()->Size().y, test.side, 0.01F);
        EXPECT_EQ(cells.back()->Size().x, cells.back()->Size().y) << "keeps its shape";
        // Five cells at three per row are fewer than six, so the second row is itself the short
        // one. It is then centred, and does not start under the first.
        const bool isSecondRowShort = test.mayShortenLastRow && test.count < 2 * test.perRow;
        if (test.count > test.perRow && !isSecondRowShort) {
            EXPECT_NEAR(cells[static_cast<std::size_t>(test.perRow)]->ScreenRect().min.x,
                        cells.front()->ScreenRect().min.x, 0.01F)
                << "the second row starts under the first";
        }
        EXPECT_GE(cells.back()->ScreenRect().min.y, grid.rect.ScreenRect().min.y - 0.01F) << "within the grid";
        if (test.mayShortenLastRow && test.count % test.perRow != 0) {
            // The left and right edges of a row add up to twice its middle, so equal sums mean
            // equal middles. With 8 cells at 3 per row, 8 / 3 * 3 = 6 is the index of the last
            // row's first cell.
            EXPECT_NEAR(cells.back()->ScreenRect().max.x +
                            cells[test.count / test.perRow * test.perRow]->ScreenRect().min.x,
                        cells.front()->ScreenRect().min.x + cells[test.perRow - 1]->ScreenRect().max.x, 0.01F)
                << "the short last row stands in the middle";
        }
        // The grids share one place on the canvas, so this one is gone before the next case is
        // laid out.
        Destroy(grid.object);
        RunFrames();
    }
}

TEST_F(PlacementTest, AScrolledGridGrowsItsRowsWithTheWindowAndKeepsItsGaps) {
    RectTransform& page = AddRect(canvas.object, "Page", Placement::Fill({.bottom = 200}));
    auto& list = AddRect(page.object, "List").object.Add<ScrollView>(ScrollView::Direction::Vertical);
    auto& grid = list.content.object.Add<GridLayout>(Vec2(300, 400), 3, Vec2(20));
    grid.fitToContent = true;
    // The content's height is set by the grid itself, so the room to fill has to be read from the
    // window around it.
    grid.room = list.rect;
    grid.keepsShape = false;
    grid.mostScale = 1.5F;
    for (int index = 0; index < 9; ++index) {
        AddRect(grid.object, "Card");
    }
    RunFrames();
    // 1720 high: three rows of 560 and two gaps.
    EXPECT_FLOAT_EQ(grid.CellSizeNow().y, 560);
    EXPECT_FLOAT_EQ(grid.CellSizeNow().x, 300);

    // The window is now 1920 - 500 = 1420 high, which leaves (1420 - 2 * 20) / 3 = 460 for a row.
    page.Place(Placement::Fill({.bottom = 500}));
    RunFrames();
    EXPECT_FLOAT_EQ(grid.CellSizeNow().y, 460) << "follows the window, though its own rows set its height";
    EXPECT_FLOAT_EQ(grid.rect.Size().y, 3 * 460 + 2 * 20);
}

TEST_F(PlacementTest, AModelIsHiddenFromTheWorldOnlyWhileInAScreen) {
    // The layer differs from the one the view gives, so the checks can tell a model that is on
    // show from one that has its own layer back.
    constexpr Layer OwnLayer = 7;
    auto& view = AddRect(canvas.object, "View").object.Add<ModelView>(100.0F);
    SceneObject& model = NewObject();
    model.SetLayer(OwnLayer);
    SceneObject& part = model.AddChild("Part");

    model.transform.SetParent(&view.stage, false);
    RunFrames();
    // The child is asked, not the model, to show that the change reaches the whole hierarchy, both
    // going in and coming out.
    EXPECT_NE(part.GetLayer(), OwnLayer);
    EXPECT_THAT(model.transform.Position(), IsNear(Vec3(Middle, 0)));

    model.transform.SetParent(nullptr, false);
    RunFrames();
    EXPECT_EQ(part.GetLayer(), OwnLayer);
}

} // namespace
} // namespace bw
