/*
 * Takes the input away, then sets the variant before the soldier unlock is calculated, the ads are
 * initialized and the scene is loaded.
 */
#include "devtools/startup/VariantSelector.h"

#include "core/ads/AdManager.h"
#include "core/flow/SceneManagementEvents.h"
#include "core/levels/LevelManager.h"

namespace bw {

void VariantSelector::SelectVariant(int variant) {
    Destroy(*_eventSystem);
    LevelManager& levels = *LevelManager::Instance();
    levels.SetVariant(variant);
    levels.CalculateSoldierUnlockAt();
    AdManager::Instance()->Initialize();
    SceneManagementEvents::LoadScene();
}

} // namespace bw
