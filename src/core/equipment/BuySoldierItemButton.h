#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/Component.h"

namespace bw {

class SoldierInventoryManager;
class SoldierItemData;

/// Makes the Button and the UiImage on its object show an item and put it on a soldier. Despite its name it charges
/// nothing.
class BuySoldierItemButton : public Component {
public:
    void SetButtonProperties(Soldier& soldier, SoldierItemData& item, SoldierInventoryManager& manager);
};

} // namespace bw
