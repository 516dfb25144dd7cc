/*
 * Finds the pairs of colliders that came into contact during a step and tells both sides. Each
 * watched group is split into moved and still batches; pairs are narrowed by batch boxes, interval
 * indexes and single boxes, then settled with the exact shapes. Touches that last are remembered
 * between steps, so they are not reported again. All bookkeeping is finished before the first
 * callback runs, and each contact is checked once more just before its report, since callbacks can
 * change the scene.
 */
#include "engine/physics/TriggerPass.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Guard.h"

#include <numeric>

namespace bw {
namespace {

/// A longer move in one step is taken for a teleport.
constexpr float LongestSweep = 40;
/// As many as one word has bits.
constexpr std::size_t BoxesPerIndex = 64;

/// Tells with two look-ups which of up to 64 intervals on a line may overlap another, as one bit each.
class IntervalIndex {
public:
    // The lower bound on the length avoids dividing by zero for a flat box. A range of 0 to 126
    // gives half a bin per unit, so 10 falls in bin 5.
    IntervalIndex(float min, float max) : _min(min), _binsPerUnit((BinCount - 1) / std::max(max - min, 1e-3F)) {}

    void Add(std::size_t bit, float min, float max) {
        _begun[Bin(min)] |= std::uint64_t{1} << bit;
        _unfinished[Bin(max)] |= std::uint64_t{1} << bit;
    }
    // Must run between the last `Add` and the first look-up. Afterwards `_begun[i]` holds the
    // intervals that start in bin i or earlier, and `_unfinished[i]` those that end in bin i or
    // later.
    void Finish() {
        std::partial_sum(_begun.begin(), _begun.end(), _begun.begin(), std::bit_or());
        std::partial_sum(_unfinished.rbegin(), _unfinished.rend(), _unfinished.rbegin(), std::bit_or());
    }
    // An interval in bins 2 to 4 is found by a query over bins 4 to 6, but not by one over 5 to 6.
    // Sharing a bin is enough, so callers must still compare the real bounds.
    std::uint64_t Overlapping(float min, float max) const { return _begun[Bin(max)] & _unfinished[Bin(min)]; }

private:
    static constexpr int BinCount = 64;

    /// The operands are in the order that sends NaN to bin 0.
    int Bin(float x) const {
        return static_cast<int>(std::min(std::max(0.0F, (x - _min) * _binsPerUnit), float{BinCount - 1}));
    }

    float _min;
    float _binsPerUnit;
    std::array<std::uint64_t, BinCount> _begun{};
    std::array<std::uint64_t, BinCount> _unfinished{};
};

Vec3 Travel(const ColliderSet::Entry& entry) {
    return entry.center - entry.start;
}

void Notify(SceneObject& object, Collider& other) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) { // By index: may grow.
        Component* component = object.Components()[i];
        Guarded(component, [component, &other] { component->OnTriggerEnter(other); });
    }
}

} // namespace

void TriggerPass::Run() {
    GatherBatches();
    FindPairs();
    UpdateTouches();
    FinishStep();

    // The key breaks ties, so contacts at the same time are reported in a fixed order.
    std::ranges::sort(_entered, {}, [](const Touch& touch) { return std::pair(touch.time, touch.key); });
    for (const Touch& touch : _entered) {
        Report(touch);
    }
    _entered.clear();
}

void TriggerPass::GatherBatches() {
    const std::span<ColliderSet::Group> groups = _colliders.Groups();
    LayerMask withColliders = 0;
    LayerMask withTriggers = 0;
    for (const ColliderSet::Group& group : groups) {
        if (!group.entries.empty()) {
            withColliders |= MaskOf(group.layer);
            withTriggers |= group.isTrigger ? MaskOf(group.layer) : 0;
        }
    }

    _filled.clear();
    std::uint64_t watched = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // A contact needs at least one trigger, so a solid group is worth watching only if it
        // meets a layer that holds triggers.
        const LayerMask partners = groups[i].isTrigger ? withColliders : withTriggers;
        if (!groups[i].entries.empty() && (_colliders.LayersMet(groups[i].layer) & partners) != 0) {
            Gather(i);
            watched |= std::uint64_t{1} << i;
        }
    }
    // Assigned only after the loop, because `Gather` still reads the previous step's value.
    _watchedGroups = watched;
    std::ranges::sort(_filled, std::greater(),
                      [](const Batch* batch) { return std::pair(batch->items.size(), batch); });
}

