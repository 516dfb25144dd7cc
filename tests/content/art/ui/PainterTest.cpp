/*
 * Paints shapes and icons into images and judges them by their pixels. Areas are measured by
 * summing alpha, so soft edges count by their share. The row case paints one prepared Painter both
 * whole and in parts, and needs the two images to match exactly.
 */
#include "content/art/ui/Painter.h"

#include "content/art/Palette.h"
#include "content/art/ui/Icons.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

using PainterTest = WorldTest;

constexpr Color Red{1, 0, 0, 1};

float CoveredArea(const Image& image) {
    float area = 0;
    for (const Pixel& pixel : image.pixels) {
        area += pixel.ToColor().a;
    }
    return area;
}

TEST_F(PainterTest, ShapesCoverTheirTrueArea) {
    const Shape disc = Shape::Circle({50, 50}, 30);
    // The areas follow from geometry. The quarter ring is Pi * (1600 - 400) / 4; the arc is half a
    // ring, Pi * 30 * 10, plus two round ends of radius 5 that add up to Pi * 25. The polygon is
    // an 80 by 80 square less a notch of 1600. The last circle grows to radius 10 and is doubled
    // by its mirror image.
    const std::pair<Shape, float> cases[] = {
        {disc, Pi * 900},
        {Shape::Box({50, 50}, {60, 20}).Turned(33, {50, 50}), 1200},
        {Shape::Sector({50, 50}, 20, 40, -30, 60), Pi * 1200 / 4},
        {Shape::Sector({50, 50}, 0, 40, 0, 270), Pi * 1600 * 0.75f},
        {Shape::Arc({50, 50}, 30, 90, 270, 10), Pi * 300 + Pi * 25},
        {Shape::Polygon({{10, 10}, {90, 10}, {50, 30}, {90, 90}, {10, 90}}), 4800},
        {disc - Shape::LeftOf(50), Pi * 450},
        {Shape::Circle({20, 50}, 5).Scaled(2, {20, 50}).Mirrored(50), Pi * 200},
    };
    for (const auto& [shape, area] : cases) {
        Painter painter({100, 100}, 2);
        painter.Fill(shape, Red);
        // At scale 2 each unit square is four pixels, hence the division.
        EXPECT_NEAR(CoveredArea(painter.ToImage()) / 4, area, area * 0.005f);
    }
}

TEST_F(PainterTest, AnEdgeKeepsItsColourAndTheViewTurnsClockwise) {
    Painter painter({20, 20}, 1);
    painter.SetView(90);
    // The quarter turn takes the edge at y = 4.5 to x = 20 - 4.5 = 15.5, so column 16 is full, 15
    // half covered and 14 empty. Half coverage lowers alpha alone; red stays at 255.
    painter.Fill(Shape::Above(4.5f), Red);
    const Image image = painter.ToImage();
    EXPECT_EQ(image.At(16, 3), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image.At(15, 3).r, 255);
    EXPECT_NEAR(image.At(15, 3).a, 128, 1);
    EXPECT_EQ(image.At(14, 3).a, 0);
}

TEST_F(PainterTest, PaintingInRowsGivesTheSamePixelsHoweverTheRowsAreSplit) {
    // 70 rows: four bands and a part of one.
    Painter painter({60, 70}, 1);
    painter.FillSheet(Brush::Vertical(0, Red, 70, Palette::Navy));
    painter.Inked(Shape::Circle({30, 35}, 24), Palette::Brass);
    painter.SetView(30, 1.5f);
    painter.Blur(Shape::Box({30, 35}, {30, 8}), 6, Brush::Radial({30, 35}, 2, Palette::White, 20, Red));
    const Image whole = painter.ToImage();

    // A part of one pixel is one band; of 3,000 pixels, three bands.
    for (const auto& [pixels, parts] : {std::pair{1, 5}, {3000, 2}, {std::numeric_limits<int>::max(), 1}}) {
        const std::unique_ptr<RowPainting> painting = Painter::InRows(painter);
        // PaintRows returns true from the call that finishes, which the loop body does not count,
        // so counting starts at 1.
        int painted = 1;
        while (!painting->PaintRows(pixels)) {
            ++painted;
        }
        EXPECT_EQ(painted, parts) << pixels;
        // A further call after the end must still report completion and leave the image as it was.
        EXPECT_TRUE(painting->PaintRows(pixels));
        const Image image = painting->Take();
        EXPECT_EQ(image.width, whole.width);
        EXPECT_TRUE(image.pixels == whole.pixels) << pixels;
    }
}

TEST_F(PainterTest, EveryIconFillsItsSquareWithoutBeingCutOff) {
    for (int icon = 1; icon < static_cast<int>(Icon::Count); ++icon) {
        const Image image = IconSprite(static_cast<Icon>(icon))->Paint();
        const int last = image.width - 1;
        int cutPixels = 0;
        for (int i = 0; i <= last; ++i) {
            // Adds one for each position along the sides where at least one of the four borders is
            // more than half opaque. Faint edge pixels are allowed. Using one index for rows and
            // columns needs a square image.
            cutPixels += std::max({image.At(i, 0).a, image.At(i, last).a, image.At(0, i).a, image.At(last, i).a}) > 128;
        }
        EXPECT_EQ(cutPixels, 0) << "icon " << icon;
        EXPECT_GT(CoveredArea(image), 0.25f * static_cast<float>(image.pixels.size())) << "icon " << icon;
    }
}

} // namespace
} // namespace bw
