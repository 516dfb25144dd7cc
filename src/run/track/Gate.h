#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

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

    /// What a gate does to the formation that takes it.
    using TaskOnTrigger = std::function<void(SnakeController&)>;

    static constexpr std::string_view LENGTH_COLOR_HEX = "#4AFF00E6";
    static constexpr std::string_view WIDTH_COLOR_HEX = "#00ACFF";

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
    /// Chosen by the gate's type when it starts.
    TaskOnTrigger PerformTaskOnTrigger;
    Event<> OnTaken;

    /// The panel's colour: the type's, or red for a decrease.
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
