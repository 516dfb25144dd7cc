#pragma once

#include "engine/scene/World.h"

#include <chrono>
#include <optional>

namespace bw {

using DateTime = std::chrono::sys_seconds;

/// The date and time in UTC, from the system until it is set: `Use<WallClock>().Now()`.
class WallClock final : public Service {
public:
    DateTime Now() const;
    /// From now on the clock is virtual: it starts here and advances with the frames.
    void Set(DateTime time);

private:
    void Tick(Phase phase) override;

    std::optional<DateTime> _virtualStart;
    double _virtualSeconds = 0;
};

} // namespace bw
