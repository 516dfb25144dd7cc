#pragma once

#include "engine/scene/World.h"
#include "engine/storage/ValueStore.h"

#include <memory>

namespace bw {

/// The player's progress: typed values under string keys. Reads come from memory, and everything one frame saves
/// reaches the disk together (see OpenStorage; without it nothing leaves memory). Nothing here throws: an absent key
/// gives the default, and so does a value of the wrong type, with a warning in the log.
///
///     SaveFile& save = Use<SaveFile>();
///     save.Save("Coins", save.Load("Coins", 0) + 5);
///     auto levels = save.Load<std::map<SoldierType, int>>("Levels");
///
/// It stores bool, integers, enums (as their number: check the range on loading), floats, std::string, DateTime,
/// Vec2Int, records, and vectors and maps of all these. A record lists its fields:
///
///     struct Base {
///         int stage = 0;
///         int stars = 0;
///         static constexpr auto SavedFields = std::tuple{&Base::stage, &Base::stars};
///     };
class SaveFile : public Service {
public:
    explicit SaveFile(std::shared_ptr<ValueStore> store = std::make_shared<ValueStore>()) : _store(std::move(store)) {}

    template <class T>
    T Load(std::string_view key, T fallback = T{}) const {
        return _store->Load(key, std::move(fallback));
    }
    template <class T>
    void Save(std::string_view key, const T& value) {
        _store->Put(key, SaveValue::From(value));
    }

    bool HasKey(std::string_view key) const { return _store->Find(key) != nullptr; }
    /// Forgets every key.
    void DeleteAll() { _store->Clear(); }

    /// For tools that look at all keys.
    ValueStore& Store() { return *_store; }

private:
    std::shared_ptr<ValueStore> _store;
};

} // namespace bw
