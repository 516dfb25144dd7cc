/*
 * Pins down when component hooks run: on activation, over frames, on destruction, across a scene
 * load and after another hook has thrown. Probes append their object's name and the hook to one
 * trace held by the fixture, and the tests compare it with the expected order after running
 * frames. Per-frame and physics updates stay out of the trace; a callback and a counter stand in
 * for them.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Singleton.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Trace& trace) : _trace(trace) {}

    std::function<void()> whenCreated;
    std::function<void()> whenUpdated;
    int fixedSteps = 0;

private:
    void OnCreate() override {
        Note("create");
        if (whenCreated) {
            whenCreated();
        }
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override {
        if (whenUpdated) {
            whenUpdated();
        }
    }
    void Note(const std::string& hook) { _trace.push_back(object.name + " " + hook); }

    Trace& _trace;
};

class Manager : public Singleton<Manager> {};

/// Comes before the world among the bases, so that it is still there when the world destroys the probes.
struct WithTrace {
    Trace trace;
};

class ComponentTest : public WithTrace, public WorldTest {
protected:
    // Hands over the notes and leaves the trace empty, so the next check sees only the hooks that
    // ran since.
    Trace Take() { return std::exchange(trace, {}); }
};

TEST_F(ComponentTest, HooksWaitForTheWholeTemplateAndRunInTreeOrder) {
    SceneObject& root = Instantiate([&](SceneObject& top) {
        SceneObject& first = top.AddChild("a");
        top.AddChild("b").Add<Probe>(trace);
        // The probe on "b" was added before this one, yet "a" must come first, because tree order
        // decides and not the order of adding. The manager sits last in the tree and must still be
        // found from this first create hook.
        first.Add<Probe>(trace).whenCreated = [] { EXPECT_TRUE(Manager::Instance()); };
        SceneObject& hidden = top.AddChild("c");
        hidden.Add<Probe>(trace);
        hidden.SetActive(false);
        top.AddChild("manager").Add<Manager>();
        EXPECT_THAT(trace, IsEmpty());
    });
    RunFrames();
    // Create and enable run as a pair for each object, and the starts follow once all pairs are
    // done. "c" was switched off inside the template, so it gets no hook at all yet.
    EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start"));

    // The first activation brings the create hook that "c" has not had. Switching "a" off and on
    // repeats only disable and enable; create and start run once in a component's life.
    root.Find("c")->SetActive(true);
    root.Find("a")->SetActive(false);
    root.Find("a")->SetActive(true);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("c create", "c enable", "a disable", "a enable", "c start"));
}

TEST_F(ComponentTest, ChildrenThatLeaveDuringActivationDoNotMakeOthersMissTheirHooks) {
    Instantiate([&](SceneObject& top) {
        auto& leaver = top.AddChild("a").Add<Probe>(trace);
        // Takes "a" out from under its parent while the children are being activated; "b", the
        // next in line, must not be skipped.
        leaver.whenCreated = [&leaver] { leaver.object.KeepAcrossScenes(); };
        top.AddChild("b").Add<Probe>(trace);
    });
    EXPECT_THAT(trace, ElementsAre("a create", "a enable", "b create", "b enable"));
}

TEST_F(ComponentTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    SceneObject& parent = NewObject();
    const Ref<Probe> probe = parent.AddChild("a").Add<Probe>(trace);
    const Ref<Transform> transform = probe->transform;
    RunFrames();
    Take();

    // The child is marked for destruction both directly and through its parent, yet its disable
    // and destroy hooks may run only once.
    Destroy(probe->object);
    Destroy(parent);
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_THAT(trace, ElementsAre("a disable", "a destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(transform->Position(), GameError);
}

TEST_F(ComponentTest, ASceneLoadKeepsOnlyWhatAskedToStay) {
    Use<Scenes>().Register(1, "One", [](SceneObject& root) { root.Add<Manager>(); });
    const Ref<SceneObject> kept = NewObject();
    kept->KeepAcrossScenes();
    const Ref<Manager> old = NewObject().Add<Manager>();
    EXPECT_EQ(Manager::Instance(), old);

    // The load takes effect during the next frame, so the old manager is still there right after
    // the call. By the end of that frame the singleton is the one on the new scene's root.
    Use<Scenes>().Load(1);
    EXPECT_TRUE(old);
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Manager::Instance()->object.name, "One");
}

TEST_F(ComponentTest, PhysicsStepsFollowTheStepLengthTheTimeScaleAndTheFrameCap) {
    auto& probe = NewObject().Add<Probe>(trace);
    // Steps of 0.005 s make 200 in one second.
    Time::SetFixedDelta(0.005F);
    RunSeconds(1);
    EXPECT_NEAR(std::exchange(probe.fixedSteps, 0), 200, 1);
    // A single frame of 5 s would need 1000 steps, but about 20 run, so one frame advances physics
    // by at most about 0.1 s.
    world.Step(5);
    EXPECT_NEAR(std::exchange(probe.fixedSteps, 0), 20, 1);
    // A time scale of zero and a suspended world must each stop the steps; the counter is checked
    // once for both.
    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    world.SetSuspended(true);
    RunSeconds(1);
    EXPECT_EQ(probe.fixedSteps, 0);
}

TEST_F(ComponentTest, AFaultInOneHookIsLoggedAndTheOthersStillRun) {
    bool hasRun = false;
    // Going through an empty Ref throws inside the update hook. The error is logged with the
    // object's name, and the second probe still gets its update.
    NewObject("Broken").Add<Probe>(trace).whenUpdated = [] { Ref<SceneObject>()->SetActive(false); };
    NewObject().Add<Probe>(trace).whenUpdated = [&] { hasRun = true; };
    RunFrames();
    EXPECT_TRUE(hasRun);
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("\"Broken\": an empty Ref<bw::SceneObject>")));
}

} // namespace
} // namespace bw
