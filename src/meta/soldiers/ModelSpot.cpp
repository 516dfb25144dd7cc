/*
 * Fetches the soldier's model, hides the one it replaces and attaches it to the spot. A soldier
 * without a model raises a GameError.
 */
#include "meta/soldiers/ModelSpot.h"

#include "core/equipment/SoldierInventoryManager.h"
#include "core/soldiers/Soldier.h"
#include "core/util/ExtensionMethods.h"
#include "engine/Errors.h"
#include "engine/scene/Transform.h"

#include <fmt/core.h>

namespace bw {

Transform& ShowSoldierModel(const Soldier& soldier, Transform& spot, Transform* previous) {
    Transform* model = SoldierInventoryManager::Instance()->GetCharacter(soldier.soldierType);
    if (!model) {
        throw GameError(fmt::format("{} has not been dressed yet", soldier.name));
    }
    // Showing the same soldier again must not switch its model off and on.
    if (previous && previous != model) {
        previous->object.SetActive(false);
    }
    model->SetParent(&spot, false);
    ExtensionMethods::ResetTransformAll(*model);
    model->object.SetActive(true);
    return *model;
}

} // namespace bw
