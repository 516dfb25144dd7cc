/*
 * Applies the stored choice of lobby look. Both looks other than the default share the top strip;
 * the preview also recolours the lobby, hides two of its decorations and shows either the merge
 * table or the run, depending on the level.
 */
#include "meta/lobby/LevelIndicatorSelector.h"

#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "core/startup/VariantHandler.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiImage.h"

namespace bw {
namespace {

constexpr int LastLevelWithRunPreview = 3;
constexpr Vec3 RunPreviewPosition{0, 34.9F, -41};
constexpr Vec3 RunPreviewAngles{40.134F, 0, 0};
constexpr Vec2 RunPreviewSize{2075.5F, 2075.5F};

} // namespace

LevelIndicatorSelector::Look LevelIndicatorSelector::ChosenLook() {
    const int choice = Use<Preferences>().GetInt(VariantHandler::SagaMapKey);
    // A stored 1 is TopStrip and 2 is Preview. Anything else, such as 3 or -1, becomes Default, so
    // the cast cannot make a value that Look does not name.
    return choice == 1 || choice == 2 ? static_cast<Look>(choice) : Look::Default;
}

void LevelIndicatorSelector::OnStart() {
    (ChosenLook() == Look::Default ? defaultIndicator : topIndicator)->SetActive(true);
    if (ChosenLook() == Look::Preview) {
        ShowPreview();
    }
}

void LevelIndicatorSelector::ShowPreview() {
    mainMenuCamera->backgroundColor = mainMenuCamColor;
    backgroundSprite->color = bacgroundSpriteColor;
    rawImage->color = rawImageColor;
    playButtonGradient->SetActive(false);
    checkerLayoutGroup->SetActive(false);
    // The merge view is set up for every level first; the branch below then replaces it where the
    // run is wanted.
    for (SceneObject* shown : mergeObjects) {
        shown->SetActive(true);
    }

    const int level = SaveManager::Instance()->LevelIndex();
    // Levels up to 3 show the run whatever their type, and later ones only if they are of type
    // SoldierLevelEnd.
    if (level <= LastLevelWithRunPreview ||
        LevelManager::Instance()->GetLevelType(level) == LevelManager::LevelType::SoldierLevelEnd) {
        runner->SetActive(true);
        merge->SetActive(false);
        renderTextCamera->SetPosition(RunPreviewPosition);
        renderTextCamera->SetEulerAngles(RunPreviewAngles);
        rawImage->rect.SetSize(RunPreviewSize);
    }
}

} // namespace bw
