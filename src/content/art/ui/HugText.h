#pragma once

#include "engine/scene/Component.h"

namespace bw {

class StackLayout;
class Text;

/// On a row of pictures and texts: keeps each text's box as wide as its words, so that the row centres them all
/// together, and narrows the texts in proportion when the row would overflow.
class HugText final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;

    /// Changes when a text does, when a part is shown or hidden, and when the row is resized.
    std::size_t Fingerprint() const;
    void Fit();

    Ref<StackLayout> _row;
    std::vector<Ref<Text>> _texts;
    std::size_t _fitted = 0;
};

} // namespace bw
