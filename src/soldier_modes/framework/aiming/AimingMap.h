#pragma once

#include "soldier_modes/framework/aiming/AimingController.h"
#include "soldier_modes/framework/mission/ModMap.h"

namespace bw {

/// The map of a mission that is played through an AimingController, to which it may bring its own aim tuning.
class AimingMap : public ModMap {
public:
    bool _useCustomZoomSettings = false;
    ZoomSettings _zoomSettings;

    /// Called when the map has loaded, before it is shown.
    virtual void Init(AimingController& controller) {
        _controller = controller;
        if (_useCustomZoomSettings) {
            controller.AdjustZoomSettings(_zoomSettings);
        }
    }

protected:
    Ref<AimingController> _controller;
};

} // namespace bw
