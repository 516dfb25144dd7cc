#pragma once

#include "core/soldiers/SoldiersHolder.h"
#include "engine/scene/Singleton.h"

namespace bw {

/// The registry of mission maps, kept across scenes.
class SoldierMapTransferObject : public Singleton<SoldierMapTransferObject> {
public:
    /// Never empty. The maps are played in turn, one further with every win.
    const std::vector<std::string>& GetModMapAddresses(SoldierType type) const {
        return Use<SoldiersHolder>().MapAddresses(type);
    }

private:
    void OnCreate() override { object.KeepAcrossScenes(); }
};

} // namespace bw
