#pragma once

#include "engine/scene/World.h"
#include "engine/storage/ValueStore.h"

#include <memory>

namespace bw {

/// Integer switches and counters under string keys, kept in a file of their own but committed together with the
/// SaveFile, and as forgiving: `Use<Preferences>().GetInt("SOUND_STATE", 1)`.
class Preferences : public Service {
public:
    explicit Preferences(std::shared_ptr<ValueStore> store = std::make_shared<ValueStore>())
        : _store(std::move(store)) {}

    int GetInt(std::string_view key, int fallback = 0) const { return _store->Load(key, fallback); }
    void SetInt(std::string_view key, int value) { _store->Put(key, SaveValue::From(value)); }
    bool HasKey(std::string_view key) const { return _store->Find(key) != nullptr; }
    void DeleteKey(std::string_view key) { _store->Erase(key); }

    /// For tools that look at all keys.
    ValueStore& Store() { return *_store; }

private:
    std::shared_ptr<ValueStore> _store;
};

} // namespace bw
