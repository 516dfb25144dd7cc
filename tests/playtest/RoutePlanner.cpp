/*
 * Picks the x to steer for by weighing the pieces on the track ahead. The constructor lists the
 * pieces once, each with a function that tells its worth in bullets. At each look NextX takes
 * those that are active and near, shifts them by their drift, and has Weigh turn each into a
 * Prospect, a worth per lane over a span of slices. BestFirstLane then finds the best path through
 * all slices, of which only the first step is used, as the next look plans anew.
 */
#include "playtest/RoutePlanner.h"

#include "engine/physics/Collider.h"
#include "run/encounters/CrowdMovement.h"
#include "run/encounters/RunnerCannon.h"
#include "run/encounters/RunnerTower.h"
#include "run/encounters/Wall.h"
#include "run/formation/SnakeBoundary.h"
#include "run/formation/SnakeController.h"
#include "run/track/FloorButtons.h"
#include "run/track/Gate.h"
#include "run/track/Obstacle.h"
#include "run/track/Pickups.h"

namespace bw {
namespace {

// The stretch ahead is cut into slices, and the track's width into lanes.
constexpr int Slices = 18;
// With 18 slices it looks 54 units ahead.
constexpr float SliceDepth = 3;
constexpr int Lanes = 31;
constexpr float LaneWidth = 0.5F;
// So the path moves at most 2 units sideways for every 3 ahead.
constexpr int MostLanesPerSlice = 4;
/// The room it leaves around what hurts, and by which it overshoots into what pays.
constexpr float Margin = 0.5F;
// Multiplied by the square of the lanes moved: 4 lanes at once cost 0.32, but 4 moves of one lane
// only 0.08.
constexpr float EffortPerLane = 0.02F;

// In bullets.
constexpr float MoneyWorth = 1;
constexpr float DiamondWorth = 3;
constexpr float ClearedWayWorth = 60;
/// Beyond this many columns, more of them are more trouble than they are worth.
constexpr int HandyWidth = 11;

using LaneValues = std::array<float, Lanes>;

// Lane 15 is the middle, at 0, and the outer lanes lie at -7.5 and 7.5. LaneAt is the inverse,
// rounded and clamped: 1.3 gives lane 18, whose x is 1.5.
float LaneX(int lane) {
    return (static_cast<float>(lane) - (Lanes - 1) / 2.0F) * LaneWidth;
}

int LaneAt(float x) {
    return std::clamp(static_cast<int>(std::lround(x / LaneWidth + (Lanes - 1) / 2.0F)), 0, Lanes - 1);
}

/// Something ahead: the slices it reaches over, and what it brings in each lane.
struct Prospect {
    int firstSlice = 0;
    int lastSlice = 0;
    LaneValues worth{};

