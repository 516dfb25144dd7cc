#pragma once

#include "engine/ui/Button.h"
#include "meta/wheel/DailyWheel.h"

namespace bw {

/// The lobby's way to the wheel, with a dot while the free spin is waiting.
class DailyWheelButton final : public Component {
public:
    Ref<Button> button;
    Ref<SceneObject> notice;
    Ref<DailyWheel> wheel;

private:
    void OnCreate() override { button->onClick.Subscribe(wheel.Get(), &DailyWheel::OpenScreen); }
    void OnEnable() override { StartRoutine(WatchFreeSpin()); }

    Routine WatchFreeSpin() {
        while (true) {
            notice->SetActive(DailyWheel::HasFreeSpin());
            co_await Seconds(1);
        }
    }
};

} // namespace bw
