#include "engine/storage/StoreFile.h"

#include "engine/Log.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view GoodCopySuffix = ".good";
constexpr std::string_view LogSuffix = "-wal";

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

ValueStore::Values ReadTable(Database& database, const char* query) {
    ValueStore::Values values;
    database.Run(query, {}, [&values](std::string_view key, std::string_view text) {
        values.emplace(key, SaveValue::FromText(text));
    });
    return values;
}

} // namespace

StoreFile::StoreFile(fs::path file) : _file(std::move(file)) {
    std::error_code unknown;
    if (!fs::exists(_file, unknown)) {
        return;
    }
    try {
        Read();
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
    try {
        Read(_file, Database::Mode::ReadWrite);
    } catch (const DatabaseError& error) {
        // A snapshot would miss the commits that are still in the log.
        std::error_code unknown;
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
    ValueStore::Values entries = ReadTable(database, "SELECT key, value FROM entries");
    _journal = ReadTable(database, "SELECT key, value FROM journal");
    for (auto& [key, value] : entries) {
        _store->Put(key, std::move(value));
    }
    database.SetTidyOnClose(true);
}

void StoreFile::KeepGoodCopy() {
    const fs::path draft = WithSuffix(_file, ".draft");
    try {
        fs::remove(draft);
        Writable().Run("VACUUM INTO ?", {fs::absolute(draft).string()});
        fs::rename(draft, WithSuffix(_file, GoodCopySuffix));
    } catch (const std::runtime_error& error) {
        _database.reset();
        Log::Warning("Cannot keep a spare copy of {} ({})", _file.string(), error.what());
    }
}

void StoreFile::RestoreGoodCopy() {
    try {
        // The values stay marked as unwritten, so the next commit makes the new file.
        Read(WithSuffix(_file, GoodCopySuffix), Database::Mode::Snapshot);
        _journal.clear();
        Log::Warning("Using the copy of {} from the last good start", _file.filename().string());
    } catch (const DatabaseError&) {
        Log::Warning("There is no good copy of {}; starting afresh", _file.filename().string());
    }
}

void StoreFile::SetAside() {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = WithSuffix(_file, ".damaged-" + std::to_string(number));
    }
    if (fs::exists(WithSuffix(_file, LogSuffix))) {
        fs::rename(WithSuffix(_file, LogSuffix), WithSuffix(aside, LogSuffix));
    }
    fs::rename(_file, aside);
    Log::Warning("The damaged file is kept as {}", aside.string());
}

Database& StoreFile::Writable() {
    if (_database) {
        return *_database;
    }
    if (_state == State::Damaged) {
        SetAside();
    } else if (_state != State::Ours && fs::exists(_file)) {
        throw std::runtime_error(_file.filename().string() + " could not be read at start-up and is left as it is");
    }
    _state = State::Ours;

    Database& database = _database.emplace(_file, Database::Mode::ReadWrite);
    database.SetTidyOnClose(true);
    database.Run("PRAGMA journal_mode = WAL");
    database.Run("PRAGMA synchronous = NORMAL");
    database.Run("BEGIN");
    database.Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    database.Run("CREATE TABLE IF NOT EXISTS journal (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    database.Run("COMMIT");
    return database;
}

void StoreFile::Write(const ValueStore* other) {
    try {
        Database& database = Writable();
        database.Run("BEGIN");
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
                database.Run("REPLACE INTO journal VALUES (?, ?)", {key, (value ? *value : SaveValue{}).ToText()});
            }
        }
        database.Run("COMMIT");
        _store->MarkWritten();
    } catch (const std::runtime_error&) {
        _database.reset();
        throw;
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

void StoreFile::ClearJournal() {
    Writable().Run("DELETE FROM journal");
}

} // namespace bw
