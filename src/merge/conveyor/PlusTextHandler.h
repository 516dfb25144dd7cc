#pragma once

#include "engine/scene/Component.h"

namespace bw {

class SpriteRenderer;
class WorldText;

/// A "+N" that floats up from the conveyor and fades. It is invisible between uses.
class PlusTextHandler final : public Component {
public:
    Ref<WorldText> _countText;
    /// Behind the text.
    Ref<SpriteRenderer> _spriteRenderer;

    /// Shows it at its home, which wanders a little along z with every use.
    void ResetHandler();
    void StartFloatingText(int count);

private:
    void OnCreate() override;
    void SetAlpha(float alpha);

    Vec3 _startPosition;
};

} // namespace bw
