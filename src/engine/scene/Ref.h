#pragma once

#include "engine/scene/Lifetime.h"

#include <concepts>
#include <cstddef>

namespace bw {

[[noreturn]] void ThrowEmptyRef(const char* signature);

/// A checked handle to an `Object`. It owns nothing and reads as empty once the object is gone; using an empty one
/// throws `GameError`. It is made from a pointer or a reference and converts to a pointer, so `if (ref)` and
/// `ref == other` work. `T` may be incomplete wherever the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _watch(object ? object->Watched() : Watch()) {}
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return _watch.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_watch.IsAlive()) {
            ThrowEmptyRef(__PRETTY_FUNCTION__);
        }
        return _object;
    }

private:
    T* _object = nullptr;
    Watch _watch;
};

} // namespace bw
