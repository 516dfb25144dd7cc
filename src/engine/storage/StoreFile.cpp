/*
 * Loads one SQLite file into a ValueStore when constructed, and later writes back what has changed
 * there. If the file cannot be read, the constructor turns to the good copy, and the state it
 * records decides whether Write may use the file, must set it aside first or has to refuse. The
 * connection for writing is opened on demand by Writable and shared by later calls; a failed Write
 * or KeepGoodCopy drops it, so that the next try starts afresh.
 */
#include "engine/storage/StoreFile.h"

#include "engine/Log.h"

#include <array>

namespace bw {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view GoodCopySuffix = ".good";
// SQLite finds the log by the name of its database, so the two have to be renamed together.
constexpr std::string_view LogSuffix = "-wal";

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

/// Never throws: what cannot be removed is left.
void RemoveWithCompanions(const fs::path& file) {
    std::error_code ignored;
    for (const std::string_view suffix : std::array<std::string_view, 3>{"", "-journal", LogSuffix}) {
        fs::remove(WithSuffix(file, suffix), ignored);
    }
}

ValueStore::Values ReadTable(Database& database, const char* query) {
    ValueStore::Values values;
    database.Run(query, {}, [&values](std::string_view key, std::string_view text) {
        // Text that cannot be parsed gives an empty value under its key, and the rest of the table
        // is still read.
        values.emplace(key, SaveValue::FromText(text));
    });
    return values;
}

} // namespace

StoreFile::StoreFile(fs::path file, Access access) : _file(std::move(file)), _access(access) {
    std::error_code unknown;
    if (!fs::exists(_file, unknown)) {
        return;
    }
    try {
        Read();
        // Read fills the store through Put, which marks each entry as unwritten, though these are
        // on disk already. The state must be set before KeepGoodCopy, which does nothing unless it
        // is Ours.
        _store->MarkWritten();
        _state = State::Ours;
        KeepGoodCopy();
    } catch (const DatabaseError& error) {
        _state = error.isDamage ? State::Damaged : State::Unreadable;
        Log::Warning("{} {} ({})", _file.string(), error.isDamage ? "is damaged" : "cannot be read", error.what());
        RestoreGoodCopy();
    }
}

void StoreFile::Read() {
    // SQLite would take an empty file for a new one, and delete the log that lies beside it.
    if (std::error_code unknown; fs::file_size(_file, unknown) == 0) {
        throw DatabaseError("it is empty", true);
    }
    std::error_code unknown;
    if (_access == Access::LookOnly && !fs::exists(WithSuffix(_file, LogSuffix), unknown)) {
        // Opened to write, it would leave an empty log behind.
        Read(_file, Database::Mode::Snapshot);
        return;
    }
    try {
        // With LookOnly this is reached only when there is a log, whose commits belong to what the
        // file holds.
        Read(_file, Database::Mode::ReadWrite);
    } catch (const DatabaseError& error) {
        // A snapshot would miss the commits that are still in the log.
        if (error.isDamage || fs::exists(WithSuffix(_file, LogSuffix), unknown)) {
            throw;
        }
        Read(_file, Database::Mode::Snapshot);
    }
}

void StoreFile::Read(const fs::path& file, Database::Mode mode) {
    Database database(file, mode);
    database.Run("PRAGMA integrity_check(1)", {}, [](std::string_view verdict, std::string_view) {
        if (verdict != "ok") {
            throw DatabaseError("it fails the integrity check", true);
        }
    });
    // Both tables are read before the first Put, so a fault in either leaves the store untouched
    // for RestoreGoodCopy to fill.
    ValueStore::Values entries = ReadTable(database, "SELECT key, value FROM entries");
    _journal = ReadTable(database, "SELECT key, value FROM journal");
    for (auto& [key, value] : entries) {
        _store->Put(key, std::move(value));
    }
    // Folding the log in is a write, which a reader that only looks must not make.
    database.SetTidyOnClose(_access == Access::Play);
}

void StoreFile::KeepGoodCopy() {
    // A file that could not be read must not replace the last good copy.
    if (_access != Access::Play || _state != State::Ours) {
        return;
    }
    const fs::path draft = WithSuffix(_file, ".draft");
    try {
        // VACUUM INTO refuses a target that already has content, such as a draft left by a run
        // that was killed.
        RemoveWithCompanions(draft);
        Writable().Run("VACUUM INTO ?", {fs::absolute(draft).string()});
        // The old copy stays in place until this rename replaces it in one step, so a failure
        // before it costs nothing.
        fs::rename(draft, WithSuffix(_file, GoodCopySuffix));
        _hasGoodCopy = true;
    } catch (const std::runtime_error& error) {
        _database.reset();
        RemoveWithCompanions(draft);
        Log::Warning("Cannot keep a spare copy of {} ({})", _file.string(), error.what());
    }
}

