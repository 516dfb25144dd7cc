/*
 * Keeps values in memory along with the set of keys still to be written. Put and Erase mark a key
 * only when something changes, so repeating a value causes no commit. A marked key that Find does
 * not know stands for a deletion.
 */
#include "engine/storage/ValueStore.h"

#include "engine/Log.h"

namespace bw {

void ValueStore::Put(std::string_view key, SaveValue value) {
    if (const SaveValue* saved = Find(key); saved && *saved == value) {
        return;
    }
    _values.insert_or_assign(std::string(key), std::move(value));
    _unwritten.emplace(key);
}

void ValueStore::Erase(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) {
        _unwritten.emplace(key);
    }
}

void ValueStore::Clear() {
    // Must come first, as the keys are taken from the values about to go.
    MarkAllUnwritten();
    _values.clear();
}

void ValueStore::MarkAllUnwritten() {
    for (const auto& [key, value] : _values) {
        _unwritten.insert(key);
    }
}

const SaveValue* ValueStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void ValueStore::WarnOfWrongType(std::string_view key) const {
    if (_warned.emplace(key).second) {
        Log::Warning("The saved value \"{}\" has the wrong type; using its default", key);
    }
}

} // namespace bw
