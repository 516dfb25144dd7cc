/*
 * Runs the tween components on simulated time and compares positions part of the way through.
 * Expected values follow from a linear move lasting one second. The tolerances leave room for the
 * frame on which a tween starts.
 */
#include "core/tweens/GenericTween.h"
#include "core/tweens/GenericTweenUI.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

using TweenComponentTest = WorldTest;

TEST_F(TweenComponentTest, AWorldTweenWaitsThenMovesAndTurnsBackwards) {
    auto& tween = NewObject().Add<GenericTween>();
    tween.transform.SetPosition({0, 5, 0});
    tween.useCurrentPos = tween.fixedY = tween.rotChange = tween.canLoop = true;
    tween.endPos = {10, 0, 0};
    tween.endRot = {0, 80, 0};
    tween.startDelay = 1;

    RunSeconds(0.9F);
    EXPECT_THAT(tween.transform.Position(), IsNear(Vec3(0, 5, 0)));
    RunSeconds(0.35F);
    EXPECT_THAT(tween.transform.Position(), IsNear(Vec3(2.5F, 5, 0), 0.4F));
    // The turn runs from endRot back to zero: a quarter of the way through, 80 degrees have become
    // 60.
    EXPECT_NEAR(tween.transform.EulerAngles().y, 60, 3);
    RunSeconds(1);
    // The tween is now 1.25 seconds in and on its way back: 10 - 2.5 = 7.5.
    EXPECT_THAT(tween.transform.Position(), IsNear(Vec3(7.5F, 5, 0), 0.4F));
}

TEST_F(TweenComponentTest, OnlyOneOfTheUiTweensRestartsWhenShownAgain) {
    const auto add = [&]<class T>(std::type_identity<T>) -> RectTransform& {
        return Instantiate([](SceneObject& root) -> RectTransform& {
            auto& tween = root.Add<T>();
            tween.endPos = {100, 0};
            tween.isIndependentFromTimeScale = true;
            return RectTransform::Of(root);
        });
    };
    RectTransform& once = add(std::type_identity<GenericTweenUI>());
    RectTransform& everyTime = add(std::type_identity<GenericUITween>());
    // With scaled time stopped, the tweens can advance through isIndependentFromTimeScale alone.
    Time::SetScale(0);
    RunSeconds(0.5F);
    for (const RectTransform* rect : {&once, &everyTime}) {
        rect->object.SetActive(false);
        rect->object.SetActive(true);
    }
    RunSeconds(0.25F);
    EXPECT_NEAR(once.AnchoredPosition().x, 75, 3);
    // The first tween carries on to 0.75 of the way, while the second began again when shown and
    // has covered 0.25.
    EXPECT_NEAR(everyTime.AnchoredPosition().x, 25, 3);
}

} // namespace

} // namespace bw
