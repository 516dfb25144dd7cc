/*
 * Keeps the enabled animated components in one list and advances them in the animation phase.
 * Enabling appends a component and disabling blanks its slot, so entries do not shift while a pass
 * walks them; the next pass squeezes out the gaps first.
 */
#include "engine/animation/Animated.h"

#include "engine/Log.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace bw {

class AnimationSystem final : public Service {
public:
    void Add(Animated& animated) {
        animated._slot = _running.size();
        _running.push_back(&animated);
    }

    /// Only leaves a gap, since an animation event may disable things in the middle of a pass.
    void Remove(const Animated& animated) { _running[animated._slot] = nullptr; }

    void Tick(Phase phase) override {
        if (phase != Phase::Animation) {
            return;
        }
        // Erasing moves entries, so all slots are renumbered before a component runs; Remove would
        // otherwise blank another's entry.
        std::erase(_running, nullptr);
        for (std::size_t slot = 0; slot < _running.size(); ++slot) {
            _running[slot]->_slot = slot;
        }
        // The size is read anew each round, so a component enabled during the pass still advances
        // in this frame.
        for (std::size_t slot = 0; slot < _running.size(); ++slot) {
            if (Animated* animated = _running[slot]) {
                Guarded(animated, [animated] { animated->Advance(Time::Delta()); });
            }
        }
    }

private:
    std::vector<Animated*> _running;
};

void Animated::OnEnable() {
    Use<AnimationSystem>().Add(*this);
}

void Animated::OnDisable() {
    Use<AnimationSystem>().Remove(*this);
}

Transform* Animated::FindJoint(const std::string& name) const {
    SceneObject* joint = name.empty() ? &object : object.Find(name);
    if (!joint) {
        Log::Error("{} has no joint \"{}\" to animate", object.Path(), name);
        return nullptr;
    }
    return &joint->transform;
}

} // namespace bw
