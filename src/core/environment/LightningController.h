#pragma once

#include "engine/scene/Singleton.h"

namespace bw {

/// The sun that a mission's map asks for.
struct CustomLightningSettings {
    Vec3 RotationEuler;
    /// Not applied.
    float Intensity = 0;
};

/// Turns the level's sun for a mission, and back to where it stood when the scene began. A new turn replaces a
/// running one.
class LightningController : public Singleton<LightningController> {
public:
    /// The directional light's transform.
    Ref<Transform> _light;
    float _interpolationTime = 1;

    /// Turns by the full difference of each angle, even where the other way round is shorter.
    void ChangeLightningSettings(const CustomLightningSettings& settings);
    void ChangeLightningSettings(const CustomLightningSettings& settings, float interpolationTime);
    void ReturnDefaultLightning() { ReturnDefaultLightning(_interpolationTime); }
    void ReturnDefaultLightning(float interpolationTime);
    /// Has the light turn with `parent`. Null releases it and turns it back.
    void SetLightningParent(Transform* parent);

private:
    void OnCreate() override;

    Vec3 _cachedRotation;
};

} // namespace bw
