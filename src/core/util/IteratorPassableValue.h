#pragma once

#include <memory>
#include <utility>

namespace bw {

/// A result that a timed sequence or a callback fills in for whoever started it. All copies share the one value, so
/// it is passed by value and outlives either side.
template <class T>
class IteratorPassableValue {
public:
    explicit IteratorPassableValue(T initial = {}) : _value(std::make_shared<T>(std::move(initial))) {}

    T& Value() const { return *_value; }

private:
    std::shared_ptr<T> _value;
};

} // namespace bw
