#pragma once

#include "engine/scene/Scenes.h"

namespace bw {

template <class T>
struct RecentOf final : Service {
    /// A lobby and a level, twice over.
    static constexpr int ScenesKept = 4;

    struct Entry {
        T value;
        int lastAskedIn;
    };
    std::map<std::string, Entry, std::less<>> entries;
    int sweptIn = 0;
};

/// Like `Cached`, for handles to large things that can be made again: what nobody has asked for in the last few scenes
/// is forgotten, so that memory does not grow with all that a player has ever seen.
template <class Make, class T = std::invoke_result_t<Make&>>
T Recent(std::string_view key, Make&& make) {
    auto& cache = Use<RecentOf<T>>();
    const int scene = Use<Scenes>().LoadCount();
    if (std::exchange(cache.sweptIn, scene) != scene) {
        std::erase_if(cache.entries, [scene](const auto& entry) {
            return scene - entry.second.lastAskedIn > RecentOf<T>::ScenesKept;
        });
    }
    auto found = cache.entries.find(key);
    if (found == cache.entries.end()) {
        found = cache.entries.emplace(key, typename RecentOf<T>::Entry{make(), scene}).first;
    }
    found->second.lastAskedIn = scene;
    return found->second.value;
}

} // namespace bw
