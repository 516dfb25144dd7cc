/*
 * Writes the test soldier's selection and level into the save as soon as the component is created.
 */
#include "devtools/test_scene/GodMod.h"

#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"

namespace bw {

void GodMod::OnCreate() {
    SaveManager& save = *SaveManager::Instance();
    save.IncreaseButton(GiftedButtons);
    save.SaveSelectedSoldiers({_testSoldier});
    _soldierLevel->SetNumber(save.GetSoldierModMapCount(_testSoldier));
    save.SaveSoldierLevel(_testSoldier, TestLevel);
    // The roster object has a level of its own, so it is set along with the saved one.
    DataTransferObject::Instance()->GetSoldierByType(_testSoldier).soldierLevel = TestLevel;
}

void GodMod::ResetScene() {
    Use<Scenes>().Load(TestSceneIndex);
}

} // namespace bw
