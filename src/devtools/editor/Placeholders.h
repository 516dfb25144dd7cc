#pragma once

#include "engine/scene/Component.h"

/// Names that are held for editor tools. None of them does anything.
namespace bw {

class AnimationConverter final : public Component {};
class SceneGizmos final : public Component {};
class InspectorLockToggle final {};

} // namespace bw
