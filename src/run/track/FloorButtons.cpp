/*
 * Turns a bullet's touch into a single press. The base class detects the touch and swaps the
 * buttons, while each subclass supplies Press to swing its own parts.
 */
#include "run/track/FloorButtons.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "run/formation/SnakeBody.h"

namespace bw {
namespace {

constexpr Vec3 OpenGateAngles{0, -180, 0};
constexpr float SwingSeconds = 0.53F;

void Swing(Transform& part, Vec3 angles) {
    TweenLocalRotate(part, angles, SwingSeconds).SetEase(Ease::OutBack);
}

} // namespace

void FloorButton::OnTriggerEnter(Collider& other) {
    if (other.object.Get<SnakeBody>()) {
        Press();
        greenButton->SetActive(true);
        // Going inactive comes last and keeps a second bullet from pressing again.
        object.SetActive(false);
    }
}

void GroundGate::Press() {
    for (Transform* gate : groundGates) {
        Swing(*gate, OpenGateAngles);
    }
}

void GroundSpike::Press() {
    for (const auto& [obstacle, targetRotation] : obstacleRotationMaps) {
        // The collider goes off before the swing, so a spike cannot hit anything during the 0.53
        // seconds it takes to fold.
        obstacle->object.Require<Collider>().SetEnabled(false);
        Swing(*obstacle, targetRotation);
    }
}

} // namespace bw
