/*
 * Offers other ways into the game by registering a different builder for the startup scene. Two of
 * them go through StartWith, which builds the usual managers and lets QuickStart stand in for the
 * splash; the other two register a scene of their own. These calls only register, and the building
 * happens when the scene is loaded.
 */
#include "content/devtools/DevStarts.h"

#include "content/core/StartupScene.h"
#include "content/devtools/AimingScene.h"
#include "content/devtools/TestScene.h"
#include "content/devtools/VariantScreen.h"
#include "core/ads/AdManager.h"
#include "core/levels/LevelManager.h"
#include "core/startup/LoadingSceneHandler.h"
#include "devtools/test_scene/GodMod.h"
#include "engine/publisher/Publisher.h"

namespace bw {
namespace {

/// Does what the splash would have done before it leads on to `next`.
class QuickStart final : public Component {
public:
    // Set just after the component is added and read only once the publisher has called back.
    Template<> next;

private:
    void OnStart() override {
        // The rest waits for the publisher's callback. Both instances come from the persistent
        // managers, so BuildStartupManagers must have run before this component starts.
        Use<Publisher>().Initialize(*this, [this] {
            LevelManager::Instance()->OnQuillonReady();
            AdManager::Instance()->Initialize();
            Instantiate(next);
        });
    }
};

void StartWith(const Template<>& next) {
    // Copies the template, because the builder runs after this function has returned.
    Use<Scenes>().Register(SceneManagement::StartupIndex, "QuickStart", [next](SceneObject& root) {
        BuildStartupManagers(root);
        root.Add<QuickStart>().next = next;
    });
}

} // namespace

void StartInTestScene(SoldierType soldier) {
    // The menu and the runner level get the same builder, so code that loads either of them ends
    // up in the test scene again.
    for (const int index : {SceneManagement::MainMenuIndex, TestSceneIndex, SceneManagement::RunnerLevelIndex}) {
        Use<Scenes>().Register(index, "TestScene", [soldier](SceneObject& root) { BuildTestScene(root, soldier); });
    }
    StartWith([](SceneObject& /*root*/) { Use<Scenes>().Load(TestSceneIndex); });
}

void StartAtVariantSelector() {
    // No QuickStart here, so the publisher callback's steps are not run by this builder.
    Use<Scenes>().Register(SceneManagement::StartupIndex, "VariantSelection", [](SceneObject& root) {
        BuildStartupManagers(root);
        BuildVariantSelector(root.AddChild("VariantSelector"));
        Instantiate(BuildSceneTimer);
    });
}

void StartInLobby() {
    StartWith([](SceneObject& root) { root.Add<LoadingSceneHandler>(); });
}

void StartInAimingPrototype() {
    // The scene is built without the startup managers, so nothing in the prototype may count on
    // saving, sound or the persistent object.
    Use<Scenes>().Register(SceneManagement::StartupIndex, "AimingPrototype", BuildAimingScene);
}

} // namespace bw
