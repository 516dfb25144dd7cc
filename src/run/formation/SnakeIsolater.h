#pragma once

#include "core/environment/CameraManager.h"
#include "core/flow/GameEvents.h"
#include "run/formation/SnakeController.h"

namespace bw {

/// Gives the formation its bullets and starts the run, in a level that has no merge table.
class SnakeIsolater final : public Component {
public:
    int startCount = 150;

private:
    static constexpr int BulletsForSixColumns = 201;

    void OnCreate() override { SnakeController::Instance()->SetHeadStartCount(BulletsForSixColumns, true); }

    void OnStart() override {
        SnakeController::Instance()->FillLength(startCount, true, true);
        CameraManager::Instance()->DisablePhysicsRaycaster();
        GameEvents::OnBulletSpawnEnd();
    }
};

} // namespace bw
