#pragma once

#include "engine/scene/Event.h"

namespace bw {

/// A value that others can watch. Every write is announced, even one that changes nothing.
template <class T>
class SoldierProperty {
public:
    Event<T> OnValueChanged;

    const T& Get() const { return _field; }
    void Set(T value) {
        _field = std::move(value);
        OnValueChanged(_field);
    }

private:
    T _field{};
};

} // namespace bw
