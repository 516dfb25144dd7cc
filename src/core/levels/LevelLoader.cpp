/*
 * Turns the saved level index into an address through LevelManager, and the address into the
 * scene's content.
 */
#include "core/levels/LevelLoader.h"

#include "core/flow/GameManager.h"
#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "engine/Log.h"
#include "engine/scene/Scenes.h"

namespace bw {

void LevelLoader::OnCreate() {
    LevelManager& levels = *LevelManager::Instance();
    // Ask only once: the call uses up a pending bonus level, so a second would return the regular
    // address.
    const std::string address = levels.GetLevelAddress(SaveManager::Instance()->LevelIndex());
    GameManager::Instance()->isBonusLevel = levels.IsBonusAddress(address);
    if (const Template<> level = Use<Scenes>().FindTemplate(address)) {
        Instantiate(level);
    } else {
        Log::Warning("No level has the address \"{}\"", address);
    }
}

} // namespace bw
