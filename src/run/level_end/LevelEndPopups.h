#pragma once

#include "core/util/IteratorPassableValue.h"
#include "engine/render/Sprite.h"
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
    /// What the offers show but the next weapon, which the year offer takes as it opens.
    std::vector<SpritePtr> _pictures;

    /// For offers that are due shortly: their pictures are painted ahead.
    void ExpectPictures() const;

    /// Sets `responded` when the last offer has been answered.
    void ShowPopup(const IteratorPassableValue<bool>& responded);

private:
    Routine ShowOffers(std::vector<Template<PopUpOffer>> offers, IteratorPassableValue<bool> responded);
};

} // namespace bw
