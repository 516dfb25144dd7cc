#pragma once

#include "soldier_modes/framework/mission/EnemyController.h"

#include <span>

namespace bw {

class AntiAirController;
class PathGenerator;

/// An enemy gunship or boat of the anti-air mission. Its own object stays put and holds the path and the
/// `EnemyHealth`; the body below it moves. It fires bursts of three until it is destroyed.
class Aircraft final : public EnemyController {
public:
    enum class AircraftType { Boat, Gunship };

    AircraftType _aircraftType = AircraftType::Gunship;
    Ref<Transform> shootPoint;
    /// Units per frame.
    float bulletSpeed = 2;
    /// The shortest pause between bursts.
    float fireRateInSeconds = 2;
    Ref<PathGenerator> pathGenerator;
    /// The visible body.
    Ref<Transform> childTransform;

    /// Enters the fight, on a path through the waypoints.
    void Initialize(std::span<const Ref<Transform>> waypoints, AntiAirController& controller);
    /// Blows up and leaves, with its bullets.
    void Stop();
    float HealthPercentage() const { return healthPercentage; }

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void ScheduleAttack();
    Routine FireBurst();
    Routine FlyBullet(Ref<SceneObject> bullet);
    void UpdateHealthPercentage(float percentage) { healthPercentage = percentage; }
    void TaskOnDeath();

    Ref<AntiAirController> antiAirController;
    Ref<Transform> playerTransform;
    std::vector<Ref<SceneObject>> _bulletsInFlight;
    Vec3 _fullScale{1};
    float nextAttackTime = 0;
    float healthPercentage = 1;
};

} // namespace bw
