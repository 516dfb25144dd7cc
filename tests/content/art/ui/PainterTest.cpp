#include "content/art/ui/Painter.h"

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
        EXPECT_NEAR(CoveredArea(painter.ToImage()) / 4, area, area * 0.005f);
    }
}

TEST_F(PainterTest, AnEdgeKeepsItsColourAndTheViewTurnsClockwise) {
    Painter painter({20, 20}, 1);
    painter.SetView(90);
    painter.Fill(Shape::Above(4.5f), Red);
    const Image image = painter.ToImage();
    EXPECT_EQ(image.At(16, 3), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image.At(15, 3).r, 255);
    EXPECT_NEAR(image.At(15, 3).a, 128, 1);
    EXPECT_EQ(image.At(14, 3).a, 0);
}

TEST_F(PainterTest, EveryIconFillsItsSquareWithoutBeingCutOff) {
    for (int icon = 1; icon < static_cast<int>(Icon::Count); ++icon) {
        const Image image = IconSprite(static_cast<Icon>(icon))->Paint();
        const int last = image.width - 1;
        int cutPixels = 0;
        for (int i = 0; i <= last; ++i) {
            cutPixels += std::max({image.At(i, 0).a, image.At(i, last).a, image.At(0, i).a, image.At(last, i).a}) > 128;
        }
        EXPECT_EQ(cutPixels, 0) << "icon " << icon;
        EXPECT_GT(CoveredArea(image), 0.25f * static_cast<float>(image.pixels.size())) << "icon " << icon;
    }
}

} // namespace
} // namespace bw
