/*
 * Initializes the publisher and enters the game only from its callback, where the variant is
 * settled first and the scene change comes last.
 */
#include "core/startup/SDKLoading.h"

#include "core/ads/AdManager.h"
#include "core/flow/SceneManagementEvents.h"
#include "core/levels/LevelManager.h"
#include "engine/platform/Screen.h"
#include "engine/publisher/Publisher.h"

namespace bw {

void SDKLoading::SDKLoadingStart() {
    Screen::SetTargetFrameRate(Screen::MaxFrameRate);
    Use<Publisher>().Initialize(*this, [this] { LoadScene(); });
}

void SDKLoading::LoadScene() {
    LevelManager::Instance()->OnQuillonReady();
    AdManager::Instance()->Initialize();
    SceneManagementEvents::LoadScene();
}

} // namespace bw
