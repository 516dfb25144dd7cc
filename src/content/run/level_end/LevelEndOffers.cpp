#include "content/run/level_end/LevelEndOffers.h"

namespace bw {

OfferLook CannonOfferLook() {
    return {.title = "CANNON",
            .picture = Icon::Cannon,
            .badge = "FOREVER",
            .note = "A flying cannon joins your gun at every finish!"};
}

} // namespace bw
