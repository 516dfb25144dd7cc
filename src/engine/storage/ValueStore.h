#pragma once

#include "engine/storage/SaveValue.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace bw {

/// Typed values under string keys, in memory, with a note of which keys still have to reach the disk. It is what
/// SaveFile and Preferences have in common. A value of the wrong type is logged once and reads as its default.
class ValueStore {
public:
    using Values = std::map<std::string, SaveValue, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    template <class T>
    T Load(std::string_view key, T fallback) const {
        const SaveValue* saved = Find(key);
        if (!saved) {
            return fallback;
        }
        if (T value = fallback; saved->ReadInto(value)) {
            return value;
        }
        WarnOfWrongType(key);
        return fallback;
    }
    void Put(std::string_view key, SaveValue value);
    void Erase(std::string_view key);
    void Clear();

    /// Null when the key is absent.
    const SaveValue* Find(std::string_view key) const;
    const Values& All() const { return _values; }
    /// The keys put or erased since `MarkWritten`.
    const Keys& Unwritten() const { return _unwritten; }
    void MarkWritten() { _unwritten.clear(); }
    void MarkAllUnwritten();

private:
    void WarnOfWrongType(std::string_view key) const;

    Values _values;
    Keys _unwritten;
    mutable Keys _warned;
};

} // namespace bw
