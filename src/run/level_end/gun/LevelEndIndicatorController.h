#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Text;

/// The year above the level-end gun, hidden until the gun is loaded, and the text that floats up from it.
class LevelEndIndicatorController final : public Component {
public:
    Ref<Text> _yearText;
    Ref<Text> _floatingText;

    /// Shows the label, which from then on faces the screen.
    void ActivateLookAt(int initYear);
    void UpdateYear(int currentYear);
    void SetFloatingText(std::string_view text);

private:
    void OnCreate() override { object.SetActive(false); }
    void LateUpdate() override;
};

} // namespace bw
