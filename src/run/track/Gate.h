#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace bw {

class MeshRenderer;
class SnakeController;
class WorldText;

/// A gate that makes the formation longer, wider, shorter or narrower, once. One that gives rounds its number to whole
/// rows or columns, so what it shows follows the formation.
class Gate final : public Component {
public:
    enum class GateType { Length, Width };
    enum class GateOperation { Increase, Decrease };

    static constexpr Color LENGTH_COLOR_HEX = Color::Hex(0x4AFF00, 0xE6 / 255.0F);
    static constexpr Color WIDTH_COLOR_HEX = Color::Hex(0x00ACFF);

    GateType _type = GateType::Length;
    GateOperation _operation = GateOperation::Increase;
    /// About how many bullets an increase gives.
    int _addBy = 0;
    /// How many it gives or takes now. Wire it for a decrease.
    int _count = 0;
    Ref<WorldText> _typeLabel;
    Ref<WorldText> _countLabel;
    /// The panel, which takes the gate's colour.
    Ref<MeshRenderer> _gradientSprite;
    /// Of the other gate of a pair, if there is one.
    Ref<Collider> _siblingCollider;
    Ref<SceneObject> _rootSelf;
    Event<> OnTaken;

    Color PanelColor() const;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override;
    void OnStart() override { SelectTaskOnTrigger(); }

    /// Dresses the gate for what it does.
    void SelectTaskOnTrigger();
    void SetCount();
    Routine WaitAndSetText();
    void LengthOperation(SnakeController& snake) const;
    void WidthOperation(SnakeController& snake) const;

    RoutineHandle countSetCoroutine;
};

} // namespace bw
