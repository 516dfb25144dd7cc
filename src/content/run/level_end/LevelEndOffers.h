#pragma once

#include "content/run/level_end/OfferPopup.h"

namespace bw {

/// The cannon is offered both before the gun starts and ahead of the result panel.
OfferLook CannonOfferLook();

} // namespace bw
