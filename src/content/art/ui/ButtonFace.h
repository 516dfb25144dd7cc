#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace bw {

class Button;
class UiImage;

/// Chooses a chunky button's sprite: sunken while it is held, and amber while it costs a video.
class ButtonFace final : public Component {
public:
    ButtonFace(Button& button, UiImage& face, Color color);

    /// For a button that costs a video only at times: the mark that rules then show.
    Ref<SceneObject> videoMark;

private:
    void LateUpdate() override;
    void OnDisable() override { Show(false, _isAmber); }

    void Show(bool isSunk, bool isAmber);

    Ref<Button> _button;
    Ref<UiImage> _face;
    Color _color;
    float _side;
    bool _isSunk = false;
    bool _isAmber = false;
};

} // namespace bw
