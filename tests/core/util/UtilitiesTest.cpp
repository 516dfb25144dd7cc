/*
 * Exercises the small helpers for number texts, angles, delays, curves, point sampling, label
 * cycling and grid fitting. The pure functions are checked against worked values or a property of
 * their result. The components are put on fresh objects, and those that depend on time are driven
 * by RunSeconds.
 */
#include "core/util/AdjustRectTransformSize.h"
#include "core/util/ExtensionMethods.h"
#include "core/util/Helpers.h"
#include "core/util/LabelTextChanger.h"
#include "core/util/PoissonDiscSampling.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

using UtilitiesTest = WorldTest;

TEST_F(UtilitiesTest, NumbersAreShortened) {
    // Thousands keep up to one decimal, millions two and billions three. The unit is picked before
    // rounding, so 999999 becomes 1000K and not 1M. The lowest int has no positive counterpart, so
    // a plain negation of it would overflow.
    const std::map<int, std::string> texts{
        {0, "0"},           {-999, "-999"},     {1000, "1K"},       {1050, "1.1K"},
        {-1050, "-1.1K"},   {100000, "100K"},   {999999, "1000K"},  {1000000, "1M"},
        {1050000, "1.05M"}, {1234567, "1.23M"}, {1000000000, "1B"}, {std::numeric_limits<int>::min(), "-2.147B"}};
    for (const auto& [value, text] : texts) {
        EXPECT_EQ(ExtensionMethods::ToKMB(value), text);
    }
}

TEST_F(UtilitiesTest, AnglesAreClampedEitherSideOfZero) {
    Vec3 angles{350, 200, 100};
    ExtensionMethods::ClampRotationAxisAll(angles, Vec3(-30), Vec3(30));
    // Angles are first brought to the range around zero: 350 counts as -10 and stays, 200 counts
    // as -160 and stops at -30. Without that step 200 would end at 30.
    EXPECT_THAT(angles, IsNear(Vec3(-10, -30, 30)));
}

TEST_F(UtilitiesTest, ADelayRunsOnceUnlessCancelled) {
    struct Holder : Component {};
    auto& staying = NewObject().Add<Holder>();
    auto& leaving = NewObject().Add<Holder>();
    std::string ran;
    const auto note = [&ran](char letter) { return [&ran, letter] { ran += letter; }; };
    ExtensionMethods::Delay(staying, note('a'), 1);
    ExtensionMethods::Delay(leaving, note('b'), 1);
    ExtensionMethods::DelayCoroutine(staying, note('c'), 1).Stop();
    RunSeconds(0.9F);
    EXPECT_EQ(ran, "");
    // Switching the object off before its second is up drops the delay, so b is never added.
    leaving.object.SetActive(false);
    RunSeconds(2);
    EXPECT_EQ(ran, "a");
}

TEST_F(UtilitiesTest, TheBezierDerivativeIsTheCurvesSlope) {
    const std::array<Vec3, 4> p{Vec3(0, 0, 0), Vec3(0, 4, 1), Vec3(3, 4, 2), Vec3(5, 0, 9)};
    const auto at = [&](float t) { return Helpers::CalcBezierPos(p[0], p[1], p[2], p[3], t); };
    EXPECT_THAT(at(1), IsNear(p[3]));
    // The slope is estimated from two curve points 0.02 apart in t, centred on 0.3.
    EXPECT_THAT(Helpers::CalcBezierDeriv(p[0], p[1], p[2], p[3], 0.3F), IsNear((at(0.31F) - at(0.29F)) / 0.02F, 0.01F));
}

TEST_F(UtilitiesTest, SampledPointsFillTheRegionAndKeepApart) {
    const std::vector<Vec2> points = PoissonDiscSampling::GeneratePoints(1, {12, 7});
    EXPECT_GT(points.size(), 40);
    for (const Vec2& point : points) {
        EXPECT_TRUE((Rect{{0, 0}, {12, 7}}.Contains(point)));
        // The count includes the point itself at distance 0, so 1 means no neighbour is nearer
        // than the radius.
        EXPECT_EQ(std::ranges::count_if(points, [&](Vec2 other) { return glm::distance(point, other) < 1; }), 1);
    }
}

TEST_F(UtilitiesTest, ALabelCyclesThroughItsTexts) {
    auto& changer = NewObject().Add<LabelTextChanger>();
    changer.label = changer.object.Add<Text>();
    changer.textArray = {"one", "two"};
    RunSeconds(1);
    for (const char* text : {"one", "two", "one"}) {
        EXPECT_EQ(changer.label->GetText(), text);
        RunSeconds(2);
    }
}

TEST_F(UtilitiesTest, AGridIsFittedToItsActiveChildren) {
    SceneObject& grid = NewObject();
    auto& fitter = grid.Add<AdjustRectTransformSize>();
    fitter.Adjust();
    const RectTransform& rect = RectTransform::Of(grid);
    fitter.Adjust();
    // Adjusting without a grid layout is reported as an error and does not throw. The exchange
    // also empties the log.
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 2);

    grid.Add<GridLayout>(Vec2(50, 80), 3, Vec2(0, 10));
    for (int i = 0; i < 7; ++i) {
        AddRect(grid, "Cell").object.SetActive(i < 4);
    }
    fitter.Adjust();
    // Three of the seven cells are inactive and take no room. The height is two rows of 80 + 10,
    // with the gap counted after the last row too.
    EXPECT_THAT(rect.Size(), IsNear(Vec2(100, 180)));
}

} // namespace

} // namespace bw
