#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Text;

/// A wall that the formation shoots down on its way there, for a bullet a point.
class Wall final : public Component {
public:
    /// Shrinks along its own z with each hit.
    Ref<Transform> _pivotTransform;
    int _count = 0;
    Ref<Text> _countLabel;
    Ref<Transform> ShootTarget;

    /// The hits that it still needs.
    int Count() const { return _count; }
    /// A bullet has landed.
    void Decrease();

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;

    void ShowCount();

    int _defaultCount = 0;
};

} // namespace bw
