#pragma once

#include "run/formation/SnakeBody.h"

namespace bw {

class SnakeController;

/// What the two shooters on the formation's object share. Every bullet fired is lost, and a volley that empties the
/// formation loses the level.
class FormationShooter : public Component {
public:
    BulletFlight flight;

    SnakeController& snakeController() const;

protected:
    /// The speed at which the formation passes a target that stands still.
    static constexpr int SiegeSpeed = 10;

    Routine WaitUntilSafe() const;
    Routine WaitAndResetSpeed(float delay) const;
    /// Takes the column's front bullet.
    static SnakeBody& Draw(SnakeHead& column);
};

} // namespace bw
