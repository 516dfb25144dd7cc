#pragma once

#include "engine/scene/World.h"

#include <map>
#include <string>
#include <string_view>

namespace bw {

template <class T>
struct CacheOf final : Service {
    std::map<std::string, T, std::less<>> values;
};

/// The world's one `T` of that key, made by `make` on first use; it stays in place until the world ends. For meshes,
/// sprites, clips and parsed data that many objects share.
///
///     const auto& mesh = Cached("barrel", MakeBarrelMesh);
template <class Make, class T = std::invoke_result_t<Make&>>
T& Cached(std::string_view key, Make&& make) {
    auto& values = Use<CacheOf<T>>().values;
    const auto found = values.find(key);
    return found != values.end() ? found->second : values.emplace(key, make()).first->second;
}

} // namespace bw
