#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Button;

/// A button that opens a bubble of help, which the next touch anywhere closes.
class InfoButton final : public Component {
public:
    Ref<Transform> _infoParent;
    Ref<Button> _button;

    void OpenInfoPanel();

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine CloseOnNextPress();
};

} // namespace bw
