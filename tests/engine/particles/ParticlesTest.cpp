/*
 * Runs particle and trail effects for a known time, then checks how many particles live and where
 * their quads are drawn. DrawnBounds stands in for the renderer: it hands a drawable a draw list
 * that keeps just the extent of the polygons. The drawn result is therefore tested without a
 * graphics device.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/DrawList.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

/// The box around all the quads that something draws.
std::optional<Bounds> DrawnBounds(Drawable& drawable) {
    struct Recorder final : DrawList {
        const View& GetView() const override { return view; }
        void AddPolygon(const QuadStyle&, std::span<const QuadVertex> corners) override {
            for (const QuadVertex& corner : corners) {
                // The box starts at the first corner, not at the origin, which would otherwise be
                // included by mistake. When nothing is drawn it stays empty, and the trail test
                // relies on that.
                bounds = bounds.value_or(Bounds{corner.position, corner.position});
                bounds->Include(corner.position);
            }
        }
        void AddMesh(const Mesh&, const Material*, const Mat4&, const Color&) override {}
        void AddModel(const Transform&, const Mat4&, const std::optional<Rect>&) override {}

        View view{.position = {0, 0, -100}};
        std::optional<Bounds> bounds;
    } recorder;
    drawable.Draw(recorder);
    return recorder.bounds;
}

using ParticlesTest = WorldTest;

TEST_F(ParticlesTest, AnEffectPlaysAndStopsAsAWholeAndGoesWhenAllOfItIsOver) {
    // Held by a Ref, because the test has to see that the system is gone after it has been
    // destroyed.
    Ref<ParticleSystem> top = NewObject().Add<ParticleSystem>(ParticleSettings{.burst = 5, .lifetime = 0.2F});
    auto& smoke = top->object.AddChild("Smoke").Add<ParticleSystem>(ParticleSettings{.rate = 20, .loop = true});
    top->destroyWhenDone = true;
    RunSeconds(1);
    // An effect that has never played is not yet done, so waiting a second must not destroy it.
    ASSERT_TRUE(top);
    EXPECT_FALSE(top->IsAlive());

    top->Play();
    RunFrames();
    EXPECT_EQ(top->ParticleCount(), 5);
    RunSeconds(3);
    EXPECT_EQ(top->ParticleCount(), 0);
    // At 20 particles a second, about 20 alive means that they live for a second. After Stop they
    // are still there at 0.5 seconds, and gone at 1.1, when the whole effect goes with them.
    EXPECT_NEAR(smoke.ParticleCount(), 20, 1);
    top->Stop();
    RunSeconds(0.5F);
    EXPECT_TRUE(top->IsAlive());
    RunSeconds(0.6F);
    EXPECT_FALSE(top);
}

TEST_F(ParticlesTest, ABurstAppearsWhereTheEffectEndsTheFrameAndIsLeftBehindThere) {
    auto& impact = NewObject().Add<ParticleSystem>(ParticleSettings{.burst = 1});
    impact.object.SetActive(false);
    impact.Play();
    impact.object.SetActive(true);
    // The effect is moved after Play but in the same frame, so the burst has to wait for the final
    // position.
    impact.transform.SetPosition({7, 0, 0});
    impact.transform.SetLocalScale(3);
    RunFrames();
    // Moving the effect away must not take along the particle already emitted.
    impact.transform.SetPosition({});
    RunFrames();
    EXPECT_THAT(DrawnBounds(impact).value().Center(), IsNear(Vec3(7, 0, 0)));
    EXPECT_THAT(DrawnBounds(impact).value().Size(), IsNear(Vec3(3, 3, 0)));
}

TEST_F(ParticlesTest, ATrailCoversTheLastMomentsOfTheWay) {
    auto& trail = NewObject().Add<TrailRenderer>();
    trail.time = 0.5F;
    for (int frame = 0; frame < 100; ++frame) {
        trail.transform.Translate({1, 0, 0});
        RunFrames();
    }
    // Half a second is 30 frames at one unit each, so at x = 100 the trail reaches back to 70.
    EXPECT_NEAR(DrawnBounds(trail).value().min.x, 70, 0.1F);
    EXPECT_NEAR(DrawnBounds(trail).value().max.x, 100, 0.1F);
    // Clearing goes before the jump back, so that no trail is drawn across the 100 units.
    trail.Clear();
    trail.transform.SetPosition({});
    RunFrames(5);
    EXPECT_FALSE(DrawnBounds(trail));
}

} // namespace
} // namespace bw
