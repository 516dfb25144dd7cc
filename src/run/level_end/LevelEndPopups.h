#pragma once

#include "core/util/IteratorPassableValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace bw {

class PopUpOffer;

/// The offers before the gun starts: two of the three, in random order, leaving out what the player owns.
class LevelEndPopups final : public Component {
public:
    Ref<Transform> _spawnRoot;
    Template<PopUpOffer> _doubleShootOffer;
    Template<PopUpOffer> _cannonOffer;
    Template<PopUpOffer> _permanentYear;

    /// Sets `responded` when the last offer has been answered.
    void ShowPopup(const IteratorPassableValue<bool>& responded);

private:
    Routine ShowOffers(std::vector<Template<PopUpOffer>> offers, IteratorPassableValue<bool> responded);
};

} // namespace bw
