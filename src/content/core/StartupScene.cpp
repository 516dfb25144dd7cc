/*
 * Builds the first scene and the managers that outlast it. BuildStartupManagers does the part that
 * every start needs: the scene basics, the variant handler and the persistent object.
 * BuildStartupScene adds the splash on top, in a child of its own.
 */
#include "content/core/StartupScene.h"

#include "content/art/ui/Splash.h"
#include "content/core/PublisherCards.h"
#include "content/core/SaveBanner.h"
#include "content/core/SceneBasics.h"
#include "content/core/SoundManagers.h"
#include "content/core/WeaponRegistry.h"
#include "core/ads/AdManager.h"
#include "core/levels/LevelManager.h"
#include "core/resources/ResourceManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/soldiers/SoldierMapTransferObject.h"
#include "core/startup/SDKLoading.h"
#include "core/startup/SplashScreen.h"
#include "core/startup/VariantHandler.h"

namespace bw {
namespace {

void BuildPersistentManagers(SceneObject& root) {
    root.name = "Persistent";
    root.Add<ResourceManager>();
    root.Add<LevelManager>();
    root.Add<DataTransferObject>();
    root.Add<SoldierMapTransferObject>();
    root.Add<AdManager>();
    // From here on, the builders hang their parts on this same object, so these live and die with
    // the managers.
    BuildWeaponRegistry(root);
    BuildPublisherCards(root);
    BuildSaveProblemBanner(root);
    BuildButtonClicks(root);
}

void BuildSplash(SceneObject& root) {
    const SplashView view = BuildSplashView(root);
    auto& splash = root.Add<SplashScreen>();
    splash.black = view.black;
    splash.splashLogo = view.logo;
    splash.redSplash = view.backdrop;
    // The splash gets the loader directly, and both sit on one object.
    splash.sdkLoading = root.Add<SDKLoading>();
}

} // namespace

void BuildStartupScene(SceneObject& root) {
    // The managers come first, so they are already there when the splash and its loader are added.
    BuildStartupManagers(root);
    BuildSplash(root.AddChild("Splash"));
}

void BuildStartupManagers(SceneObject& root) {
    BuildSceneBasics(root);
    root.AddChild("VariantHandler").Add<VariantHandler>();
    // Made as an object of its own and not as a child of the root, so that it does not go when the
    // scene does.
    Instantiate(BuildPersistentManagers);
}

} // namespace bw