void StoreFile::RestoreGoodCopy() {
    try {
        // The values stay marked as unwritten, so the next commit makes the new file.
        Read(WithSuffix(_file, GoodCopySuffix), Database::Mode::Snapshot);
        // The journal in the copy is as old as the copy, and replaying it could put older values
        // over newer ones in the other store.
        _journal.clear();
        Log::Warning("Using the good copy of {}", _file.filename().string());
    } catch (const DatabaseError&) {
        Log::Warning("There is no good copy of {}; starting afresh", _file.filename().string());
    }
}

fs::path StoreFile::SetAside() {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = WithSuffix(_file, ".damaged-" + std::to_string(number));
    }
    // SQLite would take a log left under the old name for that of the new file.
    if (fs::exists(WithSuffix(_file, LogSuffix))) {
        fs::rename(WithSuffix(_file, LogSuffix), WithSuffix(aside, LogSuffix));
    }
    fs::rename(_file, aside);
    return aside;
}

void StoreFile::PutBack(const fs::path& aside) {
    std::error_code ignored;
    // Errors are ignored because Write is already handling one, which it throws on to its caller.
    fs::rename(aside, _file, ignored);
    if (fs::exists(WithSuffix(aside, LogSuffix), ignored)) {
        fs::rename(WithSuffix(aside, LogSuffix), WithSuffix(_file, LogSuffix), ignored);
    }
}

Database& StoreFile::Writable() {
    if (_database) {
        return *_database;
    }
    // This stops a write over an unreadable file, and over one that has appeared since the start
    // found none. A damaged file has been moved by Write before this point.
    if (_state != State::Ours && _state != State::Damaged && fs::exists(_file)) {
        throw std::runtime_error(_file.filename().string() + " could not be read at start-up and is left as it is");
    }
    Database& database = _database.emplace(_file, Database::Mode::ReadWrite);
    database.SetTidyOnClose(true);
    database.Run("PRAGMA journal_mode = WAL");
    // In WAL mode this syncs at checkpoints and not at each commit: a power cut may undo the
    // latest commits, but does not corrupt the file.
    database.Run("PRAGMA synchronous = NORMAL");
    return database;
}

void StoreFile::Write(const ValueStore* other) {
    // A failed write leaves the folder as it found it: a file that it made goes, one that it set aside comes back.
    fs::path aside;
    bool isMadeHere = false;
    try {
        if (!_database) {
            if (_state == State::Damaged) {
                aside = SetAside();
            }
            // Asked after SetAside, so that a file replacing a damaged one also counts as made
            // here and is removed on failure.
            isMadeHere = !fs::exists(_file);
        }
        Database& database = Writable();
        database.Run("BEGIN");
        // Also after the file has gone from under a running game.
        database.Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
        database.Run("CREATE TABLE IF NOT EXISTS journal (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
        for (const std::string& key : _store->Unwritten()) {
            if (const SaveValue* value = _store->Find(key)) {
                database.Run("REPLACE INTO entries VALUES (?, ?)", {key, value->ToText()});
            } else {
                database.Run("DELETE FROM entries WHERE key = ?", {key});
            }
        }
        if (other) {
            for (const std::string& key : other->Unwritten()) {
                const SaveValue* value = other->Find(key);
                // A deletion is noted as an empty value, whose text is null, and ReplayJournal
                // turns it back into an Erase.
                database.Run("REPLACE INTO journal VALUES (?, ?)", {key, (value ? *value : SaveValue{}).ToText()});
            }
        }
        database.Run("COMMIT");
    } catch (const std::runtime_error&) {
        // Closing the connection rolls back the open transaction, and has to come before the files
        // are removed or renamed.
        _database.reset();
        if (isMadeHere) {
            RemoveWithCompanions(_file);
        }
        if (!aside.empty()) {
            PutBack(aside);
        }
        throw;
    }
    // Reached only after COMMIT, so a failed write leaves its keys marked for the next try. The
    // marks of the other store stay, as its own file has yet to be written.
    _store->MarkWritten();
    _state = State::Ours;
    if (!aside.empty()) {
        Log::Warning("The damaged file is kept as {}", aside.string());
    }
}

void StoreFile::ReplayJournal(ValueStore& other) const {
    for (const auto& [key, value] : _journal) {
        if (value == SaveValue{}) {
            other.Erase(key);
        } else {
            other.Put(key, value);
        }
    }
}

void StoreFile::Forget() {
    // An open connection would go on writing to the deleted file.
    _database.reset();
    _store->MarkAllUnwritten();
    _state = State::Absent;
}

void StoreFile::ClearJournal() {
    // To be called only once the other file holds these changes. A kill before this is harmless,
    // since replaying a value that is already there changes nothing.
    Writable().Run("DELETE FROM journal");
}

} // namespace bw
