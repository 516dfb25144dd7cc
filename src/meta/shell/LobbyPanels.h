#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// The part of the main screen that shows how far the player has come.
class CareerPanel final : public Component {
public:
    void Hide() { object.SetActive(false); }
    void Reveal() { object.SetActive(true); }
};

/// Marks the part of the main screen that holds the things to do besides playing.
class TasksPanel final : public Component {};

/// Marks particles in a screen that fly to another element.
class UIParticleMovement final : public Component {
public:
    Ref<Transform> ParticleAttractor;
};

} // namespace bw
