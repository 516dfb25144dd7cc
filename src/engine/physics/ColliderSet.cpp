/*
 * Entries sit in one flat array per layer and kind, and each collider remembers its own group and
 * slot, so finding or removing one takes no search. Insertion writes those two indices and removal
 * resets the group, which must stay in step with the arrays. New sweep starts are only flagged
 * when requested, then filled in together by `SettleStarts`.
 */
#include "engine/physics/ColliderSet.h"

namespace bw {

// `WorldShape` comes first because the cached shape is then read unchecked. The added skin lets
// boxes meet whenever their shapes are near enough to touch.
void ColliderSet::Entry::Measure() {
    const ConvexShape shape = collider->WorldShape();
    basisVersion = transform->BasisVersion();
    offset = collider->_shape->center;
    extents = shape.Extents() + ConvexShape::Skin;
    center = shape.center;
    hasMoved = true;
}

ColliderSet::ColliderSet() {
    _layersMet.fill(AllLayers);
    for (Layer layer = 0; layer < LayerCount; ++layer) {
        for (const bool isTrigger : {false, true}) {
            _groups[GroupIndex(layer, isTrigger)] = {.layer = layer, .isTrigger = isTrigger};
        }
    }
}

void ColliderSet::Add(Collider& collider) {
    Insert({.transform = &collider.transform, .collider = &collider, .id = ++_lastId});
}

void ColliderSet::Insert(Entry entry) {
    Collider& collider = *entry.collider;
    collider._group = GroupIndex(collider.object.GetLayer(), collider.IsTrigger());
    Group& group = _groups.at(collider._group);
    collider._slot = static_cast<int>(group.entries.size());
    entry.Measure();
    entry.hasStart = false;
    group.entries.push_back(entry);
    group.lacksStarts = true;
}

void ColliderSet::Remove(Collider& collider) {
    std::vector<Entry>& entries = _groups[collider._group].entries;
    // The last entry fills the gap, so its collider must learn its new slot. Entry order changes,
    // and pointers to entries go stale.
    entries.back().collider->_slot = collider._slot;
    entries[collider._slot] = entries.back();
    entries.pop_back();
    collider._group = -1;
}

void ColliderSet::Update(Collider& collider) {
    // Copied because `Remove` overwrites the slot. The collider must be enabled; its id survives.
    const Entry entry = *Find(collider);
    Remove(collider);
    Insert(entry);
}

void ColliderSet::ForgetStart(const Collider& collider) {
    if (Entry* entry = Find(collider)) {
        entry->hasStart = false;
        _groups[collider._group].lacksStarts = true;
    }
}

void ColliderSet::SettleStarts() {
    for (Group& group : _groups) {
        if (!std::exchange(group.lacksStarts, false)) {
            continue;
        }
        for (Entry& entry : group.entries) {
            if (!entry.hasStart) {
                entry.Refresh();
                entry.start = entry.center;
                entry.hasStart = true;
            }
        }
    }
}

ColliderSet::Entry* ColliderSet::Find(const Collider& collider) {
    return collider._group < 0 ? nullptr : &_groups[collider._group].entries[collider._slot];
}

// Keeps the table symmetric: if layer 2 is to meet only layer 1, row 1 gains bit 2, the other rows
// lose it, and row 2 becomes the mask for layer 1.
void ColliderSet::SetLayerMeets(Layer layer, LayerMask others) {
    for (Layer other = 0; other < LayerCount; ++other) {
        _layersMet[other] &= ~MaskOf(layer);
        _layersMet[other] |= (others & MaskOf(other)) != 0 ? MaskOf(layer) : 0;
    }
    _layersMet.at(layer) = others;
}

} // namespace bw
