#pragma once

#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace bw {

class Collider;
class SnakeController;

/// The scripted player's eye for the track. It weighs what stands in the next two seconds of it, in bullets, and finds
/// the best line through that a thumb could follow. Made for the scene that is loaded.
class RoutePlanner {
public:
    struct Sight {
        /// What it is, for screenshots.
        std::string name;
        Ref<Collider> collider;
        /// Set off by the formation's middle rather than by any of its columns.
        bool needsMiddle = false;
        /// What meeting it with that many columns brings.
        std::function<float(float columns)> worth;
        /// Where it was at the last look, to tell how it moves.
        float lastX = 0;
    };

    explicit RoutePlanner(const SnakeController& snake);

    /// The x to make for now, `seconds` after the last look.
    float NextX(float seconds);
    const std::vector<Sight>& Sights() const { return _sights; }

private:
    template <class Piece, class Worth>
    void Notice(const std::string& name, bool needsMiddle, Worth worth);

    const SnakeController& _snake;
    std::vector<Sight> _sights;
};

} // namespace bw
