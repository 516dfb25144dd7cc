#pragma once

#include "engine/ui/TextBlock.h"
#include "engine/ui/WorldGraphic.h"

namespace bw {

/// Text in the 3D world, with the same look and tags as `Text`; sizes are in the object's own units.
///
///     auto& amount = gate.AddChild("Amount", {0, 2, -0.1F}).Add<WorldText>("+54", 1.6F, Vec2(3.4F, 2));
class WorldText final : public WorldGraphic {
public:
    explicit WorldText(std::string_view text = {}, float size = 1, Vec2 fitInto = {});

    TextStyle style;
    /// The rectangle, centred on the object, that the text is aligned in and shrinks to fit; 0 is no limit.
    Vec2 box;

    const std::string& GetText() const { return _block.Get(); }
    void SetText(std::string_view text) { _block.Set(text); }
    /// Shows a plain integer.
    void SetNumber(long long number) { SetText(std::to_string(number)); }

    float CullRadius() const override;

private:
    void Paint(const UiPainter& painter) override;

    TextBlock _block;
};

} // namespace bw