    /// Each thing counts once: in its first slice, or for as much more of it as is met by moving over later.
    float Gain(int slice, int from, int to) const {
        if (slice == firstSlice) {
            return worth[to];
        }
        // Moving from a lane worth -10 to one worth -30 costs the missing 20. Moving out of harm
        // gives nothing back, and a gain is not to be had after the first slice.
        const bool meetsMore = slice > firstSlice && slice <= lastSlice && worth[to] < worth[from] && worth[to] < 0;
        return meetsMore ? worth[to] - worth[from] : 0;
    }
};

Prospect Weigh(const RoutePlanner::Sight& sight, const Bounds& box, const SnakeController& snake) {
    const bool hurts = sight.worth(1) < 0;
    // Widens the box of what hurts by half a unit on each side, and narrows that of what pays by
    // as much.
    const float margin = hurts ? Margin : -Margin;
    const float z = snake.transform.Position().z;
    // Cut to a whole slice, and never below 0, so a piece already alongside counts from the first.
    // A box from 10 to 11 units ahead spans slices 2 to 4.
    const auto sliceAt = [z](float at) { return std::max(0, static_cast<int>((at - z) / SliceDepth)); };
    Prospect prospect{sliceAt(box.min.z - SliceDepth / 2), sliceAt(box.max.z + SliceDepth)};

    const float spacing = snake._distanceBetweenWidth;
    const int columns = sight.needsMiddle ? 1 : snake.GetHeadCount();
    const int toTheLeft = columns / 2;
    for (int lane = 0; lane < Lanes; ++lane) {
        // An even number of columns has its extra one on the left: 2 columns reach from 1.5
        // spacings left of the lane to 0.5 right of it.
        const float left = LaneX(lane) - spacing * (static_cast<float>(toTheLeft) + 0.5F);
        const float right = left + spacing * static_cast<float>(columns);
        const float overlap = std::min(right, box.max.x + margin) - std::max(left, box.min.x - margin);
        // For a gain that needs the middle, more than half a column has to overlap, which puts the
        // lane itself inside the narrowed box. Elsewhere any overlap counts, and is passed on as a
        // number of columns.
        prospect.worth[lane] =
            overlap > (sight.needsMiddle && !hurts ? spacing / 2 : 0) ? sight.worth(overlap / spacing) : 0;
    }
    return prospect;
}

/// Works back from the farthest slice, keeping for each lane the best that can still be had from there.
int BestFirstLane(const std::vector<Prospect>& prospects, int start, int leftmost, int rightmost) {
    LaneValues best{};
    int choice = start;
    for (int slice = Slices - 1; slice >= 0; --slice) {
        LaneValues here;
        // Lower than any real total, so the first move tried always replaces it. Lanes outside
        // leftmost to rightmost keep it, but are never read.
        here.fill(-1e9F);
        for (int from = leftmost; from <= rightmost; ++from) {
            const int last = std::min(rightmost, from + MostLanesPerSlice);
            for (int to = std::max(leftmost, from - MostLanesPerSlice); to <= last; ++to) {
                // Squared, so that it prefers an early, gentle curve to a late swerve.
                float value = best[to] - EffortPerLane * static_cast<float>((to - from) * (to - from));
                for (const Prospect& prospect : prospects) {
                    value += prospect.Gain(slice, from, to);
                }
                if (value > here[from]) {
                    here[from] = value;
                    // Only the step out of start in the nearest slice is wanted; the later steps
                    // live on in best as values.
                    choice = slice == 0 && from == start ? to : choice;
                }
            }
        }
        best = here;
    }
    return choice;
}

} // namespace

template <class Piece, class Worth>
void RoutePlanner::Notice(const std::string& name, bool needsMiddle, Worth worth) {
    for (const Piece* piece : FindAll<Piece>()) {
        auto& collider = piece->object.template Require<Collider>();
        const auto worthOfPiece = [piece, worth](float columns) { return static_cast<float>(worth(*piece, columns)); };
        // The last field is where the piece stands now, so the first look already has something to
        // measure its pace from.
        _sights.push_back({name, collider, needsMiddle, worthOfPiece, collider.WorldBounds().Center().x});
    }
}

RoutePlanner::RoutePlanner(const SnakeController& snake) : _snake(snake) {
    Notice<Gate>("gate", true, [&snake](const Gate& gate, float) {
        // A width gate with a count of 4 is worth 4 up to 11 columns, and 2 beyond.
        const bool isTooWide = gate._type == Gate::GateType::Width && snake.GetHeadCount() > HandyWidth;
        return gate._operation == Gate::GateOperation::Decrease ? -gate._count : gate._count / (isTooWide ? 2 : 1);
    });
    Notice<Obstacle>("obstacle", false, [&snake](const Obstacle&, float columns) {
        return -columns * static_cast<float>(snake.GetCurrentMaxLength());
    });
    Notice<RunnerMoney>("money", false, [](const Pickup&, float) { return MoneyWorth; });
    Notice<Diamond>("diamond", false, [](const Pickup&, float) { return DiamondWorth; });
    Notice<BulletCollectible>("bullets", false, [](const BulletCollectible& pack, float) { return pack.amount; });
    Notice<GroundGate>("doors", false, [](const FloorButton&, float) { return ClearedWayWorth; });
    Notice<GroundSpike>("trap", false, [](const FloorButton&, float) { return ClearedWayWorth; });
    Notice<RunnerCannon>("cannon", true, [](const RunnerCannon&, float) { return ClearedWayWorth; });
    Notice<CrowdMovement>("crowd", true, [](const CrowdMovement& crowd, float) { return -crowd.crowdSize / 2; });
    Notice<Wall>("wall", true, [](const Wall& wall, float) { return -wall.Count(); });
    Notice<RunnerTower>("tower", true, [](const RunnerTower& tower, float) { return -tower.requiredBullet; });
}

float RoutePlanner::NextX(float seconds) {
    const float z = _snake.transform.Position().z;
    std::vector<Prospect> prospects;
    for (Sight& sight : _sights) {
        if (!sight.collider->IsActiveAndEnabled()) {
            continue;
        }
        Bounds box = sight.collider->WorldBounds();
        // Taken before the distance is checked, so a piece still far off has a fresh lastX when it
        // comes near. seconds must be above 0.
        const float pace = (box.Center().x - std::exchange(sight.lastX, box.Center().x)) / seconds;
        if (box.max.z < z || box.min.z > z + Slices * SliceDepth) {
            continue;
        }
        // It expects a moving piece to keep going, but only for a moment.
        const float drift = pace * std::clamp((box.min.z - z) / std::max(_snake._speed, 1.0F), 0.0F, 0.6F);
        // At speed 10, a piece 12 units ahead is 1.2 seconds away, cut to 0.6; at a pace of 2 its
        // box moves by 1.2. The floor of 1 on the speed avoids dividing by 0 when the snake stands
        // still.
        box.min.x += drift;
        box.max.x += drift;
        prospects.push_back(Weigh(sight, box, _snake));
    }

    const int leftmost = LaneAt(_snake._snakeBoundary->GetNegativeBoundary(_snake.GetHeadCount()));
    const int rightmost = LaneAt(_snake._snakeBoundary->GetPositiveBoundary(_snake.GetHeadCount()));
    // BestFirstLane works out moves only for lanes within the bounds, so the start has to be one
    // of them.
    const int start = std::clamp(LaneAt(_snake._forwardTransform->Position().x), leftmost, rightmost);
    return LaneX(BestFirstLane(prospects, start, leftmost, rightmost));
}

} // namespace bw
