#pragma once

#include "engine/storage/Database.h"
#include "engine/storage/ValueStore.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace bw {

/// The file behind one ValueStore, private to the storage layer. Reading it never fails: a damaged file gives way to
/// its good copy, which is kept at every start from a sound file, after the first commit of a session that had none,
/// and on a tidy close. A file that could not be read is never written over, and a failed write leaves no file behind
/// that was not there before it.
///
/// SQLite cannot commit to two write-ahead-logged files as one. So a file also has a journal, in which it commits the
/// other store's changes along with its own; whatever is still in there at the next start is applied again.
class StoreFile {
public:
    enum class Access {
        Play,     ///< Keeps a good copy, and may write.
        LookOnly, ///< Changes nothing in the folder, whatever it finds; only for reading.
    };

    /// Reads the file, if there is one, and keeps a copy of it when it is sound.
    explicit StoreFile(std::filesystem::path file, Access access = Access::Play);

    const std::shared_ptr<ValueStore>& Store() const { return _store; }
    /// Applies the changes that the journal held when the file was read.
    void ReplayJournal(ValueStore& other) const;

    /// Writes the store's unwritten changes, and notes those of `other` in the journal, in one transaction. This and
    /// `ClearJournal` throw std::runtime_error on failure, and can be tried again.
    void Write(const ValueStore* other = nullptr);
    void ClearJournal();
    /// The file has gone from under the game: the next write makes it anew with all that the store holds.
    void Forget();
    /// Copies the file as it now stands beside it, unless it is not ours. Failure is logged and leaves no stray file.
    void KeepGoodCopy();
    /// Whether a copy has been kept since this was made.
    bool HasGoodCopy() const { return _hasGoodCopy; }

private:
    enum class State {
        Absent,     ///< There was no file to read.
        Ours,       ///< The store knows all that the file holds.
        Damaged,    ///< To be set aside before anything is written.
        Unreadable, ///< Possibly sound, so it is left alone.
    };

    void Read();
    void Read(const std::filesystem::path& file, Database::Mode mode);
    void RestoreGoodCopy();
    /// Renames the damaged file out of the way, and returns its new name.
    std::filesystem::path SetAside();
    void PutBack(const std::filesystem::path& aside);
    Database& Writable();

    std::filesystem::path _file;
    std::shared_ptr<ValueStore> _store = std::make_shared<ValueStore>();
    ValueStore::Values _journal;
    std::optional<Database> _database;
    State _state = State::Absent;
    Access _access;
    bool _hasGoodCopy = false;
};

} // namespace bw