void TriggerPass::Gather(std::size_t groupIndex) {
    ColliderSet::Group& group = _colliders.Groups()[groupIndex];
    Batch& moved = _batches[groupIndex * 2];
    Batch& still = _batches[groupIndex * 2 + 1];
    // Entries are written through bare pointers, and either batch may receive the whole group, so
    // both storages must have room for all of it.
    if (moved.storage.size() < group.entries.size()) {
        moved.storage.resize(group.entries.capacity());
        still.storage.resize(group.entries.capacity());
    }
    // In a group that had nothing to meet, the starts of all but newcomers are out of date.
    const std::uint32_t firstSweptId = (_watchedGroups >> groupIndex & 1U) != 0 ? 0 : _lastSeenId + 1;

    Swept* nextMoved = moved.storage.data();
    Swept* nextStill = still.storage.data();
    Bounds movedBox = NoBounds;
    Bounds stillBox = NoBounds;
    for (ColliderSet::Entry& entry : group.entries) {
        entry.Refresh();
        if (!entry.hasMoved) {
            stillBox = Union(stillBox, entry.Box());
            *nextStill++ = {entry.Box(), &entry};
            continue;
        }
        // A teleported collider, or one whose start is stale, counts as having stood at its
        // present place. A move of 30 is swept; a move of 50 is tested only where it ends.
        if (const Vec3 way = Travel(entry);
            glm::dot(way, way) > LongestSweep * LongestSweep || entry.id < firstSweptId) {
            entry.start = entry.center;
        }
        const Bounds box{glm::min(entry.start, entry.center) - entry.extents,
                         glm::max(entry.start, entry.center) + entry.extents};
        movedBox = Union(movedBox, box);
        *nextMoved++ = {box, &entry};
    }

    const auto file = [&](Batch& batch, const Swept* end, const Bounds& box) {
        batch.items = {static_cast<const Swept*>(batch.storage.data()), end};
        batch.box = box;
        batch.group = &group;
        batch.hasMoved = &batch == &moved;
        if (!batch.items.empty()) {
            _filled.push_back(&batch);
        }
    };
    file(moved, nextMoved, movedBox);
    file(still, nextStill, stillBox);
}

bool TriggerPass::CanMeet(const Batch& a, const Batch& b) const {
    // Checking the layers one way suffices because layers meet both ways.
    return (a.hasMoved || b.hasMoved) && (a.group->isTrigger || b.group->isTrigger) &&
           (_colliders.LayersMet(a.group->layer) & MaskOf(b.group->layer)) != 0 && Intersects(a.box, b.box);
}

void TriggerPass::FindPairs() {
    // Each batch is scanned once, against the few colliders from all smaller batches that come near it.
    for (auto large = _filled.begin(); large != _filled.end(); ++large) {
        const Batch& batch = **large;
        _nearby.clear();
        // Starting after `large` makes each pair of different batches come up once.
        for (auto small = large + 1; small != _filled.end(); ++small) {
            if (CanMeet(batch, **small)) {
                std::ranges::copy_if((*small)->items, std::back_inserter(_nearby),
                                     [&batch](const Swept& other) { return Intersects(batch.box, other.box); });
            }
        }
        TestAgainst(batch, _nearby, false);
        if (CanMeet(batch, batch)) {
            TestAgainst(batch, batch.items, true);
        }
    }
}

void TriggerPass::TestAgainst(const Batch& batch, std::span<const Swept> others, bool isSameBatch) {
    while (!others.empty()) {
        // The index has one bit per box, so 150 others are handled in rounds of 64, 64 and 22.
        const std::span<const Swept> some = others.first(std::min(others.size(), BoxesPerIndex));
        others = others.subspan(some.size());

        IntervalIndex along(batch.box.min.z, batch.box.max.z);
        IntervalIndex across(batch.box.min.x, batch.box.max.x);
        for (std::size_t i = 0; i < some.size(); ++i) {
            along.Add(i, some[i].box.min.z, some[i].box.max.z);
            across.Add(i, some[i].box.min.x, some[i].box.max.x);
        }
        along.Finish();
        across.Finish();

        for (const Swept& item : batch.items) {
            std::uint64_t bits = along.Overlapping(item.box.min.z, item.box.max.z);
            if (bits != 0) {
                bits &= across.Overlapping(item.box.min.x, item.box.max.x);
            }
            // Visits the set bits from the lowest up: for binary 10100 it takes index 2, clears
            // that bit, then takes index 4.
            for (; bits != 0; bits &= bits - 1) {
                const Swept& other = some[std::countr_zero(bits)];
                // Within one batch each pair turns up from both sides, and each item meets itself;
                // the address order lets a pair through once and an item with itself not at all.
                if (Intersects(item.box, other.box) && (!isSameBatch || item.entry < other.entry)) {
                    TestPair(*item.entry, *other.entry);
                }
            }
        }
    }
}

