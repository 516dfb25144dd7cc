#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Button;

/// Offers the permanent cannon ahead of the result panel. Either button closes it, even when no video is ready.
class CannonOfferPopup final : public Component {
public:
    Ref<Button> _watchAdButton;
    Ref<Button> _noThanksButton;

    /// Ends when the player has answered.
    Routine ShowPopup();

private:
    void OnCreate() override;
    void Accept();
    void Close();

    bool _isPressedButton = false;
};

} // namespace bw
