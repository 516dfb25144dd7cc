#pragma once

#include "engine/physics/Collider.h"

#include <array>
#include <bit>
#include <vector>

namespace bw {

inline bool Intersects(const Bounds& a, const Bounds& b) {
    return a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

inline Bounds Union(const Bounds& a, const Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Intersects nothing, and adds nothing to a union.
inline constexpr Bounds NoBounds{Vec3(1e30F), Vec3(-1e30F)};

/// The enabled colliders and their boxes in flat arrays, one for the solids and one for the triggers of each layer.
/// At this game's sizes scanning those is quicker than keeping a tree up to date. Private to the physics layer.
class ColliderSet {
public:
    struct Entry {
        const Transform* transform = nullptr;
        Collider* collider = nullptr;
        std::uint32_t version = 0;
        std::uint32_t basisVersion = 0;
        Vec3 offset; ///< From the transform's position to `center`.
        Vec3 extents;
        Vec3 center;
        /// Where the trigger pass last saw the centre; only meaningful while `hasStart`.
        Vec3 start;
        /// Counts up, and is new each time the collider is enabled.
        std::uint32_t id = 0;
        bool hasStart = false;
        bool hasMoved = true;

        /// Catches up with the transform; call it before reading `center` or `extents`.
        void Refresh() {
            if (const std::uint32_t now = transform->Version(); now != version) {
                version = now;
                if (transform->BasisVersion() != basisVersion) {
                    Measure();
                }
                center = transform->Position() + offset;
                hasMoved = true;
            }
        }
        void Measure();
        Bounds Box() const { return {center - extents, center + extents}; }
    };

    struct Group {
        std::vector<Entry> entries;
        Layer layer = DefaultLayer;
        bool isTrigger = false;
        bool lacksStarts = false;
    };

    ColliderSet();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// After a change of shape, layer or kind. The collider keeps its contacts.
    void Update(Collider& collider);
    void ForgetStart(const Collider& collider);
    /// Starts the sweeps of the colliders that were enabled or teleported from where they are now.
    void SettleStarts();

    /// Null while the collider is disabled.
    Entry* Find(const Collider& collider);
    std::span<Group> Groups() { return _groups; }
    /// Visits the refreshed entries on these layers. `visit` must not enable or disable colliders.
    template <class Visit>
    void ForEach(LayerMask mask, bool includeTriggers, Visit&& visit) {
        for (; mask != 0; mask &= mask - 1) {
            for (int kind = 0; kind <= int{includeTriggers}; ++kind) {
                for (Entry& entry : _groups[GroupIndex(std::countr_zero(mask), kind == 1)].entries) {
                    entry.Refresh();
                    visit(entry);
                }
            }
        }
    }

    std::uint32_t LastId() const { return _lastId; }

    void SetLayerMeets(Layer layer, LayerMask others);
    LayerMask LayersMet(Layer layer) const { return _layersMet[layer]; }

private:
    static int GroupIndex(Layer layer, bool isTrigger) { return layer * 2 + int{isTrigger}; }
    void Insert(Entry entry);

    std::array<Group, std::size_t{2} * LayerCount> _groups;
    std::array<LayerMask, LayerCount> _layersMet{};
    std::uint32_t _lastId = 0;
};

} // namespace bw
