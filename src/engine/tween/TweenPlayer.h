#pragma once

#include "engine/scene/World.h"
#include "engine/tween/TweenState.h"

namespace bw {

/// Owns the running tweens and advances them once a frame, oldest first.
class TweenPlayer final : public Service {
public:
    TweenState& Add(const Object& target, float seconds);
    int Count() const { return static_cast<int>(_tweens.size()); }

    /// Newest first, so that rewinding several leaves the oldest start value. Those in sequences are left out.
    template <class Action>
    void ForEachOf(const Object& target, Action action) {
        for (std::size_t i = _tweens.size(); i-- > 0;) {
            if (TweenState& tween = *_tweens[i]; tween.Targets(target) && !tween.isNested) {
                action(tween);
            }
        }
    }

private:
    void Tick(Phase phase) override;

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace bw
