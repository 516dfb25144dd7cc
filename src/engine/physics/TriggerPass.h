#pragma once

#include "engine/physics/ColliderSet.h"

namespace bw {

/// Finds and reports trigger contacts, as `Collider` describes them. It works outside Bullet, whose broadphase is
/// many times too slow for over a thousand movers at 200 steps a second, and looks only at pairs of which one has
/// moved. Private to the physics layer.
class TriggerPass {
public:
    explicit TriggerPass(ColliderSet& colliders) : _colliders(colliders) {}

    void Run();

private:
    /// A collider and the box around its way through this step.
    struct Swept {
        Bounds box;
        const ColliderSet::Entry* entry = nullptr;
    };

    /// The colliders of one group that moved in this step, or those that did not.
    struct Batch {
        std::vector<Swept> storage; ///< Never shrinks.
        std::span<const Swept> items;
        Bounds box;
        const ColliderSet::Group* group = nullptr;
        bool hasMoved = false;
    };

    struct Touch {
        std::uint64_t key = 0; ///< Both entries' ids, the lower first.
        Ref<Collider> first;
        Ref<Collider> second;
        /// The share of the step that had gone when they met.
        float time = 0;
        bool isSeen = false;
    };

    void GatherBatches();
    void Gather(std::size_t groupIndex);
    bool CanMeet(const Batch& a, const Batch& b) const;
    void FindPairs();
    void TestAgainst(const Batch& batch, std::span<const Swept> others, bool isSameBatch);
    void TestPair(const ColliderSet::Entry& a, const ColliderSet::Entry& b);
    bool IsIntact(const Touch& touch);
    void UpdateTouches();
    void FinishStep();
    void Report(const Touch& touch);

    ColliderSet& _colliders;
    std::array<Batch, std::size_t{4} * LayerCount> _batches;
    std::vector<const Batch*> _filled; ///< Largest first.
    std::vector<Swept> _nearby;
    std::vector<Touch> _touches; ///< Sorted by key.
    std::vector<Touch> _entered;
    /// One bit for each group that the last step looked at.
    std::uint64_t _watchedGroups = 0;
    /// Entries with a higher id were enabled after the last step.
    std::uint32_t _lastSeenId = 0;
};

} // namespace bw
