#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// Marks the bone of a soldier's model that turns towards the aim, and that enemies shoot at.
class CharacterSpineBone final : public Component {};

} // namespace bw