void TriggerPass::TestPair(const ColliderSet::Entry& a, const ColliderSet::Entry& b) {
    // Ordering by id gives a pair the same key whichever way round it arrives, so that its entry
    // in `_touches` can be found.
    const auto& [first, second] = a.id < b.id ? std::pair(&a, &b) : std::pair(&b, &a);
    const std::uint64_t key = std::uint64_t{first->id} << 32U | second->id;
    ConvexShape mover = a.collider->WorldShape();
    const ConvexShape target = b.collider->WorldShape();
    const bool isTouching = target.Overlaps(mover);

    const auto known = std::ranges::lower_bound(_touches, key, {}, &Touch::key);
    if (known != _touches.end() && known->key == key) {
        // A known touch is only marked as still present or not; it must not enter again.
        known->isSeen = isTouching;
        return;
    }

    // Gives all the relative motion to `a`, so `b` can stand still. If `a` moved by 3 and `b` by
    // -1 on one axis, the mover starts 4 back and sweeps 4 forward.
    const Vec3 way = Travel(a) - Travel(b);
    const float length = glm::length(way);
    mover.center -= way;
    const std::optional<Impact> impact = length > 0 ? target.Sweep(mover, way / length, length) : std::nullopt;
    // Two old hands that seem to touch only at the start were apart then: one of them has turned since.
    if (isTouching || (impact && (impact->distance > 0 || second->id > _lastSeenId))) {
        // An impact after 1 of 4 units gets time 0.25; without one, the touch counts as met at the
        // end. A pair that only passed through is reported too, but as it is not touching now it
        // will not be remembered.
        _entered.push_back(
            {key, first->collider, second->collider, impact ? impact->distance / length : 1, isTouching});
    }
}

bool TriggerPass::IsIntact(const Touch& touch) {
    const auto idOf = [this](const Collider* collider) -> std::uint64_t {
        const ColliderSet::Entry* entry = collider ? _colliders.Find(*collider) : nullptr;
        // A collider no longer in the set counts as id 0, so the rebuilt key stops matching.
        return entry ? entry->id : 0;
    };
    return (idOf(touch.first) << 32U | idOf(touch.second)) == touch.key;
}

void TriggerPass::UpdateTouches() {
    std::erase_if(_touches, [this](const Touch& touch) {
        // An unseen touch survives if neither collider moved, because such a pair was not tested
        // at all. `IsIntact` must come first: it ensures that `Find` returns entries to read.
        return !touch.isSeen && (!IsIntact(touch) || _colliders.Find(*touch.first)->hasMoved ||
                                 _colliders.Find(*touch.second)->hasMoved);
    });
    for (const Touch& touch : _entered) {
        if (touch.isSeen) {
            // Inserting in place keeps the order that the binary searches rely on.
            _touches.insert(std::ranges::lower_bound(_touches, touch.key, {}, &Touch::key), touch);
        }
    }
    for (Touch& touch : _touches) {
        touch.isSeen = false;
    }
}

void TriggerPass::FinishStep() {
    // Groups that were not watched keep their old starts, which is why `Gather` distrusts them
    // when they are watched again.
    for (std::uint64_t groups = _watchedGroups; groups != 0; groups &= groups - 1) {
        for (ColliderSet::Entry& entry : _colliders.Groups()[std::countr_zero(groups)].entries) {
            entry.start = entry.center;
            entry.hasMoved = false;
        }
    }
    _lastSeenId = _colliders.LastId();
}

void TriggerPass::Report(const Touch& touch) {
    // An earlier callback in the same step may have removed either collider.
    if (!IsIntact(touch)) {
        return;
    }
    Collider& first = *touch.first;
    Collider& second = *touch.second;
    const auto wholeOf = [](const Collider& collider) {
        const Rigidbody* body = collider.AttachedRigidbody();
        return body ? &body->object : &collider.object;
    };
    SceneObject* firstWhole = wholeOf(first);
    SceneObject* secondWhole = wholeOf(second);
    // Parts of one body do not report each other, and doomed objects are left out.
    if (firstWhole == secondWhole || first.object.IsDoomed() || second.object.IsDoomed()) {
        return;
    }
    const auto tell = [](Collider& collider, SceneObject* whole, Collider& other) {
        Notify(collider.object, other);
        // The body's object hears of the contact as well, but not twice when it carries the
        // collider itself.
        if (whole != &collider.object) {
            Notify(*whole, other);
        }
    };
    tell(first, firstWhole, second);
    tell(second, secondWhole, first);
}

} // namespace bw
