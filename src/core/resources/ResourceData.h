#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/World.h"

namespace bw {

/// The live count of merge buttons, which the merge table shows and spends: `Use<ResourceData>()`. ResourceManager
/// loads and saves it.
class ResourceData final : public Service {
public:
    /// Raised by every write, even of the same amount.
    Event<> OnValueChanged;

    int ResourceAmount() const { return _resourceAmount; }
    void SetResourceAmount(int amount) {
        _resourceAmount = amount;
        OnValueChanged();
    }
    void ResetData() { SetResourceAmount(0); }

private:
    int _resourceAmount = 0;
};

} // namespace bw
