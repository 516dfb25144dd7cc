#pragma once

#include "engine/scene/Component.h"

#include <algorithm>

namespace bw {

/// Base of a manager that the rest of the game reaches through `T::Instance()`. It neither guards against a second
/// one nor keeps its object across scenes.
template <class T>
class Singleton : public Component {
public:
    /// The instance found last while it exists; else the first one on an active object, even if its own hooks have
    /// not run yet; else empty.
    static Ref<T> Instance() {
        if (!found) {
            const auto active = std::ranges::find_if(all, [](auto* each) { return each->object.ActiveInHierarchy(); });
            found = active == all.end() ? nullptr : *active;
        }
        return static_cast<T*>(found);
    }

    ~Singleton() override {
        std::erase(all, this);
        if (found == this) {
            found = nullptr;
        }
    }

protected:
    Singleton() { all.push_back(this); }

private:
    static inline std::vector<Singleton*> all;
    static inline Singleton* found = nullptr;
};

} // namespace bw
