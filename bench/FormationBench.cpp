// What a frame of the run costs with the largest formation, beside the least that its arithmetic could cost.
#include "playtest/Player.h"
#include "run/formation/SnakeController.h"
#include "support/FullFormation.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace bw {
namespace {

constexpr int Columns = SnakeController::MaxAllowedWidth;
constexpr int Rows = SnakeController::MaxAllowedLength;
constexpr int Bullets = Columns * Rows;
/// The real frame may cost this many times the floor.
constexpr double MostFloors = 15;

/// The formation's trails and overlap tests on flat arrays, and nothing else.
class FlatFormation {
public:
    // Starts each trail straight behind its head at time 0, with points one row spacing apart. A
    // trail has one point more than it has bullets, since each bullet lies between two points.
    FlatFormation() {
        for (int column = 0; column < Columns; ++column) {
            for (int row = 0; row <= Rows; ++row) {
                _trails[column][row] = Head(column) - Vec3(0, 0, RowSpacing * static_cast<float>(row));
            }
        }
        for (int i = 0; i < FullFormation::TriggerCount; ++i) {
            _triggers[i] = FullFormation::TriggerCenter(i);
        }
    }

    /// Returns the number of overlaps.
    int Frame() {
        int overlaps = 0;
        // Runs as many fixed steps as the time saved up allows and carries the rest over. If a
        // frame were 1/60 s, the first would run 3 steps and leave about 0.0017 s, so that a later
        // frame gets a fourth. In each step all columns move before the overlaps are counted,
        // which also fills the bullets before they are first read.
        for (_backlog += Player::FrameSeconds; _backlog >= StepSeconds; _backlog -= StepSeconds) {
            _seconds += StepSeconds;
            for (int column = 0; column < Columns; ++column) {
                Advance(column);
            }
            overlaps += CountOverlaps();
        }
        return overlaps;
    }

private:
    static constexpr float StepSeconds = 0.005F;
    static constexpr float Speed = 24;
    static constexpr float ColumnSpacing = 0.65F;
    static constexpr float RowSpacing = 0.8F;
    static constexpr float BulletRadius = 0.25F;

    Vec3 Head(int column) const {
        const int place = column - Columns / 2;
        return {ColumnSpacing * static_cast<float>(place) + 0.6F * std::sin(4 * _seconds), 0.1F, Speed * _seconds};
    }

    // Lays a new trail point each time the head is a full row spacing from the newest one, then
    // places the bullets along the trail. One point a step is enough: the head gains 0.12 forwards
    // and at most about 0.012 sideways in a step, far less than 0.8.
    void Advance(int column) {
        auto& trail = _trails[column];
        const Vec3 ahead = Head(column) - trail[0];
        float lead = glm::length(ahead);
        if (lead >= RowSpacing) {
            std::shift_right(trail.begin(), trail.end(), 1);
            // After the shift, trail[1] is the point that `ahead` was measured from. The new point
            // goes exactly 0.8 from it, not at the head, so the spacing stays even. A lead of 0.84
            // leaves 0.04 for the bullets.
            trail[0] = trail[1] + ahead * (RowSpacing / lead);
            lead -= RowSpacing;
        }
        for (int row = 0; row < Rows; ++row) {
            // Every bullet is the same fraction of the way to the point in front of it: a lead of
            // 0.4 puts them all halfway.
            _bullets[column * Rows + row] = trail[row + 1] + (trail[row] - trail[row + 1]) * (lead / RowSpacing);
        }
    }

    /// Only the triggers alongside the formation are tested against its bullets.
    int CountOverlaps() const {
        // The bullet counts as a box, not a sphere, so its radius simply widens the trigger. A
        // trigger 2 wide would reach 1.25 from its centre.
        const Vec3 reach = FullFormation::TriggerSize / 2.0F + BulletRadius;
        int overlaps = 0;
        for (const Vec3& trigger : _triggers) {
            // Works because bullets are stored column by column from front to rear and the columns
            // are level in z: the first element is foremost and the last is rearmost.
            if (trigger.z + reach.z < _bullets.back().z || trigger.z - reach.z > _bullets.front().z) {
                continue;
            }
            for (const Vec3& bullet : _bullets) {
                const Vec3 gap = glm::abs(bullet - trigger);
                overlaps += gap.z < reach.z && gap.x < reach.x && gap.y < reach.y ? 1 : 0;
            }
        }
        return overlaps;
    }

    std::array<std::array<Vec3, Rows + 1>, Columns> _trails;
    std::array<Vec3, Bullets> _bullets;
    std::array<Vec3, FullFormation::TriggerCount> _triggers;
    float _seconds = 0;
    float _backlog = 0;
};

void FormationFloor(benchmark::State& state) {
    FlatFormation formation;
    for ([[maybe_unused]] auto frame : state) {
        benchmark::DoNotOptimize(formation.Frame());
    }
}

double FloorClockTicks() {
    FlatFormation formation;
    const std::clock_t start = std::clock();
    for (int frame = 0; frame < FullFormation::Frames; ++frame) {
        benchmark::DoNotOptimize(formation.Frame());
    }
    return static_cast<double>(std::clock() - start);
}

void FullFormationFrame(benchmark::State& state) {
    Player player({});
    FullFormation::Enter(player, Rows);
    // The clock starts once the formation is in place, so entering the level is not charged to the
    // frames.
    const std::clock_t start = std::clock();
    for ([[maybe_unused]] auto frame : state) {
        FullFormation::Weave(player);
    }
    const auto ticks = static_cast<double>(std::clock() - start);
    // Total is divided by total, which compares frames fairly only while both sides run
    // FullFormation::Frames of them. A different iteration count in the registration below would
    // shift the ratio and with it the limit.
    const double floors = ticks / FloorClockTicks();
    state.counters["bullets"] = SnakeController::Instance()->GetTotalCount();
    state.counters["floors"] = floors;
    if (floors > MostFloors) {
        state.SkipWithError(fmt::format("a frame costs {:.1f} times the floor", floors).c_str());
    }
}

BENCHMARK(FormationFloor)->Iterations(FullFormation::Frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullFormationFrame)->Iterations(FullFormation::Frames)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bw
